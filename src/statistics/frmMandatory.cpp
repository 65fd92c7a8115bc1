/*
 * Fills eight small grids with a period's hospital figures, lets the clerk edit them, stores them
 * and opens the printed report. The first show and the Search button both go through
 * loadSavedOrAsk, which chooses between a fresh gathering and the saved copy. The grids themselves
 * hold the working data: the loaders write into their cells, and the check and the save read those
 * cells back. Row 0 is the heading, column 0 the row number, column 1 the text, and columns 2 and
 * 3 the two counts. Each print button checks the counts, asks for a supervisor where the settings
 * want one, saves, and only then opens the report window.
 */
#include "statistics/frmMandatory.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"

#include "platform/db/DateText.h"
#include "platform/db/DbError.h"
#include "platform/db/Text.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace statistics {

namespace {

constexpr int kNumberWidth = 500; // twips of the row-number column
// Highest count that countsAreValid lets through; its message shows the same figure.
constexpr qint64 kMostCount = 999999999;

// A count as the grids show it: its plain whole number ("12", never "12.0").
QString countText(const QVariant &v)
{
    // Only a value equal to its own whole part is rewritten: 12.0 becomes "12", while 12.5 and
    // text that is no number keep their own form.
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && d == double(qint64(d)))
        return QString::number(qint64(d));
    return v.toString();
}

// The stored count as the reload shows it: blank for 0.
QString storedCountText(const QVariant &v)
{
    // The comparison comes after countText, so a stored 0.0 is blanked as well. Nothing is lost by
    // it: leadingCount reads a blank cell as 0 when the report is saved again.
    const QString t = countText(v);
    return t == QLatin1String("0") ? QString() : t;
}

// Undoes the replacement made by StatisticsDb::save. It can't tell the two cases apart, so a
// backquote the clerk really typed also comes back as an apostrophe.
QString apostrophes(QString text) { return text.replace(QLatin1Char('`'), QLatin1Char('\'')); }

void setRow(ui::GridEntry *g, int row, int fromCol, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        g->setTextMatrix(row, fromCol + i, texts[i]);
}

// Blanks rows `from` to `last` in columns `fromCol` to 3, each after ClearCells(false).
void blankRows(ui::GridEntry *g, int from, int last, int fromCol)
{
    // Callers pass their row count plus one as `from`. A full grid, or a count that ran past
    // `last`, gives a start beyond the end and the loop does nothing.
    for (int row = from; row <= last; ++row) {
        g->ClearCells(false);
        for (int c = fromCol; c <= 3; ++c)
            g->setTextMatrix(row, c, QString());
    }
}

// A ranked result (causes, operations, deaths) into rows 1 to `last`, the rest blanked;
// surplus rows are left out.
void fillRanked(ui::GridEntry *g, const db::ResultSet &rs, const QString &textColumn, int last,
                bool turnBack)
{
    // Counts the rows filled so far. With 3 results and `last` 10, rows 1 to 3 are written and
    // rows 4 to 10 blanked, so nothing of an earlier search remains; an empty result blanks all
    // ten.
    int row = 0;
    // Stepping moves the set's cursor, which a const reference does not allow, hence the local
    // copy.
    db::ResultSet r = rs;
    for (r.moveFirst(); !r.eof() && row < last; r.moveNext()) {
        ++row;
        g->ClearCells(false);
        const QString text = r.value(textColumn).toString();
        setRow(g, row, 1,
               {turnBack ? apostrophes(text) : text, countText(r.value(QStringLiteral("VLDA"))),
                countText(r.value(QStringLiteral("NONVLDA")))});
    }
    blankRows(g, row + 1, last, 1);
}

} // namespace

// The first row's counts into the newborn row; blank when there is none.
void frmMandatory::showNewborns(db::ResultSet &born)
{
    // Writing starts at column 2 in both cases because column 1 holds the fixed label from
    // setUpGrids. A zero count is shown as "0" here, unlike the stored sections, which show a
    // blank.
    if (born.isEmpty()) {
        setRow(geNewborn, 1, 2, {QString(), QString()});
        return;
    }
    born.moveFirst();
    setRow(geNewborn, 1, 2,
           {countText(born.value(QStringLiteral("NHIP"))),
            countText(born.value(QStringLiteral("NONNHIP")))});
}

frmMandatory::frmMandatory(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmMandatory"));
    setWindowTitle(QStringLiteral("MANDATORY REPORT"));
    build();
}

frmMandatory::~frmMandatory() = default;

int frmMandatory::sixthShare(int widthTwips)
{
    // Rounds a sixth of the width left beside the number column, with exact halves going to the
    // even neighbour. For 6503 twips n is 6003, q 1000 and r 3: a tie, and q is even, so 1000. For
    // 6509 q is 1001 with the same tie, so 1002. A width below the number column gives 0.
    const int n = qMax(0, widthTwips - kNumberWidth);
    const int q = n / 6, r = n % 6;
    if (r * 2 > 6 || (r * 2 == 6 && q % 2 == 1))
        return q + 1;
    return q;
}

qint64 frmMandatory::leadingCount(const QString &text)
{
    // Reads the number a text begins with and ignores what follows: "12 cases" and "12.7" give 12,
    // " -3" gives -3, and a blank or a text starting with a letter gives 0. The check and the save
    // both use this reading, so the value checked is the value stored.
    static const QRegularExpression leading(QStringLiteral("^\\s*([-+]?[0-9]+)"));
    const QRegularExpressionMatch m = leading.match(text);
    if (!m.hasMatch())
        return 0;
    bool ok = false;
    const qint64 n = m.captured(1).toLongLong(&ok);
    // The pattern has already matched digits, so a failed conversion means the number is too large
    // for 64 bits. Returning the limit on its side of zero keeps it outside the range of
    // countsAreValid, where a 0 would have passed.
    if (!ok)
        return m.captured(1).startsWith(QLatin1Char('-')) ? std::numeric_limits<qint64>::min()
                                                          : std::numeric_limits<qint64>::max();
    return n;
}

ui::GridEntry *frmMandatory::addGrid(QGroupBox *frame, const QString &name, int widthTwips)
{
    auto *l = new QVBoxLayout(frame);
    l->setContentsMargins(4, 2, 4, 4);
    auto *g = ui::named<ui::GridEntry>(frame, name);
    g->setScrollBars(0);
    g->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // The frame's border is added on both sides so that the columns keep the full asked width.
    // setUpGrids may widen the grid later.
    g->setFixedWidth(ui::twipsToPixels(widthTwips, g) + 2 * g->frameWidth());
    l->addWidget(g);
    // Edits in a grid make the window dirty, which queryClose asks about. The loaders write to the
    // same cells, so their callers reset the flag afterwards.
    markDirtyOnChange({g});
    return g;
}

void frmMandatory::build()
{
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);
    auto frame = [this](const char *caption) {
        return new QGroupBox(QString::fromUtf8(caption), this);
    };

    auto *left = new QVBoxLayout;
    QGroupBox *fraConfinement = frame("&1. Common Causes of Confinement");
    geConfinement = addGrid(fraConfinement, QStringLiteral("geConfinement"), kConfinementWidth);
    QGroupBox *fraSurgical = frame("&2. Surgical Output - Top 10 Procedures");
    geSurgical = addGrid(fraSurgical, QStringLiteral("geSurgical"), kGridWidth);
    left->addWidget(fraConfinement);
    left->addWidget(fraSurgical);

    auto *middle = new QVBoxLayout;
    QGroupBox *fraSterilization = frame("&3. Total Surgical Sterilization");
    geSterilization = addGrid(fraSterilization, QStringLiteral("geSterilization"), kGridWidth);
    QGroupBox *fraObstetrical = frame("5. Obstetrical Procedures");
    geObstetrical = addGrid(fraObstetrical, QStringLiteral("geObstetrical"), kGridWidth);
    QGroupBox *fraCeasarian = frame("5.1. Indications ( For Ceasarian Section)");
    geCeasarian = addGrid(fraCeasarian, QStringLiteral("geCeasarian"), kGridWidth);
    QGroupBox *fraNewborn = frame("&8. NewBorn");
    geNewborn = addGrid(fraNewborn, QStringLiteral("geNewborn"), kGridWidth);
    for (QGroupBox *f : {fraSterilization, fraObstetrical, fraCeasarian, fraNewborn})
        middle->addWidget(f);
    middle->addStretch(1);

    auto *right = new QVBoxLayout;
    QGroupBox *fraMortality = frame("&6. Monthly Mortality Census (All Cases)");
    geMortality = addGrid(fraMortality, QStringLiteral("geMortality"), kGridWidth);
    QGroupBox *fraReferrals = frame("&7. Referrals");
    geReferrals = addGrid(fraReferrals, QStringLiteral("geReferrals"), kGridWidth);
    right->addWidget(fraMortality);
    // Under the widest column: its heading widens its grid, and three columns of grids that
    // wide would not fit the clerk's screen.
    left->addWidget(fraReferrals);
    left->addStretch(1);

    QGroupBox *fraPeriod = frame("&Report Period");
    auto *p = new QGridLayout(fraPeriod);
    dpStart = ui::datePicker(QStringLiteral("dpStart"), fraPeriod);
    dpEndDate = ui::datePicker(QStringLiteral("dpEndDate"), fraPeriod);
    // The window watches both pickers in eventFilter to check the period when one loses the focus.
    for (QDateEdit *d : {dpStart, dpEndDate})
        d->installEventFilter(this);
    cmdSearch =
        ui::named<QPushButton>(fraPeriod, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    p->addWidget(new QLabel(QStringLiteral("Start"), fraPeriod), 0, 0);
    p->addWidget(dpStart, 0, 1);
    p->addWidget(new QLabel(QStringLiteral("End"), fraPeriod), 1, 0);
    p->addWidget(dpEndDate, 1, 1);
    p->addWidget(cmdSearch, 0, 2, 2, 1);
    right->addWidget(fraPeriod);

    chkNewFormat =
        ui::named<QCheckBox>(this, QStringLiteral("chkNewFormat"), QStringLiteral("New Mandatory"));
    right->addWidget(chkNewFormat);
    cmdFront = ui::named<QPushButton>(this, QStringLiteral("cmdFront"),
                                      QStringLiteral("Generate &Front Part"));
    cmdBack = ui::named<QPushButton>(this, QStringLiteral("cmdBack"),
                                     QStringLiteral("Generate &Back Part"));
    cmdClose = ui::named<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    for (QPushButton *b : {cmdSearch, cmdFront, cmdBack, cmdClose}) {
        // Keeps Enter, pressed while filling in a grid or a date, from setting off one of these
        // buttons as a dialog's default.
        b->setAutoDefault(false);
        // The Search button already has its place in the period frame's layout.
        if (b != cmdSearch)
            right->addWidget(b);
    }
    right->addStretch(1);

    root->addLayout(left);
    root->addLayout(middle);
    root->addLayout(right);

    // Needs all eight grids to exist, since its table takes their pointers by value.
    setUpGrids();

    bind(cmdSearch, &QPushButton::clicked, &frmMandatory::cmdSearch_Click);
    bind(cmdFront, &QPushButton::clicked, &frmMandatory::cmdFront_Click);
    bind(cmdBack, &QPushButton::clicked, &frmMandatory::cmdBack_Click);
    bind(cmdClose, &QPushButton::clicked, [this] { reject(); });
}

void frmMandatory::setUpGrids()
{
    // `rows` includes the heading row and `numbered` counts the rows that get a number. The causes
    // grid has 12 rows: the heading, ten numbered rows and one without a number. The numbered rows
    // are the ones the loaders fill, so `numbered` has to agree with the last rows given there and
    // in savedSections.
    struct Layout
    {
        ui::GridEntry *grid;
        int rows;
        const char *heading;
        int numbered;
    };
    // clang-format off
    const Layout layouts[] = {
        {geConfinement, 12, " |DIAGNOSIS |NHIP |NONNHIP", 10},
        {geSurgical, 11, " |SURGICAL PROCEDURES |NHIP |NONNHIP", 10},
        {geSterilization, 3, " |SURGICAL STERILIZATION PROCEDURE |NHIP |NONNHIP", 2},
        {geObstetrical, 3, " |OBSTETRICAL PROCEDURES |NHIP |NONNHIP", 2},
        {geCeasarian, 6, " |INDICATIONS (FOR CEASARIAN SECTION) |NHIP |NONNHIP", 5},
        {geMortality, 7, " |DIAGNOSIS |NHIP |NONNHIP", 5},
        {geReferrals, 6, " |MOST COMMON REASONS FOR REFERRAL |NHIP |NONNHIP", 5},
        {geNewborn, 2, " |New Born |NHIP |NONNHIP", 1},
    };
    // clang-format on
    for (const Layout &l : layouts) {
        ui::GridEntry *g = l.grid;
        g->setCols(4);
        g->setFormatString(QString::fromLatin1(l.heading));
        g->setColWidth(0, kNumberWidth);
        // The causes grid has its own fixed widths, 500 + 5000 + 950 + 950 = 7400 twips in all.
        // The others divide what the number column leaves into sixths: four for the text and one
        // for each count.
        if (g == geConfinement) {
            g->setColWidth(1, 5000);
            g->setColWidth(2, 950);
            g->setColWidth(3, 950);
        } else {
            const int share = sixthShare(kGridWidth);
            g->setColWidth(1, 4 * share);
            g->setColWidth(2, share);
            g->setColWidth(3, share);
        }
        g->SetColLocked(0, true);
        if (g == geConfinement)
            for (int c = 1; c <= 3; ++c)
                g->SetColLocked(c, false);
        // The newborn row's label is fixed text, so only its two counts can be typed.
        if (g == geNewborn)
            g->SetColLocked(1, true);
        for (int c = 2; c <= 3; ++c) {
            g->SetColType(c, ui::GridEntry::Count);
            g->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter); // the grid's code 0
        }
        g->setRows(l.rows);
        // Numbering starts at 1 because row 0 is the heading, and comes after setRows so that the
        // rows are there to be numbered.
        for (int r = 1; r <= l.numbered; ++r)
            g->setTextMatrix(r, 0, QString::number(r));
        // As wide as its columns show: a heading wider than its column widens it.
        int shown = g->verticalHeader()->isVisibleTo(g) ? g->verticalHeader()->width() : 0;
        for (int c = 0; c < g->horizontalHeader()->count(); ++c)
            shown += g->isColumnHidden(c) ? 0 : g->columnWidth(c);
        // Takes the larger of this and the width addGrid gave, so a grid is widened here but never
        // narrowed.
        g->setFixedWidth(std::max(g->width(), shown + 2 * g->frameWidth()));
        const int rowHeight = g->verticalHeader()->defaultSectionSize();
        // The heading has its own height, so only rows - 1 data rows are added: 11 row heights for
        // the causes grid. A change of row count in the table therefore resizes the grid too.
        g->setFixedHeight(g->horizontalHeader()->sizeHint().height() + (l.rows - 1) * rowHeight +
                          2 * g->frameWidth());
    }
    // These labels are set once. The loaders treat the two grids as having no text of their own
    // and write only columns 2 and 3, so the labels last through every search, and the save stores
    // them as the rows' descriptions.
    geSterilization->setTextMatrix(1, 1, QStringLiteral("BILATERAL TUBAL LIGATION"));
    geSterilization->setTextMatrix(2, 1, QStringLiteral("VASECTOMY"));
    geObstetrical->setTextMatrix(1, 1, QStringLiteral("TOTAL NUMBER OF DELIVERIES"));
    geObstetrical->setTextMatrix(2, 1, QStringLiteral("TOTAL NUMBER OF CEASARIAN CASES"));
    geNewborn->setTextMatrix(1, 1, QStringLiteral("Total # of Newborn"));
}

// The opening runs before the window first shows, so its question about a saved copy comes
// before the window itself.
void frmMandatory::setVisible(bool visible)
{
    // The flag is set before loading, so showing the window again, even while the loading is still
    // asking its question, does not load a second time and overwrite edits.
    if (visible && !m_loaded) {
        m_loaded = true;
        guard([this] { Form_Load(); });
    }
    ui::TaskWindow::setVisible(visible);
}

void frmMandatory::Form_Load()
{
    dpStart->setDate(QDate::currentDate());
    dpEndDate->setDate(QDate::currentDate());
    chkNewFormat->setChecked(true);
    // Printing stays off until a search has been made, because opening the window for an unsaved
    // period leaves the grids without data.
    cmdFront->setEnabled(false);
    cmdBack->setEnabled(false);
    loadSavedOrAsk(false);
    // Must follow the load, whose writes to the grids would otherwise count as the clerk's edits.
    setDirty(false);
}

bool frmMandatory::queryClose()
{
    // The question is asked only when there are unsaved edits, and any answer but Yes keeps the
    // window open.
    return !isDirty() ||
           ask(QStringLiteral("Close without saving the changes?"), QStringLiteral("MESSAGE"),
               ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes;
}

bool frmMandatory::loadSavedOrAsk(bool gatherWhenUnsaved)
{
    // There are three outcomes. An unsaved period is gathered only if the caller asks for it, as
    // Search does and the opening does not. A saved period is either gathered anew or loaded from
    // its copy, as the clerk answers. The result tells whether a saved copy existed, not which of
    // the two was loaded.
    const QDate start = dpStart->date(), end = dpEndDate->date();
    if (!data().isSaved(start, end)) {
        if (gatherWhenUnsaved)
            LoadMandatoryData();
        return false;
    }
    const QString question =
        QStringLiteral("A previous record for Top 10 Procedures has already been generated for ") +
        db::text::mdy(start) + QStringLiteral(" - ") + db::text::mdy(end) +
        QStringLiteral(". Do you want to generate a new record?");
    // Asked at the opening, before this window shows, the box stands over the window that
    // opened it.
    QWidget *over = isVisible() ? this : parentWidget();
    // Yes refills the grids only; the saved copy stays in the database until the next save
    // replaces it. Any other answer loads that copy.
    if (ui::Prompt::show(question, QStringLiteral("MESSAGE"), ui::Icon::Question,
                         ui::Buttons::YesNo, std::nullopt, over) == ui::Answer::Yes)
        LoadMandatoryData();
    else
        LoadMandatoryData_Exists();
    return true;
}

void frmMandatory::cmdSearch_Click()
{
    // Loading comes first, so an error thrown by it leaves the print buttons and the dirty mark as
    // they were.
    loadSavedOrAsk(true);
    setDirty(false);
    cmdFront->setEnabled(true);
    cmdBack->setEnabled(true);
}

bool frmMandatory::eventFilter(QObject *watched, QEvent *event)
{
    // The event is passed on in every case, so the picker still does its own work on losing the
    // focus. The cast relies on `watched` being one of the two pickers.
    if (event->type() == QEvent::FocusOut && (watched == dpStart || watched == dpEndDate))
        checkPeriod(static_cast<QDateEdit *>(watched));
    return ui::TaskWindow::eventFilter(watched, event);
}

void frmMandatory::checkPeriod(QDateEdit *left)
{
    // Equal dates are a valid one-day period. The flag stops a second warning: the message box
    // takes the focus too, which can bring another FocusOut here while the first is being handled.
    if (m_checkingPeriod || dpStart->date() <= dpEndDate->date())
        return;
    m_checkingPeriod = true;
    tell(QStringLiteral("Beginning date is greater than ending date."),
         QStringLiteral("PLEASE CHECK"), ui::Icon::Warning);
    left->setFocus(Qt::OtherFocusReason);
    // The box's own focus change comes after this one; the picker takes the focus back then.
    QTimer::singleShot(0, left, [this, left] {
        // Runs once control is back in the event loop. The flag is cleared only after this last
        // focus change, so none of the changes caused by the warning starts a new check. With
        // `left` as its context, the call is dropped if the picker is gone by then.
        left->setFocus(Qt::OtherFocusReason);
        m_checkingPeriod = false;
    });
}

// ---- gathering and reload ----------------------------------------------------------------

void frmMandatory::LoadMandatoryData()
{
    // Causes, operations and deaths are worked out anew by their procedures. The remaining
    // sections are typed by hand and cannot be computed, so they are taken from the report data
    // even when a new record is wanted.
    const QDate start = dpStart->date(), end = dpEndDate->date();
    fillRanked(geConfinement, data().causesOfConfinement(start, end),
               QStringLiteral("ICDDiagnosis"), 10, true);
    fillRanked(geSurgical, data().surgicalOutput(start, end), QStringLiteral("SurgicalDesc"), 10,
               true);
    fillRanked(geMortality, data().mortalityCensus(start, end), QStringLiteral("ICDDiagnosis"), 5,
               true);

    // Ties a section's letter to its grid: `last` is its last data row, `withText` says whether
    // column 1 comes from the data or holds fixed labels, and `count` is the number of its rows
    // met so far.
    struct Hand
    {
        const char *letter;
        ui::GridEntry *grid;
        int last;
        bool withText;
        int count = 0;
    };
    Hand hands[] = {{"H", geSterilization, 2, false},
                    {"I", geObstetrical, 2, false},
                    {"E", geCeasarian, 5, true},
                    {"G", geReferrals, 5, true}};
    db::ResultSet rs = data().reportData(start, end);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString letter = rs.value(QStringLiteral("TransType")).toString();
        // The operations were filled from surgicalOutput above, so the text and counts of a B row
        // are not taken. Rows of sections A and F match no entry below and are passed over as
        // well.
        if (letter == QLatin1String("B")) {
            geSurgical->ClearCells(false);
            continue;
        }
        for (Hand &h : hands) {
            if (letter != QLatin1String(h.letter))
                continue;
            // A row's place is its order of arrival within its letter, not a number read from the
            // data: the third E row goes to grid row 3. A sixth E row makes the count 6, above 5,
            // and is left out.
            if (++h.count > h.last)
                break; // a saved section holds no more rows than its grid
            h.grid->ClearCells(false);
            if (h.withText)
                h.grid->setTextMatrix(
                    h.count, 1, apostrophes(rs.value(QStringLiteral("Description")).toString()));
            h.grid->setTextMatrix(h.count, 2, storedCountText(rs.value(QStringLiteral("NHIP"))));
            h.grid->setTextMatrix(h.count, 3, storedCountText(rs.value(QStringLiteral("NONNHIP"))));
            break;
        }
    }
    // Clears what an earlier search left below the last row. With three E rows, rows 4 and 5 are
    // blanked in columns 1 to 3; with one H row, row 2 loses its counts but keeps its label.
    for (const Hand &h : hands)
        blankRows(h.grid, h.count + 1, h.last, h.withText ? 1 : 2);

    db::ResultSet born = data().newborns(start, end);
    showNewborns(born);
}

void frmMandatory::LoadMandatoryData_Exists()
{
    const QDate start = dpStart->date(), end = dpEndDate->date();
    // Causes and deaths are filled from their procedures first, and the A and F rows of the report
    // data then overwrite them row by row. The order matters: the other way round, the fresh
    // figures would replace the clerk's saved ones.
    fillRanked(geConfinement, data().causesOfConfinement(start, end),
               QStringLiteral("ICDDiagnosis"), 10, false);
    fillRanked(geMortality, data().mortalityCensus(start, end), QStringLiteral("ICDDiagnosis"), 5,
               false);

    // Like the table in LoadMandatoryData, but covering all seven saved sections. Where
    // `blanksRest` is false, rows past the last stored one keep what they hold, which for A and F
    // means the figures just gathered.
    struct Section
    {
        const char *letter;
        ui::GridEntry *grid;
        int last;
        bool withText;
        bool blanksRest;
        int count = 0;
    };
    Section sections[] = {
        {"A", geConfinement, 10, true, false},  {"B", geSurgical, 10, true, false},
        {"H", geSterilization, 2, false, true}, {"I", geObstetrical, 2, false, true},
        {"E", geCeasarian, 5, true, true},      {"F", geMortality, 5, true, false},
        {"G", geReferrals, 5, true, true}};
    db::ResultSet rs = data().reportData(start, end);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString letter = rs.value(QStringLiteral("TransType")).toString();
        for (Section &s : sections) {
            if (letter != QLatin1String(s.letter))
                continue;
            if (++s.count > s.last)
                break;
            s.grid->ClearCells(false);
            if (s.withText)
                s.grid->setTextMatrix(s.count, 1,
                                      rs.value(QStringLiteral("Description")).toString());
            s.grid->setTextMatrix(s.count, 2, storedCountText(rs.value(QStringLiteral("NHIP"))));
            s.grid->setTextMatrix(s.count, 3, storedCountText(rs.value(QStringLiteral("NONNHIP"))));
            break;
        }
    }
    for (const Section &s : sections)
        if (s.blanksRest)
            blankRows(s.grid, s.count + 1, s.last, s.withText ? 1 : 2);

    // Takes the start date's whole calendar month and ignores the end date: for 10 to 20 March it
    // shows the first row found for March. A fresh gathering asks for the exact period instead.
    db::ResultSet born = data().newbornsOfMonth(start);
    showNewborns(born);
}

// ---- saving and printing -------------------------------------------------------------------

QVector<frmMandatory::SavedSection> frmMandatory::savedSections() const
{
    // The one list behind both the check and the save, so the cells checked are the cells stored.
    // The letters have to match those in the two loaders, or a saved section would not find its
    // grid again. The newborn grid is absent: its counts are neither checked nor saved.
    return {{geConfinement, "A", 10, "1. Common Causes of Confinement"},
            {geSurgical, "B", 10, "2. Surgical Output - Top 10 Procedures"},
            {geSterilization, "H", 2, "3. Total Surgical Sterilization"},
            {geObstetrical, "I", 2, "5. Obstetrical Procedures"},
            {geCeasarian, "E", 5, "5.1. Indications ( For Ceasarian Section)"},
            {geMortality, "F", 5, "6. Monthly Mortality Census (All Cases)"},
            {geReferrals, "G", 5, "7. Referrals"}};
}

void frmMandatory::SaveStatisticsReport()
{
    // Gathers 39 rows each time (10 + 10 + 2 + 2 + 5 + 5 + 5), blank ones included, so a saved
    // period has B rows for isSaved to find. A surgical row 3 with "12" and a blank count becomes
    // letter B, row 3, its text, 12 and 0.
    QVector<SavedRow> rows;
    for (const SavedSection &s : savedSections())
        for (int r = 1; r <= s.rows; ++r)
            rows.push_back({QString::fromLatin1(s.letter), r, s.grid->TextMatrix(r, 1),
                            leadingCount(s.grid->TextMatrix(r, 2)),
                            leadingCount(s.grid->TextMatrix(r, 3))});
    ui::BusyCursor busy;
    data().save(dpStart->date(), dpEndDate->date(), rows);
    // Reached only when the save did not throw, so after a failure the edits still count as
    // unsaved.
    setDirty(false);
}

bool frmMandatory::countsAreValid()
{
    for (const SavedSection &s : savedSections())
        for (int r = 1; r <= s.rows; ++r)
            for (int c = 2; c <= 3; ++c) {
                // A blank cell reads as 0 and passes, while "-3" and numbers above the limit do
                // not. The first bad cell ends the check, and the cursor is put on it so the clerk
                // can correct it at once.
                const qint64 n = leadingCount(s.grid->TextMatrix(r, c));
                if (n >= 0 && n <= kMostCount)
                    continue;
                tell(QStringLiteral(
                         "The %1 count of row %2 of \"%3\" must be a whole number from 0 to %4.")
                         .arg(c == 2 ? QStringLiteral("NHIP") : QStringLiteral("NONNHIP"))
                         .arg(r)
                         .arg(QString::fromLatin1(s.name))
                         .arg(kMostCount),
                     QStringLiteral("PLEASE CHECK"), ui::Icon::Warning);
                s.grid->setFocus();
                s.grid->setRow(r);
                s.grid->setCol(c);
                return false;
            }
    return true;
}

bool frmMandatory::saveForPrint()
{
    try {
        // Only database errors are turned into a message and a false result; other exceptions go
        // on to the caller. Both print buttons stop on false, so no report is opened on figures
        // that were not stored.
        SaveStatisticsReport();
        return true;
    } catch (const db::DbError &e) {
        tell(QStringLiteral("The report could not be saved, so it is not printed; the period's "
                            "saved copy is as "
                            "it was.\n\n") +
                 ui::errorText(e),
             QStringLiteral("MESSAGE"), ui::Icon::Critical);
        return false;
    }
}

void frmMandatory::cmdFront_Click()
{
    // The steps run in this order so that nothing is written until the counts are valid and the
    // supervisor step is passed. The request below carries dates and options but none of the
    // grids' figures, so the save has to come before the window opens.
    if (!countsAreValid())
        return;
    // With verification off in the settings, the && ends here and no supervisor is asked for.
    if (app::Settings().isAllowUserVerification &&
        !app::RequireSupervisor(QStringLiteral("Mandatory Report - Generate Front Part"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    if (!saveForPrint())
        return;
    ui::BusyCursor busy;
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = this;
    // The dates differ in form: a period of 1 to 31 March 2024 sends its start as "2024/03/01" and
    // its end as "03/31/2024". Month also carries the end date, and ReportOption is 1 with New
    // Mandatory ticked, otherwise 2.
    r.set(QStringLiteral("WhatReport"), 14)
        .set(QStringLiteral("StartDate"), dpStart->date().toString(QStringLiteral("yyyy/MM/dd")))
        .set(QStringLiteral("EndDate"), db::date::toMdy(dpEndDate->date()))
        .set(QStringLiteral("Month"), db::date::toMdy(dpEndDate->date()))
        .set(QStringLiteral("ReportOption"), chkNewFormat->isChecked() ? 1 : 2);
    app::WindowDispatch::open(r);
}

void frmMandatory::cmdBack_Click()
{
    // Follows the same order as the front part and saves again, so edits made between the two
    // prints are stored as well.
    if (!countsAreValid())
        return;
    if (app::Settings().isAllowUserVerification &&
        !app::RequireSupervisor(QStringLiteral("Mandatory Report - Generate Back Part"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    if (!saveForPrint())
        return;
    ui::BusyCursor busy;
    const app::HospitalSettings &s = app::Settings();
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = this;
    // Here both dates go as month/day/year and the New Mandatory tick is not sent. Title joins the
    // administrator's name and title from the settings with " - ".
    r.set(QStringLiteral("WhatReport"), 15)
        .set(QStringLiteral("StartDate"), db::date::toMdy(dpStart->date()))
        .set(QStringLiteral("EndDate"), db::date::toMdy(dpEndDate->date()))
        .set(QStringLiteral("Title"), s.Administrator + QStringLiteral(" - ") + s.AdminTitle);
    app::WindowDispatch::open(r);
}

BENEVANT_WINDOW_OPENER("frmMandatory", app::propertyOpener<frmMandatory>());

} // namespace statistics
