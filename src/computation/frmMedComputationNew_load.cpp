// The fee-for-service in-patient window: its load and activation steps, and the benefit
// computation by the dated rates of the case and member type.
#include "computation/frmMedComputationNew.h"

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

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"

using computation::cellAmountOrZero;
using computation::ChargeGrid;
using db::Money;

namespace {

// Day boundaries from the admission to `end`, at most 45.
QString patientDays(const QDateTime &admitted, const QDate &end)
{
    // Counts midnights crossed, not hours: admitted on the 1st at 23:00 with an end on the 3rd
    // gives 2, and a same-day end gives 0. A stay of 60 days shows as 45.
    const qint64 days = admitted.date().daysTo(end);
    return QString::number(qMin(days, qint64(45)));
}

} // namespace

// Order matters here: the ER variant is settled first, then header and package, actual charges,
// stored case type, and last the benefit computation, because each step reads what the earlier
// ones left on the window. m_loading stays set until all of them are done.
void frmMedComputationNew::Form_Load()
{
    m_loading = true;
    const QString id = IDNum.trimmed();
    const QString user = app::EmployeeCode();
    // Three conditions must hold together: the client's rule, an ID that is not numeric, and the
    // ER flag. The flag's lookup comes last, so it is skipped unless the first two hold. Later
    // steps branch on this value, so it has to be set before showHeader, Compute and loadRates.
    m_erVariant = app::clients::erVisitsComputedAsInPatients() && !db::isNumericIDNum(id) &&
                  app::lookups::GetERFlag(id) == QLatin1String("W/ ER");

    prepareSlashing(id);
    // These buttons start off and are switched on again near the end by showSavedState. When that
    // step finds no case type or no compensable rows, they simply stay as set here.
    cmdSlashing->setEnabled(false);
    cmdPrint34->setEnabled(false);
    cmdSave->setEnabled(false);
    // Distribute saves first: only compensable rows (or slashing off) let it run.
    cmdDistribute->setEnabled(false);
    setStatusText(QStringLiteral("Loading Automatic Computation..."));
    if (app::State().claims)
        app::State().claims->ActualCharges.Prepare(id, user);
    m_case.db().prepareActualCharges(id, user);

    setUpChargeGrid(true);

    showHeader(id);
    // Read back from the label instead of taken from IDNum, so the package and member steps follow
    // the number showHeader accepted. The trim removes the leading space added for display.
    const QString shown = lblPatInfo[3]->text().trimmed();
    LoadPackageList();
    LoadPackage(computation::packageToShow(app::Db(), shown));
    showMemberAndLateness(shown);

    // The actual hospital bill and the charges that count after deductions.
    setStatusText(QStringLiteral("Computing Actual Charges..."));
    bool computed = false;
    if (app::State().claims) {
        clsActualCharges &a = app::State().claims->ActualCharges;
        // The last argument picks the kind of computation, 2 for the ER variant and 1 otherwise.
        // Amounts counts from 0 and the grid's charge rows from 1, so Amounts[0] goes to row 1. A
        // failed computation leaves column 1 untouched.
        computed = a.Compute(app::Db(), id, user, m_erVariant ? 2 : 1);
        if (computed)
            for (int r = 0; r < 4; ++r)
                geCompute->setTextMatrix(r + 1, 1, db::text::plain(a.Amounts[size_t(r)]));
    }
    for (int r = 1; r <= 4; ++r)
        geCompute->setTextMatrix(r, 4, app::lookups::GetTempActualTotal(IDNum, QString::number(r)));
    // Totals are refreshed when there are new actual charges, or for the ER variant even without
    // them. Column 4 must be filled before this, since the handler reads the whole grid.
    if (computed || m_erVariant)
        geCompute_TotalsChanged();

    // The case type as stored, and the operation size with it.
    if (const auto member = showStoredCaseType(id, true)) {
        QRadioButton *const sizes[] = {optMinor, optMedium, optMajor};
        // Stored sizes 1, 2 and 3 select minor, medium and major. Blank or non-numeric text
        // converts to 0, so no size is chosen and the array is not read out of range.
        const int size = member->operationType.toInt();
        if (size >= 1 && size <= 3)
            sizes[size - 1]->setChecked(true);
    }
    setStatusText(QString());
    LoadAutomaticRUV(IDNum);
    ComputeByCaseType(false);
    cmdManual->setVisible(app::clients::allocatesInsurerShareByHand());
    setUpDoctorGrid(6);
    // A row without a doctor gets a zero entry instead of being skipped, so that the remembered
    // fees keep the same order and spacing as the grid's rows.
    for (int r = 1; r < geDoctor->Rows(); ++r)
        m_loadedActualPF.push_back(geDoctor->TextMatrix(r, 0).isEmpty()
                                       ? Money()
                                       : cellAmountOrZero(geDoctor->TextMatrix(r, 2)));
    showSavedState();
    m_loading = false;
    // Told last, with the window already filled and m_loading cleared. A record that showHeader
    // refuses is not copied into m_admission, so a number of the wrong kind can end in this
    // message too.
    if (!m_admission.found)
        tell(QStringLiteral("The admission ") + id +
                 QStringLiteral(" was not found: its computation cannot be saved or printed."),
             QStringLiteral("Information"), ui::Icon::Information);
}

// Copies the record into m_admission only after it passes the check, and the label texts and dates
// all come from that copy. loadRates later takes its reference date from it as well.
void frmMedComputationNew::showHeader(const QString &id)
{
    const computation::AdmissionHeader found = m_case.db().admission(id);
    // An ER visit for the variant, else only an admission.
    if (!found.found || m_erVariant == db::isNumericIDNum(found.idNum))
        return;
    m_admission = found;
    if (m_erVariant)
        setWindowTitle(QStringLiteral("Automatic Computation (ER-Patient)"));
    lblPatInfo[0]->setText(QLatin1Char(' ') + m_admission.patientName);
    if (m_admission.admitted.isValid())
        lblPatInfo[1]->setText(QLatin1Char(' ') + db::text::mdyTime(m_admission.admitted));
    lblPatInfo[3]->setText(QLatin1Char(' ') + m_admission.idNum);
    lblPatInfo[5]->setText(
        app::lookups::GetPatientAge(app::lookups::GetBirthDate(m_admission.hospNum)));
    // The stay is counted to the discharge date if there is one, otherwise to the server's date
    // for a patient still admitted. An ER visit without a discharge leaves the days box as it was.
    if (m_admission.discharged.isValid()) {
        lblPatInfo[2]->setText(QLatin1Char(' ') + db::text::mdyTime(m_admission.discharged));
        txtDays->setText(patientDays(m_admission.admitted, m_admission.discharged.date()));
    } else if (!m_erVariant) {
        txtDays->setText(patientDays(m_admission.admitted, app::State().ServerDate.date()));
    }
    if (!m_erVariant)
        lblPatInfo[4]->setText(QLatin1Char(' ') + m_admission.account);
}

// What the saved row, the settings, the client and the user's rights leave enabled.
void frmMedComputationNew::showSavedState()
{
    const auto &settings = app::Settings();
    const QString id = IDNum.trimmed();
    // With slashing allowed, saving and printing depend on the compensable check. Without it both
    // open at once, and cmdDistribute keeps the disabled state from Form_Load.
    if (settings.isAllowSlashing) {
        enableByCompensable();
    } else {
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
    }
    showSavedAnswersAndClient();
    chkMaximize->setVisible(settings.isAllowMaximize);
    chkPackage->setVisible(app::clients::showsPackageBox());
    if (app::clients::enablesPackageBox())
        chkPackage->setEnabled(true);
    cmdRecompute->setEnabled(app::lookups::HasMenuRight(QStringLiteral("211")));
    if (app::clients::hidesCMAndOperationFrames()) {
        chkCM->hide();
        fraCM->hide();
        Frame5->hide();
        fraOperation->hide();
    }
}

// Can only add permissions on an early return's terms: with no case type, or when the check fails,
// nothing is touched and the buttons keep their earlier state.
void frmMedComputationNew::enableByCompensable()
{
    if (GetCase().isEmpty() || !m_case.db().checkCompensable(IDNum.trimmed(), app::EmployeeCode()))
        return;
    // Client TQWN distributes first: Save and Part 3 and 4 wait for the distribution.
    const bool tqwn = app::clients::saveWaitsForDistribution();
    cmdSave->setEnabled(!tqwn);
    cmdPrint34->setEnabled(!tqwn);
    cmdDistribute->setEnabled(true);
}

void frmMedComputationNew::activated()
{
    // A credit memo is always a late filing.
    if (!txtCM->text().isEmpty()) {
        chkLate->setEnabled(true);
        chkLate->setChecked(true);
    }
}

bool frmMedComputationNew::ComputeOK()
{
    return billAllowsComputation(m_case.db().billingDates(IDNum), true);
}

ChargeGrid frmMedComputationNew::readGrid() const { return CaseRateWindow::readGrid<ChargeGrid>(); }

void frmMedComputationNew::writeGrid(const ChargeGrid &g) { CaseRateWindow::writeGrid(g, false); }

void frmMedComputationNew::txtDays_Change() { ComputeByCaseType(true); }

void frmMedComputationNew::updDays_Click(int step)
{
    // Stepping down stops at 1: from 2 a step of -1 gives 1, and from 1 it is ignored. Text that
    // is not a number counts as 0, so it can only be stepped up.
    const int days = txtDays->text().trimmed().toInt();
    if (step < 0 && days < 2)
        return;
    txtDays->setText(QString::number(days + step));
}

void frmMedComputationNew::operation_Click(QRadioButton *option)
{
    ChargeGrid g = readGrid();
    // An option being switched off changes no benefit, but the grid is still written back and
    // totalled. The sizes handed over are 1 minor, 2 medium and 3 major.
    if (option->isChecked())
        computation::operationBenefit(g, option == optMinor ? 1 : option == optMedium ? 2 : 3);
    writeGrid(g);
    geCompute_TotalsChanged();
}

void frmMedComputationNew::optFP_Click()
{
    // Column 4 of a saved computation must survive the choice, so the copy from column 2 is made
    // only when nothing was saved.
    if (m_savedComputationFound)
        return;
    for (int r = 1; r <= 4; ++r)
        geCompute->setTextMatrix(r, 4, geCompute->TextMatrix(r, 2));
}

// Closes a case computation. For a saved one the patient shares are not derived here, though
// geCompute_TotalsChanged may still derive them when the settings ask for it.
void frmMedComputationNew::finishCaseComputation(bool savedShown)
{
    ChargeGrid g = readGrid();
    if (!savedShown)
        computation::patientShares(g);
    // Each row is rounded before it is added, so the total equals the sum of the cents shown:
    // 10.004 and 10.004 give 20.00, where rounding the sum would give 20.01.
    Money actual;
    for (int r = 1; r <= 4; ++r)
        actual += g.amount(r, ChargeGrid::ActualHB).rounded(2);
    g.at(ChargeGrid::Total, ChargeGrid::ActualHB) = db::text::plain(actual);
    // The grid must be written before the totals step, which reads the cells again and would
    // otherwise miss the new total.
    writeGrid(g);
    geCompute_TotalsChanged();
}

// Chooses the case letter and the date that select the rates. No case type falls back to "O". The
// date is the admission's, except that a fresh computation of an ER visit uses today; the later
// rechecks pass false and so stay on the admission date.
bool frmMedComputationNew::loadRates(bool freshComputation)
{
    const QString letter = GetCase().isEmpty() ? QStringLiteral("O") : GetCase();
    QString reference = db::text::mdy(m_admission.admitted);
    if (freshComputation && m_erVariant)
        reference = db::text::mdy(QDate::currentDate());
    return computation::CaseRateController::loadRates(letter, IDNum, reference);
}

// Gathers the rates and the inputs from the window, then lets computeByRates fill a copy of the
// grid. When no rates load, it returns before reading anything, and the amounts on screen stay.
void frmMedComputationNew::LoadTempAmounts(bool roomOnly)
{
    if (!loadRates(true))
        return;
    const app::clsNewRates &rates = app::clsNewRates::instance();
    setStatusText(QStringLiteral("Computing Benevant Deduction..."));
    computation::FreshComputation in;
    in.caseSelected = caseNumber() > 0;
    in.roomOnly = roomOnly;
    in.days = int(computation::leadingNumber(txtDays->text()).roundedWhole());
    in.rates.roomAndBoard = rates.RoomandBoardRates();
    in.rates.drugs = rates.DrugRates();
    in.rates.others = rates.OtherRates();
    in.rates.orRatesCount = rates.ORRatesCount();
    // The operating-room rate is looked up only with a case type and at least one such rate. A RUV
    // on the label selects the rate by RUV and case number; an empty label takes the case type's
    // own rate.
    if (in.caseSelected && in.rates.orRatesCount > 0) {
        const QString ruv = lblRUV->text().trimmed();
        in.rates.orRate = ruv.isEmpty()
                              ? db::text::plain(rates.ORRates(caseNumber()))
                              : app::lookups::GetNewORRate(ruv, QString::number(caseNumber()));
    }
    ChargeGrid g = readGrid();
    computation::computeByRates(g, in);
    writeGrid(g);
    setStatusText(QString());
}

// Unlike LoadTempAmounts this needs a selected case type, and it hands on just the drug and other
// rates. The shared rates object is read only after loadRates has succeeded.
void frmMedComputationNew::LoadTypeFixedAmount()
{
    if (caseNumber() == 0 || !loadRates(false))
        return;
    const app::clsNewRates &rates = app::clsNewRates::instance();
    ChargeGrid g = readGrid();
    computation::recapAfterDeductions(g, rates.DrugRates(), rates.OtherRates());
    writeGrid(g);
}

// Takes the same path as LoadTypeFixedAmount, with the same two rates and the admission's date,
// but applies the recheck meant for edited amounts.
void frmMedComputationNew::LoadMedAmount()
{
    if (caseNumber() == 0 || !loadRates(false))
        return;
    const app::clsNewRates &rates = app::clsNewRates::instance();
    ChargeGrid g = readGrid();
    computation::recheckAfterEdit(g, rates.DrugRates(), rates.OtherRates());
    writeGrid(g);
}

void frmMedComputationNew::ClearNonRoomBenefits()
{
    ChargeGrid g = readGrid();
    computation::roomBoardOnly(g);
    writeGrid(g);
}

void frmMedComputationNew::geCompute_TotalsChanged()
{
    // Unless the first package is "1", the current row's column 4 follows column 2. This happens
    // before readGrid, so that the totals below include the copied value.
    if (cmbPackageID[0]->currentText() != QLatin1String("1")) {
        const int r = geCompute->Row();
        if (r >= 1 && r <= 4)
            geCompute->setTextMatrix(r, 4, geCompute->TextMatrix(r, 2));
    }
    ChargeGrid g = readGrid();
    computation::totals(g);
    const auto &s = app::Settings();
    // Each member option has its own setting: optPTB[1] goes with the patient one and optPTB[0]
    // with the direct one. Shares are worked out after the totals, on the same copy of the grid.
    if ((optPTB[1]->isChecked() && s.isAllowPatientAutomaticCompute) ||
        (optPTB[0]->isChecked() && s.isAllowDirectAutomaticCompute))
        computation::patientShares(g);
    writeGrid(g);
}

void frmMedComputationNew::setRuvLabel(const QString &text)
{
    lblRUV->setText(text);
    // The amount beside it only shows the RUV; the fees use the newer schedule.
    const Money amount = m_case.db().shownRuvAmount(text);
    // A RUV whose leading number is zero leaves the amount blank, so the window does not show 0.00
    // as if it were a fee.
    lblAmt->setText(computation::leadingNumber(text).isZero() ? QString()
                                                              : db::text::grouped(amount));
}

// Applies the fee rule to a copy of the doctors' lines, with the amount from ruvAmount instead of
// the one displayed by setRuvLabel, and then writes the shares back.
void frmMedComputationNew::ComputeRUVDoctorPF()
{
    QVector<computation::DoctorLine> lines = readDoctors();
    computation::applyRuvFeeRule(
        lines, {m_case.db().ruvAmount(lblRUV->text()), app::Settings().ClientName});
    writeDoctorShares(lines);
}
