// The fee-for-service out-patient window: its load and activation steps, the earlier visits'
// notices and the benefit computation by the dated rates.
#include "computation/frmMedComputationOPNew.h"

#include "computation/ChargeGrid.h"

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

#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"

using computation::OpChargeGrid;
using db::Money;

// The order matters: the header supplies the id that shownId returns, the actual amounts must be
// in the grid before ComputeByCaseType uses them, and the buttons are released only after the
// computation. m_loading stays set until the saved answers are shown.
void frmMedComputationOPNew::Form_Load()
{
    m_loading = true;
    const QString id = IDNum.trimmed();
    const QString user = app::EmployeeCode();
    const auto &settings = app::Settings();
    prepareSlashing(id);
    // Both commands stay off until the slashing setting is examined further down.
    cmdSave->setEnabled(false);
    cmdPrint34->setEnabled(false);
    cmdDistribute->hide();
    setStatusText(QStringLiteral("Loading Automatic Computation..."));
    if (app::State().claims)
        app::State().claims->ActualCharges.Prepare(id, user);
    m_case.db().prepareActualCharges(id, user);

    setUpChargeGrid(false);

    showHeader(id);
    const QString shown = shownId();
    LoadPackageList();
    LoadPackage(computation::packageToShow(app::Db(), shown));
    showMemberAndLateness(shown);

    setStatusText(QStringLiteral("Computing Actual Charges..."));
    if (app::State().claims) {
        clsActualCharges &a = app::State().claims->ActualCharges;
        // Index 0 of Amounts is skipped: r = 0 puts Amounts[1] into grid row 1, and r = 2 puts
        // Amounts[3] into row 3.
        if (a.Compute(app::Db(), id, user, 2))
            for (int r = 0; r < 3; ++r)
                geCompute->setTextMatrix(r + 1, 1, db::text::plain(a.Amounts[size_t(r) + 1]));
    }
    // Categories run one ahead of the rows, so row 1 asks for "2" and row 3 for "4".
    // LoadTempAmounts later takes column 4 as the actual amounts.
    for (int r = 1; r <= 3; ++r)
        geCompute->setTextMatrix(r, 4,
                                 app::lookups::GetTempActualTotal(IDNum, QString::number(r + 1)));
    geCompute_TotalsChanged();

    showStoredCaseType(id, false);
    cmdRecompute->setEnabled(app::lookups::HasMenuRight(QStringLiteral("211")));
    setStatusText(QString());
    ComputeByCaseType();
    setUpDoctorGrid(5);
    // With slashing allowed, the commands open only if enableByCompensable finds a case and tagged
    // rows; otherwise they open at once.
    if (settings.isAllowSlashing) {
        enableByCompensable();
    } else {
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
    }
    // Totals run a second time because ComputeByCaseType may have changed the rows since the first
    // run.
    geCompute_TotalsChanged();
    LoadAutomaticRUV(IDNum);
    cmdManual->setVisible(app::clients::allocatesInsurerShareByHand());
    showSavedAnswersAndClient();
    m_loading = false;
    showNotices();
    // The window stays open for a missing visit, but recordLoaded then answers false.
    if (!m_visit.found)
        tell(QStringLiteral("The visit ") + id +
                 QStringLiteral(" was not found: its computation cannot be saved or printed."),
             QStringLiteral("Information"), ui::Icon::Information);
}

void frmMedComputationOPNew::showHeader(const QString &id)
{
    // m_visit is replaced even when nothing is found, so recordLoaded reflects this id; the labels
    // are then left as they were.
    m_visit = m_op.visit(id);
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
}

void frmMedComputationOPNew::showNotices()
{
    showVisitNotices(m_op, m_visit.found, m_visit.hospNum, m_visit.admitted.date());
}

bool frmMedComputationOPNew::ComputeOK()
{
    return billAllowsComputation(m_op.billingDates(IDNum), false);
}

OpChargeGrid frmMedComputationOPNew::readGrid() const
{
    return CaseRateWindow::readGrid<OpChargeGrid>();
}

void frmMedComputationOPNew::writeGrid(const OpChargeGrid &g)
{
    CaseRateWindow::writeGrid(g, false);
}

void frmMedComputationOPNew::optFP_Click()
{
    if (m_computedInBilling)
        return;
    // Covers the three charge rows and the row after them.
    for (int r = 1; r <= 4; ++r)
        geCompute->setTextMatrix(r, 4, geCompute->TextMatrix(r, 2));
}

// Saved shares are kept as stored and only fresh results get patient shares. The bill total is
// computed in both cases, after the shares.
void frmMedComputationOPNew::finishCaseComputation(bool savedShown)
{
    OpChargeGrid g = readGrid();
    if (!savedShown)
        computation::opPatientShares(g);
    computation::opBillTotal(g);
    writeGrid(g);
}

bool frmMedComputationOPNew::loadRates()
{
    // With no case chosen the rates are asked for under the letter O. The admission date selects
    // among the dated rates.
    const QString letter = GetCase().isEmpty() ? QStringLiteral("O") : GetCase();
    return computation::CaseRateController::loadRates(letter, shownId(),
                                                      db::text::mdy(m_visit.admitted));
}

// The argument is ignored here. If the rates cannot be loaded, the method leaves before setting
// the status text, so the grid is unchanged and no message lingers.
void frmMedComputationOPNew::LoadTempAmounts(bool)
{
    if (!loadRates())
        return;
    const app::clsNewRates &rates = app::clsNewRates::instance();
    setStatusText(QStringLiteral("Computing Benevant Deduction..."));
    // Without bands the operating room ceiling is looked up by case number, raised to at least 1:
    // case 0 reads ORRates(1) and case 3 reads ORRates(3).
    computation::OpCeilings ceilings;
    ceilings.drugs = rates.DrugRates();
    ceilings.others = rates.OtherRates();
    // With bands the operating room is the first type's band of the RUV, whatever the case.
    ceilings.orRate =
        rates.ORRatesCount() > 0
            ? app::lookups::GetNewORRate(lblRUV->text().trimmed(), QStringLiteral("1"))
            : db::text::plain(rates.ORRates(qMax(1, caseNumber())));
    std::array<QString, 3> actual;
    for (int r = 0; r < 3; ++r)
        actual[size_t(r)] = geCompute->TextMatrix(r + 1, 4);
    OpChargeGrid g = readGrid();
    computation::opComputeFresh(g, caseNumber() > 0, ceilings, actual);
    writeGrid(g);
    setStatusText(QString());
}

// This only ever enables commands; when it returns early they keep the state they had.
void frmMedComputationOPNew::enableByCompensable()
{
    // Every client alike, and always from the tagged items.
    if (GetCase().isEmpty() || !m_op.hasSlashingRows(IDNum.trimmed(), app::EmployeeCode()))
        return;
    cmdSave->setEnabled(true);
    cmdPrint34->setEnabled(true);
    cmdDistribute->setEnabled(true);
}

// Only the drug and other ceilings are passed on, unlike in LoadTempAmounts, which also supplies
// one for the operating room. Without a case number or rates the grid is not touched.
void frmMedComputationOPNew::LoadTypeFixedAmount()
{
    if (caseNumber() == 0 || !loadRates())
        return;
    const app::clsNewRates &rates = app::clsNewRates::instance();
    OpChargeGrid g = readGrid();
    computation::opRecapAfterDeductions(g, rates.DrugRates(), rates.OtherRates());
    writeGrid(g);
}

// Runs when the charge grid loses focus, under the same two conditions as LoadTypeFixedAmount, but
// through the check meant for edited amounts.
void frmMedComputationOPNew::CapMedAmountsOP()
{
    if (caseNumber() == 0 || !loadRates())
        return;
    const app::clsNewRates &rates = app::clsNewRates::instance();
    OpChargeGrid g = readGrid();
    computation::recheckAfterEdit(g, rates.DrugRates(), rates.OtherRates());
    writeGrid(g);
}

void frmMedComputationOPNew::ClearNonRoomBenefits()
{
    OpChargeGrid g = readGrid();
    computation::opClearInsurer(g);
    writeGrid(g);
    // Clearing the insurer's amounts makes the totals stale, so they are computed again from the
    // grid just written.
    geCompute_TotalsChanged();
}

void frmMedComputationOPNew::geCompute_TotalsChanged()
{
    OpChargeGrid g = readGrid();
    computation::OpTotalsInput in;
    // Only the exact text "1" means that no case rate is chosen; any other text, an empty one
    // included, sets the flag.
    in.caseRateChosen = cmbPackageID[0]->currentText() != QLatin1String("1");
    in.currentRow = geCompute->Row();
    computation::opTotals(g, in);
    // The patient column after the totals: its TOTAL follows at the next run.
    if (app::Settings().isAllowPatientAutomaticCompute)
        computation::opPatientShares(g);
    writeGrid(g);
}

// The label is the source of the units, so the amount follows whatever it shows: 40 units at a
// factor of 50 give 2000. The product is formed as an exact ratio and converted to Money once.
Money frmMedComputationOPNew::ruvAmount() const
{
    return Money::fromRatio(computation::leadingNumber(lblRUV->text()) *
                            app::Settings().PCF.exact());
}

void frmMedComputationOPNew::setRuvLabel(const QString &text)
{
    // The label must be set first, because ruvAmount reads its number back from it. Zero units
    // leave the amount blank instead of showing 0.
    lblRUV->setText(text);
    lblAmt->setText(computation::leadingNumber(text).isZero() ? QString()
                                                              : db::text::grouped(ruvAmount()));
}

// The fee rule changes a copy of the doctors' lines, so the result reaches the grid only through
// writeDoctorShares. The rule depends on the client's name as well as the amount.
void frmMedComputationOPNew::ComputeRUVDoctorPF()
{
    QVector<computation::DoctorLine> lines = readDoctors();
    computation::applyOutPatientRatesFeeRule(lines, {ruvAmount(), app::Settings().ClientName});
    writeDoctorShares(lines);
}
