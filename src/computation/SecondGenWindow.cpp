/*
 * Runs one computation screen for both in-patient and out-patient claims; the Layout handed to the
 * constructor sets the number of charge rows, the first charge category and which commands react.
 * Loading fills the charge grid from the saved computation, a fresh computation, a package or a
 * manual allocation, and then refreshes totals and buttons. Saving goes the other way: the grid
 * texts are parsed into a NewComputationSave and stored through m_case. Check boxes, radio buttons
 * and lists run their handlers when code changes them too, so the order of assignments matters in
 * many methods. The flags m_skipCaseQuestion, m_savedComputationFound and m_closeAfterSave carry
 * decisions from one handler to the next.
 */
#include "computation/SecondGenWindow.h"

#include "computation/CaseRatePages.h"
#include "computation/ComputationGuard.h"
#include "computation/ManualAllocationDb.h"
#include "computation/frmManualComputation.h"

#include "deductions/SlashingDispatch.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/classes/LateSubmission.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/GeneralLookups.h"

#include "components/doctors/clsDoctorList.h"

#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/OnFailure.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <functional>

namespace computation {

using namespace pages;

namespace {

// Indexed by grid column, to name the cell in screenValues' refusal. Column 0 holds the row names
// and is never reported, hence the blank.
const char *const kColumns[] = {"", "Actual HB", "Benevant", "Patient"};
// Indexed by caseNumber(), which counts from 1, so entry 0 is only a filler and entry 2 is the
// intensive case.
const QString kCaseNames[] = {QString(), QStringLiteral("Ordinary Case"),
                              QStringLiteral("Intensive Case"), QStringLiteral("Catastrophic Case"),
                              QStringLiteral("Super Catastrophic Case")};

// Flags arrive as text in two spellings: LoadPackageList writes "True" or "False", and other
// values may be "1". " TRUE " and "1" read as set; an empty text or any other word reads as not
// set.
bool readsTrue(const QString &text)
{
    const QString t = text.trimmed();
    return t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

// The case question starts out skipped only in a layout without savedShowingSkips. With it, the
// flag starts false and is raised by LoadTempActualAmount once saved amounts have been shown.
SecondGenWindow::SecondGenWindow(const Layout &layout, QWidget *parent)
    : CaseRateWindow(layout.patientType, parent)
    , m_layout(layout)
    , m_skipCaseQuestion(!layout.savedShowingSkips)
{}

SecondGenWindow::~SecondGenWindow() = default;

// ---- Building ---------------------------------------------------------------------------

QGroupBox *SecondGenWindow::processingFrame(QWidget *page)
{
    Frame5 = add<QGroupBox>(page, nullptr, QStringLiteral("Frame5"), QStringLiteral("Processing"));
    auto *procRow = new QHBoxLayout(Frame5);
    optFP = add<QRadioButton>(Frame5, procRow, QStringLiteral("optFP"), QStringLiteral("&FP"));
    optFP->setToolTip(QStringLiteral("For Processing only"));
    optMR = add<QRadioButton>(Frame5, procRow, QStringLiteral("optMR"), QStringLiteral("&MR"));
    optMR->setToolTip(QStringLiteral("Benevant Receivable"));
    return Frame5;
}

// The package of the claim with its ID, slashing flag, amount and Z-benefit flag kept beside
// it by list position, and the two boxes that tell its kind.
QGroupBox *SecondGenWindow::packageFrame(QWidget *page)
{
    fraPackage =
        add<QGroupBox>(page, nullptr, QStringLiteral("fraPackage"), QStringLiteral("Package"));
    auto *line = new QHBoxLayout(fraPackage);
    cmbPackage[0] = ui::named<QComboBox>(fraPackage, QStringLiteral("cmbPackage(0)"));
    cmbPackage[0]->setMinimumWidth(220);
    line->addWidget(cmbPackage[0], 1);
    lblCaseRateKind = add<QLineEdit>(fraPackage, line, QStringLiteral("lblCaseRates"));
    lblCaseRateKind->setText(QStringLiteral("Case Rate"));
    lblZBenefits = add<QLineEdit>(fraPackage, line, QStringLiteral("lblZBenefits"));
    lblZBenefits->setText(QStringLiteral("Z-Benefit"));
    for (QLineEdit *box : {lblCaseRateKind, lblZBenefits}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setMaximumWidth(80);
    }
    packageHolders(*this, fraPackage, 0, QString());
    cmbzbenefit = holder(fraPackage, QStringLiteral("cmbzbenefit"), QString());
    return fraPackage;
}

// Needs fraDoctor with its grid layout already in place: the layout is cast without a check, and
// these labels go into fixed cells of it.
void SecondGenWindow::doctorExtras()
{
    lblAmt = add<QLabel>(fraDoctor, nullptr, QStringLiteral("lblAmt"));
    auto *doctorGrid = static_cast<QGridLayout *>(fraDoctor->layout());
    doctorGrid->addWidget(lblAmt, 2, 5);
    fraDocSpec = add<QGroupBox>(fraDoctor, nullptr, QStringLiteral("fraDocSpec"), QString());
    lblDocSpec = add<QLabel>(fraDocSpec, new QHBoxLayout(fraDocSpec), QStringLiteral("lblDocSpec"));
    fraDocSpec->hide();
    doctorGrid->addWidget(fraDocSpec, 3, 0, 1, 6);
    // The in-patient window removes the RUV on a double click, the out-patient on a click.
    const bool inPatient = m_layout.firstCategory == 1;
    if (inPatient)
        lblRVS->setToolTip(QStringLiteral("Double click to remove RUV"));
    removeRuvOnRvsClick(inPatient, lblAmt);
}

void SecondGenWindow::commandRow(QWidget *page, QGridLayout *grid, int row)
{
    auto *buttons = new QGridLayout;
    int placed = 0;
    // Seven buttons to a row: the eighth has placed = 7 and lands in row 1, column 0. The counter
    // is captured by reference so that Recompute, added afterwards, takes the next free cell.
    commands(*this, page, {cmdManual, "cmdManual", "Manual &Allocation"},
             [buttons, &placed](QPushButton *b) {
                 buttons->addWidget(b, placed / 7, placed % 7);
                 ++placed;
             });
    cmdRecompute = add<QPushButton>(page, nullptr, QStringLiteral("cmdRecompute"),
                                    QStringLiteral("&Recompute"), true);
    buttons->addWidget(cmdRecompute, placed / 7, placed % 7);
    grid->addLayout(buttons, row, 0, 1, 2);
}

void SecondGenWindow::editMenu(const QString &part34Caption)
{
    mnuEdit = new QMenu(QStringLiteral("Edit"), this);
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    struct Item
    {
        const char *name;
        QString caption;
        const char *key;
        QPushButton *button;
    };
    // The button pointers are copied here, so the command buttons must have been created before
    // the menu is built.
    const Item items[] = {{"mnuSave", QStringLiteral("Save"), "F2", cmdSave},
                          {"mnuSlashing", QStringLiteral("Slashing"), "F4", cmdSlashing},
                          {"mnuExit", QStringLiteral("Exit"), "F3", cmdCancel},
                          {"mnuPart34", part34Caption, "F1", cmdPrint34}};
    for (const Item &item : items) {
        // The key is the window's own (mapCommandKeys): shown here, never a second shortcut,
        // so one press acts once.
        QAction *a = mnuEdit->addAction(item.caption + QLatin1Char('\t') + QLatin1String(item.key));
        a->setObjectName(QLatin1String(item.name));
        if (!m_layout.editMenuActs)
            continue;
        QPushButton *button = item.button;
        // Captures the button itself because the item array is gone when the action fires. The
        // click goes through the button, so the menu obeys the same enabled state and runs the
        // same handler.
        bind(a, &QAction::triggered, [button] {
            if (button->isEnabled())
                button->click();
        });
    }
    if (!m_layout.editMenuActs)
        return; // the out-patient window's menu stays hidden and does nothing
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mnuBar"));
    bar->addMenu(mnuEdit);
    // The menu bar is attached to the window's own layout, which must therefore exist by now.
    layout()->setMenuBar(bar);
}

void SecondGenWindow::bindSecondGenHandlers()
{
    bindCommonHandlers();
    // Changing the choice toggles two buttons, the one going off and the one coming on. Both reach
    // caseOption_Click, which ignores the first.
    for (QRadioButton *o : {optOrdinary, optIntensive, optCatastrophic, optD})
        bind(o, &QRadioButton::toggled, &SecondGenWindow::caseOption_Click);
    for (QRadioButton *o : optCataract)
        bind(o, &QRadioButton::toggled, [this](bool on) {
            // Only the button that comes on acts, so a switch between yes and no sets the commands
            // once.
            if (on)
                optCataract_Click();
        });
    bind(chkCM, &QCheckBox::toggled, &SecondGenWindow::chkCM_Click);
    // Recompute closes as Close does: the exit question is asked unless a save skipped it.
    bind(cmdRecompute, &QPushButton::clicked, [this] { recomputeClaim(shownId(), false, false); });
    bind(geDoctor, &ui::GridEntry::EnterCell,
         [this](int row, int col) { showDoctorSpecialization(fraDocSpec, lblDocSpec, row, col); });
    bind(geDoctor, &ui::GridEntry::LostFocus, [this] { fraDocSpec->hide(); });
}

// ---- Loading ----------------------------------------------------------------------------

QString SecondGenWindow::shownId() const
{
    // Takes out every blank, not just the outer ones: " 12 34" becomes "1234". The layout tells
    // which label holds the number.
    return lblPatInfo[m_layout.shownIdLabel]->text().remove(QLatin1Char(' '));
}

// Form "1" and form "3" both clear leftover slashing work, but only for a visit without an actual
// record, so the work behind a computed claim survives reopening. They differ in the last
// argument, and form "3" also locks the Recompute box whether or not anything was cleared. With
// slashing switched off, the three controls that depend on it are hidden.
void SecondGenWindow::prepareSlashing(const QString &id)
{
    const auto &settings = app::Settings();
    if (settings.isAllowSlashing) {
        const QString form = settings.SlashingForm.trimmed();
        if (form == QLatin1String("1") && !app::lookups::HasActualRecord(id))
            clearSlashingWork(app::Db(), id, true);
        if (form == QLatin1String("3")) {
            if (!app::lookups::HasActualRecord(id))
                clearSlashingWork(app::Db(), id, false);
            chkRecompute->setEnabled(false);
        }
    } else {
        cmdSlashing->hide();
        cmdDistribute->hide();
        chkRecompute->hide();
    }
}

void SecondGenWindow::setUpChargeGrid(bool refund)
{
    // Two rows beyond the charges: the heading and the total. With three charge rows the grid has
    // five, where row 0 is the heading, rows 1 to 3 the charges and row 4 the total.
    const int rows = m_layout.chargeRows + 2, cols = refund ? 6 : 5;
    geCompute->setCols(cols);
    geCompute->setRows(rows);
    geCompute->setFixedRows(1);
    geCompute->setFixedCols(1);
    geCompute->setFormatString(
        QStringLiteral("<Category |>Actual HB |>Benevant |>Patient |>Actual") +
        (refund ? QStringLiteral(" |>Refund") : QString()));
    for (int r = 1; r < rows; ++r)
        geCompute->setTextMatrix(r, 0,
                                 r <= m_layout.chargeRows ? QLatin1String(m_layout.rowNames[r - 1])
                                                          : QStringLiteral("TOTAL:"));
    // The name column takes two sixths of the width and columns 1 to 4 one sixth each, which fills
    // the grid: at 6000 twips that is 2000 and four times 1000.
    const int w = qRound(geCompute->WidthTwips() / 6.0);
    geCompute->setColWidth(1, w);
    geCompute->setColWidth(0, 2 * w);
    for (int c : {2, 3, 4})
        geCompute->setColWidth(c, w);
    geCompute->setScrollBars(0);
    // Actual HB, Actual and the total row are locked because code fills them; the shares in
    // between stay open to typing.
    geCompute->SetColLocked(1, true);
    geCompute->SetColLocked(4, true);
    geCompute->SetRowLocked(rows - 1, true);
    for (int c = 1; c <= 4; ++c)
        geCompute->SetColType(c, 2);
    for (int c = 2; c < cols; ++c)
        geCompute->SetColMaxLength(c, 12);
}

void SecondGenWindow::LoadPackageList()
{
    // These five lists are read by the same position, so they are emptied and refilled together.
    // An entry added to only one would pair a package with another's ID, flag or amount.
    for (QComboBox *list : {cmbPackage[0], cmbPackageSlashing[0], cmbPackageID[0],
                            txtTotalPackageAmount[0], cmbzbenefit})
        list->clear();
    // Each list filled at once: one insertion for its model and completer.
    QStringList names, ids, flags, amounts, zBenefits;
    for (const FeePackage &p : activePackages(app::Db())) {
        names << p.name;
        ids << p.packageId;
        flags << (p.allowSlashing ? QStringLiteral("True") : QStringLiteral("False"));
        // The amount kept is without the professional part: a package of 10000 with a pf of 3000
        // is listed as 7000. DistributePackageAmount spreads this figure over the charge rows.
        amounts << db::text::trimmed(p.amount - p.pf);
        zBenefits << p.zBenefit;
    }
    cmbPackage[0]->addItems(names);
    cmbPackageID[0]->addItems(ids);
    cmbPackageSlashing[0]->addItems(flags);
    txtTotalPackageAmount[0]->addItems(amounts);
    cmbzbenefit->addItems(zBenefits);
    // Qt selects the first entry when an empty combo box is filled, so the selection is dropped
    // afterwards. The ID text "1" then stands for no package, which is how cmbPackage_Click reads
    // it.
    cmbPackage[0]->setCurrentIndex(-1);
    cmbPackageID[0]->setEditText(QStringLiteral("1"));
}

void SecondGenWindow::LoadPackage(const QString &packageId)
{
    // A package that is no longer in the active list leaves the present selection and amounts
    // untouched.
    const int position = cmbPackageID[0]->findText(packageId.trimmed());
    if (position < 0)
        return;
    cmbPackage[0]->setCurrentIndex(position);
    selectPackage(0, position);
    cmbzbenefit->setCurrentIndex(position);
}

void SecondGenWindow::showMemberAndLateness(const QString &shown)
{
    fillMemberTypes();
    // Member types count from 1 and list positions from 0. The bounds keep odd values in range:
    // type 0 gives -1, no selection, and type 9 in a list of six gives the last entry, 5.
    cmbType->setCurrentIndex(
        qBound(-1, app::lookups::GetAdmissionMemberType(shown) - 1, cmbType->count() - 1));
    app::LateSubmission &late = app::LateSubmission::instance();
    // Kept in a member because Form_Activate needs it again: for a claim computed in billing, the
    // late box is neither editable nor set from here.
    m_computedInBilling = late.ComputationInBilling(shown);
    chkLate->setEnabled(!m_computedInBilling);
    if (!m_computedInBilling)
        chkLate->setChecked(late.IsLateSubmission(shown));
}

std::optional<MemberCaseType> SecondGenWindow::showStoredCaseType(const QString &id,
                                                                  bool letterFallback)
{
    const auto member = m_case.db().memberCaseType(id);
    // Must come before an option is checked below. Checking one can run ComputeByCaseType, which
    // compares the chosen letter with this saved type; a stale value would raise the question
    // about another case type.
    if (member)
        m_case.setSavedCaseType(member->caseType);
    if (app::clients::caseTypeStartsOrdinary())
        optOrdinary->setChecked(true);
    if (!member) {
        // The fallback letter uses its own alphabet, A to D, while the stored case type below is
        // read as O, I, C or D. A letter that matches no option leaves the choice as it was.
        if (letterFallback)
            if (QRadioButton *o =
                    caseOption(m_case.db().caseTypeLetter(id), QStringLiteral("ABCD")))
                o->setChecked(true);
        return member;
    }
    if (QRadioButton *o = caseOption(member->caseType, QStringLiteral("OICD")))
        o->setChecked(true);
    if (!member->cmNumber.isEmpty()) {
        chkCM->setChecked(true);
        txtCM->setText(member->cmNumber);
    } else {
        fraCM->setEnabled(false);
    }
    return member;
}

void SecondGenWindow::showSavedAnswersAndClient()
{
    const QString id = IDNum.trimmed();
    m_savedComputation = m_case.db().saved(id);
    showSavedAnswers(m_savedComputation);
    // The commands are set explicitly as well as through the option, because toggled is not
    // emitted when the button was already checked.
    if (m_savedComputation.isCataract) {
        optCataract[0]->setChecked(true);
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
        cmdSlashing->setEnabled(false);
    } else {
        optCataract[1]->setChecked(true);
    }
    showDistributeOrTentative();
    if (app::clients::allocatesInsurerShareByHand()) {
        LoadSavedMedAmounts();
        qrvCommands();
    }
    // Applies only to a visit with no saved computation and a CF amount above zero; saved shares
    // are not wiped here.
    if (!m_savedComputation.exists && Money() < app::lookups::GetCFAmount(id))
        ClearNonRoomBenefits();
}

// Runs at more than the first opening: recomputeAfterSlashing, cmdManual_Click and
// geDoctor_ListRequest call it too, so whatever is added here must stand being repeated. When the
// yearly limits refuse, nothing after the check happens.
void SecondGenWindow::Form_Activate()
{
    if (!passesYearlyLimits(recordHospNum()))
        return;
    // Without a saved computation the late box follows the present check: ticked when ComputeOK
    // says no. Once ComputeByCaseType has found a saved one, the box is left alone.
    if (!m_savedComputationFound && !m_computedInBilling)
        chkLate->setChecked(!ComputeOK());
    if (!lblRVS->text().isEmpty())
        LoadAutomaticRUV(IDNum);
    activated();
    // Cleared last, so that until here chkCM_Click hands creditMemoConfirmed the loading state,
    // and afterwards a tick counts as the user's own.
    m_loadingCreditMemo = false;
}

void SecondGenWindow::caseOption_Click(bool checked)
{
    if (!checked)
        return;
    ComputeByCaseType();
    if (!cmdSlashing->isEnabled())
        cmdSlashing->setEnabled(true);
}

// A cataract claim skips the deductions, so Save and Part 3/4 open at once and Slashing closes.
// Choosing no reverses all three, leaving Save locked until another step enables it.
void SecondGenWindow::optCataract_Click()
{
    const bool yes = optCataract[0]->isChecked();
    cmdSlashing->setEnabled(!yes);
    cmdPrint34->setEnabled(yes);
    cmdSave->setEnabled(yes);
}

// Chooses between the saved amounts and a new computation. Saved as "O" and still ordinary: the
// saved amounts are shown. Saved as "O" and now intensive: the user is asked, and Yes computes
// afresh while No returns to the saved amounts. With nothing saved it always computes. savedShown
// tells finishCaseComputation which of the two is on screen.
void SecondGenWindow::ComputeByCaseType(bool roomOnly)
{
    const QString letter = GetCase();
    geCompute->setCol(1);
    bool savedShown = false;
    // Read again on each change, since a save made in this window may have replaced what was
    // loaded at opening.
    m_savedComputation = m_case.db().saved(IDNum);
    if (m_savedComputation.exists) {
        if (m_case.savedCaseType() == letter) {
            LoadTempActualAmount();
            savedShown = true;
        } else if (m_skipCaseQuestion) {
            // The flag is lowered after the load, not before: LoadTempActualAmount raises it again
            // where savedShowingSkips is set, and the next change of case would then go unasked as
            // well.
            LoadTempActualAmount();
            m_skipCaseQuestion = false;
            savedShown = true;
        } else if (ask(QStringLiteral("Do you want to compute under ") + kCaseNames[caseNumber()],
                       QStringLiteral("REMARKS"), ui::Buttons::YesNo,
                       ui::Icon::Question) == ui::Answer::Yes) {
            LoadTempAmounts(roomOnly);
        } else {
            LoadTempActualAmount();
            savedShown = true;
        }
        m_savedComputationFound = true;
    } else {
        if (m_layout.cataractOnFresh && optCataract[0]->isChecked()) {
            cmdSlashing->setEnabled(false);
            cmdPrint34->setEnabled(true);
            cmdSave->setEnabled(true);
        }
        LoadTempAmounts(roomOnly);
    }
    finishCaseComputation(savedShown);
}

void SecondGenWindow::LoadTempActualAmount()
{
    const SavedComputation &s = m_savedComputation;
    for (int r = 1; r <= m_layout.chargeRows; ++r) {
        // The saved arrays start with room and board at index 0, while the grid starts with the
        // layout's first category. Row 1 is index 0 when firstCategory is 1, and index 1 when it
        // is 2, which passes over the room. The same formula serves loading and saving.
        const size_t k = size_t(r + m_layout.firstCategory - 2);
        geCompute->setTextMatrix(r, 2, db::text::plain(s.claim[k]));
        // The patient's share is not read from the saved record but worked out as the rest: an
        // actual of 1000 with a claim of 600 shows 400.
        geCompute->setTextMatrix(r, 3, db::text::plain(s.actual[k] - s.claim[k]));
    }
    setRuvLabel(CaseRateController::wholeRuvText(s.ruv));
    showRvsCode(s.rvsCode);
    if (m_layout.savedShowingSkips)
        m_skipCaseQuestion = true;
}

// Fills only the insurer's share and the Actual column; the patient column stays as it is. Uses a
// local copy, so m_savedComputation keeps what the last case computation read. Without a saved
// computation the grid is untouched.
void SecondGenWindow::LoadSavedMedAmounts()
{
    const SavedComputation saved = m_case.db().saved(IDNum);
    if (!saved.exists)
        return;
    for (int r = 1; r <= m_layout.chargeRows; ++r) {
        const size_t k = size_t(r + m_layout.firstCategory - 2);
        geCompute->setTextMatrix(r, 2, db::text::plain(saved.claim[k]));
        geCompute->setTextMatrix(r, 4, app::lookups::GetTempActualTotal(IDNum, category(r)));
    }
}

// Spreads the selected package's amount over the rows with their actual charges as the basis. The
// result goes into both the Benevant and the Actual column; the patient column is left to the
// totals step that cmbPackage_Click runs next.
void SecondGenWindow::DistributePackageAmount()
{
    QVector<Money> actual;
    for (int r = 1; r <= m_layout.chargeRows; ++r)
        actual << cellAmountOrZero(geCompute->TextMatrix(r, 1));
    const Money share = cellAmountOrZero(txtTotalPackageAmount[0]->currentText());
    const auto rows = spreadOverRows(share, actual);
    if (!rows)
        return; // no actual charges: nothing to spread over
    for (int r = 1; r <= m_layout.chargeRows; ++r) {
        const QString text = db::text::plain((*rows)[r - 1]);
        geCompute->setTextMatrix(r, 2, text);
        geCompute->setTextMatrix(r, 4, text);
    }
}

void SecondGenWindow::GetSOAVldaAmount()
{
    // The layout decides the sum: with soaWithoutRoom, only what was allocated to centres other
    // than "RA", otherwise the whole allocation. It is rounded to the cent before spreading, so
    // 100.456 is spread as 100.46.
    ManualAllocationDb soa(app::Db());
    const Money allocated =
        (m_layout.soaWithoutRoom ? soa.allocatedToOtherCentres(IDNum, QStringLiteral("RA"))
                                 : soa.allocatedTotal(IDNum))
            .rounded(2);
    const int first = m_layout.firstNonRoomRow;
    QVector<Money> actual;
    // Collected from the first non-room row on, so element 0 belongs to row `first`, not to row 1.
    // The write-back below subtracts `first` for the same reason.
    for (int r = first; r <= m_layout.chargeRows; ++r)
        actual << cellAmountOrZero(geCompute->TextMatrix(r, 1));
    const auto rows = spreadOverRows(allocated, actual);
    if (!rows) {
        // No actual charges on the rows: the out-patient window keeps its shares as the
        // charges that count.
        if (!m_layout.soaWithoutRoom)
            for (int r = first; r <= m_layout.chargeRows; ++r)
                geCompute->setTextMatrix(r, 4, geCompute->TextMatrix(r, 2));
        return;
    }
    for (int r = first; r <= m_layout.chargeRows; ++r) {
        const QString text = db::text::plain((*rows)[r - first]);
        geCompute->setTextMatrix(r, 2, text);
        geCompute->setTextMatrix(r, 4, text);
    }
    if (m_layout.soaWithoutRoom)
        geCompute_TotalsChanged();
}

void SecondGenWindow::showPackageKind()
{
    // Exactly one of the two boxes is marked. An empty flag, as when no package is selected,
    // counts as a case rate.
    const bool zBenefit = readsTrue(cmbzbenefit->currentText());
    const auto colour = [this](QLineEdit *box, bool marked) {
        QPalette p = box->palette();
        p.setColor(QPalette::Text,
                   marked ? QColor(192, 0, 0) : palette().color(QPalette::Highlight));
        box->setPalette(p);
    };
    colour(lblCaseRateKind, !zBenefit);
    colour(lblZBenefits, zBenefit);
}

// ---- Commands ---------------------------------------------------------------------------

bool SecondGenWindow::recordFound()
{
    if (recordLoaded() && !lblPatInfo[m_layout.shownIdLabel]->text().trimmed().isEmpty())
        return true;
    tell(QStringLiteral("The ") + QLatin1String(m_layout.recordWord) + QLatin1Char(' ') +
             IDNum.trimmed() +
             QStringLiteral(" was not found: nothing can be saved or printed for it."),
         QStringLiteral("Information"), ui::Icon::Information);
    return false;
}

// Works in two passes. The first tries to parse each amount and stops at the first one refused,
// naming its row and column; the second can then dereference the parsed values without checking.
// Any new column read in the second pass must be covered by the first. Nothing is stored here: the
// caller gets either a complete set or nothing.
std::optional<NewComputationSave> SecondGenWindow::screenValues()
{
    // Every amount of the charge rows is read as the clerk sees it; a text that is no
    // amount is named before anything is stored.
    for (int r = 1; r <= m_layout.chargeRows; ++r)
        for (int c = 1; c <= 3; ++c) {
            QString refusal;
            if (Money::parse(geCompute->TextMatrix(r, c), &refusal))
                continue;
            tell(QLatin1String(m_layout.rowNames[r - 1]) + QStringLiteral(", ") +
                     QLatin1String(kColumns[c]) + QStringLiteral(": ") + refusal,
                 QStringLiteral("Information"), ui::Icon::Critical);
            return std::nullopt;
        }
    NewComputationSave s = saveValues();
    s.idNum = IDNum.trimmed();
    s.shownId = lblPatInfo[m_layout.shownIdLabel]->text().trimmed();
    s.hospNum = recordHospNum();
    readCommonSaveValues(s);
    for (int r = 1; r <= m_layout.chargeRows; ++r) {
        const size_t k = size_t(r + m_layout.firstCategory - 2);
        s.actualHB[k] = *Money::parse(geCompute->TextMatrix(r, 1));
        s.claim[k] = *Money::parse(geCompute->TextMatrix(r, 2));
        s.patient[k] = *Money::parse(geCompute->TextMatrix(r, 3));
    }
    // The save keeps the credit memo's room share only where there is a room row.
    if (m_layout.firstCategory > 1)
        s.creditMemoAmounts[0] = Money();
    s.rvsCaption = lblRVS->text();
    s.packageId = cmbPackageID[0]->currentText().trimmed();
    s.slashingOn = app::Settings().isAllowSlashing;
    return s;
}

// The checks run from the record to the amounts to the rules, and the sign-in is asked for last,
// so nobody signs for a save that would be refused anyway. Returns true only when the computation
// was stored.
bool SecondGenWindow::runSave()
{
    if (!recordFound())
        return false;
    // `!s` has to be tested first, since saveAllowed dereferences the value and may also adjust or
    // inspect it only when it exists.
    auto s = screenValues();
    if (!s || !sharesNotNegative() || !saveAllowed(*s))
        return false;
    if (!signedIn(QLatin1String(m_layout.saveRemark), IDNum.trimmed(), this))
        return false;
    setStatusText(QStringLiteral("Saving Benevant Computations..."));
    SaveOutcome outcome;
    {
        // Covers a save that ends in an exception: the status text is cleared then too, and not
        // only on the normal path below.
        ui::OnFailure clearStatus([] { setStatusText(QString()); });
        outcome = m_case.save(
            *s, [](const NewComputationSave &v) { return saveNewComputation(app::Db(), v); });
    }
    setStatusText(QString());
    switch (outcome) {
    case SaveOutcome::Endorsed:
        tell(kEndorsedMessage, QStringLiteral("MESSAGE"), ui::Icon::Information);
        return false;
    case SaveOutcome::UnpaidBill:
        tell(QStringLiteral("This patient has an unpaid bill! "), QString(), ui::Icon::None);
        return false;
    case SaveOutcome::NotFound:
        recordFound();
        return false;
    case SaveOutcome::Saved:
        break;
    }
    afterSave();
    // Printing and distributing set m_closeAfterSave to false before they save, because they go on
    // using the window. A completed save puts it back to true, so the request lasts for that one
    // save.
    const bool close = m_closeAfterSave;
    // Set before accept() so that closing after a save does not ask the exit question.
    m_exitConfirmed = true;
    setDirty(false);
    if (close)
        accept();
    m_closeAfterSave = true;
    return true;
}

void SecondGenWindow::cmdPrint34_Click()
{
    if (!signedIn(QLatin1String(m_layout.printRemark), IDNum.trimmed(), this))
        return;
    if (!recordFound())
        return;
    m_closeAfterSave = false;
    runSave();
    Part34Choice in;
    in.distributeSetting = app::Settings().isAllowDistributeSlashing;
    // The database is asked about distribution only when the setting is on; otherwise the claim
    // counts as not distributed.
    in.distributed = in.distributeSetting && isDistributed();
    in.packageTicked = packageTicked();
    in.packageId = cmbPackageID[0]->currentText();
    in.tqwn = app::clients::distributedPart34ByFirstCaseRate();
    // A first category above 1 means there is no room row, which marks the out-patient layout.
    in.outPatient = m_layout.firstCategory > 1;
    const Part34Report report = part34Report(in);
    openComputationReport(report.whatReport, reportTotals(), IDNum, report.reportType);
}

void SecondGenWindow::cmdTentative_Click()
{
    if (!recordFound())
        return;
    auto s = screenValues();
    if (!s)
        return;
    m_closeAfterSave = false;
    // The key is built from the values just read, so it can only replace the visit number after
    // screenValues has filled them in. The dump is stored under that key, while the report is
    // still opened with the visit's own number.
    s->idNum = tentativeKey(*s);
    // The dump takes the RVS label as shown, its leading blank included.
    s->rvsCode = lblRVS->text();
    m_case.saveTentative(*s);
    openComputationReport(44, reportTotals(), IDNum);
}

void SecondGenWindow::cmdSlashing_Click()
{
    deductions::SlashingRequest q =
        slashingRequest(lblPatInfo[m_layout.shownIdLabel]->text().trimmed(), GetCase());
    // frmSlashing starts the out-patient visit never computed afresh.
    q.hasActualRecord = m_layout.firstCategory == 1 || m_savedComputation.exists;
    const deductions::SlashingOutcome outcome = deductions::runSlashing(q);
    // Print was enabled before the window opened: only a viewing of another user's posting
    // locks it again, and then the claim stays locked. Otherwise the tags just stored decide
    // Save as they do at opening (form "2" enables nothing itself).
    if (outcome.refilled && cmdPrint34->isEnabled())
        enableByCompensable();
}

void SecondGenWindow::recomputeAfterSlashing()
{
    // The insurer shares are noted before the ceilings are applied, so that only rows that really
    // moved get a new patient share. With a bill of 1000 and a share lowered from 700 to 600, the
    // patient column becomes 400; on an unmoved row a patient amount entered by hand survives.
    QStringList before;
    for (int r = 1; r <= m_layout.chargeRows; ++r)
        before << geCompute->TextMatrix(r, 2);
    LoadTypeFixedAmount();
    // A share the ceilings moved leaves the patient the rest of that row's bill.
    for (int r = 1; r <= m_layout.chargeRows; ++r) {
        if (geCompute->TextMatrix(r, 2) == before[r - 1])
            continue;
        const Money rest = Money::parse(geCompute->TextMatrix(r, 1)).value_or(Money()) -
                           Money::parse(geCompute->TextMatrix(r, 2)).value_or(Money());
        geCompute->setTextMatrix(r, 3, db::text::plain(rest));
    }
    // The totals come after all rows are corrected and before Form_Activate, so the refresh works
    // with the new sums.
    geCompute_TotalsChanged();
    Form_Activate();
}

void SecondGenWindow::cmdDistribute_Click()
{
    // The window must outlive the save, because it is handed to the distribution as its parent.
    m_closeAfterSave = false;
    runSave();
    deductions::runDistribution(this, IDNum);
}

void SecondGenWindow::cmdManual_Click()
{
    // One past the last charge row is the total row: with three charge rows, row 4.
    ManualAllocationInput in = manualAllocationInput(m_layout.chargeRows + 1);
    // This window's package is the one picked from its list; it shows no case-rate labels.
    in.firstName = cmbPackage[0]->currentText();
    in.beforeOpening = [this](ManualAllocationInput &ready) { adjustManualAllocation(ready); };
    if (!openManualAllocation(in, this))
        return;
    // The allocated statement of account becomes the insurer's share of the rows.
    GetSOAVldaAmount();
    // A finished allocation is what unlocks Save and Part 3/4 where qrvCommands had locked Save.
    // Cancelling returns earlier and leaves the buttons and the grid as they were.
    cmdPrint34->setEnabled(true);
    cmdSave->setEnabled(true);
    Form_Activate();
}

// Only list 0 exists for this window, and position -1 means the selection was cleared, so neither
// changes anything.
void SecondGenWindow::cmbPackage_Click(int index, int position)
{
    if (index != 0 || position < 0)
        return;
    selectPackage(0, position);
    cmbzbenefit->setCurrentIndex(position);
    showPackageKind();
    const QDateTime admitted = recordAdmitted();
    // The comparison is strict: an admission on the implementation date itself keeps its amounts.
    // The package, its kind, the buttons and the cataract option are updated for any date.
    if (admitted.isValid() && admitted.date() > app::Settings().BenefitsImplementationDate.date()) {
        const bool none = cmbPackageID[0]->currentText() == QLatin1String("1");
        const bool qrv = app::clients::allocatesInsurerShareByHand();
        // A package and a case type exclude each other: the case options open only while the ID is
        // "1", no package.
        fraCaseType->setEnabled(none);
        if (none) {
            if (qrv && Money() < app::lookups::GetCFAmount(IDNum))
                ClearNonRoomBenefits();
            LoadSavedMedAmounts();
        } else if (qrv) {
            ClearNonRoomBenefits();
        } else {
            DistributePackageAmount();
        }
        geCompute_TotalsChanged();
    }
    // Goes before the cataract option on purpose of order: a change of that option runs
    // optCataract_Click, whose settings of Save, Slashing and Part 3/4 then have the last word.
    packageButtons();
    // The seventh package of the list is the cataract package.
    optCataract[position == 6 ? 0 : 1]->setChecked(true);
}

void SecondGenWindow::qrvCommands()
{
    // Deductions where the package allows them, else the allocation by hand; no save yet.
    const bool slashing = readsTrue(cmbPackageSlashing[0]->currentText());
    // Slashing and Manual are opposites, so one of them is open at any time. Save stays locked
    // until a later step, such as a completed manual allocation, opens it.
    cmdSlashing->setEnabled(slashing);
    cmdManual->setEnabled(!slashing);
    cmdSave->setEnabled(false);
    cmdPrint34->setEnabled(m_layout.qrvPrintsOnLoad);
}

void SecondGenWindow::packageButtons()
{
    if (app::clients::allocatesInsurerShareByHand())
        qrvCommands();
    else if (m_layout.packageSwitchesCommands)
        applySlashingFlag(0); // ZVEO's stay as they are
}

void SecondGenWindow::chkCM_Click(bool checked)
{
    // Stops here when the change is not confirmed, so no credit memo is issued; the loading flag
    // lets the check tell a stored memo being shown from a new tick.
    if (!creditMemoConfirmed(checked, m_loadingCreditMemo))
        return;
    issueCreditMemo();
    finishCreditMemo();
}

void SecondGenWindow::cmdAdd_Click()
{
    // Two rows are the heading and a single line; with its first cell blank, no doctor has been
    // entered, and another line would only add a second empty one.
    if (geDoctor->Rows() == 2 && geDoctor->TextMatrix(1, 0).trimmed().isEmpty()) {
        tell(QStringLiteral("Please enter at least one doctor."), QStringLiteral("TITLE"),
             ui::Icon::Information);
        return;
    }
    addDoctorLine();
}

void SecondGenWindow::geDoctor_ListRequest(int row, int col)
{
    if (col != 0)
        return;
    // The text being edited is blank while the cell still holds a code: the user erased the
    // doctor, so the line is emptied instead of opening the list.
    if (geDoctor->Text().trimmed().isEmpty() && !geDoctor->TextMatrix(row, 0).trimmed().isEmpty()) {
        emptyDoctorLine(row);
        geDoctor->setCol(1);
    } else {
        clsDoctorList *list = app::State().doctorList;
        // Without a doctor list the code stays empty, the same as when nothing was picked.
        const QString code = list ? list->ShowList(QString(), this) : QString();
        Form_Activate();
        // The fee column opens for typing only when the doctor was filled in, the setting allows
        // it and the fee came back as exactly "0.00"; a fee taken from the master does not open
        // it.
        if (fillDoctorFromMaster(row, code.trimmed()) && app::Settings().isAllowUpdateDoctorPF &&
            geDoctor->TextMatrix(row, 2) == QLatin1String("0.00"))
            geDoctor->SetColLocked(2, false);
    }
    // Runs after removing as well as after picking a doctor, since both change who shares the fee.
    ComputeRUVDoctorPF();
}

} // namespace computation
