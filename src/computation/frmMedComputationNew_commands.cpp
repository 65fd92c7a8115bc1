// The fee-for-service in-patient window's commands: save, parts 3 and 4 and the tentative
// print, the package and the credit memo, the hand-offs to the deduction, recompute and
// allocation windows, and the doctors' grid.
#include "app/ChargesReport.h"
#include "computation/ComputationGuard.h"
#include "computation/RecomputeDb.h"
#include "computation/frmManualComputation.h"
#include "computation/frmMedComputationNew.h"

#include "deductions/SlashingDispatch.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "app/lookups/LookupResults.h"

#include "components/doctors/clsDoctorList.h"

#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/OnFailure.h"

#include <QMenu>

using computation::cellAmountOrZero;
using computation::ChargeGrid;
using computation::signedIn;
using db::Money;

namespace {

const char *const kColumns[] = {"", "Actual HB", "Benevant", "Patient"};
const char *const kRowNames[] = {"", "Room and Board", "Drugs", "Xray/Lab/Others", "O.R."};
const char *const kTooHigh[] = {"", "The Room and Board must not exceed the benevant amount",
                                "The Drugs must not exceed the benevant amount",
                                "The Xray/Lab/Others must not exceed the benevant amount",
                                "The Operating Room and Board must not exceed the benevant amount"};

} // namespace

bool frmMedComputationNew::recordFound()
{
    if (m_admission.found && !lblPatInfo[3]->text().trimmed().isEmpty())
        return true;
    tell(QStringLiteral("The admission ") + IDNum.trimmed() +
             QStringLiteral(" was not found: nothing can be saved or printed for it."),
         QStringLiteral("Information"), ui::Icon::Information);
    return false;
}

std::optional<computation::NewComputationSave> frmMedComputationNew::screenValues()
{
    // Every amount of the charge rows is read as the clerk sees it; a text that is no
    // amount is named before anything is stored.
    ChargeGrid g = readGrid();
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c) {
            QString refusal;
            if (Money::parse(g.at(r, c), &refusal))
                continue;
            tell(QLatin1String(kRowNames[r]) + QStringLiteral(", ") + QLatin1String(kColumns[c]) +
                     QStringLiteral(": ") + refusal,
                 QStringLiteral("Information"), ui::Icon::Critical);
            return std::nullopt;
        }
    const auto &settings = app::Settings();
    computation::NewComputationSave s;
    s.idNum = IDNum.trimmed();
    s.shownId = lblPatInfo[3]->text().trimmed();
    s.recordId = m_admission.idNum;
    s.hospNum = m_admission.hospNum;
    s.patientKind = m_erVariant ? 2 : 1;
    readCommonSaveValues(s);
    for (size_t r = 0; r < 4; ++r) {
        s.actualHB[r] = *Money::parse(g.at(int(r) + 1, ChargeGrid::ActualHB));
        s.claim[r] = *Money::parse(g.at(int(r) + 1, ChargeGrid::Benevant));
        s.patient[r] = *Money::parse(g.at(int(r) + 1, ChargeGrid::Patient));
    }
    s.rvsCaption = lblRVS->text();
    s.packageId = cmbPackageID[0]->currentText().trimmed();
    s.operationType = optMinor->isChecked()    ? QStringLiteral("1")
                      : optMedium->isChecked() ? QStringLiteral("2")
                      : optMajor->isChecked()  ? QStringLiteral("3")
                                               : QString();
    s.lateFiling = settings.isAllowLateSubmission && chkLate->isChecked();
    s.packageTicked = chkPackage->isChecked();
    app::lookups::GetPackageName(app::Db(), s.idNum);
    s.hasPackage = app::lookups::Results().HasPackage;
    s.slashingOn = settings.isAllowSlashing;
    s.totalBenevantNonZero =
        !computation::leadingNumber(g.at(ChargeGrid::Total, ChargeGrid::Benevant)).isZero();
    return s;
}

bool frmMedComputationNew::rowsWithinBills(const computation::NewComputationSave &s)
{
    for (size_t r = 0; r < 4; ++r)
        if (s.actualHB[r] < s.claim[r]) {
            tell(QLatin1String(kTooHigh[r + 1]), QStringLiteral("Information"), ui::Icon::Critical);
            return false;
        }
    return true;
}

void frmMedComputationNew::cmdSave_Click() { runSave(); }

bool frmMedComputationNew::runSave()
{
    if (!recordFound())
        return false;
    auto s = screenValues();
    if (!s || !rowsWithinBills(*s))
        return false;
    if (!signedIn(QStringLiteral("IP Computation - Save"), IDNum.trimmed(), this))
        return false;
    setStatusText(QStringLiteral("Saving Benevant Computations..."));
    computation::SaveOutcome outcome;
    {
        ui::OnFailure clearStatus([] { setStatusText(QString()); });
        outcome = m_case.save(*s, [](const computation::NewComputationSave &v) {
            return computation::saveNewComputation(app::Db(), v);
        });
    }
    setStatusText(QString());
    switch (outcome) {
    case computation::SaveOutcome::Endorsed:
        tell(computation::kEndorsedMessage, QStringLiteral("MESSAGE"), ui::Icon::Information);
        return false;
    case computation::SaveOutcome::UnpaidBill:
        tell(QStringLiteral("This patient has an unpaid bill! "), QString(), ui::Icon::None);
        return false;
    case computation::SaveOutcome::NotFound:
        recordFound();
        return false;
    case computation::SaveOutcome::Saved:
        break;
    }
    const bool close = m_closeAfterSave;
    m_exitConfirmed = true;
    setDirty(false);
    if (close)
        accept();
    m_closeAfterSave = true;
    return true;
}

void frmMedComputationNew::cmdPrint34_Click()
{
    if (!signedIn(QStringLiteral("IP Computation - Print Part 3 and 4"), IDNum.trimmed(), this))
        return;
    if (!recordFound())
        return;
    m_closeAfterSave = false;
    runSave();
    const auto &settings = app::Settings();
    computation::Part34Choice in;
    in.distributeSetting = settings.isAllowDistributeSlashing;
    in.distributed = settings.isAllowDistributeSlashing && m_case.db().isDistributed(IDNum);
    in.packageTicked = chkPackage->isChecked();
    in.packageId = cmbPackageID[0]->currentText();
    in.tqwn = app::clients::isClient(app::clients::TQWN);
    const computation::Part34Report report = computation::part34Report(in);
    openComputationReport(report.whatReport, m_case.db().reportTotals(IDNum), IDNum,
                          report.reportType);
}

void frmMedComputationNew::cmdTentative_Click()
{
    if (!recordFound())
        return;
    auto s = screenValues();
    if (!s)
        return;
    m_closeAfterSave = false;
    m_case.saveTentative(*s);
    openComputationReport(44, m_case.db().reportTotals(IDNum), IDNum);
}

void frmMedComputationNew::cmdSlashing_Click()
{
    deductions::SlashingRequest q;
    q.host = this;
    q.parent = this;
    q.idNum = lblPatInfo[3]->text().trimmed();
    q.caseType = GetCase();
    q.memberTypeIndex = cmbType->currentIndex();
    q.selectFirstMemberType = [this] { cmbType->setCurrentIndex(0); };
    deductions::runSlashing(q);
}

void frmMedComputationNew::recomputeAfterSlashing()
{
    LoadTypeFixedAmount();
    geCompute_TotalsChanged();
    Form_Activate();
}

void frmMedComputationNew::cmdDistribute_Click()
{
    m_closeAfterSave = false;
    runSave();
    deductions::runDistribution(this, IDNum);
}

void frmMedComputationNew::cmdRecompute_Click()
{
    computation::RecomputeDb recompute(app::Db());
    const QString id = lblPatInfo[3]->text().trimmed();
    if (!signedIn(QStringLiteral("Computation - Recompute"), QString(), this))
        return;
    const QString batch = recompute.transmittalNumber(id);
    if (!batch.isEmpty() &&
        ask(QStringLiteral("Patient have been already transmitted, Do you want to Recompute?"),
            QStringLiteral("REMINDER"), ui::Buttons::YesNo, ui::Icon::None) != ui::Answer::Yes)
        return;
    // Told only once committed: a failed recompute leaves the claim as it was.
    recompute.recompute(id, app::EmployeeCode());
    if (!batch.isEmpty())
        tell(QStringLiteral("Patient has been remove from transmittal batch no: ") + batch +
                 QLatin1Char('.'),
             QStringLiteral("Message"));
    tell(QStringLiteral("Patient Recompute Slashing Successfully Done..!"),
         QStringLiteral("Message"));
    m_exitConfirmed = true;
    reject();
}

void frmMedComputationNew::cmdManual_Click()
{
    computation::ManualAllocationInput in = manualAllocationInput(ChargeGrid::Total);
    // This window's package is the one picked from its list; it shows no case-rate labels.
    in.firstName = cmbPackage[0]->currentText();
    if (computation::openManualAllocation(in, this))
        Form_Activate();
}

void frmMedComputationNew::cmdCharges_Click()
{
    openChargesReport([this] { app::gatherCharges(app::Db(), IDNum, app::EmployeeCode(), false); },
                      false);
}

void frmMedComputationNew::cmdMedItems_Click() { openItemsReport(IDNum, false); }

void frmMedComputationNew::cmbPackage_Click(int index, int position)
{
    if (index != 0 || position < 0)
        return;
    selectPackage(0, position);
    cmbzbenefit->setCurrentIndex(position);
    if (m_admission.admitted.date() > app::Settings().BenefitsImplementationDate.date()) {
        const bool none = cmbPackageID[0]->currentText() == QLatin1String("1");
        const bool qrv = app::clients::isClient(app::clients::QRV);
        fraCaseType->setEnabled(none);
        if (none) {
            if (qrv && Money() < app::lookups::GetCFAmount(IDNum))
                ClearNonRoomBenefits();
            LoadSavedMedAmounts();
        } else if (qrv) {
            ClearNonRoomBenefits();
        } else {
            ChargeGrid g = readGrid();
            // The package net of the doctors' fee over the rows by their actual charges.
            QVector<Money> actual;
            for (int r = 1; r <= 4; ++r)
                actual << g.amount(r, ChargeGrid::ActualHB);
            const Money share = cellAmountOrZero(txtTotalPackageAmount[0]->currentText());
            if (const auto rows = computation::spreadOverRows(share, actual))
                for (int r = 1; r <= 4; ++r) {
                    g.at(r, ChargeGrid::Benevant) = db::text::plain((*rows)[r - 1]);
                    g.at(r, ChargeGrid::Actual) = g.at(r, ChargeGrid::Benevant);
                }
            writeGrid(g);
        }
        geCompute_TotalsChanged();
    }
    if (app::clients::isClient(app::clients::QRV)) {
        applySlashingFlag(0);
        cmdManual->setEnabled(!cmdSlashing->isEnabled());
        cmdSave->setEnabled(false);
        cmdPrint34->setEnabled(true);
    }
    // The seventh package of the list is the cataract package.
    optCataract[position == 6 ? 0 : 1]->setChecked(true);
}

void frmMedComputationNew::chkCM_Click(bool checked)
{
    if (!checked) {
        dropCreditMemo();
        return;
    }
    if (m_loadingCreditMemo) {
        // The load ticked it for the saved memo: the saved shares stand.
        m_loadingCreditMemo = false;
        return;
    }
    if (!confirmCreditMemo()) {
        chkCM->setChecked(false); // drops the memo through this handler
        return;
    }
    ChargeGrid g = readGrid();
    m_case.keepCreditMemo(computation::creditMemo(g));
    writeGrid(g);
    clearDoctorShares();
    askCreditMemoNumber();
}

void frmMedComputationNew::cmdAdd_Click()
{
    if (geDoctor->Rows() == 2 && geDoctor->TextMatrix(1, 0).trimmed().isEmpty()) {
        tell(QStringLiteral("Please enter at least one doctor."), QStringLiteral("TITLE"),
             ui::Icon::Information);
        return;
    }
    addDoctorLine();
}

void frmMedComputationNew::fillDoctorLine(int row, const QString &typed)
{
    const QString code = typed.trimmed();
    if (code.isEmpty()) {
        clearDoctorLine(row);
        geDoctor->setTextMatrix(row, 5, QString());
        return;
    }
    if (fillDoctorFromMaster(row, code))
        geDoctor->setTextMatrix(row, 5, geDoctor->TextMatrix(row, 2));
}

void frmMedComputationNew::geDoctor_KeyPress(int keyAscii)
{
    if (keyAscii != 13)
        return;
    const int row = geDoctor->Row();
    if (geDoctor->Col() == 0) {
        const QString typed = geDoctor->TextMatrix(row, 0).trimmed();
        if (typed.isEmpty()) {
            fillDoctorLine(row, typed);
            geDoctor->setCol(1);
        } else if (!fillDoctorFromMaster(row, typed)) {
            clsDoctorList *list = app::State().doctorList;
            const QString code = list ? list->ShowList(typed, this) : QString();
            if (!code.isEmpty())
                geDoctor->setTextMatrix(row, 0, code);
            if (fillDoctorFromMaster(row, code))
                geDoctor->setTextMatrix(row, 5, geDoctor->TextMatrix(row, 2));
        } else {
            geDoctor->setTextMatrix(row, 5, geDoctor->TextMatrix(row, 2));
        }
    }
    // Nothing billed yet: the share stands for the fee where the hospital lets it be set.
    if (app::Settings().isAllowUpdateDoctorPF &&
        cellAmountOrZero(geDoctor->TextMatrix(row, 2)).isZero()) {
        geDoctor->setTextMatrix(row, 2, geDoctor->TextMatrix(row, 3));
        if (app::clients::isClient(app::clients::FYRADE)) {
            geDoctor->setTextMatrix(row, 5, geDoctor->TextMatrix(row, 2));
            geDoctor->setTextMatrix(
                row, 2,
                db::text::plain(cellAmountOrZero(geDoctor->TextMatrix(row, 3)) +
                                cellAmountOrZero(geDoctor->TextMatrix(row, 5))));
        }
    }
}

void frmMedComputationNew::geDoctor_ListRequest(int row, int col)
{
    if (col != 0)
        return;
    if (geDoctor->Text().trimmed().isEmpty() && !geDoctor->TextMatrix(row, 0).trimmed().isEmpty()) {
        fillDoctorLine(row, QString());
        geDoctor->setCol(1);
    } else {
        clsDoctorList *list = app::State().doctorList;
        const QString code = list ? list->ShowList(QString(), this) : QString();
        Form_Activate();
        if (fillDoctorFromMaster(row, code.trimmed()) && app::Settings().isAllowUpdateDoctorPF &&
            geDoctor->TextMatrix(row, 2) == QLatin1String("0.00"))
            geDoctor->SetColLocked(2, false);
    }
    ComputeRUVDoctorPF();
}

void frmMedComputationNew::geDoctor_MouseUp(int button)
{
    const int row = geDoctor->Row();
    if (button != 2 || row < 1 || geDoctor->TextMatrix(row, 1).isEmpty())
        return;
    const QString tag = geDoctor->TextMatrix(row, 4);
    for (QAction *a : mnuDoctors->actions())
        a->setChecked(false);
    if (!tag.isEmpty() && !tag.endsWith(QLatin1Char('4')) && !tag.endsWith(QLatin1Char('5')))
        for (const computation::RoleItem &r : computation::inPatientRoles())
            if (tag == QLatin1String(r.tag))
                if (QAction *a = mnuDoctors->findChild<QAction *>(QLatin1String(r.menuName)))
                    a->setChecked(true);
    mnuDoctors->exec(QCursor::pos());
    ComputeRUVDoctorPF();
    // A row without a billed fee takes its share as the fee.
    const Money actual = cellAmountOrZero(geDoctor->TextMatrix(row, 2));
    const size_t slot = size_t(row - 1);
    if (m_taggedActualPF.size() <= slot)
        m_taggedActualPF.resize(slot + 1);
    if (actual.isZero()) {
        if (app::clients::isClient(app::clients::FYRADE))
            geDoctor->setTextMatrix(row, 5, geDoctor->TextMatrix(row, 2));
        geDoctor->setTextMatrix(row, 2, geDoctor->TextMatrix(row, 3));
        m_taggedActualPF[slot] = cellAmountOrZero(geDoctor->TextMatrix(row, 2));
    } else if (app::clients::isClient(app::clients::FYRADE)) {
        const Money loaded =
            int(slot) < m_loadedActualPF.size() ? m_loadedActualPF[int(slot)] : Money();
        const Money base = loaded.isZero() ? m_taggedActualPF[slot] : loaded;
        geDoctor->setTextMatrix(row, 5, db::text::trimmed(base));
        geDoctor->setTextMatrix(row, 2,
                                (cellAmountOrZero(geDoctor->TextMatrix(row, 3)) + base)
                                    .format(QStringLiteral("#######0.0")));
    }
}

void frmMedComputationNew::roleItem_Click(const QString &tag)
{
    if (!writeRole(tag, computation::roleTagRefusal))
        return;
    if (!app::clients::isClient(app::clients::FYRADE))
        return;
    const auto fee = computation::fyradeInPatientRoleFee(
        tag, int(computation::leadingNumber(txtDays->text()).roundedWhole()),
        computation::leadingNumber(lblRUV->text()));
    if (fee)
        geDoctor->setTextMatrix(geDoctor->Row(), 3, db::text::plain(*fee));
}

void frmMedComputationNew::lblRVS_DblClick()
{
    if (ask(QStringLiteral("Are you sure to delete RUV?"), QString(), ui::Buttons::YesNo,
            ui::Icon::Question) != ui::Answer::Yes)
        return;
    lblRUV->clear();
    lblRVS->clear();
    lblAmt->clear();
}
