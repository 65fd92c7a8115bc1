// The out-patient computation window's commands: save, tentative and final parts 3 and 4,
// the case-rate look-ups with their distribution and the credit memo, the hand-offs to the
// deduction, allocation and recompute steps, the viewers, and the doctors' grid.
#include "computation/ComputationGuard.h"
#include "computation/DoctorFeeRule.h"
#include "computation/frmLookUp.h"
#include "computation/frmManualComputation.h"
#include "computation/frmMedComputationOPACR.h"
#include "deductions/SlashingDispatch.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "app/lookups/DoctorRateLookups.h"
#include "app/lookups/GeneralLookups.h"

#include "components/doctors/clsDoctorList.h"
#include "components/doctors/clsDoctorMaster.h"

#include "platform/db/DateText.h"
#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"

#include <QFont>
#include <QMenu>

using computation::cellAmountOrZero;
using computation::OpChargeGrid;
using db::Money;

computation::OutPatientSave frmMedComputationOPACR::screenValues() const
{
    auto s = screenSave<computation::OutPatientSave>(IDNum.trimmed(), m_visit.hospNum, readGrid());
    // The per-package row takes the codes the slots show unless an opener named others.
    s.packageFirstCode = FirstICDRVS.isEmpty() ? s.firstCode : FirstICDRVS;
    s.packageSecondCode = SecondICDRVS.isEmpty() ? s.secondCode : SecondICDRVS;
    s.firstPF = cellAmountOrZero(txtPF[0]->currentText());
    s.secondPF = cellAmountOrZero(txtPF[1]->currentText());
    const auto &settings = app::Settings();
    s.slashing = settings.isAllowSlashing;
    s.splitCaseRate = settings.isallowSplitCaserate;
    s.client = settings.ClientName;
    return s;
}

void frmMedComputationOPACR::cmdSave_Click() { runSave(); }

bool frmMedComputationOPACR::runSave()
{
    if (!sharesNotNegative())
        return false;
    if (!lblPatInfo[2]->text().trimmed().isEmpty())
        IDNum = lblPatInfo[2]->text();
    if (!computation::signedIn(QStringLiteral("OP Computation - Save"), QString(), this))
        return false;
    computation::OutPatientSave s = screenValues();
    if (!storeComputation(s, [this](const computation::OutPatientSave &v) { return m_op.save(v); }))
        return false;
    const bool close = m_unloadAfterSave;
    m_unloadAfterSave = true;
    if (close)
        accept();
    return true;
}

void frmMedComputationOPACR::cmdTentative_Click()
{
    m_unloadAfterSave = false;
    const computation::OutPatientSave op = screenValues();
    computation::InPatientSave dump;
    dump.idNum = op.idNum;
    dump.hospNum = op.hospNum;
    dump.employeeCode = op.employeeCode;
    for (size_t k = 0; k < 3; ++k) {
        dump.actualHB[k + 1] = op.actualHB[k];
        dump.claim[k + 1] = op.claim[k];
        dump.patient[k + 1] = op.patient[k];
    }
    dump.caseCode = op.caseCode;
    dump.rvsCode = lblRVS->text();
    dump.ruv = op.ruv;
    dump.memberType = op.memberType;
    dump.maximize = op.maximize;
    dump.doctors = op.doctors;
    m_case.saveTentative(dump);
    openReport(44, 0);
}

void frmMedComputationOPACR::cmdPrint34_Click()
{
    if (!computation::signedIn(QStringLiteral("OP Computation - Print Part 2 and 3"), QString(),
                               this))
        return;
    m_unloadAfterSave = false;
    runSave();
    const auto &s = app::Settings();
    int report = 73;
    int reportType = 0;
    if (s.isAllowDistributeSlashing) {
        report = 2;
        const bool distributed = m_op.isDistributed(IDNum);
        if (app::clients::distributedPart34ByFirstCaseRate() && distributed) {
            if (cmbPackageID[0]->currentText() == QLatin1String("4"))
                reportType = 1;
            else
                report = 61;
        }
    }
    openReport(report, reportType);
}

void frmMedComputationOPACR::openReport(int whatReport, int reportType)
{
    openComputationReport(whatReport, m_op.reportTotals(IDNum), IDNum.trimmed(), reportType);
}

// ---- Case rates and their distribution ------------------------------------------------------

void frmMedComputationOPACR::cmdLookPackage_Click(int index)
{
    frmLookUp::strCase = index == 0 ? QStringLiteral("1") : QStringLiteral("2");
    frmLookUp::strPatType = QStringLiteral("OUTPATIENT");
    {
        frmLookUp picker(this);
        picker.showModal();
    }
    refillActualColumn();
    geCompute_TotalsChanged();
    Form_Activate();
}

void frmMedComputationOPACR::ComputePackage(int index, const QString &packageArg)
{
    showPickedCaseRate(index, packageArg);
    const bool qrv = app::clients::allocatesInsurerShareByHand();
    if (visitAfterBenefitsDate()) {
        if (cmbPackageID[index]->currentText() != QLatin1String("1")) {
            fraCaseType->setEnabled(false);
            if (qrv)
                ClearInsurerShareForCF();
            else
                DistributePackage();
        } else {
            if (qrv && !app::lookups::GetCFAmount(IDNum).isZero())
                ClearInsurerShareForCF();
            fraCaseType->setEnabled(true);
            DistributePackage();
        }
        geCompute_TotalsChanged();
    }
    applyPickClientRule();
    if (index == 0)
        cmbPackage[1]->setEnabled(cmbPackageID[0]->currentText().toInt() != 1);
}

void frmMedComputationOPACR::DistributePackage()
{
    OpChargeGrid g = readGrid();
    Money bill;
    for (int r = 1; r <= 3; ++r)
        bill += g.amount(r, OpChargeGrid::ActualHB);
    if (bill.isZero())
        return;
    // The share of this window's own case rates: the first alone while no second is chosen.
    const bool firstOnly = cmbPackageID[1]->currentText().trimmed() == QLatin1String("1") ||
                           txtIcdCode2->text().trimmed() == QLatin1String("1");
    const Money share =
        m_op.caseRateShare(txtIcdCode1->text(), txtIcdCode2->text(), firstMultiplier(),
                           secondMultiplier(), firstOnly, app::clients::caseRateShareIncludesFee())
            .value_or(Money());
    computation::opSpread(g, share);
    writeGrid(g);
}

void frmMedComputationOPACR::ClearInsurerShareForCF()
{
    OpChargeGrid g = readGrid();
    computation::opClearInsurer(g);
    writeGrid(g);
    geCompute_TotalsChanged();
}

void frmMedComputationOPACR::LoadSavedAmounts()
{
    const auto saved = m_op.savedInsurerAmounts(IDNum);
    if (!saved)
        return;
    for (int r = 1; r <= 3; ++r)
        geCompute->setTextMatrix(r, 2, db::text::plain((*saved)[size_t(r - 1)]));
    refillActualColumn();
}

void frmMedComputationOPACR::DistributeCompensableTotal()
{
    OpChargeGrid g = readGrid();
    if (!computation::opSpread(g, m_op.compensableTotal(IDNum)))
        for (int r = 1; r <= 3; ++r)
            g.at(r, OpChargeGrid::Actual) = g.at(r, OpChargeGrid::Benevant);
    writeGrid(g);
    geCompute_TotalsChanged();
}

void frmMedComputationOPACR::cmbPackage_Click(int index, int position)
{
    if (position < 0)
        return;
    selectPackage(index, position);
    // The boxes over the insurer cells show 0.00 while a first case rate is chosen.
    geCompute->setCol(2);
    const bool shown = cmbPackageID[0]->currentText() != QLatin1String("1");
    for (int i = 0; i < 3; ++i) {
        txtHidePackage[i]->setVisible(shown);
        if (shown)
            txtHidePackage[i]->setGeometry(
                geCompute
                    ->visualRect(geCompute->model()->index(i + 1 - geCompute->FixedRows(),
                                                           2 - geCompute->FixedCols()))
                    .translated(geCompute->viewport()->pos()));
    }
    if (visitAfterBenefitsDate()) {
        if (cmbPackageID[index]->currentText() != QLatin1String("1")) {
            fraCaseType->setEnabled(false);
            DistributePackage();
        } else {
            if (app::clients::allocatesInsurerShareByHand() &&
                !app::lookups::GetCFAmount(IDNum).isZero())
                ClearInsurerShareForCF();
            fraCaseType->setEnabled(true);
            LoadSavedAmounts();
        }
        geCompute_TotalsChanged();
    }
    applySlashingFlag(index);
    if (index == 0) {
        optCataract[position == 6 ? 0 : 1]->setChecked(true);
        optCataract_Click();
        cmbPackage[1]->setEnabled(cmbPackageID[0]->currentText().toInt() != 1);
    }
}

void frmMedComputationOPACR::cmdAllocateOverCase_Click()
{
    OpChargeGrid g = readGrid();
    computation::opAllocateOverCase(g);
    writeGrid(g);
    geCompute_TotalsChanged();
}

void frmMedComputationOPACR::chkCM_Click(bool checked)
{
    if (!creditMemoConfirmed(checked, m_loadingCreditMemo))
        return;
    OpChargeGrid g = readGrid();
    const auto kept = computation::opCreditMemo(g);
    m_case.keepCreditMemo({Money(), kept[0], kept[1], kept[2]});
    writeGrid(g);
    finishCreditMemo();
}

// ---- Hand-offs ------------------------------------------------------------------------------

void frmMedComputationOPACR::cmdSlashing_Click()
{
    const QString letter = GetCase();
    if (!letter.isEmpty())
        m_case.setSavedCaseType(letter);
    deductions::SlashingRequest q =
        slashingRequest(lblPatInfo[2]->text().trimmed(), m_case.savedCaseType());
    q.hasActualRecord = app::lookups::HasActualRecord(IDNum.trimmed());
    const deductions::SlashingOutcome outcome = deductions::runSlashing(q);
    if (outcome.opened) {
        for (QWidget *w :
             {static_cast<QWidget *>(fraCaseRate), static_cast<QWidget *>(fraComputation),
              static_cast<QWidget *>(fraDoctor)})
            w->setEnabled(true);
    }
    Form_Activate();
}

void frmMedComputationOPACR::cmdDistribute_Click()
{
    m_unloadAfterSave = false;
    runSave();
    deductions::runDistribution(this, IDNum.trimmed());
    Form_Activate();
}

void frmMedComputationOPACR::cmdManual_Click()
{
    if (!computation::openManualAllocation(manualAllocationInput(OpChargeGrid::Total), this))
        return;
    DistributeCompensableTotal();
    cmdPrint34->setEnabled(true);
    cmdSave->setEnabled(true);
    Form_Activate();
}

void frmMedComputationOPACR::cmdRecompute_Click()
{
    recomputeClaim(lblPatInfo[2]->text().trimmed(), false, true);
}

void frmMedComputationOPACR::cmdCharges_Click()
{
    openChargesReport([this] { m_op.prepareChargesReport(IDNum, app::EmployeeCode()); }, true);
}

void frmMedComputationOPACR::cmdMedItems_Click() { openItemsReport(IDNum.trimmed(), true); }

// ---- Doctors --------------------------------------------------------------------------------

void frmMedComputationOPACR::lblRVS_Click() { removeRuv(lblAmt); }

void frmMedComputationOPACR::cmdAdd_Click()
{
    const int last = geDoctor->Rows() - 1;
    if (last == 1 && geDoctor->TextMatrix(1, 0).trimmed().isEmpty()) {
        tell(QStringLiteral("Please enter at least one doctor."), QStringLiteral("TITLE"),
             ui::Icon::Information);
        return;
    }
    addDoctorLine();
}

void frmMedComputationOPACR::fillDoctorLine(int row, const QString &typed)
{
    fillDoctorFromMaster(row, typed.trimmed());
}

void frmMedComputationOPACR::geDoctor_KeyPress(int keyAscii)
{
    const int row = geDoctor->Row();
    if (keyAscii == 13 && geDoctor->Col() == 0 && row >= 1) {
        QString typed = geDoctor->TextMatrix(row, 0).trimmed();
        if (typed.isEmpty()) {
            clearDoctorLine(row);
            geDoctor->setCol(1);
        } else {
            clsDoctorMaster *master = app::State().doctorMaster;
            QString probe = typed;
            if (master && !master->Load(probe) && app::State().doctorList)
                typed = app::State().doctorList->ShowList(typed, this);
            fillDoctorLine(row, typed);
        }
    }
    if (keyAscii == 13 && row >= 1)
        remindAccreditation(row);
    ComputeTotalDoctorPF();
}

void frmMedComputationOPACR::remindAccreditation(int row)
{
    const QString code = geDoctor->TextMatrix(row, 0).trimmed();
    if (code.isEmpty())
        return;
    const QString expiry = app::lookups::GetDoctorAccreditationExpiry(code);
    if (expiry.trimmed().isEmpty() || expiry == QLatin1String("  /  /    "))
        return;
    const auto when = db::date::fromVariant(expiry);
    if (!when)
        return;
    const qint64 days = QDate::currentDate().daysTo(when->date());
    const QString name = geDoctor->TextMatrix(row, 1).trimmed();
    QString middle;
    if (days < 0)
        middle = QStringLiteral(" was already expired : ");
    else if (days < app::lookups::GetDaysToPromptPFExpiry().trimmed().toLongLong())
        middle = QStringLiteral(" will be expired on : ");
    else
        return;
    tell(QStringLiteral("Valdunia Acrreditation License for Dr. ") + name + middle + expiry,
         QStringLiteral("REMINDERS!!"), ui::Icon::Warning);
}

void frmMedComputationOPACR::geDoctor_ListRequest(int row, int col)
{
    if (col != 0 || row < 1)
        return;
    const QString edit = geDoctor->Text().trimmed();
    if (!edit.isEmpty() || geDoctor->TextMatrix(row, 0).trimmed().isEmpty()) {
        if (app::State().doctorList) {
            const QString chosen = app::State().doctorList->ShowList(QString(), this);
            if (!chosen.isEmpty())
                fillDoctorLine(row, chosen);
        }
    } else {
        clearDoctorLine(row);
        geDoctor->setCol(1);
    }
    ComputeRUVDoctorPF();
}

void frmMedComputationOPACR::geDoctor_EnterCell(int row, int col)
{
    showDoctorSpecialization(fraDocSpec, lblDocSpec, row, col);
}

void frmMedComputationOPACR::geDoctor_MouseUp(int button)
{
    const int row = geDoctor->Row();
    if (button != 2 || row < 1 || geDoctor->TextMatrix(row, 1).isEmpty())
        return;
    const QString tag = geDoctor->TextMatrix(row, 4);
    for (QAction *a : mnuDoctors->actions())
        a->setChecked(!tag.isEmpty() && a->text() == [&] {
            for (const computation::RoleItem &r : computation::outPatientRoles())
                if (QLatin1String(r.tag) == tag)
                    return QString(QLatin1String(r.caption));
            return QString();
        }());
    mnuDoctors->exec(QCursor::pos());
    ComputeRUVDoctorPF();
    if (cellAmountOrZero(geDoctor->TextMatrix(row, 2)).isZero())
        geDoctor->setTextMatrix(row, 2, geDoctor->TextMatrix(row, 3));
}

void frmMedComputationOPACR::roleItem_Click(const QString &tag)
{
    if (!writeRole(tag, computation::outPatientRoleRefusal))
        return;
    const int row = geDoctor->Row();
    if (app::clients::roleSetsItsFee())
        if (const auto fee =
                computation::fyradeRoleFee(tag, computation::leadingNumber(lblRUV->text())))
            geDoctor->setTextMatrix(row, 3, db::text::plain(*fee));
}
