// The out-patient computation window: its load, activation and layout steps, the case-rate
// loaders, the case type with the charge rows, and the doctors' fee rule.
#include "computation/frmMedComputationOPACR.h"

#include "computation/DoctorFeeRule.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/classes/LateSubmission.h"
#include "app/classes/clsNewRates.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/DoctorRateLookups.h"
#include "app/lookups/GeneralLookups.h"

#include "components/claims/clsBenevant.h"
#include "components/membertypes/clsBenevantType.h"

#include "platform/db/Connection.h"
#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"

using computation::cellAmountOrZero;
using computation::OpChargeGrid;
using db::Money;

namespace {

const char *const kRowCaptions[] = {"", "Drugs", "Xray/Lab/Others", "O.R.", "TOTAL:"};

} // namespace

void frmMedComputationOPACR::Form_Load()
{
    m_loading = true;
    const auto &s = app::Settings();
    const QString user = app::EmployeeCode();

    // Fresh values.
    m_exitConfirmed = m_savedComputationFound = false;
    m_case.clearSaved();
    m_case.clearRecomputeRequest();
    m_firstCaseChoice = m_loadingCreditMemo = m_unloadAfterSave = true;

    // The deduction work rows of a visit without a computation.
    prepareDeductionWork();

    // The visit's charges in the work tables, and the compute grid.
    setStatusText(QStringLiteral("Loading Automatic Computation..."));
    if (app::State().claims)
        app::State().claims->ActualCharges.Prepare(IDNum, user);
    m_case.db().prepareActualCharges(IDNum, user);
    setUpComputeGrid();

    // The visit.
    showVisit();
    const QString header = lblPatInfo[2]->text().trimmed();

    // The case rates.
    LoadCaseRates(header);
    cmbPackage[1]->setEnabled(firstCaseRateChosen());
    cmdLookPackage[1]->setEnabled(firstCaseRateChosen());

    // Member types (selecting one runs the case-type step).
    if (app::State().memberTypes) {
        QSignalBlocker quiet(cmbType);
        fillMemberTypes();
        cmbType->setCurrentIndex(-1);
    }
    const int member = app::lookups::GetAdmissionMemberType(header) - 1;
    if (member >= 0 && member < cmbType->count())
        cmbType->setCurrentIndex(member);

    // Late submission.
    app::LateSubmission &late = app::LateSubmission::instance();
    m_inBilling = late.ComputationInBilling(header);
    chkLate->setEnabled(!m_inBilling);
    if (!m_inBilling)
        chkLate->setChecked(late.IsLateSubmission(header));

    // The actual hospital bill per category.
    showActualCharges(user);

    // The case type: A for every client but XPB, then the stored letter.
    if (app::clients::caseTypeStartsOrdinary())
        optOrdinary->setChecked(true);
    if (const auto stored = m_case.db().memberCaseType(IDNum)) {
        m_case.setSavedCaseType(stored->caseType);
        if (QRadioButton *option = caseOption(stored->caseType, QStringLiteral("OICD")))
            option->setChecked(true);
        if (!stored->cmNumber.isEmpty()) {
            chkCM->setChecked(true);
            txtCM->setText(stored->cmNumber);
        } else {
            fraCM->setEnabled(false);
        }
    }

    // Recompute by the clerk's right, the split case rate's fee total, the doctors' grid.
    cmdRecompute->setEnabled(app::lookups::HasMenuRight(QStringLiteral("211")));
    setStatusText(QString());
    if (s.isallowSplitCaserate)
        txtTotalActualPF->setText(QStringLiteral("0"));
    setUpDoctorGrid(5);

    // Save and print: with slashing once the case has slashed rows (the PTB box while the
    // claim has no PTB flag), without it at once.
    if (s.isAllowSlashing) {
        if (!GetCase().isEmpty() && m_op.hasSlashingRows(header, user)) {
            cmdSave->setEnabled(true);
            cmdPrint34->setEnabled(true);
            cmdDistribute->setEnabled(true);
        }
        if (!app::lookups::GetPTBFlag(header))
            chkPTB->setEnabled(true);
    } else {
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
    }

    // Totals, the automatic RUV, and the manual allocation for client QRV.
    geCompute_TotalsChanged();
    LoadAutomaticRUV(IDNum);
    const bool qrv = app::clients::allocatesInsurerShareByHand();
    fraManual->setVisible(qrv);
    cmdManual->setVisible(qrv);

    // The saved answers.
    const computation::SavedComputation saved = m_case.db().saved(header);
    showSavedAnswers(saved);
    if (saved.isCataract) {
        optCataract[0]->setChecked(true);
        optCataract_Click();
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
        cmdSlashing->setEnabled(false);
    } else {
        if (optCataract[1]->isChecked())
            optCataract_Click();
        else
            optCataract[1]->setChecked(true);
    }

    // Distribute or tentative (the two share one place: the tentative print holds it), and
    // the maximise box.
    showDistributeOrTentative();
    chkMaximize->setVisible(s.isAllowMaximize);

    // Save waits for a change; print and slashing by the client rule.
    const bool chosen = lblCaseRates[0]->text() != QLatin1String("NONE");
    cmdSave->setEnabled(false);
    if (!qrv) {
        cmdPrint34->setEnabled(chosen);
        cmdSlashing->setEnabled(true);
    } else {
        cmdSlashing->setEnabled(false);
        cmdManual->setEnabled(false);
        cmdPrint34->setEnabled(chosen);
    }
    if (!chosen)
        ClearInsurerShareForCF();

    // Only the clerk who saved the computation may change it.
    m_ownComputation = saved.exists && saved.userID.trimmed() == user.trimmed();
    for (QWidget *w : {static_cast<QWidget *>(cmdSave), static_cast<QWidget *>(fraCaseRate),
                       static_cast<QWidget *>(fraComputation), static_cast<QWidget *>(fraDoctor)})
        w->setEnabled(m_ownComputation);

    // Without a saved computation a stale insurer share goes; then the case type, the
    // temporary actual totals and the RUV again.
    if (!saved.exists && !app::lookups::GetCFAmount(IDNum).isZero())
        ClearInsurerShareForCF();
    ApplyCaseType();
    for (int r = 1; r <= 3; ++r)
        geCompute->setTextMatrix(r, 4,
                                 app::lookups::GetTempActualTotal(IDNum, QString::number(r + 1)));
    geCompute_TotalsChanged();
    LoadAutomaticRUV(IDNum);
    m_case.clearSaved();
    m_loading = false;
}

void frmMedComputationOPACR::prepareDeductionWork()
{
    const auto &s = app::Settings();
    const QString form = s.SlashingForm.trimmed();
    if (s.isAllowSlashing) {
        const bool computed = app::lookups::HasActualRecord(IDNum.trimmed());
        if (form == QLatin1String("1") && !computed)
            m_op.clearDeductionWork(IDNum, true);
        else if (form == QLatin1String("3")) {
            if (!computed)
                m_op.clearDeductionWork(IDNum, false);
            chkRecompute->setEnabled(false);
        }
    } else {
        cmdSlashing->hide();
        cmdDistribute->hide();
        chkRecompute->hide();
    }
}

void frmMedComputationOPACR::showVisit()
{
    m_visit = m_op.visit(IDNum);
    if (!m_visit.found)
        return;
    lblPatInfo[0]->setText(QLatin1Char(' ') + m_visit.lastName.trimmed() + QStringLiteral(", ") +
                           m_visit.firstName.trimmed() + QLatin1Char(' ') +
                           m_visit.middleName.trimmed());
    lblPatInfo[1]->setText(m_visit.company);
    lblPatInfo[2]->setText(m_visit.idNum);
    lblPatInfo[3]->setText(db::text::mdy(m_visit.admitted));
    lblPatInfo[4]->setText(
        app::lookups::GetPatientAge(app::lookups::GetBirthDate(m_visit.hospNum)));
    m_patientHospNum = m_visit.hospNum;
}

void frmMedComputationOPACR::showActualCharges(const QString &user)
{
    setStatusText(QStringLiteral("Computing Actual Charges..."));
    if (!app::State().claims)
        return;
    clsActualCharges &a = app::State().claims->ActualCharges;
    if (a.Compute(app::Db(), IDNum, user, 2))
        for (int r = 0; r < 3; ++r)
            geCompute->setTextMatrix(r + 1, 1, db::text::plain(a.Amounts[size_t(r + 1)]));
}

void frmMedComputationOPACR::setUpComputeGrid()
{
    geCompute->setCols(5);
    geCompute->setRows(5);
    geCompute->setFixedRows(1);
    geCompute->setFixedCols(1);
    geCompute->setScrollBars(0);
    geCompute->setFormatString(
        QStringLiteral("<Category |>Actual HB |>Benevant |>Patient |>Actual"));
    for (int r = 1; r <= 4; ++r)
        geCompute->setTextMatrix(r, 0, QLatin1String(kRowCaptions[r]));
    for (int c = 1; c <= 4; ++c)
        geCompute->SetColType(c, 2);
    for (int c = 2; c <= 4; ++c)
        geCompute->SetColMaxLength(c, 12);
    geCompute->SetColLocked(1, true);
    geCompute->SetColLocked(4, true);
    geCompute->SetRowLocked(4, true);
    const int w = qRound(geCompute->WidthTwips() / 6.0);
    geCompute->setColWidth(1, w);
    geCompute->setColWidth(0, w * 2);
    for (int c = 2; c <= 4; ++c)
        geCompute->setColWidth(c, w);
}

void frmMedComputationOPACR::LoadCaseRates(const QString &id)
{
    loadPackageLists(id);
    showClaimCaseRate(0, id);
    showClaimCaseRate(1, id);
}

void frmMedComputationOPACR::Form_Activate()
{
    if (!passesYearlyLimits(m_patientHospNum))
        return;
    if (!m_savedComputationFound && !m_inBilling)
        chkLate->setChecked(!ComputeOK());
    if (!lblRVS->text().isEmpty())
        LoadAutomaticRUV(IDNum);
    m_loadingCreditMemo = false;
}

void frmMedComputationOPACR::Form_Resize()
{
    showVisitNotices(m_op, m_visit.found, m_patientHospNum, m_visit.admitted.date());
}

bool frmMedComputationOPACR::ComputeOK()
{
    return billAllowsComputation(m_op.billingDates(IDNum), false);
}

OpChargeGrid frmMedComputationOPACR::readGrid() const
{
    return CaseRateWindow::readGrid<OpChargeGrid>();
}

void frmMedComputationOPACR::writeGrid(const OpChargeGrid &g)
{
    CaseRateWindow::writeGrid(g, true);
}

bool frmMedComputationOPACR::visitAfterBenefitsDate() const
{
    // A visit on the date itself is not recomputed.
    return m_visit.admitted.isValid() &&
           m_visit.admitted.date() > app::Settings().BenefitsImplementationDate.date();
}

void frmMedComputationOPACR::ApplyCaseType()
{
    geCompute->setCol(1);
    bool fresh = false;
    clsComputation saved;
    if (saved.Load(app::Db(), IDNum.trimmed())) {
        const QString letter = GetCase();
        if (letter == m_case.savedCaseType()) {
            LoadTempActualAmount();
        } else if (m_firstCaseChoice) {
            LoadTempActualAmount();
            m_firstCaseChoice = false;
        } else {
            const char *names[] = {"Ordinary Case", "Intensive Case", "Catastrophic Case",
                                   "Super Catastrophic Case"};
            const int k = QStringLiteral("OICD").indexOf(letter);
            const QString name = letter.isEmpty() || k < 0 ? QString() : QLatin1String(names[k]);
            if (ask(QStringLiteral("Do you want to compute under ") + name,
                    QStringLiteral("REMARKS"), ui::Buttons::YesNo,
                    ui::Icon::None) == ui::Answer::Yes) {
                LoadTempAmounts();
                fresh = true;
            } else {
                LoadTempActualAmount();
            }
        }
        m_savedComputationFound = true;
    } else {
        LoadTempAmounts();
        fresh = true;
    }
    OpChargeGrid g = readGrid();
    if (fresh)
        computation::opPatientShares(g);
    computation::opBillTotal(g);
    writeGrid(g);
}

void frmMedComputationOPACR::LoadTempAmounts()
{
    const QString letter = GetCase().isEmpty() ? QStringLiteral("O") : GetCase();
    if (!computation::CaseRateController::loadRates(letter, lblPatInfo[2]->text().trimmed(),
                                                    lblPatInfo[3]->text().trimmed()))
        return;
    app::clsNewRates &rates = app::clsNewRates::instance();
    setStatusText(QStringLiteral("Computing Benevant Deduction..."));
    computation::OpCeilings c;
    c.drugs = rates.DrugRates();
    c.others = rates.OtherRates();
    const int band = QStringLiteral("OICD").indexOf(GetCase()) + 1;
    if (band > 0)
        c.orRate = rates.ORRatesCount() <= 0
                       ? db::text::plain(rates.ORRates(band))
                       : app::lookups::GetNewORRate(lblRUV->text().trimmed(), QStringLiteral("1"));
    std::array<QString, 3> actual;
    for (int r = 0; r < 3; ++r)
        actual[size_t(r)] = app::lookups::GetTempActualTotal(IDNum, QString::number(r + 2));
    OpChargeGrid g = readGrid();
    computation::opComputeFresh(g, band > 0, c, actual);
    writeGrid(g);
    setStatusText(QString());
}

void frmMedComputationOPACR::LoadTempActualAmount()
{
    clsComputation s;
    if (!s.Load(app::Db(), IDNum.trimmed()))
        return;
    const Money claim[] = {s.ClaimDrugs, s.ClaimXrayLabOthers, s.ClaimOR};
    const Money patient[] = {s.PatientDrugs, s.PatientXrayLabOthers, s.PatientOR};
    for (int r = 0; r < 3; ++r) {
        geCompute->setTextMatrix(r + 1, 2, db::text::plain(claim[r]));
        geCompute->setTextMatrix(r + 1, 3, db::text::plain(patient[r]));
    }
    setRuvLabel(computation::CaseRateController::wholeRuvText(s.RUV));
    lblRVS->setText(s.RVSCode);
}

void frmMedComputationOPACR::LoadTypeFixedAmount()
{
    recapCharges(&computation::opRecapAfterDeductions, lblPatInfo[2]->text().trimmed(),
                 lblPatInfo[3]->text().trimmed(), true);
}

void frmMedComputationOPACR::geCompute_TotalsChanged()
{
    OpChargeGrid g = readGrid();
    computation::opTotals(g, {firstCaseRateChosen(), geCompute->Row(),
                              app::Settings().isAllowPatientAutomaticCompute});
    writeGrid(g);
}

void frmMedComputationOPACR::refillActualColumn()
{
    for (int r = 1; r <= 3; ++r)
        geCompute->setTextMatrix(r, 4,
                                 app::lookups::GetTempActualTotal(IDNum, QString::number(r + 1)));
}

void frmMedComputationOPACR::recomputeAfterSlashing()
{
    refillActualColumn();
    LoadTypeFixedAmount();
    geCompute_TotalsChanged();
}

void frmMedComputationOPACR::optCataract_Click()
{
    const bool yes = optCataract[0]->isChecked();
    cmdSave->setEnabled(yes);
    cmdPrint34->setEnabled(yes);
    cmdSlashing->setEnabled(!yes);
}

void frmMedComputationOPACR::optFP_Click()
{
    if (m_inBilling)
        return;
    for (int r = 1; r <= 4; ++r)
        geCompute->setTextMatrix(r, 4, geCompute->TextMatrix(r, 2));
}

void frmMedComputationOPACR::setRuvLabel(const QString &text)
{
    lblRUV->setText(text);
    const Money amount = app::Settings().PCF.times(computation::leadingNumber(text));
    lblAmt->setText(db::text::groupedOrBlankIfZero(amount));
}

void frmMedComputationOPACR::ComputeRUVDoctorPF()
{
    QVector<computation::DoctorLine> lines = readDoctors();
    const Money ruvAmount = app::Settings().PCF.times(computation::leadingNumber(lblRUV->text()));
    computation::applyOutPatientFeeRule(lines, {ruvAmount, app::Settings().ClientName});
    writeDoctorShares(lines);
}

void frmMedComputationOPACR::ComputeTotalDoctorPF()
{
    Money sum;
    for (int r = 1; r < geDoctor->Rows(); ++r)
        sum += cellAmountOrZero(geDoctor->TextMatrix(r, 3)).rounded(2);
    txtTotalActualPF->setText(db::text::plain(sum));
}
