// The fee-for-service out-patient window's commands: save, parts 2 and 3 and the tentative
// print, the package and the credit memo, the hand-offs to the deduction, recompute and
// allocation windows, and the doctors' grid.
#include "app/ChargesReport.h"
#include "computation/ComputationGuard.h"
#include "computation/RecomputeDb.h"
#include "computation/frmManualComputation.h"
#include "computation/frmMedComputationOPNew.h"

#include "deductions/SlashingDispatch.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"

#include "components/doctors/clsDoctorList.h"

#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/OnFailure.h"

#include <QMenu>

using computation::cellAmountOrZero;
using computation::OpChargeGrid;
using computation::signedIn;
using db::Money;

namespace {

const char *const kColumns[] = {"", "Actual HB", "Benevant", "Patient"};
const char *const kRowNames[] = {"", "Drugs", "Xray/Lab/Others", "O.R."};

} // namespace

bool frmMedComputationOPNew::recordFound()
{
    if (m_visit.found && !lblPatInfo[2]->text().trimmed().isEmpty())
        return true;
    tell(QStringLiteral("The visit ") + IDNum.trimmed() +
             QStringLiteral(" was not found: nothing can be saved or printed for it."),
         QStringLiteral("Information"), ui::Icon::Information);
    return false;
}

std::optional<computation::NewComputationSave> frmMedComputationOPNew::screenValues()
{
    const OpChargeGrid g = readGrid();
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            QString refusal;
            if (Money::parse(g.at(r, c), &refusal))
                continue;
            tell(QLatin1String(kRowNames[r]) + QStringLiteral(", ") + QLatin1String(kColumns[c]) +
                     QStringLiteral(": ") + refusal,
                 QStringLiteral("Information"), ui::Icon::Critical);
            return std::nullopt;
        }
    computation::NewComputationSave s;
    s.outPatient = true;
    s.idNum = IDNum.trimmed();
    s.shownId = lblPatInfo[2]->text().trimmed();
    s.recordId = m_visit.idNum;
    s.hospNum = m_visit.hospNum;
    s.patientKind = 2;
    readCommonSaveValues(s);
    // Room and board has no row here.
    for (size_t r = 1; r < 4; ++r) {
        s.actualHB[r] = *Money::parse(g.at(int(r), OpChargeGrid::ActualHB));
        s.claim[r] = *Money::parse(g.at(int(r), OpChargeGrid::Benevant));
        s.patient[r] = *Money::parse(g.at(int(r), OpChargeGrid::Patient));
    }
    s.creditMemoAmounts[0] = Money();
    s.rvsCaption = lblRVS->text();
    s.packageId = cmbPackageID[0]->currentText().trimmed();
    s.slashingOn = app::Settings().isAllowSlashing;
    return s;
}

void frmMedComputationOPNew::cmdSave_Click() { runSave(); }

bool frmMedComputationOPNew::runSave()
{
    if (!recordFound())
        return false;
    auto s = screenValues();
    if (!s)
        return false;
    if (!signedIn(QStringLiteral("OP Computation - Save"), IDNum.trimmed(), this))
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
    if (outcome == computation::SaveOutcome::Endorsed) {
        tell(computation::kEndorsedMessage, QStringLiteral("MESSAGE"), ui::Icon::Information);
        return false;
    }
    if (outcome != computation::SaveOutcome::Saved) {
        recordFound();
        return false;
    }
    // The notices follow what was just saved.
    showNotices();
    const bool close = m_closeAfterSave;
    m_exitConfirmed = true;
    setDirty(false);
    if (close)
        accept();
    m_closeAfterSave = true;
    return true;
}

void frmMedComputationOPNew::cmdPrint34_Click()
{
    if (!signedIn(QStringLiteral("OP Computation - Print Part 2 and 3"), IDNum.trimmed(), this))
        return;
    if (!recordFound())
        return;
    m_closeAfterSave = false;
    runSave();
    computation::Part34Choice in;
    in.distributeSetting = app::Settings().isAllowDistributeSlashing;
    in.distributed = in.distributeSetting && m_op.isDistributed(IDNum);
    in.packageId = cmbPackageID[0]->currentText();
    in.tqwn = app::clients::isClient(app::clients::TQWN);
    in.outPatient = true;
    const computation::Part34Report report = computation::part34Report(in);
    openComputationReport(report.whatReport, m_op.reportTotals(IDNum), IDNum, report.reportType);
}

void frmMedComputationOPNew::cmdTentative_Click()
{
    if (!recordFound())
        return;
    auto s = screenValues();
    if (!s)
        return;
    m_closeAfterSave = false;
    // The tentative row keys on the visit this window opened.
    s->idNum = m_visit.idNum;
    m_case.saveTentative(*s);
    openComputationReport(44, m_op.reportTotals(IDNum), IDNum);
}

void frmMedComputationOPNew::cmdSlashing_Click()
{
    deductions::SlashingRequest q;
    q.host = this;
    q.parent = this;
    q.idNum = lblPatInfo[2]->text().trimmed();
    q.caseType = GetCase();
    q.memberTypeIndex = cmbType->currentIndex();
    q.hasActualRecord = m_savedComputation.exists;
    q.selectFirstMemberType = [this] { cmbType->setCurrentIndex(0); };
    deductions::runSlashing(q);
}

void frmMedComputationOPNew::recomputeAfterSlashing()
{
    LoadTypeFixedAmount();
    geCompute_TotalsChanged();
    Form_Activate();
}

void frmMedComputationOPNew::cmdDistribute_Click()
{
    m_closeAfterSave = false;
    runSave();
    deductions::runDistribution(this, IDNum);
}

void frmMedComputationOPNew::cmdRecompute_Click()
{
    computation::RecomputeDb recompute(app::Db());
    const QString id = lblPatInfo[2]->text().trimmed();
    if (!signedIn(QStringLiteral("Computation - Recompute"), QString(), this))
        return;
    const QString batch = recompute.transmittalNumber(id);
    if (!batch.isEmpty() &&
        ask(QStringLiteral("Patient have been already transmitted, Do you want to Recompute?"),
            QStringLiteral("REMINDER"), ui::Buttons::YesNo, ui::Icon::None) != ui::Answer::Yes)
        return;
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

void frmMedComputationOPNew::cmdManual_Click()
{
    computation::ManualAllocationInput in = manualAllocationInput(OpChargeGrid::Total);
    // This window's package is the one picked from its list; it shows no case-rate labels.
    in.firstName = cmbPackage[0]->currentText();
    if (computation::openManualAllocation(in, this))
        Form_Activate();
}

void frmMedComputationOPNew::cmdCharges_Click()
{
    openChargesReport([this] { m_op.prepareChargesReport(IDNum, app::EmployeeCode()); }, true);
}

void frmMedComputationOPNew::cmdMedItems_Click() { openItemsReport(IDNum.trimmed(), true); }

void frmMedComputationOPNew::cmbPackage_Click(int index, int position)
{
    if (index != 0 || position < 0)
        return;
    selectPackage(0, position);
    cmbzbenefit->setCurrentIndex(position);
    if (cmbPackageID[0]->currentText() == QLatin1String("1")) {
        ComputeByCaseType();
        geCompute_TotalsChanged();
        return;
    }
    if (m_visit.admitted.date() > app::Settings().BenefitsImplementationDate.date()) {
        OpChargeGrid g = readGrid();
        if (app::clients::isClient(app::clients::QRV))
            computation::opClearInsurer(g);
        else
            computation::opSpread(g, cellAmountOrZero(txtTotalPackageAmount[0]->currentText()));
        computation::opPatientShares(g);
        writeGrid(g);
    }
    geCompute_TotalsChanged();
    applySlashingFlag(0);
}

void frmMedComputationOPNew::chkCM_Click(bool checked)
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
    OpChargeGrid g = readGrid();
    const std::array<Money, 3> kept = computation::opCreditMemo(g);
    m_case.keepCreditMemo({Money(), kept[0], kept[1], kept[2]});
    writeGrid(g);
    geCompute_TotalsChanged();
    clearDoctorShares();
    askCreditMemoNumber();
}

void frmMedComputationOPNew::cmdAdd_Click()
{
    if (geDoctor->Rows() == 2 && geDoctor->TextMatrix(1, 0).trimmed().isEmpty()) {
        tell(QStringLiteral("Please enter at least one doctor."), QStringLiteral("TITLE"),
             ui::Icon::Information);
        return;
    }
    addDoctorLine();
}

void frmMedComputationOPNew::geDoctor_KeyPress(int keyAscii)
{
    if (keyAscii != 13 || geDoctor->Col() != 0)
        return;
    const int row = geDoctor->Row();
    const QString typed = geDoctor->TextMatrix(row, 0).trimmed();
    if (typed.isEmpty()) {
        clearDoctorLine(row);
        geDoctor->setCol(1);
        return;
    }
    if (fillDoctorFromMaster(row, typed))
        return;
    clsDoctorList *list = app::State().doctorList;
    const QString code = list ? list->ShowList(typed, this) : QString();
    if (!code.isEmpty())
        geDoctor->setTextMatrix(row, 0, code);
    fillDoctorFromMaster(row, code);
}

void frmMedComputationOPNew::geDoctor_ListRequest(int row, int col)
{
    if (col != 0)
        return;
    if (geDoctor->Text().trimmed().isEmpty() && !geDoctor->TextMatrix(row, 0).trimmed().isEmpty()) {
        clearDoctorLine(row);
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

void frmMedComputationOPNew::geDoctor_MouseUp(int button)
{
    const int row = geDoctor->Row();
    if (button != 2 || row < 1 || geDoctor->TextMatrix(row, 1).isEmpty())
        return;
    const QString tag = geDoctor->TextMatrix(row, 4);
    for (const computation::RoleItem &r : computation::outPatientRoles())
        if (QAction *a = mnuDoctors->findChild<QAction *>(QLatin1String(r.menuName)))
            a->setChecked(!tag.isEmpty() && tag == QLatin1String(r.tag));
    mnuDoctors->exec(QCursor::pos());
    ComputeRUVDoctorPF();
    if (cellAmountOrZero(geDoctor->TextMatrix(row, 2)).isZero())
        geDoctor->setTextMatrix(row, 2, geDoctor->TextMatrix(row, 3));
}

void frmMedComputationOPNew::roleItem_Click(const QString &tag)
{
    if (!writeRole(tag, computation::outPatientRoleRefusal))
        return;
    if (!app::clients::isClient(app::clients::FYRADE))
        return;
    if (const auto fee =
            computation::fyradeRoleFee(tag, computation::leadingNumber(lblRUV->text())))
        geDoctor->setTextMatrix(geDoctor->Row(), 3, db::text::plain(*fee));
}

void frmMedComputationOPNew::lblRVS_Click()
{
    if (ask(QStringLiteral("Are you sure to delete RUV?"), QString(), ui::Buttons::YesNo,
            ui::Icon::Question) != ui::Answer::Yes)
        return;
    lblRUV->clear();
    lblRVS->clear();
    lblAmt->clear();
}
