// The in-patient computation window: its load, activation and resize steps, the case-rate
// loaders, the case-type step with the fee-for-service amounts, and the doctors' fee rule.
#include "computation/frmMedComputationACR.h"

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

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"

using computation::ChargeGrid;
using db::Money;

namespace {

// Slot 0 stays empty so that a grid row's number is also its index here; row 0 is the heading row,
// whose captions come from the format string in Form_Load().
const QString kFreshRow[] = {QString(),
                             QStringLiteral("Room and Board"),
                             QStringLiteral("Drugs"),
                             QStringLiteral("Xray/Lab/Others"),
                             QStringLiteral("O.R."),
                             QStringLiteral("TOTAL:")};

} // namespace

// Fills the window in dependency order: the charges are prepared, the header, days and bill are
// shown, the member and case type are chosen, and only then is the benefit computed from them.
// m_loading is set throughout and cleared as the very last step.
void frmMedComputationACR::Form_Load()
{
    m_loading = true;
    FirstCaseRateOnly = false;
    const QString id = IDNum.trimmed();
    const QString user = app::EmployeeCode();
    setStatusText(QStringLiteral("Loading Automatic Computation..."));

    // An out-patient visit (client ZVEO's ER visits) is computed here too.
    m_erVisit = db::admissionKind(id) == db::AdmissionKind::OutPatient;
    if (m_erVisit)
        setWindowTitle(QStringLiteral("Automatic Computation (ER-Patient)"));
    if (app::State().claims)
        app::State().claims->ActualCharges.Prepare(id, user);
    // Both preparations take the same admission and user, and they come before the Compute() call
    // further down that reads the actual bill for that same pair.
    m_case.db().prepareActualCharges(id, user);

    // The charges grid.
    geCompute->setCols(6);
    geCompute->setRows(6);
    geCompute->setFixedRows(1);
    geCompute->setFixedCols(1);
    geCompute->setFormatString(
        QStringLiteral("<Category |>Actual HB |>Benevant |>Patient |>Actual |>Refund"));
    for (int r = 1; r <= 5; ++r)
        geCompute->setTextMatrix(r, 0, kFreshRow[r]);
    // Actual HB, Actual and Refund are closed to typing, which leaves Benevant and Patient open.
    // Row 5 is locked as a whole because computation::totals() fills it.
    for (int c : {1, 4, 5})
        geCompute->SetColLocked(c, true);
    for (int c = 1; c <= 5; ++c) {
        geCompute->SetColType(c, 2);
        geCompute->SetColMaxLength(c, 12);
    }
    geCompute->SetRowLocked(5, true);

    m_admission = m_case.db().admission(id);
    if (m_admission.found) {
        lblPatInfo[0]->setText(m_admission.patientName + QLatin1Char(' '));
        lblPatInfo[1]->setText(db::text::mdy(m_admission.admitted) + QLatin1Char(' '));
        lblPatInfo[2]->setText(db::text::mdy(m_admission.discharged) + QLatin1Char(' '));
        lblPatInfo[3]->setText(m_admission.idNum + QLatin1Char(' '));
        lblPatInfo[4]->setText(m_admission.account + QLatin1Char(' '));
        lblPatInfo[5]->setText(
            app::lookups::GetPatientAge(app::lookups::GetBirthDate(m_admission.hospNum)) +
            QLatin1Char(' '));
        // A patient not yet discharged is counted up to the server's date. The difference is then
        // held between 1 and 45: March 1 to March 4 gives 3, a same-day discharge gives 0 and
        // shows 1, and 60 days show 45. Without a usable end date the count is 1.
        const QDate end = m_admission.discharged.isValid() ? m_admission.discharged.date()
                                                           : app::State().ServerDate.date();
        const qint64 days = end.isValid() ? m_admission.admitted.date().daysTo(end) : 1;
        // Signals are blocked so that filling in the days does not start a computation before the
        // bill, the case type and the saved record have been read.
        txtDays->blockSignals(true);
        txtDays->setText(QString::number(qBound(qint64(1), days, qint64(45))));
        txtDays->blockSignals(false);
    }

    LoadCaseRates(lblPatInfo[3]->text().trimmed());
    // A first package with ID 1 closes the second package's list and its lookup button; any other
    // first choice leaves them open.
    const bool firstChosen = cmbPackageID[0]->currentText() != QLatin1String("1");
    cmbPackage[1]->setEnabled(firstChosen);
    cmdLookPackage[1]->setEnabled(firstChosen);

    // Disabling the box also matters later: Form_Activate() sets the late mark by itself only
    // while the box is enabled.
    if (app::LateSubmission::instance().ComputationInBilling(id))
        chkLate->setEnabled(false);

    // Actual hospital bill per category.
    if (app::State().claims) {
        // Amounts runs from 0 to 3 while the grid's categories are rows 1 to 4, hence the shift by
        // one. If Compute() fails, the column is left as it was.
        clsActualCharges &a = app::State().claims->ActualCharges;
        if (a.Compute(app::Db(), id, user, m_erVisit ? 2 : 1)) {
            for (int r = 0; r < 4; ++r)
                geCompute->setTextMatrix(r + 1, 1, db::text::plain(a.Amounts[size_t(r)]));
        }
    }

    // Member types, then the case type of the stored computation or of the claim record.
    m_savedComputation = m_case.db().saved(id);
    // The member types must be in the list before one is selected. The stored type counts from 1
    // and the list from 0, so type 3 selects index 2, type 0 selects nothing, and a number past
    // the end selects the last entry.
    fillMemberTypes();
    cmbType->setCurrentIndex(
        qBound(-1, app::lookups::GetAdmissionMemberType(id) - 1, cmbType->count() - 1));
    // The two sources write the case type with different letters, so each lookup passes its own
    // letter set. The claim record wins; the letter stored for the admission is used only when
    // there is no such record.
    QRadioButton *byCode = nullptr;
    if (const auto member = m_case.db().memberCaseType(id)) {
        m_case.setSavedCaseType(member->caseType);
        byCode = caseOption(member->caseType, QStringLiteral("OICD"));
        if (!member->cmNumber.isEmpty()) {
            chkCM->setChecked(true);
            fraCM->setEnabled(true);
            txtCM->setText(member->cmNumber);
        }
    } else {
        byCode = caseOption(m_case.db().caseTypeLetter(id), QStringLiteral("ABCD"));
    }
    if (byCode)
        byCode->setChecked(true);
    setStatusText(QString());

    setUpDoctorGrid(6);
    const auto &s = app::Settings();
    // Without slashing its three controls disappear. With it, the save, print and distribute
    // buttons are enabled here only if a case type is chosen and the stored claim passes the
    // compensable check.
    if (!s.isAllowSlashing) {
        cmdSlashing->hide();
        cmdDistribute->hide();
        chkRecompute->hide();
    } else if (!GetCase().isEmpty() && m_case.db().checkCompensable(id, user)) {
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
        cmdDistribute->setEnabled(true);
    }
    showSavedAnswers(m_savedComputation);
    chkMaximize->setVisible(s.isAllowMaximize);
    if (m_savedComputation.isCataract)
        optCataract[0]->setChecked(true);
    showDistributeOrTentative();
    cmdManual->setVisible(app::clients::allocatesInsurerShareByHand());
    // The order counts: ComputeByCaseType() reads the saved case type, so clearSaved() waits until
    // after it, and the senior step comes last because it reworks the amounts already in the grid.
    ComputeByCaseType(false);
    LoadAutomaticRUV(IDNum);
    runSeniorStep();
    m_case.clearSaved();
    m_loading = false;
}

void frmMedComputationACR::LoadCaseRates(const QString &id)
{
    const auto lists = loadPackageLists(id);
    // One Z-benefit list holds both package lists, the second after the first; adding the
    // second keeps the text the first case rate gave.
    const auto zBenefits = [&lists](int slot) {
        QStringList out;
        for (const computation::CaseRatePackage &p : lists[size_t(slot)])
            out << p.zBenefit;
        return out;
    };
    // With three first packages and two second ones, the second's Z-benefits sit at indexes 3 and
    // 4 of the shared list.
    cmbzbenefit->clear();
    cmbzbenefit->addItems(zBenefits(0));
    showClaimCaseRate(0, id);
    // The text is kept aside because adding items to an empty combo box selects the first of them.
    // With no first packages, the second list would otherwise replace the text shown.
    const QString zText = cmbzbenefit->currentText();
    cmbzbenefit->addItems(zBenefits(1));
    cmbzbenefit->setEditText(zText);
    showClaimCaseRate(1, id);
}

// The yearly limits are checked at every activation, the rest is done once. When the limits stop
// the first activation, m_firstActivation stays true, so the remaining steps run at the first
// later activation that passes.
void frmMedComputationACR::Form_Activate()
{
    if (!passesYearlyLimits(m_admission.hospNum))
        return;
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    // The claim is marked late by default when its billing dates no longer allow the computation.
    if (chkLate->isEnabled())
        chkLate->setChecked(!ComputeOK());
    if (!lblRVS->text().isEmpty())
        LoadAutomaticRUV(IDNum);
}

// Decides afresh at each resize whether the earlier confinements are shown. That takes a count
// above 1 and a known gap of at most 90 days: 90 shows the list, 91 or no result hides it.
void frmMedComputationACR::Form_Resize()
{
    computation::ComputationDb &db = m_case.db();
    const QString id = m_admission.idNum;
    const int kept = db.otherConfinementCount(m_admission.hospNum, id, m_admission.admitted.date());
    bool within90 = false;
    if (kept > 1) {
        const auto days = db.daysDiffer(m_admission.hospNum, id);
        within90 = days && *days <= 90;
    }
    if (within90)
        showBenefitsList(
            db.benefitsList(m_admission.hospNum, id),
            QStringLiteral("<IDNum |<Confinement |<Room |<Drugs |<Others |<OR    |<Days"),
            {1000, 2000, 1000, 1000, 1000, 1000, 500});
    Picture1->setVisible(within90);
    Picture2->setVisible(app::lookups::HasConfinementInOtherHospital(IDNum));
}

bool frmMedComputationACR::ComputeOK()
{
    return billAllowsComputation(m_case.db().billingDates(IDNum), true);
}

ChargeGrid frmMedComputationACR::readGrid() const { return CaseRateWindow::readGrid<ChargeGrid>(); }

void frmMedComputationACR::writeGrid(const ChargeGrid &g) { CaseRateWindow::writeGrid(g, false); }

void frmMedComputationACR::caseOption_Click(bool checked)
{
    // An option button also signals when it loses its mark. Acting only on the checked one gives
    // one computation per change of case type.
    if (checked && isLoaded())
        ComputeByCaseType(false);
}

void frmMedComputationACR::txtDays_Change()
{
    // A changed stay asks for a room-only computation. With a saved computation the flag has no
    // effect, since LoadTempAmounts() is not called then.
    if (isLoaded())
        ComputeByCaseType(true);
}

void frmMedComputationACR::updDays_Click(int step)
{
    // Text that is not a number counts as 0, so a step up from an empty box gives 1, and stepping
    // down from 1 stays at 1.
    const int days = qMax(1, txtDays->text().toInt() + step);
    txtDays->setText(QString::number(days));
}

// Picks the source of the amounts. With no saved computation they are computed from the rates;
// with one, the saved amounts return when its own case type is chosen. Patient shares are derived
// only when no saved amounts were loaded, because those bring their own, and the totals are always
// summed last.
void frmMedComputationACR::ComputeByCaseType(bool roomOnly)
{
    bool savedShown = false;
    if (m_savedComputation.exists) {
        if (GetCase() == m_case.savedCaseType()) {
            LoadTempActualAmount();
            savedShown = true;
        } else if (m_savedAmountsShown) {
            LoadTempActualAmount();
            savedShown = true;
            // LoadTempActualAmount() sets this flag, so it has to be cleared after the call. The
            // first switch to another case type thus still shows the saved amounts, and a further
            // switch only recomputes shares and totals from the grid.
            m_savedAmountsShown = false;
        }
    } else {
        LoadTempAmounts(roomOnly);
    }
    ChargeGrid g = readGrid();
    if (!savedShown)
        computation::patientShares(g);
    computation::totals(g);
    writeGrid(g);
}

void frmMedComputationACR::LoadTempAmounts(bool roomOnly)
{
    // With no case type chosen, the rates are looked up under the letter O, while caseSelected
    // below still tells the computation whether a case was picked.
    const QString letter = GetCase().isEmpty() ? QStringLiteral("O") : GetCase();
    QString reference = lblPatInfo[1]->text().trimmed();
    const QString shown = lblPatInfo[3]->text().trimmed();
    if (app::clients::erVisitsComputedAsInPatients() && !db::isNumericIDNum(shown) &&
        app::lookups::GetERFlag(shown) == QLatin1String("W/ ER"))
        reference = db::text::mdy(QDate::currentDate());
    // loadRates() has to succeed before the shared clsNewRates instance is read. On failure the
    // grid keeps its present amounts.
    if (!computation::CaseRateController::loadRates(letter, IDNum, reference))
        return;
    app::clsNewRates &rates = app::clsNewRates::instance();
    setStatusText(QStringLiteral("Computing Benevant Deduction..."));
    computation::FreshComputation in;
    in.caseSelected = caseNumber() > 0;
    in.roomOnly = roomOnly;
    in.days = txtDays->text().trimmed().toInt();
    in.rates.roomAndBoard = rates.RoomandBoardRates();
    in.rates.drugs = rates.DrugRates();
    in.rates.others = rates.OtherRates();
    in.rates.orRatesCount = rates.ORRatesCount();
    // The operating room rate follows the RUV when one is shown, otherwise the case type's own
    // rate. With no case chosen or no such rates loaded, it keeps its default.
    if (in.caseSelected && in.rates.orRatesCount > 0) {
        const QString ruv = lblRUV->text().trimmed();
        in.rates.orRate = ruv.isEmpty()
                              ? db::text::plain(rates.ORRates(caseNumber()))
                              : app::lookups::GetNewORRate(ruv, QString::number(caseNumber()));
    }
    for (int r = 0; r < 4; ++r)
        in.actualTotals[size_t(r)] =
            app::lookups::GetTempActualTotal(IDNum, QString::number(r + 1));
    ChargeGrid g = readGrid();
    computation::computeFresh(g, in);
    writeGrid(g);
    setStatusText(QString());
}

void frmMedComputationACR::LoadTempActualAmount()
{
    const computation::SavedComputation &s = m_savedComputation;
    // The patient's share is derived, not stored: a saved charge of 5000 with a claim of 3200
    // shows 3200 for Benevant and 1800 for Patient.
    for (int r = 0; r < 4; ++r) {
        geCompute->setTextMatrix(r + 1, 2, db::text::plain(s.claim[size_t(r)]));
        geCompute->setTextMatrix(r + 1, 3,
                                 db::text::plain(s.actual[size_t(r)] - s.claim[size_t(r)]));
    }
    lblRUV->setText(computation::CaseRateController::wholeRuvText(s.ruv));
    lblRVS->setText(s.rvsCode);
    m_savedAmountsShown = true;
}

void frmMedComputationACR::LoadTypeFixedAmount()
{
    recapCharges(&computation::recapAfterDeductions, IDNum, lblPatInfo[1]->text().trimmed(), false);
}

void frmMedComputationACR::LoadActual_Less_Senior()
{
    if (!app::State().claims)
        return;
    // Works from the amounts Form_Load() had computed into the shared charges object, not from the
    // grid's first column.
    const clsActualCharges &a = app::State().claims->ActualCharges;
    ChargeGrid g = readGrid();
    computation::seniorNetCharges(g, a.Amounts);
    writeGrid(g);
}

void frmMedComputationACR::runSeniorStep()
{
    // The age is read from the header label, so this can only run after the admission has been
    // shown.
    if (app::Settings().isAlloSeniorDiscountVlda && computation::isSenior(lblPatInfo[5]->text()))
        LoadActual_Less_Senior();
}

void frmMedComputationACR::geCompute_TotalsChanged()
{
    ChargeGrid g = readGrid();
    computation::totals(g);
    writeGrid(g);
}

void frmMedComputationACR::refillActualColumn()
{
    for (int r = 1; r <= 4; ++r)
        geCompute->setTextMatrix(r, 4, app::lookups::GetTempActualTotal(IDNum, QString::number(r)));
    // The four categories are written first, so that the total row is summed from the new values.
    geCompute_TotalsChanged();
}

void frmMedComputationACR::ComputeRUVDoctorPF()
{
    // The fee rule changes a copy of the doctors' lines, and only their shares are written back to
    // the grid.
    QVector<computation::DoctorLine> lines = readDoctors();
    computation::applyRuvFeeRule(
        lines, {m_case.db().ruvAmount(lblRUV->text().trimmed()), app::Settings().ClientName});
    writeDoctorShares(lines);
}
