/*
 * Drives the monthly summary window through its controls and compares its boxes with counts read
 * by a second route: the same fixture calls the stored procedure directly. In the fixture,
 * generate() sets the date and clicks the button under a prompt script, section() supplies the
 * expected number and box() reads the text shown. Controls are found by object name, so renaming
 * one in the form breaks these tests. What goes to the printed report is checked in clsSummary, a
 * shared instance, and in the recorded viewers.
 */
#include "StatisticsTest.h"

#include "statistics/frmMonthlySummary.h"

#include "reports/ReportListMenu.h"
#include "reports/clsSummary.h"
#include "reports/frmReportList.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

using statistics::frmMonthlySummary;
using uitest::PromptScript;

namespace {

// The six count boxes, looped over where all must hold the same text: empty in a new window, "0"
// after a change of date. The director's box is not among them because a new date leaves it alone.
const char *const kCounts[] = {"txtPrevMo",    "txtAdmitted",       "txtNHIP",
                               "txtDischaged", "txtTotalDischaged", "txtRemaining"};

} // namespace

class MonthlySummary : public StatisticsTest
{
protected:
    QString box(QWidget &w, const char *name)
    {
        return uitest::text(&w, QString::fromLatin1(name));
    }
    // Reads one expected count past the window: the code picks the section, the column the field
    // in it. The date is passed as text, so 17 October 2026 goes in as "10/17/2026".
    qint64 section(const QDate &d, const char *code, const char *column)
    {
        db::ResultSet rs =
            conn().callQuery(QStringLiteral("MedicRep_MonthlySummaryActivity"),
                             {d.toString(QStringLiteral("MM/dd/yyyy")), QString::fromLatin1(code)});
        // Of several rows the last one counts. A section without rows gives 0, which then matches
        // a box showing "0".
        qint64 last = 0;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            last = rs.value(QString::fromLatin1(column)).toLongLong();
        return last;
    }
    // With finished false the script stays empty, so a closing message, or another prompt, fails
    // the test.
    void generate(frmMonthlySummary &w, const QDate &d, bool finished)
    {
        uitest::find<QDateEdit>(&w, QStringLiteral("dtDate"))->setDate(d);
        // Must exist before the click, because it answers prompts only while it is installed. Its
        // destructor, at the end of this method, reports a closing message that never came.
        PromptScript script;
        if (finished)
            script.expect(QStringLiteral("Finished Processing..."), ui::Answer::Ok)
                .title(QStringLiteral("Message"))
                .icon(ui::Icon::Information);
        uitest::click(&w, QStringLiteral("cmdGenerate"));
    }
};

TEST(MonthlySummaryMonth, is_the_full_month_name_and_year_in_capitals)
{
    // The day must not matter: 1 and 31 March give the same text. The leap day and a December date
    // are covered as well.
    const std::pair<QDate, const char *> cases[] = {{QDate(2011, 3, 1), "MARCH 2011"},
                                                    {QDate(2011, 3, 31), "MARCH 2011"},
                                                    {QDate(2026, 12, 27), "DECEMBER 2026"},
                                                    {QDate(2024, 2, 29), "FEBRUARY 2024"}};
    for (const auto &[d, text] : cases)
        EXPECT_EQ(frmMonthlySummary::monthText(d), QString::fromLatin1(text));
}

// Generate on October: the database's counts, the total of both kinds of discharges, the
// remaining count as the database gives it; Print then hands the shown texts to report 35.
TEST_F(MonthlySummary, generates_the_months_counts_and_prints_them)
{
    frmMonthlySummary w;
    w.show();
    uitest::processEvents();
    for (const char *name : kCounts)
        EXPECT_EQ(box(w, name), QString()) << name;
    // Print stays disabled until a Generate has run to its end.
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdPrint")));
    const QDate day(2026, 10, 17);
    generate(w, day, true);
    // The two kinds of discharges come from different sections and differently named columns.
    // Their total is added up here, not read from a section.
    const qint64 nhip = section(day, "1", "VLDABenefit"),
                 others = section(day, "3", "No. Discharge");
    EXPECT_EQ(box(w, "txtNHIP"), QString::number(nhip));
    EXPECT_EQ(box(w, "txtDischaged"), QString::number(others));
    EXPECT_EQ(box(w, "txtAdmitted"), QString::number(section(day, "2", "No. Admitted")));
    EXPECT_EQ(box(w, "txtPrevMo"), QString::number(section(day, "5", "No. PrevMonth")));
    EXPECT_EQ(box(w, "txtRemaining"), QString::number(section(day, "4", "No. Remaining")));
    EXPECT_EQ(box(w, "txtTotalDischaged"), QString::number(nhip + others));
    // Checks that the database's own remaining count agrees with the balance of the other boxes:
    // carried over plus admitted, less both kinds of discharges. With 10, 20, 3 and 2 that would
    // be 25.
    EXPECT_EQ(box(w, "txtRemaining").toLongLong(), box(w, "txtPrevMo").toLongLong() +
                                                       box(w, "txtAdmitted").toLongLong() - nhip -
                                                       others);
    auto *bar = uitest::find<QProgressBar>(&w, QStringLiteral("progBar1"));
    // The full bar is checked against whatever maximum Generate has set, which must be more than a
    // single step.
    EXPECT_GT(bar->maximum(), 1);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdPrint")));
    EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdGenerate")));

    // A corrected discharge count is printed as typed; the total stays as generated.
    uitest::retype(&w, QStringLiteral("txtDischaged"), QStringLiteral("40"));
    uitest::type(&w, QStringLiteral("txtDirector"), QStringLiteral("DR. LUIS GARCIA"));
    uitest::click(&w, QStringLiteral("cmdPrint"));
    // An ASSERT, since the next lines index the first viewer and must not run on an empty list.
    ASSERT_EQ(viewers.size(), 1u);
    EXPECT_EQ(viewers[0].property(QStringLiteral("WhatReport")), 35);
    // The report number is the only property given to the viewer; the texts are looked up in
    // clsSummary below.
    EXPECT_EQ(viewers[0].properties.size(), 1u);
    const clsSummary &s = clsSummary::instance();
    EXPECT_EQ(s.Month, QStringLiteral("OCTOBER 2026"));
    EXPECT_EQ(s.Discharged, QStringLiteral("40"));
    EXPECT_EQ(s.TotalDischarges, QString::number(nhip + others));
    EXPECT_EQ(s.NHIP, QString::number(nhip));
    EXPECT_EQ(s.PrevMonth, box(w, "txtPrevMo"));
    EXPECT_EQ(s.Admitted, box(w, "txtAdmitted"));
    EXPECT_EQ(s.Remaining, box(w, "txtRemaining"));
    EXPECT_EQ(s.Director, QStringLiteral("DR. LUIS GARCIA"));
}

// Enter in the carried-over box computes the remaining count from the boxes as they stand:
// an empty box counts as 0, a box with other text is named and nothing changes; sums are not
// held to 16 bits.
TEST_F(MonthlySummary, enter_in_the_carried_over_count_recomputes_the_remaining)
{
    frmMonthlySummary w;
    w.show();
    uitest::processEvents();
    generate(w, QDate(2026, 11, 3), true);
    // The cases run in order on one window, and the last depends on the one before: "1x" is
    // refused, so the box still shows 69999. That number is 40000 + 30000 - 1, where the sum of
    // 70000 is already past the 65535 that 16 bits can hold.
    struct Case
    {
        // The first three are put into the boxes; the last is the text expected after Enter.
        const char *previous, *admitted, *total, *remaining;
        // Null where no prompt may appear.
        const char *message;
    };
    // clang-format off
    const Case cases[] = {
        {"10", "20", "5", "25", nullptr},
        {"", "20", "5", "15", nullptr},
        {"40000", "30000", "1", "69999", nullptr},
        {"1x", "20", "5", "69999", "\"Number of Patients Remaining Forwarded From Previous month :\" must hold a "
                                   "whole number."},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.previous);
        uitest::find<QLineEdit>(&w, QStringLiteral("txtAdmitted"))
            ->setText(QString::fromLatin1(c.admitted));
        uitest::find<QLineEdit>(&w, QStringLiteral("txtTotalDischaged"))
            ->setText(QString::fromLatin1(c.total));
        uitest::retype(&w, QStringLiteral("txtPrevMo"), QString::fromLatin1(c.previous));
        // Created for every case, also those without a message, so that a prompt nobody expects
        // fails the case that raised it.
        PromptScript script;
        if (c.message)
            script.expect(QString::fromLatin1(c.message), ui::Answer::Ok)
                .title(QStringLiteral("PLEASE CHECK"));
        uitest::key(&w, QStringLiteral("txtPrevMo"), Qt::Key_Return);
        EXPECT_EQ(box(w, "txtRemaining"), QString::fromLatin1(c.remaining));
        EXPECT_EQ(box(w, "txtPrevMo"), QString::fromLatin1(c.previous)); // Enter types nothing
    }
}

// A month whose first section has no row ends Generate quietly: no total, no printing; the
// other boxes hold what their sections gave. A new date resets the counts, not the director.
TEST_F(MonthlySummary, an_empty_month_and_a_new_date_leave_nothing_to_print)
{
    frmMonthlySummary w;
    w.show();
    uitest::processEvents();
    // A full run first, so that there are counts to reset and an enabled Print button for the new
    // date to disable.
    generate(w, QDate(2026, 10, 1), true);
    uitest::type(&w, QStringLiteral("txtDirector"), QStringLiteral("DR. ANA CRUZ"));
    // Only the date changes here. Generate is not clicked, so the zeros below come from the change
    // itself.
    uitest::find<QDateEdit>(&w, QStringLiteral("dtDate"))->setDate(QDate(2030, 1, 15));
    for (const char *name : kCounts)
        EXPECT_EQ(box(w, name), QStringLiteral("0")) << name;
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdPrint")));
    EXPECT_EQ(uitest::find<QProgressBar>(&w, QStringLiteral("progBar1"))->value(), 0);
    EXPECT_EQ(box(w, "txtDirector"), QStringLiteral("DR. ANA CRUZ"));
    generate(w, QDate(2030, 1, 15), false);
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdPrint")));
    // Ending early must still leave the window usable, so that another month can be tried or the
    // window closed.
    EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdGenerate")));
    EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdExit")));
    EXPECT_EQ(box(w, "txtNHIP"), QStringLiteral("0"));
    EXPECT_EQ(box(w, "txtTotalDischaged"), QStringLiteral("0"));
    EXPECT_EQ(box(w, "txtAdmitted"), QStringLiteral("0")); // the database's count of that month
    // The remaining count is still read when the first section is empty. It is compared with the
    // database's answer, not with a fixed number.
    EXPECT_EQ(box(w, "txtRemaining"),
              QString::number(section(QDate(2030, 1, 15), "4", "No. Remaining")));
}

// The director's caption follows the client; the reports-and-logbooks item opens the window.
TEST_F(MonthlySummary, labels_the_signatory_by_client_and_opens_from_the_report_list)
{
    // The lower-case "joqa" gets the other caption: the client's name is compared with regard to
    // case.
    for (const auto &[client, caption] :
         {std::pair{"JOQA", "Hospital Administrator:"}, std::pair{"YBAV", "Medical Director:"},
          std::pair{"joqa", "Medical Director:"}}) {
        // Set before the window is built, because the caption is read right after construction,
        // without showing the window.
        app::Settings().ClientName = QString::fromLatin1(client);
        frmMonthlySummary w;
        EXPECT_EQ(uitest::text(&w, QStringLiteral("Label8")), QString::fromLatin1(caption))
            << client;
    }
    app::Settings().ClientName = QStringLiteral("YBAV");
    frmReportList list;
    const reports::ReportMenuEntry *entry = nullptr;
    for (const reports::ReportMenuEntry &e : reports::reportListMenu())
        if (e.item == QLatin1String("mnuSummary"))
            entry = &e;
    // Stops here if the menu has no such item, as the entry is dereferenced below.
    ASSERT_NE(entry, nullptr);
    bool opened = false;
    // Has to be registered before the item is chosen. The flag starts false, so a window that
    // never opens fails the last check just as a wrong title does.
    uitest::onNextWindow<frmMonthlySummary>([&](frmMonthlySummary &w) {
        opened = uitest::text(&w, QStringLiteral("lblTitle")) ==
                 QLatin1String("Summary of Activities for the Month");
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    list.choose(*entry);
    EXPECT_TRUE(opened);
}
