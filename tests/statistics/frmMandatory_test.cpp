/*
 * Drives the mandatory report window as a clerk would: choosing a period, searching, typing,
 * printing and closing, with the prompts answered by scripts. A search either gathers the figures
 * afresh or reloads the saved copy, and a print stores what the grids show before it asks for the
 * report viewer. The tests compare grid rows, the saved table rows and the viewer requests
 * recorded by the StatisticsTest fixture. October 2026 has a saved copy, whereas January 2030 has
 * no stays and serves for planted rows and new saves.
 */
#include "StatisticsTest.h"

#include "statistics/frmMandatory.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>

using statistics::frmMandatory;
using uitest::PromptScript;

namespace {

const char *const kGrids[] = {"geConfinement", "geSurgical",  "geSterilization", "geObstetrical",
                              "geCeasarian",   "geMortality", "geReferrals",     "geNewborn"};

// The prompt as the window must word it, with the period's two dates filled in. It names the Top
// 10 Procedures, yet the answer decides how the other grids are loaded too: Yes gathers, No
// reloads.
QString question(const QDate &a, const QDate &b)
{
    return QStringLiteral(
               "A previous record for Top 10 Procedures has already been generated for ") +
           db::date::toMdy(a) + QStringLiteral(" - ") + db::date::toMdy(b) +
           QStringLiteral(". Do you want to generate a new record?");
}

} // namespace

class Mandatory : public StatisticsTest
{
protected:
    // The events are processed so that whatever the window does on being shown is finished before
    // a test looks at it.
    void open(frmMandatory &w)
    {
        w.show();
        uitest::processEvents();
    }
    // Changes the dates and nothing else. The grids keep their contents until a search, which some
    // tests use to print or reload under dates that were not searched.
    void setPeriod(frmMandatory &w, const QDate &a, const QDate &b)
    {
        uitest::find<QDateEdit>(&w, QStringLiteral("dpStart"))->setDate(a);
        uitest::find<QDateEdit>(&w, QStringLiteral("dpEndDate"))->setDate(b);
    }
    // Search on a saved period, answering the question.
    void search(frmMandatory &w, const QDate &a, const QDate &b, std::optional<ui::Answer> answer)
    {
        setPeriod(w, a, b);
        // Declared before the click, because the question comes up during it. Without an answer
        // the script stays empty, which is how a test states that no question is due.
        PromptScript script;
        if (answer)
            script.expect(question(a, b), *answer)
                .title(QStringLiteral("MESSAGE"))
                .buttons(ui::Buttons::YesNo);
        uitest::click(&w, QStringLiteral("cmdSearch"));
    }
};

TEST(MandatoryShares, a_sixth_of_the_width_rounds_half_to_even)
{
    // The expected shares fit a width less 500, divided by six: 6500 gives 6000 / 6 = 1000. Halves
    // go to the even number, so 5603 gives 850.5 and then 850, while 5609 gives 851.5 and then
    // 852. A width of 0 would come out negative and must give 0.
    const std::pair<int, int> cases[] = {{6500, 1000}, {5603, 850}, {5609, 852}, {5597, 850},
                                         {5604, 851},  {500, 0},    {0, 0}};
    for (const auto &[width, share] : cases)
        EXPECT_EQ(frmMandatory::sixthShare(width), share) << width;
    // A count is read from the front of the text and stops at the first character that does not
    // fit: "12abc" is 12, and "3.9" is 3, cut and not rounded. Text without a leading number
    // counts as 0.
    const std::pair<const char *, qint64> counts[] = {{"", 0},    {"12", 12}, {"12abc", 12},
                                                      {" 7", 7},  {"abc", 0}, {"3.9", 3},
                                                      {"-2", -2}, {"+4", 4}};
    for (const auto &[text, n] : counts)
        EXPECT_EQ(frmMandatory::leadingCount(QString::fromLatin1(text)), n) << text;
}

// Every grid as the window lays it out: rows with the heading, numbers, fixed labels,
// headings, locks, count columns and widths.
TEST_F(Mandatory, lays_out_its_eight_grids)
{
    struct Case
    {
        const char *grid;
        // rows includes the heading row, numbered does not. The diagnosis grid has 12 rows: the
        // heading, ten numbered ones and a spare row 11. The mortality grid likewise has a spare
        // row 6.
        int rows, numbered;
        const char *heading;
        // In the 3400 grids the four widths add up to 5600, and (5600 - 500) / 6 = 850 is the
        // share of each count column; the text column has four such shares.
        int widths[4];
        const char *labels[2];
    };
    // clang-format off
    const Case cases[] = {
        {"geConfinement", 12, 10, "DIAGNOSIS ", {500, 5000, 950, 950}, {"", ""}},
        {"geSurgical", 11, 10, "SURGICAL PROCEDURES ", {500, 3400, 850, 850}, {"", ""}},
        {"geSterilization", 3, 2, "SURGICAL STERILIZATION PROCEDURE ", {500, 3400, 850, 850},
         {"BILATERAL TUBAL LIGATION", "VASECTOMY"}},
        {"geObstetrical", 3, 2, "OBSTETRICAL PROCEDURES ", {500, 3400, 850, 850},
         {"TOTAL NUMBER OF DELIVERIES", "TOTAL NUMBER OF CEASARIAN CASES"}},
        {"geCeasarian", 6, 5, "INDICATIONS (FOR CEASARIAN SECTION) ", {500, 3400, 850, 850}, {"", ""}},
        {"geMortality", 7, 5, "DIAGNOSIS ", {500, 3400, 850, 850}, {"", ""}},
        {"geReferrals", 6, 5, "MOST COMMON REASONS FOR REFERRAL ", {500, 3400, 850, 850}, {"", ""}},
        {"geNewborn", 2, 1, "New Born ", {500, 3400, 850, 850}, {"Total # of Newborn", ""}},
    };
    // clang-format on
    frmMandatory w;
    open(w);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.grid);
        ui::GridEntry *g = grid(w, c.grid);
        EXPECT_EQ(g->Rows(), c.rows);
        EXPECT_EQ(g->Cols(), 4);
        EXPECT_EQ(g->TextMatrix(0, 1), QString::fromLatin1(c.heading));
        EXPECT_EQ(g->TextMatrix(0, 2), QStringLiteral("NHIP "));
        // Spare rows carry no number in column 0, which is how they differ on screen from the rows
        // that are saved.
        for (int r = 1; r < c.rows; ++r)
            EXPECT_EQ(g->TextMatrix(r, 0), r <= c.numbered ? QString::number(r) : QString()) << r;
        // The newborn grid has a single row below its heading, so the second label is checked only
        // where row 2 exists.
        for (int r = 1; r <= 2 && r < c.rows; ++r)
            EXPECT_EQ(g->TextMatrix(r, 1), QString::fromLatin1(c.labels[r - 1]));
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(g->ColWidth(col), c.widths[col]) << col;
        EXPECT_FALSE(g->isCellEditable(1, 0));
        // The newborn label is locked; the texts of the other grids can be typed over, the fixed
        // sterilization and obstetrical labels included.
        EXPECT_EQ(g->isCellEditable(1, 1), QLatin1String(c.grid) != QLatin1String("geNewborn"));
        EXPECT_TRUE(g->isCellEditable(1, 2));
        // The last row is tried so that the spare rows are covered: they take typing although they
        // are not saved.
        EXPECT_TRUE(g->isCellEditable(c.rows - 1, 3));
        EXPECT_EQ(g->ColType(2), ui::GridEntry::Count);
        EXPECT_EQ(g->ColType(3), ui::GridEntry::Count);
        EXPECT_EQ(g->ColType(1), ui::GridEntry::FreeText);
    }
    // Opening on a day without a saved copy: no question, nothing loaded, no printing yet.
    EXPECT_EQ(row(grid(w, "geConfinement"), 1), QStringLiteral("||"));
    EXPECT_TRUE(uitest::find<QCheckBox>(&w, QStringLiteral("chkNewFormat"))->isChecked());
    // Printing waits for a search, so neither button works on a window that has just opened.
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdFront")));
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdBack")));
    EXPECT_EQ(uitest::find<QDateEdit>(&w, QStringLiteral("dpStart"))->date(), QDate::currentDate());
}

namespace {

// Notes whether the window was already on the screen when each question was asked, then lets
// the script answer.
class VisibleWhenAsked : public ui::PromptService
{
public:
    // install returns the service that was active before, here the test's script, and m_next keeps
    // it so that questions can be passed on.
    explicit VisibleWhenAsked(QWidget &window)
        : m_window(window)
        , m_next(ui::Prompt::install(this))
    {}
    // Puts the script back. An object of this class must therefore be created after the script and
    // destroyed before it, which the order of declarations in the test ensures.
    ~VisibleWhenAsked() override { ui::Prompt::install(m_next); }
    ui::Answer message(const ui::PromptRequest &r) override
    {
        // Noted before the question is passed on, so that it records the state at the moment of
        // asking.
        visible.push_back(m_window.isVisible());
        return m_next->message(r);
    }
    std::optional<QString> input(const ui::InputRequest &r) override { return m_next->input(r); }
    std::vector<bool> visible;

private:
    QWidget &m_window;
    ui::PromptService *m_next;
};

} // namespace

// A copy saved for today is offered when the window opens, before the window shows; either
// answer loads, and only the first search enables printing.
TEST_F(Mandatory, opening_on_a_saved_day_asks_before_loading)
{
    const QDate today = QDate::currentDate();
    // The row must be in the table before the window is shown, since opening already looks for a
    // copy of today. It has to be a B row, the section that the check looks for.
    store(today, today, QStringLiteral("B"), 1, QStringLiteral("SAVED OPERATION"), 2, 0);
    frmMandatory w;
    {
        PromptScript script;
        script.expect(question(today, today), ui::Answer::No).title(QStringLiteral("MESSAGE"));
        VisibleWhenAsked asked(w);
        open(w);
        // One entry with the value false: a single question was asked, and the window was not yet
        // on the screen.
        EXPECT_EQ(asked.visible, std::vector<bool>{false});
    }
    EXPECT_TRUE(w.isVisible());
    // No reloads the saved copy, and its zero for the others shows as blank.
    EXPECT_EQ(row(grid(w, "geSurgical"), 1), QStringLiteral("SAVED OPERATION|2|"));
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdFront")));
    search(w, today, today, ui::Answer::Yes);
    // Yes gathers afresh, so the operation planted in the saved copy disappears from the grid.
    EXPECT_EQ(row(grid(w, "geSurgical"), 1), QStringLiteral("||"));
    EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdFront")));
    EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdBack")));
}

// The existence check asks for the exact pair of dates and a row of section B.
TEST_F(Mandatory, a_period_counts_as_saved_only_by_its_exact_dates_and_a_b_row)
{
    store(QDate(2030, 1, 1), QDate(2030, 1, 31), QStringLiteral("A"), 1, QStringLiteral("ONLY A"),
          1, 1);
    frmMandatory w;
    open(w);
    search(w, QDate(2030, 1, 1), QDate(2030, 1, 31),
           std::nullopt);                                   // only an A row: gathers, no question
    search(w, octFirst, QDate(2026, 10, 30), std::nullopt); // overlaps October's copy
    // The exact dates of the saved copy do bring up the question, which shows that the two silent
    // searches above were not silent for some other reason.
    search(w, octFirst, octLast, ui::Answer::Yes);
    EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdBack")));
}

// The three roads of the search on the demo months, as the grids show them.
TEST_F(Mandatory, search_gathers_afresh_or_reloads_the_saved_copy)
{
    frmMandatory w;
    open(w);
    struct Cell
    {
        const char *grid;
        int row;
        // What row() must give after answering Yes and after answering No. Gathered diagnoses,
        // operations and deaths keep their zeros, "1|0", while a reload blanks them, "1|". The
        // hand-entered sections come from the saved copy on both roads, with zeros blank;
        // gathering turns the stored backquote into an apostrophe, reloading leaves it.
        const char *gathered, *reloaded;
    };
    // clang-format off
    const Cell cells[] = {
        {"geConfinement", 1, "Pneumonia, unspecified|2|1", "Pneumonia, unspecified|2|1"},
        {"geConfinement", 10, "Malignant neoplasm: Bronchus or lung, unspecified|0|1",
         "Malignant neoplasm: Bronchus or lung, unspecified||1"},
        {"geSurgical", 4, "BILATERAL TUBAL LIGATION|1|0", "BILATERAL TUBAL LIGATION|1|"},
        {"geSterilization", 1, "BILATERAL TUBAL LIGATION|1|", "BILATERAL TUBAL LIGATION|1|"},
        {"geSterilization", 2, "VASECTOMY||1", "VASECTOMY||1"},
        {"geObstetrical", 1, "TOTAL NUMBER OF DELIVERIES|1|2", "TOTAL NUMBER OF DELIVERIES|1|2"},
        {"geCeasarian", 1, "BREECH PRESENTATION||1", "BREECH PRESENTATION||1"},
        {"geMortality", 4, "Sepsis, unspecified|1|0", "Sepsis, unspecified|1|"},
        {"geReferrals", 5, "PATIENT'S OWN REQUEST||1", "PATIENT`S OWN REQUEST||1"},
        {"geNewborn", 1, "Total # of Newborn|1|2", "Total # of Newborn|1|2"},
    };
    // clang-format on
    search(w, octFirst, octLast, ui::Answer::Yes);
    for (const Cell &c : cells)
        EXPECT_EQ(row(grid(w, c.grid), c.row), QString::fromLatin1(c.gathered)) << c.grid << c.row;
    // The same window is searched again, so the reload has to overwrite what gathering wrote, for
    // example "0|1" by "|1" in row 10 of the diagnoses.
    search(w, octFirst, octLast, ui::Answer::No);
    for (const Cell &c : cells)
        EXPECT_EQ(row(grid(w, c.grid), c.row), QString::fromLatin1(c.reloaded)) << c.grid << c.row;
    // September was never saved: gathered without a question; its shorter lists blank the
    // rows October filled, the hand-entered sections are blank and the labels stay.
    search(w, QDate(2026, 9, 1), QDate(2026, 9, 30), std::nullopt);
    EXPECT_EQ(row(grid(w, "geConfinement"), 1),
              QStringLiteral("Dengue fever [classical dengue]|2|1"));
    // October had ten diagnoses, so row 9 was filled before; a loader that wrote only the rows it
    // found would leave the old text here.
    EXPECT_EQ(row(grid(w, "geConfinement"), 9), QStringLiteral("||"));
    EXPECT_EQ(row(grid(w, "geMortality"), 1), QStringLiteral("Sepsis, unspecified|1|0"));
    EXPECT_EQ(row(grid(w, "geMortality"), 2), QStringLiteral("||"));
    // The label belongs to the window and not to the saved rows, so only the two counts are
    // cleared.
    EXPECT_EQ(row(grid(w, "geSterilization"), 1), QStringLiteral("BILATERAL TUBAL LIGATION||"));
    EXPECT_EQ(row(grid(w, "geReferrals"), 5), QStringLiteral("||"));
    EXPECT_EQ(row(grid(w, "geNewborn"), 1), QStringLiteral("Total # of Newborn|0|1"));
}

// What each loader writes from the saved rows, on a period without stays: zeros, backquotes,
// surplus rows, other and lower-case letters.
TEST_F(Mandatory, gathering_and_reload_write_saved_rows_by_their_own_rules)
{
    const QDate a(2030, 1, 1), b(2030, 1, 31);
    // With no stays in this period, anything a grid shows beyond its labels and the newborns'
    // zeros must come from these planted rows.
    store(a, b, "A", 1, "CAUSE`S TEXT", 4, 0);
    store(a, b, "B", 1, "AN OPERATION", 0, 2);
    store(a, b, "F", 1, "A DEATH", 1, 1);
    // The text differs from the window's own label on purpose: the counts of an H row are taken
    // over, its text is not, so the grid shows "BILATERAL TUBAL LIGATION||3".
    store(a, b, "H", 1, "TYPED OVER", 0, 3);
    // Must not be taken for row 2 of section H: "VASECTOMY||" stays without counts, so the letters
    // are compared with regard to case.
    store(a, b, "h", 2, "LOWER CASE", 9, 9);
    store(a, b, "X", 1, "OTHER LETTER", 9, 9);
    // One row more than the grid's five numbered rows. The sixth has no place and must be dropped
    // without disturbing row 5.
    for (int r = 1; r <= 6; ++r)
        store(a, b, "E", r, QStringLiteral("INDICATION`%1").arg(r), r, 0);
    struct Cell
    {
        const char *grid;
        int row;
        // Yes leaves A, B and F blank, because those sections are counted from the stays and there
        // are none, but it still shows the saved E and H rows. No shows all of them. The newborns
        // differ too: counted zeros appear as "0|0", while a reload leaves the counts blank.
        const char *gathered, *reloaded;
    };
    // clang-format off
    const Cell cells[] = {
        {"geConfinement", 1, "||", "CAUSE`S TEXT|4|"},
        {"geConfinement", 2, "||", "||"},
        {"geSurgical", 1, "||", "AN OPERATION||2"},
        {"geMortality", 1, "||", "A DEATH|1|1"},
        {"geSterilization", 1, "BILATERAL TUBAL LIGATION||3", "BILATERAL TUBAL LIGATION||3"},
        {"geSterilization", 2, "VASECTOMY||", "VASECTOMY||"},
        {"geObstetrical", 1, "TOTAL NUMBER OF DELIVERIES||", "TOTAL NUMBER OF DELIVERIES||"},
        {"geCeasarian", 1, "INDICATION'1|1|", "INDICATION`1|1|"},
        {"geCeasarian", 5, "INDICATION'5|5|", "INDICATION`5|5|"},
        {"geReferrals", 1, "||", "||"},
        {"geNewborn", 1, "Total # of Newborn|0|0", "Total # of Newborn||"},
    };
    // clang-format on
    frmMandatory w;
    open(w);
    search(w, octFirst, octLast, ui::Answer::Yes); // every row filled first
    // The planted B row makes this period count as saved, so the question is due here as well.
    search(w, a, b, ui::Answer::Yes);
    for (const Cell &c : cells)
        EXPECT_EQ(row(grid(w, c.grid), c.row), QString::fromLatin1(c.gathered)) << c.grid << c.row;
    // Fills the grids again, so that rows left over from an earlier load would be noticed after
    // the reload.
    search(w, octFirst, octLast, ui::Answer::Yes);
    search(w, a, b, ui::Answer::No);
    for (const Cell &c : cells)
        EXPECT_EQ(row(grid(w, c.grid), c.row), QString::fromLatin1(c.reloaded)) << c.grid << c.row;
    // The spare rows take nothing from either loader.
    EXPECT_EQ(row(grid(w, "geConfinement"), 11), QStringLiteral("||"));
    EXPECT_EQ(row(grid(w, "geMortality"), 6), QStringLiteral("||"));
}

// A reload that finds no saved row keeps the fresh counts of the causes and deaths, the
// first row included, and blanks the hand-entered sections.
TEST_F(Mandatory, a_reload_without_saved_rows_keeps_the_fresh_counts)
{
    frmMandatory w;
    open(w);
    search(w, octFirst, octLast, ui::Answer::Yes);
    setPeriod(w, QDate(2026, 10, 1), QDate(2026, 10, 20));
    // Called directly, because a search on these dates would find no copy and gather instead. The
    // grids still hold October's figures at this point.
    w.LoadMandatoryData_Exists();
    EXPECT_EQ(row(grid(w, "geConfinement"), 1), QStringLiteral("Pneumonia, unspecified|2|1"));
    EXPECT_EQ(row(grid(w, "geMortality"), 1),
              QStringLiteral("Acute myocardial infarction, unspecified|1|0"));
    EXPECT_EQ(row(grid(w, "geSurgical"), 1), QStringLiteral("APPENDECTOMY|1|1")); // untouched
    // Sections without a fresh count have nothing to fall back on, so they are emptied, while
    // fixed labels such as the one below remain.
    EXPECT_EQ(row(grid(w, "geReferrals"), 1), QStringLiteral("||"));
    EXPECT_EQ(row(grid(w, "geObstetrical"), 2),
              QStringLiteral("TOTAL NUMBER OF CEASARIAN CASES||"));
}

// Printing the front part saves the 39 rows of the seven sections as shown, then asks for
// report 14; the spare rows and the newborns are never stored.
TEST_F(Mandatory, the_front_print_saves_the_seven_sections_then_shows_report_14)
{
    frmMandatory w;
    open(w);
    const QDate a(2030, 1, 1), b(2030, 1, 31);
    search(w, a, b, std::nullopt);
    // The apostrophe must reach the table as a backquote, as the expected A1 row shows.
    uitest::typeInCell(grid(w, "geConfinement"), 1, 1, QStringLiteral("MOTHER'S ILLNESS"));
    uitest::typeInCell(grid(w, "geConfinement"), 1, 2, QStringLiteral("12"));
    // Text and count in a spare row, together with the spare death and the newborns' 7 below, are
    // entered to show that the save passes them over.
    uitest::typeInCell(grid(w, "geConfinement"), 11, 1, QStringLiteral("SPARE"));
    uitest::typeInCell(grid(w, "geConfinement"), 11, 2, QStringLiteral("5"));
    uitest::typeInCell(grid(w, "geMortality"), 6, 1, QStringLiteral("SPARE DEATH"));
    uitest::typeInCell(grid(w, "geNewborn"), 1, 2, QStringLiteral("7"));
    // Set directly instead of typed, so that a count with trailing text reaches the save; its
    // leading number is stored, giving "G5||0|3".
    grid(w, "geReferrals")->setTextMatrix(5, 3, QStringLiteral("3 cases"));
    uitest::click(&w, QStringLiteral("cmdFront"));
    const QStringList saved = savedRows(a, b);
    // Blank rows are stored too, with empty text and zeros, so the total is 39 however little was
    // filled in: 10 + 10 + 5 + 5 + 5 + 2 + 2.
    ASSERT_EQ(saved.size(), 39);
    const QStringList expected[] = {{"A1|MOTHER`S ILLNESS|12|0", "A10||0|0"},
                                    {"B10||0|0"},
                                    {"E5||0|0"},
                                    {"F5||0|0"},
                                    {"G5||0|3"},
                                    {"H1|BILATERAL TUBAL LIGATION|0|0", "H2|VASECTOMY|0|0"},
                                    {"I2|TOTAL NUMBER OF CEASARIAN CASES|0|0"}};
    for (const QStringList &rows : expected)
        for (const QString &r : rows)
            EXPECT_TRUE(saved.contains(r)) << r.toStdString();
    // savedRows writes the letter and row number without a gap, so "A11" and "F6" are the spare
    // rows of the diagnoses and the deaths.
    for (const QString &r : saved)
        EXPECT_FALSE(r.startsWith(QLatin1String("A11")) || r.startsWith(QLatin1String("F6")) ||
                     r.contains("SPARE"))
            << r.toStdString();
    ASSERT_EQ(viewers.size(), 1u);
    EXPECT_EQ(viewers[0].window, QStringLiteral("frmView"));
    // The front part passes its start date year first and its end date month first, and Month
    // repeats the end date. ReportOption is 1 while the new format is ticked and 2 once it is not.
    // The names are compared in this order as well.
    const std::pair<const char *, QVariant> props[] = {{"WhatReport", 14},
                                                       {"StartDate", QStringLiteral("2030/01/01")},
                                                       {"EndDate", QStringLiteral("01/31/2030")},
                                                       {"Month", QStringLiteral("01/31/2030")},
                                                       {"ReportOption", 1}};
    // Fatal, because the loop below indexes both lists in step.
    ASSERT_EQ(viewers[0].properties.size(), std::size(props));
    for (size_t i = 0; i < std::size(props); ++i) {
        EXPECT_EQ(viewers[0].properties[i].first, QString::fromLatin1(props[i].first));
        EXPECT_EQ(viewers[0].properties[i].second, props[i].second) << props[i].first;
    }
    // The old form; the period changed without a new search is saved under the new dates.
    uitest::click(&w, QStringLiteral("chkNewFormat"));
    setPeriod(w, QDate(2030, 2, 1), QDate(2030, 2, 28));
    uitest::click(&w, QStringLiteral("cmdFront"));
    ASSERT_EQ(viewers.size(), 2u);
    EXPECT_EQ(viewers[1].property(QStringLiteral("ReportOption")), 2);
    EXPECT_EQ(savedRows(QDate(2030, 2, 1), QDate(2030, 2, 28)).size(), 39);
    // The second print wrote a copy of its own and left January's in place.
    EXPECT_EQ(savedRows(a, b).size(), 39);
}

// The back part behind an accepted sign-in: saved, then report 15 with the administrator.
// A refused sign-in saves and shows nothing.
TEST_F(Mandatory, the_back_print_asks_the_supervisor_when_the_setting_is_on)
{
    // These settings are shared by the whole program; the fixture's tear-down puts the old values
    // back.
    app::Settings().isAllowUserVerification = true;
    app::Settings().Administrator = QStringLiteral("DR. ANA CRUZ");
    app::Settings().AdminTitle = QStringLiteral("MEDICAL DIRECTOR");
    const QStringList before = savedRows(octFirst, octLast);
    frmMandatory w;
    open(w);
    // The reload brings in the saved indications, among them BREECH PRESENTATION with a blank and
    // a 1, which the edit below builds on.
    search(w, octFirst, octLast, ui::Answer::No);
    uitest::typeInCell(grid(w, "geCeasarian"), 1, 2, QStringLiteral("4"));
    // Both buttons are tried with a refused sign-in. Each must ask with its own remark, and
    // neither may save or open the viewer.
    signInSucceeds = false;
    uitest::click(&w, QStringLiteral("cmdBack"));
    uitest::click(&w, QStringLiteral("cmdFront"));
    EXPECT_EQ(signIns, (QStringList{"Mandatory Report - Generate Back Part",
                                    "Mandatory Report - Generate Front Part"}));
    EXPECT_TRUE(viewers.empty());
    EXPECT_EQ(savedRows(octFirst, octLast), before);
    signInSucceeds = true;
    uitest::click(&w, QStringLiteral("cmdBack"));
    ASSERT_EQ(viewers.size(), 1u);
    EXPECT_EQ(viewers[0].property(QStringLiteral("WhatReport")), 15);
    // Here both dates are month first, unlike the start date of the front part.
    EXPECT_EQ(viewers[0].property(QStringLiteral("StartDate")), QStringLiteral("10/01/2026"));
    EXPECT_EQ(viewers[0].property(QStringLiteral("EndDate")), QStringLiteral("10/31/2026"));
    EXPECT_EQ(viewers[0].property(QStringLiteral("Title")),
              QStringLiteral("DR. ANA CRUZ - MEDICAL DIRECTOR"));
    // The typed 4 joins the 1 already saved for the others, which shows that the accepted print
    // replaced the earlier row.
    EXPECT_TRUE(
        savedRows(octFirst, octLast).contains(QStringLiteral("E1|BREECH PRESENTATION|4|1")));
}

// A save that fails on its last row leaves the period's copy as it was, says so and shows no
// report; a count too large is refused before anything is written.
TEST_F(Mandatory, a_failing_save_keeps_the_saved_copy_and_prints_nothing)
{
    const QStringList before = savedRows(octFirst, octLast);
    ASSERT_EQ(before.size(), 39);
    frmMandatory w;
    open(w);
    search(w, octFirst, octLast, ui::Answer::Yes);
    // A text this long is not stopped by the window's check of the counts; it makes the save
    // itself fail, which leads to the message below and not to PLEASE CHECK.
    grid(w, "geReferrals")->setTextMatrix(5, 1, QString(300, QLatin1Char('X')));
    {
        PromptScript script;
        script
            .expect(QStringLiteral("The report could not be saved, so it is not printed; the "
                                   "period's saved copy is "
                                   "as it was."),
                    ui::Answer::Ok)
            .containing();
        uitest::click(&w, QStringLiteral("cmdFront"));
    }
    EXPECT_TRUE(viewers.empty());
    // The whole list is compared, so a save that had replaced even some of the rows before failing
    // would be noticed.
    EXPECT_EQ(savedRows(octFirst, octLast), before);
    // Puts a text back that can be stored, so that the count typed next is the one thing wrong.
    grid(w, "geReferrals")->setTextMatrix(5, 1, QStringLiteral("SHORT"));
    // Eleven digits, above the limit of 999999999. The message has to lead the clerk to the cell:
    // column 3 is NONNHIP, and the row is the number shown in the grid.
    uitest::typeInCell(grid(w, "geSurgical"), 3, 3, QStringLiteral("12345678901"));
    {
        PromptScript script;
        script
            .expect(
                QStringLiteral(
                    "The NONNHIP count of row 3 of \"2. Surgical Output - Top 10 Procedures\" must "
                    "be a whole number from 0 to 999999999."),
                ui::Answer::Ok)
            .title(QStringLiteral("PLEASE CHECK"));
        // The other button this time: the surgical counts are checked before the back part is
        // printed as well.
        uitest::click(&w, QStringLiteral("cmdBack"));
    }
    EXPECT_TRUE(viewers.empty());
    EXPECT_EQ(savedRows(octFirst, octLast), before);
}

// Leaving a picker with the start after the end is refused with the message; equal dates
// pass; nothing else reacts.
TEST_F(Mandatory, the_period_check_refuses_a_start_after_the_end)
{
    frmMandatory w;
    open(w);
    auto *start = uitest::find<QDateEdit>(&w, QStringLiteral("dpStart"));
    auto *end = uitest::find<QDateEdit>(&w, QStringLiteral("dpEndDate"));
    // Sends the focus event straight to the picker, so the test does not depend on which widget
    // really has the focus, then lets any pending reaction run.
    const auto leave = [](QWidget *picker) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(picker, &out);
        uitest::processEvents();
    };
    setPeriod(w, QDate(2026, 10, 31), QDate(2026, 10, 31));
    leave(start); // equal dates: no message
    // Whichever of the two pickers is left, the check compares both dates, so the same message is
    // due each time.
    for (QDateEdit *picker : {start, end}) {
        setPeriod(w, QDate(2026, 11, 1), QDate(2026, 10, 31));
        // A new script for each picker, so that each has to bring up its own message.
        PromptScript script;
        script.expect(QStringLiteral("Beginning date is greater than ending date."), ui::Answer::Ok)
            .title(QStringLiteral("PLEASE CHECK"))
            .icon(ui::Icon::Warning);
        leave(picker);
    }
    // No search was made, so printing must still be off after the messages.
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdFront")));
}

// Closing after the clerk's edits asks first; the main window's request opens the window.
TEST_F(Mandatory, closes_after_asking_when_edited_and_opens_by_its_name)
{
    {
        frmMandatory w;
        open(w);
        search(w, QDate(2030, 1, 1), QDate(2030, 1, 31), std::nullopt);
        // The search filled the grids, but that does not count as an edit; only the clerk's own
        // typing makes closing ask.
        uitest::click(&w, QStringLiteral("cmdClose")); // nothing edited: no question
        EXPECT_FALSE(w.isVisible());
    }
    frmMandatory w;
    open(w);
    uitest::typeInCell(grid(w, "geReferrals"), 2, 1, QStringLiteral("TYPED"));
    {
        PromptScript script;
        // Answering No keeps the window open, and the check of today's rows below shows that the
        // question itself saves nothing.
        script.expect(QStringLiteral("Close without saving the changes?"), ui::Answer::No);
        uitest::click(&w, QStringLiteral("cmdClose"));
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(savedRows(QDate::currentDate(), QDate::currentDate()).isEmpty());

    bool shown = false;
    // Registered before the window is opened, so that it is in place when the window appears; it
    // notes the title and closes the window again.
    uitest::onNextWindow<frmMandatory>([&](frmMandatory &opened) {
        shown = opened.windowTitle() == QLatin1String("MANDATORY REPORT");
        uitest::click(&opened, QStringLiteral("cmdClose"));
    });
    EXPECT_TRUE(app::WindowDispatch::open(QStringLiteral("frmMandatory")).opened);
    // Without this check the test would pass even if the callback had not run at all.
    EXPECT_TRUE(shown);
}
