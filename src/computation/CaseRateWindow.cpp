/*
 * Carries the behaviour that the case-rate computation windows share: loading a claim into the
 * controls, running the commands, and collecting the values for a save. m_case does the look-ups
 * and the computing, while the controls hold the working state, much of it as text in hidden
 * lists, labels and grid cells that is parsed again when needed. The page builders must have
 * created the controls before handlers are bound or a claim is loaded. Loading fills the package
 * lists first and then shows the claim's own case rates, first slot before second. Windows opened
 * from here go through app::WindowDispatch, and Form_Activate runs afterwards.
 */
#include "computation/CaseRateWindow.h"

#include "computation/CaseRatePages.h"
#include "computation/ComputationGuard.h"
#include "computation/OpComputationDb.h"
#include "computation/RecomputeDb.h"
#include "computation/frmManualComputation.h"

#include "app/CaseLetter.h"
#include "app/ClientRules.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/DoctorRateLookups.h"
#include "app/lookups/GeneralLookups.h"

#include "components/doctors/clsDoctorMaster.h"
#include "components/membertypes/clsBenevantType.h"

#include "platform/db/DateText.h"
#include "platform/db/Text.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Calculator.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace computation {

namespace {

// The RVS label's click (a left release) or double click.
class LabelClickFilter : public QObject
{
public:
    // `type` must be a mouse event type, because eventFilter casts an event of that type to
    // QMouseEvent. The parent owns the filter.
    LabelClickFilter(QObject *parent, QEvent::Type type, std::function<void()> onClick)
        : QObject(parent)
        , m_type(type)
        , m_onClick(std::move(onClick))
    {}

protected:
    // The callback runs first and the event then goes on as usual, so the label still receives its
    // click.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_onClick();
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_onClick;
};

// Empties the status bar's text however the step ends.
struct StatusScope
{
    // Has to be declared: the deleted copy constructor below suppresses the implicit default one.
    StatusScope() = default;
    StatusScope(const StatusScope &) = delete;
    StatusScope &operator=(const StatusScope &) = delete;
    ~StatusScope();
};

} // namespace

// Loading waits for the first show, so a derived window can finish building its controls
// beforehand. The window registers under its patient type and also becomes the active computation
// host, taking that place from any earlier one.
CaseRateWindow::CaseRateWindow(const QString &patientType, QWidget *parent)
    : ui::IDNumWindow(parent)
    , m_case(app::Db(), patientType)
{
    setEnterMovesToNextField(false);
    loadOnFirstShow(&CaseRateWindow::Form_Load, LoadFailure::Closes);
    CaseRateHost::registerHost(m_case.patientType(), this);
    app::ComputationHost::setActive(this);
}

// The active host is cleared only if it is still this window. Another window opened later may have
// taken the place, and must keep it.
CaseRateWindow::~CaseRateWindow()
{
    CaseRateHost::unregisterHost(m_case.patientType(), this);
    if (app::ComputationHost::active() == this)
        app::ComputationHost::setActive(nullptr);
}

// ---- Building ---------------------------------------------------------------------------

QWidget *CaseRateWindow::scrollingPage()
{
    // A widget has one layout, so this is called once for a window. The returned page belongs to
    // the scroll area and is the parent to build the frames on.
    auto *outer = new QVBoxLayout(this);
    auto *scroll = new ui::ScrollPage(this);
    auto *page = new QWidget(scroll);
    scroll->setWidget(page);
    outer->addWidget(scroll);
    return page;
}

// Needs the command buttons to exist, so it comes after pages::commands.
void CaseRateWindow::mapCommandKeys()
{
    mapFunctionKey(Qt::Key_F1, cmdPrint34);
    mapFunctionKey(Qt::Key_F2, cmdSave);
    mapFunctionKey(Qt::Key_F3, cmdCancel);
    mapFunctionKey(Qt::Key_F4, cmdSlashing);
}

// Adds the look-ups, the package lists and the manual computation to the shared handlers. Both
// cmbPackage lists and cmdManual must therefore exist; a window without them can call
// bindSharedHandlers alone.
void CaseRateWindow::bindCommonHandlers()
{
    bindSharedHandlers();
    for (int i = 0; i < 2; ++i) {
        bind(cmdLookPackage[i], &QPushButton::clicked, [this, i] { cmdLookPackage_Click(i); });
        // `activated` is sent for the clerk's own pick and not for a change made by code, so
        // loading the lists or showing a saved case rate does not run cmbPackage_Click.
        bind(cmbPackage[i], &QComboBox::activated,
             [this, i](int position) { cmbPackage_Click(i, position); });
    }
    bind(cmdManual, &QPushButton::clicked, &CaseRateWindow::cmdManual_Click);
}

// Every control named here is used at once, and geCompute is also asked for its model, so all of
// them must have been built.
void CaseRateWindow::bindSharedHandlers()
{
    bind(chkRecompute, &QCheckBox::toggled, [this](bool on) {
        if (on)
            m_case.requestRecompute();
    });
    bind(cmdDetails, &QPushButton::clicked, [this] {
        // The list is built just before it is first shown; when the click is about to hide it,
        // there is nothing to build.
        if (!fraBenefitsLeft->isVisible())
            benefitsGrid();
        fraBenefitsLeft->setVisible(!fraBenefitsLeft->isVisible());
    });
    bind(cmdlist, &QPushButton::clicked,
         [this] { openChild(QStringLiteral("frmListOtherHospital"), childIdNum()); });
    bind(geCompute, &ui::GridEntry::TotalsChanged, &CaseRateWindow::geCompute_TotalsChanged);
    // The computation fills the grid with its signals held, so the notice follows the cells.
    QAbstractItemModel *shares = geCompute->model();
    // Cell edits, header changes and a full reset arrive as separate signals, and each can change
    // which shares the notice has to name.
    bind(shares, &QAbstractItemModel::dataChanged, [this] { showNegativeShares(); });
    bind(shares, &QAbstractItemModel::headerDataChanged, [this] { showNegativeShares(); });
    bind(shares, &QAbstractItemModel::modelReset, [this] { showNegativeShares(); });
    bind(geDoctor, &ui::GridEntry::KeyPress, &CaseRateWindow::geDoctor_KeyPress);
    bind(geDoctor, &ui::GridEntry::ListRequest, &CaseRateWindow::geDoctor_ListRequest);
    bind(geDoctor, &ui::GridEntry::MouseUp, [this](int b) { geDoctor_MouseUp(b); });
    bind(cmdRUV, &QPushButton::clicked, &CaseRateWindow::cmdRUV_Click);
    bind(cmdAdd, &QPushButton::clicked, &CaseRateWindow::cmdAdd_Click);
    bind(cmdSave, &QPushButton::clicked, &CaseRateWindow::cmdSave_Click);
    bind(cmdCancel, &QPushButton::clicked, [this] { reject(); });
    bind(cmdTentative, &QPushButton::clicked, &CaseRateWindow::cmdTentative_Click);
    bind(cmdPrint34, &QPushButton::clicked, &CaseRateWindow::cmdPrint34_Click);
    bind(cmdSlashing, &QPushButton::clicked, &CaseRateWindow::cmdSlashing_Click);
    bind(cmdDistribute, &QPushButton::clicked, &CaseRateWindow::cmdDistribute_Click);
    bind(cmdCharges, &QPushButton::clicked, &CaseRateWindow::cmdCharges_Click);
    bind(cmdMedItems, &QPushButton::clicked, &CaseRateWindow::cmdMedItems_Click);
    bind(cmdDx, &QPushButton::clicked,
         [this] { openChild(QStringLiteral("frmDiagnosis"), childIdNum()); });
    bind(cmdOP, &QPushButton::clicked,
         [this] { openChild(QStringLiteral("frmProcedures"), childIdNum()); });
    bind(cmdCalc, &QPushButton::clicked, [] { ui::Calculator::launch(); });
}

// ---- The host's cells -------------------------------------------------------------------

void CaseRateWindow::setCaseRateCode(int index, const QString &code)
{
    (index == 0 ? txtIcdCode1 : txtIcdCode2)->setText(code);
}

QString CaseRateWindow::GetCase() const
{
    return app::caseLetter(optOrdinary, optIntensive, optCatastrophic, optD);
}

// Gives O = 1, I = 2, C = 3, D = 4, and 0 when no case type is chosen or the letter is unknown,
// since indexOf then yields -1.
int CaseRateWindow::caseNumber() const
{
    const QString letter = GetCase();
    // The empty letter needs its own test: indexOf finds an empty string at position 0, which
    // would come out as case 1.
    return letter.isEmpty() ? 0 : QStringLiteral("OICD").indexOf(letter) + 1;
}

QString CaseRateWindow::computeCell(int row, int col) const
{
    return geCompute->TextMatrix(row, col);
}

void CaseRateWindow::setComputeCell(int row, int col, const QString &text)
{
    geCompute->setTextMatrix(row, col, text);
}

void CaseRateWindow::updateComputeDisplay() { geCompute->UpdateDisplay(); }

// Returns the previous state so the caller can put it back. Only the grid object's own signals,
// such as TotalsChanged, are held; its model still reports changes, and the notice of negative
// shares follows those.
bool CaseRateWindow::blockComputeSignals(bool block) { return geCompute->blockSignals(block); }

void CaseRateWindow::setRuvLabel(const QString &text) { lblRUV->setText(text); }

// ---- Showing and closing ----------------------------------------------------------------

bool CaseRateWindow::queryClose()
{
    // m_exitConfirmed is set by passesYearlyLimits and recomputeClaim, where the clerk has already
    // decided or the closing follows from the step.
    if (m_exitConfirmed || closesWithoutQuestion())
        return true;
    return ask(QStringLiteral("Are you sure to exit this window?")) == ui::Answer::Yes;
}

// Does the first resize step here, because resizeEvent skips it until loading has finished.
void CaseRateWindow::afterLoad()
{
    guard([this] { Form_Resize(); });
    guard([this] { Form_Activate(); });
}

void CaseRateWindow::resizeEvent(QResizeEvent *event)
{
    ui::TaskWindow::resizeEvent(event);
    // Resizes that come before or during the load are passed over, when the grids may not be set
    // up yet; afterLoad makes up for them.
    if (isLoaded() && !m_loading && isVisible())
        guard([this] { Form_Resize(); });
}

// ---- Loading ----------------------------------------------------------------------------

std::array<QVector<CaseRatePackage>, 2> CaseRateWindow::loadPackageLists(const QString &idNum)
{
    // Fills four lists for each slot in parallel: position n in each of them is the same case
    // rate, which selectPackage relies on. The packages are also returned, in the same order, for
    // the caller's own use.
    std::array<QVector<CaseRatePackage>, 2> lists;
    const auto codes = m_case.loadSavedCodes(idNum);
    txtIcdCode1->setText(codes[0]);
    txtIcdCode2->setText(codes[1]);
    for (int slot = 0; slot < 2; ++slot) {
        for (QComboBox *list : {cmbPackage[slot], cmbPackageSlashing[slot], cmbPackageID[slot],
                                txtTotalPackageAmount[slot]})
            list->clear();
        lists[size_t(slot)] = m_case.packages(slot);
        // Each list filled at once: one insertion for the list's model and completer, not one
        // a case rate.
        QStringList names, flags, ids, amounts;
        for (const CaseRatePackage &p : lists[size_t(slot)]) {
            names << p.name;
            flags << p.allowSlashing;
            ids << p.packageId;
            // The hospital's share is the package amount less the professional fee: 10,000 with a
            // fee of 3,000 is listed as 7,000.
            amounts << db::text::exact(p.amount - p.pf);
        }
        cmbPackage[slot]->addItems(names);
        cmbPackageSlashing[slot]->addItems(flags);
        cmbPackageID[slot]->addItems(ids);
        txtTotalPackageAmount[slot]->addItems(amounts);
        // Adding items to an empty box makes the first one current, which would look like a chosen
        // case rate. Setting -1 takes that away.
        if (!cmbPackage[slot]->isEditable())
            cmbPackage[slot]->setCurrentIndex(-1);
        // The lists keep their items; the texts hold no case rate until the claim's is shown.
        cmbPackageID[slot]->setEditText(QStringLiteral("1"));
        // Both texts are reset after addItems, because filling an empty editable list puts its
        // first item into the line edit.
        txtTotalPackageAmount[slot]->setEditText(QStringLiteral("0"));
    }
    return lists;
}

// Call it for slot 0 before slot 1, since the second slot's totals include the texts the first has
// stored. A slot without a case rate changes nothing but its name label, so the totals of the
// other slot stay on show.
void CaseRateWindow::showClaimCaseRate(int slot, const QString &idNum)
{
    const auto chosen = m_case.claimCaseRate(slot, idNum);
    if (!chosen) {
        lblCaseRates[slot]->setText(QStringLiteral("NONE"));
        return;
    }
    const CaseRatePackage &p = chosen->package;
    cmbPackageID[slot]->setEditText(p.packageId);
    // An editable list can show a name it does not contain. A plain list needs an item, and
    // findText gives -1 for an unknown name, which leaves nothing selected.
    if (cmbPackage[slot]->isEditable())
        cmbPackage[slot]->setEditText(p.name);
    else
        cmbPackage[slot]->setCurrentIndex(cmbPackage[slot]->findText(p.name));
    lblCaseRates[slot]->setText(p.name);
    cmbPackageSlashing[slot]->setEditText(p.allowSlashing);
    // Stored in the exact form because it is parsed again for totals and for saving; the grouped
    // form is kept for the labels.
    txtTotalPackageAmount[slot]->setEditText(db::text::exact(chosen->shares.hospital));
    txtPF[slot]->setEditText(db::text::exact(chosen->shares.pf));
    // The second adds to the first's shares.
    Money hospital = chosen->shares.hospital, pf = chosen->shares.pf;
    // With 7,000 and 3,000 from the first slot and 2,000 and 500 here, the labels show a hospital
    // share of 9,000 and a PF of 3,500. The holders still keep each slot's own amounts.
    if (slot == 1) {
        hospital += cellAmountOrZero(txtTotalPackageAmount[0]->currentText());
        pf += cellAmountOrZero(txtPF[0]->currentText());
    }
    lblPackageAmount->setText(db::text::grouped(hospital));
    lblPF->setText(db::text::grouped(pf));
    cmbzbenefit->setEditText(p.zBenefit);
}

// The list position stands for the member type: item i goes to position i - 1, and
// readCommonSaveValues adds the 1 back. Sorting the list or adding an entry at its head would save
// the wrong type. Without a loaded master the list stays empty.
void CaseRateWindow::fillMemberTypes()
{
    if (!app::State().memberTypes)
        return;
    // Filling the list chooses no member type: only the load's own selection runs the
    // dispatch, else a saved claim of a later member type is dispatched twice and asked about.
    const QSignalBlocker quiet(cmbType);
    const auto &types = app::State().memberTypes->MemberTypes();
    // The collection counts from 1 up to and including Count(). Type 3 lands at index 2 and is
    // saved as "3".
    for (int i = 1; i <= types.Count(); ++i)
        cmbType->addItem(types.Item(i).Description);
    // Undoes the selection of the first item that filling the empty list brings with it, while the
    // signals are still blocked.
    cmbType->setCurrentIndex(-1);
}

// `letters` gives the letter of each option in the order ordinary, intensive, catastrophic, D, and
// may hold at most four. With "OICD", the letter "C" is at position 2 and gives optCatastrophic.
// An unknown letter gives a null pointer, which the caller has to test.
QRadioButton *CaseRateWindow::caseOption(const QString &letter, const QString &letters) const
{
    QRadioButton *const options[] = {optOrdinary, optIntensive, optCatastrophic, optD};
    // The length test is needed because indexOf also matches an empty string, at 0, and longer
    // pieces such as "IC".
    const int k = letter.size() == 1 ? letters.indexOf(letter) : -1;
    return k < 0 ? nullptr : options[k];
}

void CaseRateWindow::showSavedAnswers(const SavedComputation &saved)
{
    // Only a stored "N" chooses No; any other value, an empty one included, chooses Yes.
    optPTB[saved.isPTB == QLatin1String("N") ? 0 : 1]->setChecked(true);
    chkMaximize->setChecked(saved.isMaximize);
}

// Where distributing is allowed, Distribute takes the place of the tentative print. Otherwise only
// Distribute is hidden, and cmdTentative stays as the window had it.
void CaseRateWindow::showDistributeOrTentative()
{
    if (app::Settings().isAllowDistributeSlashing) {
        cmdDistribute->show();
        cmdTentative->hide();
    } else {
        cmdDistribute->hide();
    }
}

// Column 0 is the doctor's code, 1 the name, 2 the actual fee, 3 the insurer's share and 4 the
// role tag; the other doctor methods use these numbers directly. `columns` must be at least 5, and
// any beyond that are given no width and locked, so they can carry values the clerk does not see.
void CaseRateWindow::setUpDoctorGrid(int columns, bool withLines)
{
    geDoctor->setScrollBars(2);
    geDoctor->setCols(columns);
    // The header and one blank row, so a claim without doctors still has a line to type in.
    geDoctor->setRows(2);
    geDoctor->setFixedRows(1);
    geDoctor->setFixedCols(0);
    geDoctor->setFormatString(QStringLiteral("<Code |<Doctor's Name |>Actual |>Benevant |"));
    geDoctor->SetColMaxLength(0, 15);
    geDoctor->SetColMaxLength(2, 8);
    geDoctor->SetColMaxLength(3, 8);
    // The widths derive from a fifth of the grid. At 7,500 twips, column 2 gets 7500 / 5 - 75 =
    // 1,425, the code 1,075, the name 2,850, the insurer's share 1,425 and the tag 500.
    geDoctor->setColWidth(2, qRound(geDoctor->WidthTwips() / 5.0 - 75));
    const int w = geDoctor->ColWidth(2);
    geDoctor->setColWidth(0, w - 350);
    geDoctor->setColWidth(1, w * 2);
    geDoctor->setColWidth(3, w);
    geDoctor->setColWidth(4, 500);
    geDoctor->SetColType(0, 1);
    geDoctor->SetColType(2, 2);
    geDoctor->SetColType(3, 2);
    geDoctor->SetColLocked(1, true);
    // The actual fee can be edited only where the setting lets the clerk change a doctor's fee.
    geDoctor->SetColLocked(2, !app::Settings().isAllowUpdateDoctorPF);
    geDoctor->SetColLocked(4, true);
    for (int c = 5; c < columns; ++c) {
        geDoctor->setColWidth(c, 0);
        geDoctor->SetColLocked(c, true);
    }
    geDoctor->SetColStyle(0, 1);
    if (!withLines)
        return;
    const auto lines = m_case.doctorLines(IDNum);
    if (lines.isEmpty())
        return;
    // The blank row is reused for the first doctor: two lines give three rows, with line i in grid
    // row i + 1.
    geDoctor->setRows(1 + int(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        const QString cells[] = {lines[i].code, lines[i].name, lines[i].actual, lines[i].insurer,
                                 lines[i].tag};
        for (int c = 0; c < 5; ++c)
            geDoctor->setTextMatrix(i + 1, c, cells[c]);
    }
}

// Asks about each reached limit in turn, and every one needs a Yes. The first other answer closes
// the window and returns false, on which the caller should stop loading.
bool CaseRateWindow::passesYearlyLimits(const QString &hospNum)
{
    for (const QString &text : CaseRateController::reachedYearlyLimits(hospNum)) {
        if (ask(text + QStringLiteral("\r\nDo you wish to continue?"), QStringLiteral("Warning"),
                ui::Buttons::YesNo, ui::Icon::Information) == ui::Answer::Yes)
            continue;
        // The clerk has just chosen not to go on, so queryClose must not ask again.
        m_exitConfirmed = true;
        // Closed once the window's loop runs: the first activation comes while it is shown.
        QTimer::singleShot(0, this, [this] { reject(); });
        return false;
    }
    return true;
}

// Builds the list on first use and returns the same one afterwards. Code that needs the grid
// should come through here, because grdBenefits is null until then.
ui::BoundGrid *CaseRateWindow::benefitsGrid()
{
    if (grdBenefits)
        return grdBenefits;
    // The layout pages::benefitsList installed; the "plainButtons" property read below was set
    // there too, since the button did not exist yet.
    QLayout *benefits = fraBenefitsLeft->layout();
    cmdBenefitsExit = pages::add<QPushButton>(
        fraBenefitsLeft, benefits, QStringLiteral("cmdBenefitsExit"), QStringLiteral("x"),
        fraBenefitsLeft->property("plainButtons").toBool());
    bind(cmdBenefitsExit, &QPushButton::clicked, [this] { fraBenefitsLeft->hide(); });
    grdBenefits = ui::named<ui::BoundGrid>(fraBenefitsLeft, QStringLiteral("grdBenefits"));
    grdBenefits->setMinimumHeight(90);
    // The state is kept in a member because the grid may not have existed when it was decided.
    grdBenefits->setEnabled(m_benefitsListEnabled);
    benefits->addWidget(grdBenefits);
    return grdBenefits;
}

// The days are looked up only when the visit was found and the count is above 1. The notice about
// another hospital does not depend on `found`.
void CaseRateWindow::showVisitNotices(OpComputationDb &op, bool found, const QString &hospNum,
                                      const QDate &admitted)
{
    bool within90 = false;
    if (found && op.otherVisitCount(hospNum, admitted) > 1) {
        const auto days = op.daysDiffer(hospNum, IDNum);
        // Day 90 still counts as within the period, day 91 does not. When no day count comes back,
        // the patient is treated as having no recent confinement.
        within90 = days && *days <= 90;
    }
    if (within90)
        showBenefitsList(op.benefitsList(hospNum, IDNum),
                         QStringLiteral("<IDNum |<Confinement |<Room |<Drugs |<Others |<OR    "
                                        "|<Days    |<Type"),
                         {1000, 2000, 1000, 1000, 1000, 1000, 1000, 1500});
    // The notice shows whenever the list was loaded, so its Details button can be reached.
    Picture1->setVisible(within90);
    Picture2->setVisible(app::lookups::HasConfinementInOtherHospital(IDNum));
}

// `widths` runs parallel to the columns of `format`, one entry a column. With no rows the headers
// and widths are still set, but the grid's rows and enabled state are left as they were.
void CaseRateWindow::showBenefitsList(const db::ResultSet &rows, const QString &format,
                                      const QVector<int> &widths)
{
    ui::BoundGrid *grid = benefitsGrid();
    if (!rows.isEmpty()) {
        grid->setEnabled(true);
        grid->setResultSet(rows);
    }
    grid->setFormatString(format);
    for (int c = 0; c < widths.size(); ++c)
        grid->setColWidth(c, widths[c]);
}

// Only an open bill lets the computation go on. An unknown state is refused without a message,
// while an earlier closing tells the clerk the date and which option to check.
bool CaseRateWindow::billAllowsComputation(const std::optional<BillingDates> &dates, bool byDay)
{
    // Filled in by billState and read only after the ClosedEarlier case.
    QDateTime closed;
    switch (CaseRateController::billState(dates, byDay, &closed)) {
    case BillState::Unknown:
        return false;
    case BillState::Open:
        return true;
    case BillState::ClosedEarlier:
        break;
    }
    tell(QStringLiteral("Patient's bill was closed last ") + db::text::mdy(closed) +
             QStringLiteral(". Please make sure that LATE SUBMISSION option is checked."),
         QString(), ui::Icon::Warning);
    return false;
}

// Returns false and leaves labels and fees alone when there is no automatic RUV. Otherwise the
// labels are set before ComputeRUVDoctorPF runs, the same order as in cmdRUV_Click.
bool CaseRateWindow::LoadAutomaticRUV(const QString &id)
{
    const auto ruv = m_case.automaticRuv(id);
    if (!ruv)
        return false;
    showRvsCode(ruv->code);
    setRuvLabel(ruv->unit.isEmpty() ? QString() : QLatin1Char(' ') + ruv->unit);
    ComputeRUVDoctorPF();
    return true;
}

// `amount` is the label in which the calling window shows the amount, cleared together with the
// two codes. Any answer but Yes leaves all three.
void CaseRateWindow::removeRuv(QLabel *amount)
{
    if (ask(QStringLiteral("Are you sure to delete RUV?"), QString(), ui::Buttons::YesNo,
            ui::Icon::Question) != ui::Answer::Yes)
        return;
    lblRUV->clear();
    lblRVS->clear();
    amount->clear();
}

// Call it once for a window: a second call would install a second filter, and one click would ask
// twice. `amount` is kept by pointer and has to live as long as the filter.
void CaseRateWindow::removeRuvOnRvsClick(bool doubleClick, QLabel *amount)
{
    // The callback runs inside event delivery and not through a bound signal, so it brings its own
    // guard.
    lblRVS->installEventFilter(new LabelClickFilter(
        this, doubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonRelease,
        [this, amount] { guard([this, amount] { removeRuv(amount); }); }));
}

// A code is shown with one leading space, which readCommonSaveValues trims off again; a blank code
// leaves the label empty, without a stray space.
void CaseRateWindow::showRvsCode(const QString &code)
{
    const QString trimmed = code.trimmed();
    lblRVS->setText(trimmed.isEmpty() ? QString() : QLatin1Char(' ') + trimmed);
}

// ---- Commands ---------------------------------------------------------------------------

deductions::SlashingRequest CaseRateWindow::slashingRequest(const QString &shownId,
                                                            const QString &caseType)
{
    deductions::SlashingRequest q;
    q.host = this;
    q.parent = this;
    q.idNum = shownId;
    q.caseType = caseType;
    q.memberTypeIndex = cmbType->currentIndex();
    // The callback captures the window, so the request must not be used after the window is gone.
    // With an empty member-type list it does nothing.
    q.selectFirstMemberType = [this] {
        if (cmbType->count() > 0)
            cmbType->setCurrentIndex(0);
    };
    return q;
}

// Runs in a fixed order: sign-in, the question for a claim already in a transmittal batch, the
// recompute, the messages, the closing. Stopping at either of the first two leaves the claim
// untouched and the window open.
void CaseRateWindow::recomputeClaim(const QString &shownId, bool withoutQuestion, bool passesUser)
{
    RecomputeDb recompute(app::Db());
    if (!signedIn(QStringLiteral("Computation - Recompute"), QString(), this))
        return;
    const QString batch = recompute.transmittalNumber(shownId);
    if (!batch.isEmpty() &&
        ask(QStringLiteral("Patient have been already transmitted, Do you want to Recompute?"),
            QStringLiteral("REMINDER"), ui::Buttons::YesNo, ui::Icon::None) != ui::Answer::Yes)
        return;
    // Told only once committed: a failed recompute leaves the claim as it was, in its batch.
    recompute.recompute(shownId, passesUser ? app::EmployeeCode() : QString());
    if (!batch.isEmpty())
        tell(QStringLiteral("Patient has been remove from transmittal batch no: ") + batch +
                 QLatin1Char('.'),
             QStringLiteral("Message"));
    tell(QStringLiteral("Patient Recompute Slashing Successfully Done..!"),
         QStringLiteral("Message"));
    // An exit that was already confirmed stays confirmed; `withoutQuestion` can add the
    // confirmation but not take it away.
    m_exitConfirmed = m_exitConfirmed || withoutQuestion;
    reject();
}

// Turns the shared controls into values for the save without changing anything on screen. Amounts
// and codes are read from the holders' texts, so those must be current by the time this runs.
void CaseRateWindow::readCommonSaveValues(CaseRateSave &s) const
{
    const auto &settings = app::Settings();
    s.employeeCode = app::EmployeeCode();
    const bool late = settings.isAllowLateSubmission && chkLate->isChecked();
    // A late claim is stored as 2 whatever the Hosp Claim answer is. With late submission allowed
    // and ticked and Yes chosen, hospitalClaim is 2 while ptbYes stays true; without the late tick
    // it would be 1.
    s.hospitalClaim = late ? 2 : (optPTB[1]->isChecked() ? 1 : 2);
    s.ruv = db::Money::fromRatio(leadingNumber(lblRUV->text()));
    s.rvsCode = lblRVS->text().trimmed();
    s.ptbYes = optPTB[1]->isChecked();
    s.cataract = optCataract[0]->isChecked();
    s.maximize = chkMaximize->isChecked();
    s.storeMaximize = settings.isAllowMaximize;
    s.packageId = cmbPackageID[0]->currentText().remove(QLatin1Char(' '));
    s.packageIdSecondary = cmbPackageID[1]->currentText().remove(QLatin1Char(' '));
    // A multiplier below 1 is saved as 1, so an unset 0 does not reach the claim.
    s.firstMultiplier = m_case.firstMultiplier() < 1 ? 1 : m_case.firstMultiplier();
    s.secondMultiplier = m_case.secondMultiplier() < 1 ? 1 : m_case.secondMultiplier();
    s.firstCode = txtIcdCode1->text();
    s.secondCode = txtIcdCode2->text();
    s.firstAmount = cellAmountOrZero(txtTotalPackageAmount[0]->currentText());
    s.secondAmount = cellAmountOrZero(txtTotalPackageAmount[1]->currentText());
    s.caseCode = GetCase();
    // Member types are numbered from 1, list positions from 0. With nothing selected, the index -1
    // becomes "0".
    s.memberType = QString::number(cmbType->currentIndex() + 1);
    // The tick itself, whether or not the setting allows late submission; hospitalClaim above
    // takes the setting into account.
    s.late = chkLate->isChecked();
    s.creditMemo = chkCM->isChecked();
    s.creditMemoAmounts = m_case.creditMemo();
    s.cmNumber = txtCM->text();
    s.slashingForm3 = settings.SlashingForm.trimmed() == QLatin1String("3");
    s.doctors = readDoctors();
}

// The totals are worked out for IDNum, while the report is opened for shownId, the number the
// calling window shows.
void CaseRateWindow::openComputationReport(int whatReport,
                                           const ComputationDb::ReportTotals &totals,
                                           const QString &shownId, int reportType)
{
    openClaimReport(whatReport, m_case.reportTotals(whatReport, IDNum, totals),
                    lblPatInfo[0]->text(), shownId, reportType);
}

// Opens a window that needs nothing but the claim's number, then refreshes this one through
// Form_Activate, since the child may have changed the claim.
void CaseRateWindow::openChild(const QString &window, const QString &idNum)
{
    app::WindowRequest r;
    r.window = window;
    r.parent = this;
    r.set(QStringLiteral("IDNum"), idNum);
    app::WindowDispatch::open(r);
    Form_Activate();
}

void CaseRateWindow::openClaimReport(int whatReport, const ComputationDb::ReportTotals &totals,
                                     const QString &patientName, const QString &idNum,
                                     int reportType)
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = this;
    r.set(QStringLiteral("PatientName"), patientName)
        .set(QStringLiteral("TotalDeduction"), totals.totalDeduction)
        .set(QStringLiteral("TotalPF"), totals.totalPF)
        .set(QStringLiteral("WhatReport"), whatReport)
        .set(QStringLiteral("UserID"), app::EmployeeCode())
        .set(QStringLiteral("IDNum"), idNum)
        .set(QStringLiteral("HospNum"), totals.hospNum)
        .set(QStringLiteral("RoomID"), totals.roomID);
    // 0 stands for no report type, and the parameter is then left out instead of being sent as 0.
    if (reportType != 0)
        r.set(QStringLiteral("ReportType"), reportType);
    setStatusText(QStringLiteral("Generating Report"));
    app::WindowDispatch::open(r);
    setStatusText(QString());
    Form_Activate();
}

// Finds the panel by its object name in whichever top-level window has one, so the caller needs no
// pointer to the main window. Windows without that label are skipped, and an empty text clears it.
void CaseRateWindow::setStatusText(const QString &text)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *panel = top->findChild<QLabel *>(QStringLiteral("sbBenevant.Panels(1)")))
            panel->setText(text);
}

StatusScope::~StatusScope() { CaseRateWindow::setStatusText(QString()); }

// `gather` prepares the data the report reads, so it runs before the report window is opened. If
// it throws, the scope objects still clear the status text and any busy cursor, and neither the
// report nor Form_Activate follows.
void CaseRateWindow::openChargesReport(const std::function<void()> &gather, bool hourglass)
{
    {
        // An optional, so that the busy cursor exists only when asked for and yet lasts until the
        // end of the block, before Form_Activate.
        std::optional<ui::BusyCursor> busy;
        if (hourglass)
            busy.emplace();
        const StatusScope status;
        setStatusText(QStringLiteral("Gathering Data..."));
        gather();
        setStatusText(QStringLiteral("Generating Report"));
        app::WindowRequest r;
        r.window = QStringLiteral("frmView");
        r.parent = this;
        r.set(QStringLiteral("WhatReport"), 1)
            .set(QStringLiteral("IDNum"), IDNum.trimmed())
            .set(QStringLiteral("UserID"), app::EmployeeCode());
        app::WindowDispatch::open(r);
    }
    Form_Activate();
}

void CaseRateWindow::openItemsReport(const QString &idNum, bool withStatus)
{
    if (withStatus)
        setStatusText(QStringLiteral("Generating Report"));
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = this;
    r.set(QStringLiteral("WhatReport"), 66)
        .set(QStringLiteral("UserID"), app::EmployeeCode())
        .set(QStringLiteral("IDNum"), idNum)
        .set(QStringLiteral("PatientName"), lblPatInfo[0]->text());
    app::WindowDispatch::open(r);
    if (withStatus)
        setStatusText(QString());
    Form_Activate();
}

// Shows a picked case rate in its slot and adds both slots up again, so picking the second keeps
// the first in the total. The fee label is not touched here.
void CaseRateWindow::showPickedCaseRate(int index, const QString &packageArg)
{
    // The stored ID is one above the argument: "4" gives "5". Text that is not a number converts
    // to 0 and so gives "1", the holder's starting value.
    cmbPackageID[index]->setEditText(QString::number(packageArg.toLongLong() + 1));
    const Money amount = m_case.pickedAmount(index, txtIcdCode1->text(), txtIcdCode2->text());
    txtTotalPackageAmount[index]->setEditText(db::text::exact(amount));
    lblPackageAmount->setText(
        db::text::grouped(cellAmountOrZero(txtTotalPackageAmount[0]->currentText()) +
                          cellAmountOrZero(txtTotalPackageAmount[1]->currentText())));
}

// Allocation by hand is tested first and wins: the clerk has to go through the manual computation
// before saving or printing. Clients that keep their commands on a pick fall through with nothing
// changed.
void CaseRateWindow::applyPickClientRule()
{
    if (app::clients::allocatesInsurerShareByHand()) {
        cmdSlashing->setEnabled(false);
        cmdManual->setEnabled(true);
        cmdSave->setEnabled(false);
        cmdPrint34->setEnabled(false);
    } else if (!app::clients::packagePickKeepsCommands()) {
        cmdSlashing->setEnabled(false);
        cmdPrint34->setEnabled(true);
        cmdSave->setEnabled(true);
    }
}

// Moves the hidden lists to the row picked in cmbPackage. It works because loadPackageLists filled
// them in the same order; txtPF has no items there and is left out.
void CaseRateWindow::selectPackage(int index, int position)
{
    cmbPackageSlashing[index]->setCurrentIndex(position);
    cmbPackageID[index]->setCurrentIndex(position);
    txtTotalPackageAmount[index]->setCurrentIndex(position);
}

// Reads the flag that selectPackage has just brought up, so it has to run after it. A package that
// allows slashing opens Slashing and closes print and save; any other flag does the reverse.
void CaseRateWindow::applySlashingFlag(int index)
{
    if (app::clients::packagePickKeepsCommands())
        return;
    const QString flag = cmbPackageSlashing[index]->currentText().trimmed();
    // The flag can come as "1" or as "true" in any letter case. An empty flag means no slashing.
    const bool slashing =
        flag == QLatin1String("1") || flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    cmdSlashing->setEnabled(slashing);
    cmdPrint34->setEnabled(!slashing);
    cmdSave->setEnabled(!slashing);
}

// `totalRow` is the row of the charges grid that holds the totals, passed in because the caller
// knows its grid's layout. Column 1 of that row is the actual charge.
ManualAllocationInput CaseRateWindow::manualAllocationInput(int totalRow) const
{
    ManualAllocationInput in;
    in.idNum = IDNum;
    in.patientType = m_case.patientType();
    in.packageId = cmbPackageID[0]->currentText();
    in.packageIdSecondary = cmbPackageID[1]->currentText();
    in.firstName = lblCaseRates[0]->text();
    in.secondName = lblCaseRates[1]->text();
    in.totalActual = cellAmountOrZero(geCompute->TextMatrix(totalRow, 1));
    in.firstTotal = cellAmountOrZero(txtTotalPackageAmount[0]->currentText());
    in.secondTotal = cellAmountOrZero(txtTotalPackageAmount[1]->currentText());
    return in;
}

void CaseRateWindow::cmdRUV_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmRVS");
    r.parent = this;
    const app::WindowResult result = app::WindowDispatch::open(r);
    // Closed without OK (or not available): the labels and the fees stay as they were.
    if (result.opened && result.flag(QStringLiteral("TheresSelection"))) {
        const QString code = result.values.value(QStringLiteral("RVSCode")).toString();
        // When the flag is set, the code is shown exactly as returned, spaces included; otherwise
        // showRvsCode trims it and turns a blank one into an empty label.
        if (m_rvsPickedAsReturned)
            lblRVS->setText(QLatin1Char(' ') + code);
        else
            showRvsCode(code);
        setRuvLabel(QLatin1Char(' ') +
                    pointsText(result.values.value(QStringLiteral("RVSPoints"))));
        ComputeRUVDoctorPF();
    }
    Form_Activate();
}

void CaseRateWindow::addDoctorLine()
{
    // A last line without a code is still free, so no further one is added. Repeated clicks on Add
    // therefore leave a single blank line at the end.
    if (geDoctor->TextMatrix(geDoctor->Rows() - 1, 0).trimmed().isEmpty())
        return;
    geDoctor->setRows(geDoctor->Rows() + 1);
    geDoctor->setRow(geDoctor->Rows() - 1);
    geDoctor->setCol(0);
    geDoctor->setFocus();
}

// Shown only while the clerk is on a doctor's code. Other columns, the header row and blank codes
// hide the frame.
void CaseRateWindow::showDoctorSpecialization(QGroupBox *frame, QLabel *label, int row, int col)
{
    // Row 0 holds the header, whose text must not be looked up as a doctor's code.
    const QString code = row >= 1 ? geDoctor->TextMatrix(row, 0).trimmed() : QString();
    if (col != 0 || code.isEmpty()) {
        frame->hide();
        return;
    }
    const QString pmcc = app::lookups::GetDoctorPMCC(code).trimmed();
    QFont f = label->font();
    // The message for a missing specialization is much longer than a code, so it gets the smaller
    // font.
    f.setPointSize(pmcc.isEmpty() ? 9 : 12);
    label->setFont(f);
    label->setText(
        pmcc.isEmpty()
            ? QStringLiteral("No Doctor's Specialization! Contact EDP for more assistance!")
            : QStringLiteral("Specialization Code: ") + pmcc);
    frame->show();
}

// Returns false, with the row untouched, when there is no master, the code is empty or the doctor
// cannot be loaded. On success the code is rewritten as the master has it, followed by the name
// and both fees; the role tag is kept.
bool CaseRateWindow::fillDoctorFromMaster(int row, const QString &code)
{
    clsDoctorMaster *master = app::State().doctorMaster;
    QString key = code;
    if (!master || key.isEmpty() || !master->Load(key))
        return false;
    geDoctor->setTextMatrix(row, 0, master->DocCode);
    geDoctor->setTextMatrix(row, 1, master->DocName);
    geDoctor->setTextMatrix(row, 2,
                            db::text::plain(app::lookups::GetDoctorPF(IDNum, master->DocCode, 1)));
    geDoctor->setTextMatrix(row, 3,
                            db::text::plain(app::lookups::GetDoctorPF(IDNum, master->DocCode, 2)));
    return true;
}

// Clears name, fees and role but leaves column 0, so the code the clerk entered stays.
void CaseRateWindow::clearDoctorLine(int row)
{
    for (int c = 1; c <= 4; ++c)
        geDoctor->setTextMatrix(row, c, QString());
}

void CaseRateWindow::clearDoctorShares()
{
    for (int r = 1; r < geDoctor->Rows(); ++r)
        geDoctor->setTextMatrix(r, 3, QString());
}

// `refusal` gets all the doctors, the tag and the index of the current line, and returns the
// reason against the role or an empty text to allow it. The tag is written only after that, so a
// refused role leaves the line as it was.
bool CaseRateWindow::writeRole(
    const QString &tag,
    const std::function<QString(const QVector<DoctorLine> &, const QString &, int)> &refusal)
{
    const int row = geDoctor->Row();
    if (row < 1)
        return false;
    const QString refused = refusal(readDoctors(), tag, row - 1);
    if (!refused.isEmpty()) {
        tell(refused, QString(), ui::Icon::None);
        return false;
    }
    geDoctor->setTextMatrix(row, 4, tag);
    return true;
}

// True means the clerk ticked the box and confirmed it, and the caller should go on to issue the
// memo. Every other path returns false, with nothing further for the caller to do.
bool CaseRateWindow::creditMemoConfirmed(bool checked, bool &loading)
{
    if (!checked) {
        dropCreditMemo();
        return false;
    }
    // The flag covers a single tick: it is reset here, so the next tick by the clerk asks as
    // usual.
    if (loading) {
        // The load ticked it for the saved memo: the saved shares stand.
        loading = false;
        return false;
    }
    if (confirmCreditMemo())
        return true;
    chkCM->setChecked(false); // drops the memo through the box's handler
    return false;
}

// The number is asked for last, so the focus ends up in txtCM after the grids have been emptied.
void CaseRateWindow::finishCreditMemo()
{
    clearDoctorShares();
    geCompute->ClearCells(false);
    geDoctor->ClearCells(false);
    askCreditMemoNumber();
}

// Forgets the memo in m_case as well as on screen, so a later save does not pick up its amounts.
void CaseRateWindow::dropCreditMemo()
{
    m_case.dropCreditMemo();
    txtCM->clear();
    fraCM->setEnabled(false);
}

bool CaseRateWindow::confirmCreditMemo()
{
    return ask(QStringLiteral("Are you sure to issue CREDIT MEMO for this patient?"),
               QStringLiteral("MESSAGE")) == ui::Answer::Yes;
}

void CaseRateWindow::askCreditMemoNumber()
{
    fraCM->setEnabled(true);
    txtCM->setFocus();
}

// Blank lines are kept, so a line's index is its grid row less 1. writeRole and writeDoctorShares
// both count on that.
QVector<DoctorLine> CaseRateWindow::readDoctors() const
{
    QVector<DoctorLine> lines;
    for (int r = 1; r < geDoctor->Rows(); ++r)
        lines.push_back({geDoctor->TextMatrix(r, 0), geDoctor->TextMatrix(r, 1),
                         geDoctor->TextMatrix(r, 2), geDoctor->TextMatrix(r, 3),
                         geDoctor->TextMatrix(r, 4)});
    return lines;
}

// Expects the lines in the order readDoctors gave them. A cell is written only when its share
// differs, so unchanged cells cause no change signals.
void CaseRateWindow::writeDoctorShares(const QVector<DoctorLine> &lines)
{
    for (int i = 0; i < lines.size(); ++i)
        if (geDoctor->TextMatrix(i + 1, 3) != lines[i].insurer)
            geDoctor->setTextMatrix(i + 1, 3, lines[i].insurer);
}

// Lists each category whose insurer's share, in column 2, is below zero. A share of exactly zero
// is accepted, and so is a cell that does not parse as an amount.
QStringList CaseRateWindow::negativeShares() const
{
    QStringList negative;
    for (int r = 1; r < geCompute->Rows(); ++r) {
        const QString name = geCompute->TextMatrix(r, 0).trimmed();
        // Totals only add up the categories above them, so naming them would report the same
        // shortfall twice.
        if (name.isEmpty() || name.startsWith(QLatin1String("TOTAL"), Qt::CaseInsensitive))
            continue;
        const auto share = db::Money::parse(geCompute->TextMatrix(r, 2));
        if (!share || *share >= db::Money())
            continue;
        const auto charges = db::Money::parse(geCompute->TextMatrix(r, 1));
        // The form of arg with several texts fills the places in one pass, so a category name that
        // itself contains a "%2" is not filled in. Charges that do not parse show as "?".
        negative << QStringLiteral("%1: charges %2, insurer's share %3")
                        .arg(name, charges ? db::text::grouped(*charges) : QStringLiteral("?"),
                             db::text::grouped(*share));
    }
    return negative;
}

// Runs on each change of the grid's model, so it also takes the notice away once the last negative
// share is gone.
void CaseRateWindow::showNegativeShares()
{
    const QStringList negative = negativeShares();
    lblNegativeShares->setVisible(!negative.isEmpty());
    lblNegativeShares->setText(
        negative.isEmpty()
            ? QString()
            : QStringLiteral("No insurer share can be less than zero; the charges are negative "
                             "in %1. The claim cannot be saved until the bill is corrected.")
                  .arg(negative.join(QStringLiteral("; "))));
}

// Checks the data cells, totals included, and stops at the first sum too large for
// db::Money::parse. Cells that are empty, or are no number at all, are passed over.
bool CaseRateWindow::sumsFitColumns()
{
    for (int r = 1; r < geCompute->Rows(); ++r) {
        const QString name = geCompute->TextMatrix(r, 0).trimmed();
        if (name.isEmpty())
            continue;
        for (int c = 1; c < geCompute->Cols(); ++c) {
            QString cell = geCompute->TextMatrix(r, c).trimmed();
            if (cell.isEmpty() || db::Money::parse(cell))
                continue;
            // A bill's sum past the columns' range: parse refuses it, its digits still read.
            const auto sum = db::Money::fromDecimalText(cell.remove(QLatin1Char(',')));
            if (!sum)
                continue;
            const QString header = geCompute->TextMatrix(0, c).trimmed();
            // The name is put together from the headings: row "Drugs" under "Actual" reads "The
            // Actual of Drugs", while a total row reads "The total Actual".
            const QString sumName = name.startsWith(QLatin1String("TOTAL"), Qt::CaseInsensitive)
                                        ? QStringLiteral("The total %1").arg(header)
                                        : QStringLiteral("The %1 of %2").arg(header, name);
            tell(db::Money::sumRefusal(sumName, *sum), QStringLiteral("MESSAGE"),
                 ui::Icon::Warning);
            return false;
        }
    }
    return true;
}

// The check before saving: it returns false after telling the clerk why, and the caller must then
// not save.
bool CaseRateWindow::sharesNotNegative()
{
    // Has to come first. negativeShares skips cells that parse refuses, so a negative share too
    // large for the columns would otherwise go unnoticed.
    if (!sumsFitColumns())
        return false;
    const QStringList negative = negativeShares();
    if (negative.isEmpty())
        return true;
    tell(QStringLiteral("No insurer share can be less than zero. The charges of %1 are negative:\n"
                        "%2\nCorrect the negative lines of the bill and compute again. Nothing "
                        "was saved.")
             .arg(negative.size() == 1 ? QStringLiteral("this category")
                                       : QStringLiteral("these categories"),
                  negative.join(QLatin1Char('\n'))),
         QStringLiteral("MESSAGE"), ui::Icon::Warning);
    return false;
}

} // namespace computation
