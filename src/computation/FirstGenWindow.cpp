/*
 * Drives the older computation window for both in-patient and out-patient claims, with
 * m_outPatient choosing the rows, ids and rules. Loading fills the charges grid and the doctors
 * grid, which then serve as the working state: rule functions get a copy read from the cells and
 * the result is written back. Choosing a case or member type goes through ComputeByCaseType, which
 * shows a saved computation or makes a fresh one, then refreshes the totals. Role and RUV changes
 * lead to ComputeRUVDoctorPF. Save, Part 3 and 4 and Distribute share runSave, while the tentative
 * report stores its amounts by another route.
 */
#include "computation/FirstGenWindow.h"

#include "app/ChargesReport.h"
#include "computation/CaseRatePages.h"
#include "computation/ComputationGuard.h"

#include "deductions/SlashingDispatch.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/classes/LateSubmission.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/DoctorRateLookups.h"
#include "app/lookups/GeneralLookups.h"

#include "components/claims/clsBenevant.h"
#include "components/doctors/clsDoctorList.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/rvs/clsRVS.h"

#include "platform/db/DateText.h"
#include "platform/db/DbError.h"
#include "platform/db/Text.h"
#include "platform/ui/Bind.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/Guard.h"

#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace computation {

using namespace computation::pages;

namespace {

// Listed in in-patient order. Out-patient has no room and board, so its row 1 takes entry 1 while
// in-patient row 1 takes entry 0; the same shift is used for the amount arrays below.
const QString kRowNames[] = {QStringLiteral("Room and Board"), QStringLiteral("Drugs"),
                             QStringLiteral("Xray/Lab/Others"), QStringLiteral("O.R.")};

} // namespace

FirstGenWindow::FirstGenWindow(bool outPatient, QWidget *parent)
    : CaseRateWindow(outPatient ? QStringLiteral("OUTPATIENT") : QStringLiteral("INPATIENT"),
                     parent)
    , m_outPatient(outPatient)
    , m_first(app::Db())
    , m_op(app::Db())
{}

FirstGenWindow::~FirstGenWindow() = default;

// Reads the label rather than IDNum, so it is of use only once the patient's details are on
// screen.
QString FirstGenWindow::shownIdNum() const { return lblPatInfo[idLabel()]->text().trimmed(); }

// ---- Building -------------------------------------------------------------------------------

void FirstGenWindow::buildWindow(const QStringList &captions, const QString &caseTitle,
                                 const QString &recomputeCaption, QWidget *daysFrame,
                                 const std::function<void(QWidget *, QGridLayout *)> &extras)
{
    // Each helper called here creates the widgets that the lines after it title, hide or bind, so
    // the calls cannot be moved below those lines.
    QWidget *page = scrollingPage();
    auto *grid = new QGridLayout(page);
    grid->addWidget(patientInfo(*this, page, captions), 0, 0, 1, 2);

    auto *row = new QHBoxLayout;
    caseAndMemberType(*this, page, row);
    fraCaseType->setTitle(caseTitle);
    // The frame is optional. Giving it the page as parent hands its lifetime to the page.
    if (daysFrame) {
        daysFrame->setParent(page);
        row->addWidget(daysFrame);
    }
    grid->addLayout(row, 1, 0, 1, 2);

    confinementNotices(*this, page, grid, 2, 1, true);
    cmdDetails->hide();
    grid->addWidget(benefitsList(*this, page, true), 3, 0, 1, 2);
    grid->addWidget(charges(*this, page, 150), 4, 0);

    auto *fraAnswers = add<QGroupBox>(page, nullptr, QStringLiteral("fraAnswers"), QString());
    auto *answers = new QGridLayout(fraAnswers);
    claimAnswers(*this, fraAnswers, answers, recomputeCaption, 3, 1);
    chkCM->hide();
    // Button 1 is the "no" answer: runSave stores a cataract only when button 0 is checked.
    // In-patient hides the choice, so this default is what it saves unless code changes it.
    optCataract[1]->setChecked(true);
    if (!m_outPatient)
        fraCataract->hide();
    // Called after the shared answers are laid out, so the caller adds its own widgets to the same
    // frame and layout.
    extras(fraAnswers, answers);
    grid->addWidget(fraAnswers, 4, 1);

    grid->addWidget(doctors(*this, page, 120, 7, true), 5, 0, 1, 2);
    fraDoctor->setTitle(QStringLiteral("Doctor's Professional Fee"));
    cmdAdd->setText(QStringLiteral("&Add"));
    lblPF->hide();
    // The caption beside lblPF is found by its text, so rewording "PF:" where it is made would
    // leave it showing on its own.
    for (QLabel *l : fraDoctor->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (l->text() == QLatin1String("PF:"))
            l->hide();
    // The cast is unchecked: doctors() has to give the frame a grid layout. Column 6 and row 2 are
    // used here for the RUV amount and the specialization line.
    auto *docGrid = static_cast<QGridLayout *>(fraDoctor->layout());
    lblAmt = ui::named<QLabel>(fraDoctor, QStringLiteral("lblAmt"));
    docGrid->addWidget(lblAmt, 1, 6);
    fraDocSpec = ui::named<QFrame>(fraDoctor, QStringLiteral("fraDocSpec"));
    auto *spec = new QHBoxLayout(fraDocSpec);
    lblDocSpec = ui::named<QLabel>(fraDocSpec, QStringLiteral("lblDocSpec"));
    spec->addWidget(lblDocSpec);
    fraDocSpec->hide();
    docGrid->addWidget(fraDocSpec, 2, 0, 1, 7);
    // geDoctor_MouseUp ticks the menu by looking names up in the same list, so both places must
    // choose the list by the same test.
    doctorsMenu(*this, m_outPatient ? firstgen::outPatientRoles() : firstgen::inPatientRoles(),
                true, [this](const QString &tag) { roleItem_Click(tag); });

    buildCommands(page, grid, 6);

    bindSharedHandlers();
    // A switch between cases toggles two buttons, one off and one on; acting only on the checked
    // one computes once. The signal also fires when code checks a button, as selectStoredCaseType
    // does. Slashing needs a case, so it is enabled here.
    for (QRadioButton *o : {optOrdinary, optIntensive, optCatastrophic, optD})
        bind(o, &QRadioButton::toggled, [this](bool checked) {
            if (!checked)
                return;
            ComputeByCaseType(false);
            cmdSlashing->setEnabled(true);
        });
    // Index -1 means no member type is selected, so there are no rates to compute from.
    bind(cmbType, &QComboBox::currentIndexChanged, [this](int index) {
        if (index >= 0)
            ComputeByCaseType(false);
    });
    // Only the tick is recorded: clearing it does not reset m_refreshSlashed, which startLoad
    // does. runSave passes the flag on to saveRemark.
    bind(chkRecompute, &QCheckBox::toggled, [this](bool on) {
        if (on)
            m_refreshSlashed = true;
    });
    bind(geDoctor, &ui::GridEntry::EnterCell, &FirstGenWindow::geDoctor_EnterCell);
    bind(geDoctor, &ui::GridEntry::LostFocus, [this] { fraDocSpec->hide(); });
    removeRuvOnRvsClick(!m_outPatient, lblAmt);
}

void FirstGenWindow::buildCommands(QWidget *page, QGridLayout *grid, int row)
{
    auto *buttons = new QHBoxLayout;
    // Each entry refers to a button member, so the loop below assigns the members themselves; the
    // list order is the order on screen.
    const Command list[] = {{cmdSlashing, "cmdSlashing", "Slashing"},
                            {cmdSave, "cmdSave", "&Save"},
                            {cmdCancel, "cmdCancel", "&Close"},
                            {cmdTentative, "cmdTentative", "&Tentative Part 3 and 4"},
                            {cmdDistribute, "cmdDistribute", "&Distribute"},
                            {cmdPrint34, "cmdPrint34", "&Part 3 and 4"},
                            {cmdCharges, "cmdCharges", "Print C&harges"},
                            {cmdMedItems, "cmdMedItems", "&Benevant Items"},
                            {cmdDx, "cmdDx", "&ICD"},
                            {cmdOP, "cmdOP", "ICP"},
                            {cmdCalc, "cmdCalc", "Calculator"}};
    for (const Command &c : list)
        c.button =
            add<QPushButton>(page, buttons, QLatin1String(c.name), QLatin1String(c.text), true);
    // These stay off until there is something to act on: enableCommandsAfterLoad turns on Save,
    // Part 3 and 4 and Distribute, and choosing a case turns on Slashing.
    cmdSave->setEnabled(false);
    cmdPrint34->setEnabled(false);
    cmdSlashing->setEnabled(false);
    cmdDistribute->setEnabled(false);
    cmdDistribute->hide();
    grid->addLayout(buttons, row, 0, 1, 2);
}

// ---- Loading --------------------------------------------------------------------------------

void FirstGenWindow::Form_Load()
{
    // The order matters. startLoad resets the flags and prepares the charges that
    // loadActualCharges reads, the grid is sized before it is filled, and openPatient comes before
    // the steps that use the shown id. The dirty mark is cleared last, because filling the window
    // is not an edit by the user.
    m_loading = true;
    startLoad();
    setUpComputeGrid();
    openPatient();
    loadMemberTypes();
    loadLateSubmission();
    loadActualCharges();
    loadSteps();
    setDirty(false);
    m_loading = false;
}

void FirstGenWindow::startLoad()
{
    m_exitConfirmed = false;
    m_refreshSlashed = false;
    m_hasSavedComputation = false;
    // Lets the first case choice show a saved computation filed under another letter without
    // asking.
    m_firstDispatch = true;
    m_closeAfterSave = true;
    const auto &s = app::Settings();
    const QString id = IDNum.trimmed();
    if (s.isAllowSlashing) {
        const QString form = s.SlashingForm.trimmed();
        // Deduction work is cleared only for a claim with no actual record, so work belonging to a
        // recorded claim survives reopening. Forms 1 and 3 pass a different last argument to
        // clearDeductionWork.
        if (form == QLatin1String("1") && !app::lookups::HasActualRecord(id))
            m_first.clearDeductionWork(id, true);
        if (form == QLatin1String("3")) {
            if (!app::lookups::HasActualRecord(id))
                m_first.clearDeductionWork(id, false);
            // Form 3 turns the recompute tick off whether or not an actual record exists.
            chkRecompute->setEnabled(false);
        }
    } else {
        // Without slashing both commands disappear; the recompute tick goes too, but only for
        // out-patient.
        cmdSlashing->hide();
        cmdDistribute->hide();
        if (m_outPatient)
            chkRecompute->hide();
    }
    setStatusText(QStringLiteral("Loading Automatic Computation..."));
    // The claims object may be absent, while the database step after it runs regardless. Both come
    // before loadActualCharges.
    if (app::State().claims)
        app::State().claims->ActualCharges.Prepare(id, app::EmployeeCode());
    m_case.db().prepareActualCharges(id, app::EmployeeCode());
}

void FirstGenWindow::setUpComputeGrid()
{
    // Row 0 holds the headings, so the row count is one more than the index of the TOTAL row.
    const int rows = totalRow() + 1;
    geCompute->setCols(5);
    geCompute->setRows(rows);
    geCompute->setFixedRows(1);
    geCompute->setFixedCols(1);
    // These positions are used as bare numbers in the rest of the class: 1 is Actual HB, 2
    // Benevant, 3 Patient and 4 Actual.
    geCompute->setFormatString(
        QStringLiteral("<Category |>Actual HB |>Benevant |>Patient |>Actual"));
    for (int r = 1; r <= categoryRows(); ++r)
        geCompute->setTextMatrix(r, 0, kRowNames[m_outPatient ? r : r - 1]);
    geCompute->setTextMatrix(totalRow(), 0, QStringLiteral("TOTAL:"));
    geCompute->setScrollBars(0);
    // Actual HB and Actual are filled from the charges and the TOTAL row is summed, so none of
    // them is open to typing; Benevant and Patient stay editable in the category rows.
    geCompute->SetColLocked(1, true);
    geCompute->SetColLocked(4, true);
    geCompute->SetRowLocked(totalRow(), true);
    for (int c = 1; c <= 4; ++c) {
        geCompute->SetColType(c, 2);
        if (c >= 2)
            geCompute->SetColMaxLength(c, 12);
    }
}

void FirstGenWindow::loadMemberTypes()
{
    // The list has to be filled before a position in it can be selected. Member type codes start
    // at 1 and list positions at 0, so code 3 selects index 2; runSave adds the 1 back.
    fillMemberTypes();
    // A code past the list selects none: the save then asks for one.
    const int position = app::lookups::GetAdmissionMemberType(shownIdNum()) - 1;
    cmbType->setCurrentIndex(position < cmbType->count() ? position : -1);
}

void FirstGenWindow::loadLateSubmission()
{
    const QString a = shownIdNum();
    app::LateSubmission &late = app::LateSubmission::instance();
    m_computedInBilling = late.ComputationInBilling(a);
    // A claim computed in billing keeps its tick as it stands and locked, and Form_Activate leaves
    // it alone for the same reason.
    if (m_computedInBilling) {
        chkLate->setEnabled(false);
        return;
    }
    chkLate->setEnabled(true);
    chkLate->setChecked(late.IsLateSubmission(a));
}

void FirstGenWindow::loadActualCharges()
{
    setStatusText(QStringLiteral("Computing Actual Charges..."));
    // Stays false when there is no claims object or Compute reports failure, and the Actual HB
    // column is then not written.
    m_actualComputed = false;
    if (app::State().claims) {
        clsActualCharges &a = app::State().claims->ActualCharges;
        m_actualComputed =
            a.Compute(app::Db(), IDNum.trimmed(), app::EmployeeCode(), m_outPatient ? 2 : 1);
        // Amounts is laid out in in-patient order with room and board in slot 0, so out-patient
        // row 1 reads slot 1.
        if (m_actualComputed)
            for (int r = 1; r <= categoryRows(); ++r)
                geCompute->setTextMatrix(
                    r, 1, db::text::plain(a.Amounts[size_t(m_outPatient ? r : r - 1)]));
    }
    // The in-patient window leaves the compensable amounts out with the bill.
    if (!m_actualComputed && !m_outPatient)
        return;
    // Out-patient reaches this even when the charges were not computed, so its compensable column
    // is filled either way.
    for (int r = 1; r <= categoryRows(); ++r)
        geCompute->setTextMatrix(r, 4, app::lookups::GetTempActualTotal(IDNum, categoryCode(r)));
    geCompute_TotalsChanged();
}

void FirstGenWindow::selectStoredCaseType(bool fallBackOnClaim)
{
    QRadioButton *option = nullptr;
    // The two sources code the same four buttons differently: a stored letter is looked up in
    // "OICD", a claim letter in "ABCD", so "O" in the first stands where "A" does in the second.
    if (const auto stored = m_case.db().memberCaseType(IDNum)) {
        // Set before the button is checked, because the computation that check starts compares the
        // chosen letter with this one.
        savedCaseType() = stored->caseType;
        option = caseOption(stored->caseType, QStringLiteral("OICD"));
    } else if (fallBackOnClaim) {
        option = caseOption(m_case.db().caseTypeLetter(IDNum), QStringLiteral("ABCD"));
    }
    // No stored letter and no match leaves the buttons as they are, and no computation is started
    // from here.
    if (option)
        option->setChecked(true);
}

void FirstGenWindow::loadDoctors()
{
    const auto lines = m_case.doctorLines(IDNum);
    if (lines.isEmpty())
        return;
    geDoctor->setRows(1 + int(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        const QString cells[] = {lines[i].code, lines[i].name, lines[i].actual, lines[i].insurer,
                                 lines[i].tag};
        for (int c = 0; c < 5; ++c)
            geDoctor->setTextMatrix(i + 1, c, cells[c]);
    }
}

void FirstGenWindow::enableCommandsAfterLoad(bool saveForEveryClient)
{
    const auto &s = app::Settings();
    // Without slashing there is nothing to wait for, so saving and printing open at once.
    if (!s.isAllowSlashing) {
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
        return;
    }
    // With slashing, all three commands stay off until a case is chosen and this employee has
    // slashing rows for the claim.
    if (GetCase().isEmpty() || !m_op.hasSlashingRows(shownIdNum(), app::EmployeeCode()))
        return;
    // Distribute is enabled even when Save is held back, since for such a client distribution is
    // the way forward.
    if (saveForEveryClient || !app::clients::saveWaitsForDistribution()) {
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
    }
    cmdDistribute->setEnabled(true);
}

void FirstGenWindow::showStoredAnswers()
{
    m_answers = m_first.answers(m_outPatient ? IDNum : shownIdNum());
    m_maximizeFlag = m_answers.maximize;
    m_cataractFlag = m_answers.cataract;
    // Only a stored "N" selects button 0; any other value, blank included, selects button 1, which
    // runSave reads as a hospital claim.
    optPTB[m_answers.isPTB == QLatin1String("N") ? 0 : 1]->setChecked(true);
    chkMaximize->setChecked(m_maximizeFlag);
}

// ---- The computation ------------------------------------------------------------------------

bool FirstGenWindow::loadRates(std::optional<firstgen::CaseRates> &rates, int &k)
{
    // Returns false when the member type cannot be loaded. Returning true with rates still empty
    // means the type is known but no case is chosen, so a caller has to check both.
    clsBenevantType *types = app::State().memberTypes;
    const QString memberId = m_outPatient ? IDNum : shownIdNum();
    if (!types || !types->Load(QString::number(app::lookups::GetAdmissionMemberType(memberId))))
        return false;
    const QString letter = GetCase();
    // k is the place of the letter in "OICD", counted from 1: "I" gives 2, "D" gives 4. Blank is
    // tested first because indexOf finds an empty text at position 0, which would pass for an
    // ordinary case. An unknown letter gives -1 + 1 = 0.
    k = letter.isEmpty() ? 0 : QStringLiteral("OICD").indexOf(letter) + 1;
    if (k == 0)
        return true;
    firstgen::CaseRates r;
    if (k == 4) {
        // Case D has rates of its own instead of the member type's. When the read gives nothing,
        // the values already in s_caseD are used.
        if (const auto d = m_first.caseDRates())
            s_caseD = *d;
        r.roomBoardPerDay = s_caseD.roomBoard;
        r.drugs = s_caseD.drugs;
        r.others = s_caseD.others;
    } else {
        const clsCaseRates &c = k == 1   ? types->OrdinaryRates
                                : k == 2 ? types->IntensiveRates
                                         : types->CatastrophicRates;
        r.roomBoardPerDay = c.RoomBoardPerDay;
        r.drugs = c.DrugsCeiling;
        r.others = c.XrayLabOthersCeiling;
    }
    // The count is kept apart from the rate so that the rules can tell a member type without O.R.
    // rates from an RUV that no band holds.
    r.orRatesCount = types->ORRates.Count();
    if (r.orRatesCount > 0) {
        const QString ruv = lblRUV->text().trimmed();
        // Only in-patient with an RUV shown looks up a band. Otherwise the k-th rate applies,
        // counted from 1: case C needs at least three entries, and with two it gets 0.00.
        if (!m_outPatient && !ruv.isEmpty())
            r.orRate = app::lookups::GetORRate(ruv, QString::number(k));
        else if (k <= r.orRatesCount)
            r.orRate = db::text::plain(types->ORRates.Item(k).Amount);
        else
            r.orRate = QStringLiteral("0.00");
    }
    rates = r;
    return true;
}

void FirstGenWindow::ComputeByCaseType(bool roomOnly)
{
    const QString letter = GetCase();
    clsComputation saved;
    bool computed = false;
    if (saved.Load(app::Db(), IDNum.trimmed())) {
        // Since true is passed for a saved computation, Compute does not come back here; the label
        // only completes the switch. The call may clear m_firstDispatch.
        switch (firstgen::dispatch(true, savedCaseType(), letter, m_firstDispatch)) {
        case firstgen::Dispatch::Compute:
        case firstgen::Dispatch::ShowSaved:
            showSavedAmounts(saved);
            break;
        case firstgen::Dispatch::Ask:
            if (ask(QStringLiteral("Do you want to compute under ") + firstgen::caseName(letter),
                    QStringLiteral("REMARKS"), ui::Buttons::YesNo,
                    ui::Icon::None) == ui::Answer::Yes) {
                LoadTempAmounts(roomOnly);
                computed = true;
            } else {
                showSavedAmounts(saved);
            }
            break;
        }
        // Set whatever the user answered, because the saved record exists either way;
        // Form_Activate then leaves the late tick as it is.
        m_hasSavedComputation = true;
    } else {
        LoadTempAmounts(roomOnly);
        computed = true;
    }
    // For fresh amounts the patient pays Actual HB less the Benevant share: 5000.00 less 3200.00
    // leaves 1800.00.
    if (computed)
        for (int r = 1; r <= categoryRows(); ++r)
            geCompute->setTextMatrix(
                r, 3,
                db::text::plain(cellAmountOrZero(geCompute->TextMatrix(r, 1)) -
                                cellAmountOrZero(geCompute->TextMatrix(r, 2))));
    // The bill total is summed here because the out-patient branch of geCompute_TotalsChanged
    // covers only the other three columns.
    Money bill;
    for (int r = 1; r <= categoryRows(); ++r)
        bill += cellAmountOrZero(geCompute->TextMatrix(r, 1));
    geCompute->setTextMatrix(totalRow(), 1, db::text::plain(bill));
    geCompute_TotalsChanged();
}

void FirstGenWindow::LoadTempActualAmount()
{
    // With no saved computation the grid keeps what it shows.
    clsComputation saved;
    if (saved.Load(app::Db(), IDNum.trimmed()))
        showSavedAmounts(saved);
}

void FirstGenWindow::LoadTypeFixedAmount()
{
    // Caps drugs and others again after deductions have changed the grid. Without a member type or
    // a case there is no ceiling to apply, so the grid is left alone. Totals are not refreshed
    // here; recomputeAfterSlashing does that next.
    std::optional<firstgen::CaseRates> rates;
    int k = 0;
    if (!loadRates(rates, k) || !rates)
        return;
    if (m_outPatient) {
        OpChargeGrid g = readGrid<OpChargeGrid>();
        opRecapAfterDeductions(g, rates->drugs, rates->others);
        writeGrid(g, false);
    } else {
        ChargeGrid g = readGrid<ChargeGrid>();
        recapAfterDeductions(g, rates->drugs, rates->others);
        writeGrid(g, false);
    }
}

void FirstGenWindow::geCompute_TotalsChanged()
{
    // The patient's shares first, so the TOTAL row sums the rows as they stand.
    if (m_outPatient) {
        OpChargeGrid g = readGrid<OpChargeGrid>();
        opPatientShares(g);
        // Actual HB is left out on purpose: its total comes from ComputeByCaseType. The in-patient
        // branch leaves its summing to totals().
        for (int col : {OpChargeGrid::Benevant, OpChargeGrid::Patient, OpChargeGrid::Actual}) {
            Money sum;
            for (int r = 1; r <= 3; ++r)
                sum += g.amount(r, col);
            g.at(OpChargeGrid::Total, col) = db::text::plain(sum);
        }
        writeGrid(g, true);
    } else {
        ChargeGrid g = readGrid<ChargeGrid>();
        patientShares(g);
        totals(g);
        writeGrid(g, true);
    }
}

void FirstGenWindow::recomputeAfterSlashing()
{
    // The capping must come first, or the patient shares and totals would be worked out from the
    // amounts before the caps.
    LoadTypeFixedAmount();
    geCompute_TotalsChanged();
}

bool FirstGenWindow::ComputeOK()
{
    // Only the source of the billing dates differs by mode. Form_Activate ticks late submission
    // when this returns false.
    return billAllowsComputation(
        m_outPatient ? m_op.billingDates(IDNum) : m_case.db().billingDates(IDNum), true);
}

void FirstGenWindow::Form_Activate()
{
    // Once an opening: the warnings, the late-submission tick and the RVS reload.
    if (!m_activationPending)
        return;
    // Cleared before the warnings, so an activation that arrives while one is open returns at
    // once. Later calls, such as those after an RUV search or a distribution, do nothing unless
    // the flag has been set again.
    m_activationPending = false;
    // Failing the yearly limits also skips the late tick and the RVS reload.
    if (!passesYearlyLimits(m_patientHospNum))
        return;
    // Replaces the tick set on loading, but only for a claim with no saved computation that was
    // not computed in billing.
    if (!m_hasSavedComputation && !m_computedInBilling)
        chkLate->setChecked(!ComputeOK());
    if (!lblRVS->text().isEmpty())
        LoadAutomaticRUV(IDNum);
}

void FirstGenWindow::Form_Resize()
{
    if (m_noticesShown)
        return;
    m_noticesShown = true;
    // The first notice is for in-patient only and needs two things: more than one admission in the
    // year and a gap of at most 90 days. A gap of 90 shows it, 91 does not, and a count or gap
    // that cannot be read leaves it hidden.
    bool within90 = false;
    if (!m_outPatient) {
        const auto count = m_first.admissionsInYear(m_patientHospNum, m_admitted);
        if (count && *count > 1) {
            const auto days = m_first.daysDiffer(m_patientHospNum, shownIdNum());
            within90 = days && *days <= 90;
        }
    }
    Picture1->setVisible(within90);
    Picture2->setVisible(app::lookups::HasConfinementInOtherHospital(shownIdNum()));
}

// ---- Doctors and the RUV --------------------------------------------------------------------

void FirstGenWindow::ComputeRUVDoctorPF()
{
    // Works on a copy of the doctor lines and writes the shares back. Out-patient multiplies the
    // RUV by the PCF setting, so 30 units at 40.00 make 1200.00; in-patient asks m_first.
    // lblRUV_Change picks its amount the same way, so the two must change together or the amount
    // shown will differ from the one paid out.
    QVector<DoctorLine> lines = readDoctors();
    const QString client = app::Settings().ClientName;
    if (m_outPatient)
        firstgen::applyOutPatientRule(
            lines, app::Settings().PCF.times(leadingNumber(lblRUV->text()), 4), client);
    else
        applyRuvFeeRule(lines, {m_first.ruvAmount(lblRUV->text()), client});
    writeDoctorShares(lines);
}

void FirstGenWindow::setRuvLabel(const QString &text)
{
    // A QLabel has no signal for changed text, so the follow-up is called by hand. Setting lblRUV
    // directly would leave the old amount in lblAmt.
    lblRUV->setText(text);
    lblRUV_Change();
}

void FirstGenWindow::lblRUV_Change()
{
    const db::Ratio value = leadingNumber(lblRUV->text());
    const Money amount =
        m_outPatient ? app::Settings().PCF.times(value, 4) : m_first.ruvAmount(lblRUV->text());
    // An RUV of zero blanks the amount instead of showing 0.00.
    lblAmt->setText(value == db::Ratio() ? QString() : db::text::grouped(amount));
}

void FirstGenWindow::cmdRUV_Click()
{
    const auto admitted = db::date::fromMdy(app::lookups::GetAdmissionDate(IDNum));
    // The cut-off day itself already goes to the base class. An admission date that cannot be read
    // is handled here with the older ones.
    if (admitted && *admitted >= QDate(2009, 4, 1)) {
        CaseRateWindow::cmdRUV_Click();
        return;
    }
    // Closed without a choice, the labels and the fees stay as they were.
    clsRVS *rvs = app::State().rvs;
    if (rvs && rvs->ShowSearch(this)) {
        lblRVS->setText(QLatin1Char(' ') + rvs->RVSCode);
        // The label has to be set before the fees are computed, because ComputeRUVDoctorPF reads
        // the RUV back from it.
        setRuvLabel(QLatin1Char(' ') + pointsText(QVariant::fromValue(rvs->RVSPoints)));
        ComputeRUVDoctorPF();
    }
    Form_Activate();
}

void FirstGenWindow::geDoctor_KeyPress(int keyAscii)
{
    // 13 is the Enter key; other keys are ignored.
    if (keyAscii != 13)
        return;
    const int row = geDoctor->Row();
    if (row < 1)
        return;
    if (geDoctor->Col() == 0) {
        const QString typed = geDoctor->TextMatrix(row, 0).trimmed();
        // Enter on an empty code wipes the rest of the line, role tag and fees included, and skips
        // the steps that follow a doctor entry.
        if (typed.isEmpty()) {
            for (int c = 1; c < geDoctor->Cols(); ++c)
                geDoctor->setTextMatrix(row, c, QString());
            geDoctor->setCol(1);
            return;
        }
        clsDoctorMaster *master = app::State().doctorMaster;
        QString key = typed;
        bool found = master && master->Load(key);
        // An unknown code opens the doctor list with the typed text. Closing the list without a
        // choice leaves the line as it was and found stays false.
        if (!found) {
            clsDoctorList *list = app::State().doctorList;
            const QString chosen = list ? list->ShowList(typed, this).trimmed() : QString();
            found = !chosen.isEmpty() && fillDoctorFromMaster(row, chosen);
        } else {
            fillDoctorFromMaster(row, typed);
        }
        if (found)
            afterDoctorFill(row);
    }
    // Runs for Enter in any column as long as the line has a code, including one that was typed
    // but not found.
    if (!geDoctor->TextMatrix(row, 0).trimmed().isEmpty())
        afterDoctorEnter(row);
}

void FirstGenWindow::geDoctor_ListRequest(int row, int col)
{
    if (col != 0)
        return;
    clsDoctorList *list = app::State().doctorList;
    const QString chosen = list ? list->ShowList(QString(), this).trimmed() : QString();
    // Closing the list without a choice changes no line, yet the fees are still recomputed below.
    if (!chosen.isEmpty())
        fillDoctorFromMaster(row, chosen);
    ComputeRUVDoctorPF();
}

void FirstGenWindow::geDoctor_MouseUp(int button)
{
    const int row = geDoctor->Row();
    // Only button 2 on a line that already has a doctor's name opens the role menu.
    if (button != 2 || row < 1 || geDoctor->TextMatrix(row, 1).isEmpty())
        return;
    const QString tag = geDoctor->TextMatrix(row, 4);
    for (QAction *a : mnuDoctors->actions()) {
        const QString name = a->objectName();
        const bool fourthOrFifth =
            name.endsWith(QLatin1Char('4')) || name.endsWith(QLatin1Char('5'));
        // Blank and the fourth and fifth ranks get no tick from this loop, even when the line
        // carries such a tag.
        if (fourthOrFifth || name == QLatin1String("mnuBlank"))
            continue;
        bool marked = false;
        for (const RoleItem &r :
             m_outPatient ? firstgen::outPatientRoles() : firstgen::inPatientRoles())
            if (name == QLatin1String(r.menuName))
                marked = tag == QLatin1String(r.tag);
        a->setChecked(marked);
    }
    // exec returns only after the menu closes, and roleItem_Click has run by then, so the fees
    // below already use the new tag. They are recomputed even if the menu was dismissed.
    mnuDoctors->exec(QCursor::pos());
    ComputeRUVDoctorPF();
    afterRoleMenu(row);
}

void FirstGenWindow::geDoctor_EnterCell(int row, int col)
{
    const QString code = row >= 1 ? geDoctor->TextMatrix(row, 0).trimmed() : QString();
    // The specialization line belongs to the code column alone; moving to another column or to a
    // line without a code hides it.
    if (col != 0 || code.isEmpty()) {
        fraDocSpec->hide();
        return;
    }
    const QString spec = app::lookups::GetDoctorPMCC(code);
    QFont f = lblDocSpec->font();
    if (spec.isEmpty()) {
        lblDocSpec->setText(
            QStringLiteral("No Doctor's Specialization! Contact EDP for more assistance!"));
        // The longer message gets 9 points, a code 12. The size is set on each visit because the
        // same label shows both.
        f.setPointSize(9);
    } else {
        lblDocSpec->setText(m_outPatient ? spec : QStringLiteral("Specialization Code: ") + spec);
        f.setPointSize(12);
    }
    lblDocSpec->setFont(f);
    fraDocSpec->show();
}

void FirstGenWindow::cmdAdd_Click()
{
    // Two rows mean the headings and a single line, so this refuses a new line only while that
    // first one is blank.
    if (geDoctor->Rows() == 2 && geDoctor->TextMatrix(1, 0).trimmed().isEmpty()) {
        tell(QStringLiteral("Please enter at least one doctor."), QStringLiteral("TITLE"));
        return;
    }
    addDoctorLine();
}

void FirstGenWindow::roleItem_Click(const QString &tag)
{
    const int row = geDoctor->Row();
    if (row < 1)
        return;
    // Grid row 1 is entry 0 of the doctor lines, hence row - 1.
    const auto refusal = firstgen::roleRefusal(readDoctors(), tag, row - 1, m_outPatient);
    // There are three outcomes: no value does nothing, a text is shown as the refusal, and an
    // empty text lets the tag be written. An empty tag is written too and clears the role.
    if (!refusal)
        return;
    if (!refusal->isEmpty()) {
        tell(*refusal, QString(), ui::Icon::None);
        return;
    }
    geDoctor->setTextMatrix(row, 4, tag);
    // For such a client the fee goes straight into the insurer column; a tag for which fyradeFee
    // gives no value leaves that column alone.
    if (app::clients::roleSetsItsFee())
        if (const auto fee = firstgen::fyradeFee(tag, lblRUV->text(), feeDays(), m_outPatient))
            geDoctor->setTextMatrix(row, 3, db::text::plain(*fee));
}

// ---- Commands -------------------------------------------------------------------------------

bool FirstGenWindow::amountsAreValid()
{
    // Saving reads cells through cellAmountOrZero, so this check is what keeps unreadable text
    // from being stored as zero. It stops at the first bad cell and names it. The TOTAL row and
    // the Actual column are not checked.
    for (int r = 1; r <= categoryRows(); ++r)
        for (int c = 1; c <= 3; ++c)
            if (!cellAmount(geCompute->TextMatrix(r, c))) {
                tell(geCompute->TextMatrix(r, 0) + QStringLiteral(", ") +
                         geCompute->TextMatrix(0, c).trimmed() + QStringLiteral(": \"") +
                         geCompute->TextMatrix(r, c) + QStringLiteral("\" is no amount."),
                     QString(), ui::Icon::Warning);
                return false;
            }
    // Lines without a doctor code are skipped; on the others both the actual fee and the insurer
    // share must be readable.
    for (int r = 1; r < geDoctor->Rows(); ++r)
        for (int c : {2, 3})
            if (!geDoctor->TextMatrix(r, 0).trimmed().isEmpty() &&
                !cellAmount(geDoctor->TextMatrix(r, c))) {
                tell(geDoctor->TextMatrix(r, 1).trimmed() + QStringLiteral(": \"") +
                         geDoctor->TextMatrix(r, c) + QStringLiteral("\" is no amount."),
                     QString(), ui::Icon::Warning);
                return false;
            }
    return true;
}

// Failed covers input that does not pass, a missing patient and a database error; Refused means
// the save was turned down because the claim is endorsed or its bill unpaid. The callers depend on
// the difference: printing and distributing stop on Failed but carry on after Refused.
FirstGenWindow::SaveResult FirstGenWindow::runSave()
{
    if (!amountsAreValid() || !sharesNotNegative())
        return SaveResult::Failed;
    if (cmbType->currentIndex() < 0) {
        tell(QStringLiteral("Please choose the member type."), QString(), ui::Icon::Warning);
        cmbType->setFocus();
        return SaveResult::Failed;
    }
    // Either a hospital number or a text in the first patient label is enough to go on; only when
    // both are blank is the save stopped.
    if (m_patientHospNum.isEmpty() && lblPatInfo[0]->text().trimmed().isEmpty()) {
        tell(QStringLiteral("The patient's record of this claim was not found: nothing was saved."),
             QString(), ui::Icon::Warning);
        return SaveResult::Failed;
    }
    const auto &settings = app::Settings();
    FirstGenSave s;
    s.idNum = IDNum.trimmed();
    s.employeeCode = app::EmployeeCode();
    s.outPatient = m_outPatient;
    s.hospNum = m_patientHospNum;
    for (int r = 1; r <= categoryRows(); ++r) {
        // The arrays keep in-patient order, so out-patient fills from slot 1 and leaves slot 0,
        // room and board, at its default.
        const size_t slot = size_t(m_outPatient ? r : r - 1);
        s.actualHB[slot] = cellAmountOrZero(geCompute->TextMatrix(r, 1));
        s.claim[slot] = cellAmountOrZero(geCompute->TextMatrix(r, 2));
        s.patient[slot] = cellAmountOrZero(geCompute->TextMatrix(r, 3));
    }
    // Taken from the TOTAL cell and not summed again, so geCompute_TotalsChanged must have run
    // since the last change to a share.
    s.claimTotal = cellAmountOrZero(geCompute->TextMatrix(totalRow(), 2));
    s.ruv = Money::fromRatio(leadingNumber(lblRUV->text()));
    s.rvsCode = lblRVS->text().trimmed();
    s.hospitalClaim = optPTB[1]->isChecked();
    s.filingCode = firstgen::filingCode(settings.isAllowLateSubmission, chkLate->isChecked(),
                                        s.hospitalClaim, m_outPatient);
    s.maximize = chkMaximize->isChecked();
    s.storeMaximize = settings.isAllowMaximize;
    s.cataract = optCataract[0]->isChecked();
    s.caseCode = GetCase();
    s.memberType = QString::number(cmbType->currentIndex() + 1);
    s.late = chkLate->isChecked();
    s.slashing = settings.isAllowSlashing;
    s.slashingForm3 = settings.SlashingForm.trimmed() == QLatin1String("3");
    s.client = settings.ClientName;
    s.doctors = readDoctors();
    readTwinSave(s);
    s.remark = m_case.db().saveRemark(s.idNum, s.employeeCode, m_refreshSlashed);

    setStatusText(QStringLiteral("Saving Benevant Computations..."));
    FirstGenOutcome outcome = FirstGenOutcome::Saved;
    // On a database error the method leaves before the saved marks below, so the window still
    // counts as changed and the user can try again.
    try {
        outcome = m_first.save(s);
    } catch (const db::DbError &e) {
        setStatusText(QString());
        tell(QStringLiteral("The computation was not saved: ") + ui::errorText(e), QString(),
             ui::Icon::Critical);
        return SaveResult::Failed;
    }
    setStatusText(QString());
    if (outcome == FirstGenOutcome::Endorsed) {
        tell(kEndorsedMessage, QStringLiteral("MESSAGE"));
        return SaveResult::Refused;
    }
    if (outcome == FirstGenOutcome::Unpaid) {
        tell(kUnpaidBillMessage, QString(), ui::Icon::None);
        return SaveResult::Refused;
    }
    // Reached only after a real save. Closing after a save becomes the default again here,
    // whatever an earlier command had set.
    m_case.markSaved();
    m_exitConfirmed = true;
    setDirty(false);
    m_closeAfterSave = true;
    return SaveResult::Saved;
}

void FirstGenWindow::cmdSave_Click()
{
    // Copied first because a successful runSave sets the member back to true. After a tentative
    // report, which clears it, the next Save keeps the window open and the one after that closes
    // it.
    const bool closeAfter = m_closeAfterSave;
    if (runSave() == SaveResult::Saved && closeAfter)
        accept();
}

void FirstGenWindow::cmdTentative_Click()
{
    // Does not go through runSave, so its checks and its saved marks do not apply here, and the
    // window remains unsaved. The next plain Save will not close the window.
    m_closeAfterSave = false;
    InPatientSave s;
    s.idNum = m_outPatient ? IDNum.trimmed() : shownIdNum();
    s.hospNum = m_patientHospNum;
    s.employeeCode = app::EmployeeCode();
    for (int r = 1; r <= categoryRows(); ++r) {
        const size_t slot = size_t(m_outPatient ? r : r - 1);
        s.actualHB[slot] = cellAmountOrZero(geCompute->TextMatrix(r, 1));
        s.claim[slot] = cellAmountOrZero(geCompute->TextMatrix(r, 2));
        s.patient[slot] = cellAmountOrZero(geCompute->TextMatrix(r, 3));
    }
    s.caseCode = GetCase();
    s.rvsCode = lblRVS->text();
    s.ruv = Money::fromRatio(leadingNumber(lblRUV->text()));
    s.memberType = QString::number(cmbType->currentIndex() + 1);
    s.maximize = chkMaximize->isChecked();
    s.doctors = readDoctors();
    m_case.saveTentative(s);
    // Read back from the database, so the tentative amounts have to be stored first.
    ComputationDb::ReportTotals totals =
        m_outPatient ? m_op.reportTotals(IDNum) : m_case.db().reportTotals(shownIdNum());
    openComputationReport(44, totals, IDNum);
}

void FirstGenWindow::cmdPrint34_Click()
{
    m_closeAfterSave = false;
    // Only Failed stops the report. After Refused it is still printed, from the totals the
    // database holds.
    if (runSave() == SaveResult::Failed)
        return;
    const auto &s = app::Settings();
    // The distributed flag is read only where the setting allows distribution.
    const bool distributed =
        s.isAllowDistributeSlashing &&
        distributedFlag(app::Db(), IDNum, m_outPatient, QStringLiteral("parts 3 and 4"));
    const int report = firstgen::partsReport(s.isAllowDistributeSlashing, distributed,
                                             packageTicked(), m_outPatient);
    ComputationDb::ReportTotals totals =
        m_outPatient ? m_op.reportTotals(IDNum) : m_case.db().reportTotals(shownIdNum());
    openClaimReport(report, totals, lblPatInfo[0]->text(), IDNum);
}

void FirstGenWindow::cmdSlashing_Click()
{
    deductions::SlashingRequest q;
    q.host = this;
    q.parent = this;
    q.idNum = shownIdNum();
    q.caseType = slashingCaseType();
    q.memberTypeIndex = cmbType->currentIndex();
    // In-patient claims always report an actual record; only out-patient looks it up.
    q.hasActualRecord = !m_outPatient || app::lookups::HasActualRecord(IDNum);
    // Selecting the first type changes the combo's index, which goes through the same handler as a
    // choice by the user.
    q.selectFirstMemberType = [this] { cmbType->setCurrentIndex(0); };
    deductions::runSlashing(q);
}

void FirstGenWindow::cmdDistribute_Click()
{
    m_closeAfterSave = false;
    // The amounts are saved before they are distributed; only Failed stops here, so a refused save
    // still leads to the distribution.
    if (runSave() == SaveResult::Failed)
        return;
    deductions::runDistribution(this, IDNum);
    Form_Activate();
}

void FirstGenWindow::cmdCharges_Click()
{
    // Gathering the charges is passed as a callback, so openChargesReport decides when it runs.
    openChargesReport(
        [this] { app::gatherCharges(app::Db(), IDNum, app::EmployeeCode(), m_outPatient); }, true);
}

void FirstGenWindow::cmdMedItems_Click() { openItemsReport(IDNum, true); }

} // namespace computation
