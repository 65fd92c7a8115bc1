// The general report dialog: its load, the route of every report type, the values it
// derives from the clerk's choices, and the daily deductions preparation around the viewer.
#include "DialogsTest.h"

#include "reports/ReportListMenu.h"
#include "reports/ReportViewerWindow.h"
#include "reports/dialogs/frmReportOthers.h"
#include "reports/frmReportList.h"

#include "platform/report/Printing.h"
#include "platform/report/Report.h"

#include "platform/db/Connection.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Covers the general report dialog from its load to the viewer and the clearing of prepared rows.
// Most tests open it by name with the opener's inputs, set March 2024, click generate and compare
// the recorded request with a table row. The daily deductions types first fill a work table for
// the user, open the viewer and then delete those rows, so their tests read the table during and
// after the viewer. The last tests use the real viewer, with hooks that act on each window as it
// opens.
const QString kDialog = QStringLiteral("frmReportOthers");

class ReportOthersTest : public dialogtest::DialogTest
{
protected:
    void SetUpDb() override
    {
        DialogTest::SetUpDb();
        // Comes after the base set-up so that it stays in force. The end date cannot go past this
        // day, and all of March lies before it.
        reports::ReportDialog::setClock([] { return QDateTime(QDate(2024, 4, 10), QTime(9, 0)); });
        // The dialog object is shared by the tests and keeps what an opener wrote, so a type or
        // admission from one test would show up in the next.
        frmReportOthers &d = frmReportOthers::instance();
        d.ReportType = 0;
        d.PatientType = 0;
        d.IDNum.clear();
        d.strtype = 0;
        d.MemberTypeNumber = 0;
    }

    static void period(QWidget &w, QDate start, QDate end)
    {
        uitest::find<QDateEdit>(&w, "dpStart")->setDate(start);
        uitest::find<QDateEdit>(&w, "dpEnd")->setDate(end);
    }

    // Opens the dialog with the inputs, sets March 2024 and presses generate once.
    void generateMarch(std::vector<std::pair<QString, QVariant>> inputs,
                       const std::function<void(QWidget &)> &before = {})
    {
        // The callback runs while the dialog is open, so the lambda may hold references to the
        // arguments.
        openThrough(kDialog, std::move(inputs), [&](QWidget &w) {
            // The period is set first, which leaves the extra step free to change it.
            period(w, QDate(2024, 3, 1), QDate(2024, 3, 31));
            if (before)
                before(w);
            uitest::click(&w, "cmdGenerate");
        });
    }

    // Rows of one user in a work table, sorted so that lists can be compared directly.
    QStringList userRows(const QString &table, const QString &who)
    {
        QStringList out;
        // A table name cannot be a bound parameter, so it is put into the text, while the user is
        // bound.
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT IDNum FROM Benevant.%1 WHERE UserID = ? ORDER BY IDNum")
                .arg(table),
            {who});
        for (const auto &row : rs.rows())
            out << row[0].toString();
        return out;
    }
};

// The member-type frame appears for types 38 and 40 but not for 41, although all three share a
// caption.
TEST_F(ReportOthersTest, LoadGivesCaptionHeightAndFramesByType)
{
    struct Case
    {
        int type;
        QString caption;
        bool memberFrame;
    };
    // clang-format off
    const Case cases[] = {
        {1, "Benevant Deductions/Claims", false}, {3, "Benevant Aging Report", false},
        {4, "Daily Benevant Deductions", false},  {5, "Payment Summary", false},
        {6, "Patients With Benevant Claims", false}, {7, "Patients With Benevant Claims", false},
        {8, "Doctors Patient With Valdunia", false}, {9, "VLDA Licensing Report", false},
        {10, "Benevant Logbook", false},          {38, "Benevant Logbook", true},
        {40, "Benevant Logbook", true},           {41, "Benevant Logbook", false},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        openThrough(kDialog, {{"ReportType", c.type}}, [&](QWidget &w) {
            EXPECT_EQ(w.windowTitle(), c.caption);
            EXPECT_EQ(uitest::isShown(&w, "frmMedType"), c.memberFrame);
            EXPECT_TRUE(uitest::isShown(&w, "fraType"));
            EXPECT_TRUE(uitest::find<QRadioButton>(&w, "optAll")->isChecked());
            // The reference box is hidden by design and appears when an opener asks for it, as
            // types 48 and 49 do below.
            EXPECT_FALSE(uitest::isShown(&w, "frmRefnum"));
            // The period may not end after the clock's day.
            EXPECT_EQ(uitest::find<QDateEdit>(&w, "dpEnd")->maximumDate(), QDate(2024, 4, 10));
            EXPECT_LE(w.frameGeometry().width(), 1366);
            EXPECT_LE(w.frameGeometry().height(), 738);
        });
    }
    app::Settings().isAllowShowReportDescription = false;
    openThrough(kDialog, {{"ReportType", 4}}, [](QWidget &) {});
    // The height is kept by the dialog object and read after closing: 4860 twips without the
    // report name and 5280 with it.
    EXPECT_EQ(frmReportOthers::instance().openedHeightTwips(), 4860);
    app::Settings().isAllowShowReportDescription = true;
    openThrough(kDialog, {{"DescriptionType", 98}, {"ReportType", 9}}, [](QWidget &w) {
        EXPECT_EQ(uitest::text(&w, "frmDescription"), QStringLiteral("VLDA Licensing Report"));
    });
    EXPECT_EQ(frmReportOthers::instance().openedHeightTwips(), 5280);
}

// One report type and the single request it must lead to.
struct RouteCase
{
    int type;
    QString window; // "" when nothing opens
    int report;
    QString inputs; // the further inputs, "name=value" joined by ";", in order
    bool period = true;
    // False for types 24, 25 and 32, whose viewers open without the hourglass.
    bool busy = true;
};

// Types 1, 4, 12, 29, 43, 44, 48 and 49 are left to the tests below, as they need prepared data,
// opener inputs or another ending. Types 21 to 23 pass the end of the period as Month, here
// 03/31/2024.
TEST_F(ReportOthersTest, EveryTypeRoutesToItsReport)
{
    // Stands for the user in the table, and is replaced in the comparison once user() can be
    // asked.
    const QString u = QStringLiteral("{user}");
    // clang-format off
    const std::vector<RouteCase> cases = {
        {2, "frmView2", 31, "UserID={user}"},
        {3, "frmView", 9, ""},
        {5, "frmView", 13, "MedicType=0;Agency=ALL"},
        {6, "frmView", 16, ""},
        {7, "frmView", 19, ""},
        {8, "frmView", 28, ""},
        {9, "frmView", 32, ""},
        {10, "frmView", 33, ""},
        {11, "frmView", 36, ""},
        {13, "frmView", 49, "ReportType=1;CaptionName=UNTRANSMITTED CLAIMS;Title=1"},
        {14, "frmView", 47, "Title=UNTAGGED CLAIMS"},
        {15, "frmView", 49, "ReportType=2;CaptionName=UNPRINTED CLAIMS;Title=1"},
        {16, "frmView", 49, "CaptionName=UNPRINTED CLAIMS;ReportType=2;Title=2"},
        {17, "frmView", 49, "ReportType=1;CaptionName=UNTRANSMITTED CLAIMS;Title=2"},
        {18, "frmView", 50, "ReportType=3"},
        {19, "frmView", 59, ""},
        {20, "frmView", 63, ""},
        {21, "frmView", 68, "ReportType=1;Month=03/31/2024"},
        {22, "frmView", 68, "ReportType=2;Month=03/31/2024"},
        {23, "frmView", 68, "ReportType=3;Month=03/31/2024"},
        {24, "frmView", 70, "ReportType=1", true, false},
        {25, "frmView", 70, "ReportType=2", true, false},
        {26, "frmView", 71, ""},
        {27, "frmView2", 12, ""},
        {28, "frmView2", 5, "Title=UNRECEIVED CLAIMS"},
        {30, "frmView2", 20, ""},
        {31, "frmView2", 21, ""},
        {32, "frmView3", 1, "", true, false},
        {33, "", 0, ""},
        {34, "frmView3", 2, ""},
        {35, "frmView3", 3, ""},
        {36, "frmView3", 4, ""},
        {37, "frmView3", 5, ""},
        {38, "frmView3", 6, "ReportType=1"},
        {39, "frmView3", 7, "ReportType=1"},
        {40, "frmView3", 8, "ReportType=1"},
        {41, "frmView3", 10, ""},
        {42, "frmView2", 32, "UserID={user}"},
        {45, "frmView", 75, ""},
        {46, "frmView2", 33, ""},
        {47, "frmView2", 34, ""},
        {50, "frmView2", 37, ""},
        {0, "", 0, ""},
        {51, "", 0, ""},
    };
    // clang-format on
    for (const RouteCase &c : cases) {
        SCOPED_TRACE(c.type);
        dialogtest::WindowRecorder viewers;
        generateMarch({{"ReportType", c.type}});
        // Types 0, 33 and 51 lead nowhere: the click must open no window at all.
        if (c.window.isEmpty()) {
            EXPECT_TRUE(viewers.opened.empty());
            continue;
        }
        ASSERT_EQ(viewers.opened.size(), 1u);
        const dialogtest::Opened &o = viewers.opened[0];
        EXPECT_EQ(o.window, c.window);
        EXPECT_EQ(o.value("WhatReport").toInt(), c.report);
        EXPECT_EQ(o.text("StartDate"), c.period ? QStringLiteral("03/01/2024") : QString());
        EXPECT_EQ(o.text("EndDate"), c.period ? QStringLiteral("03/31/2024") : QString());
        // The other inputs are joined in the order sent, so order counts: type 15 sends ReportType
        // before CaptionName and type 16 the other way round.
        QStringList further;
        for (const auto &[name, value] : o.inputs)
            if (name != QLatin1String("WhatReport") && name != QLatin1String("StartDate") &&
                name != QLatin1String("EndDate"))
                further << name + QLatin1Char('=') + value.toString();
        EXPECT_EQ(further.join(QLatin1Char(';')), QString(c.inputs).replace(u, user()));
        EXPECT_EQ(o.busy, c.busy);
    }
}

// Five openings share one recorder, so the requests are checked by position at the end: types 29,
// 43, 39, 48 and 49.
TEST_F(ReportOthersTest, InputsOfTheOpenerAndTheClerkAreHandedOn)
{
    frmReportOthers &d = frmReportOthers::instance();
    dialogtest::WindowRecorder viewers;
    // The hemodialysis ledger: the admission, and always ledger kind "1".
    generateMarch({{"IDNum", QStringLiteral("0012345")}, {"strtype", 7}, {"ReportType", 29}});
    // An availment type as text.
    generateMarch({{"ReportType", 43}, {"PatientType", 4}});
    // The membership report with the third member type chosen.
    generateMarch({{"ReportType", 39}}, [](QWidget &w) {
        // Index 2 is the third entry and must arrive as ReportType 3.
        uitest::choose(&w, "cmbType", uitest::find<QComboBox>(&w, "cmbType")->itemText(2));
    });
    // The package reference without its blanks and without dates.
    generateMarch({{"frmRefnum.Visible", true},
                   {"Caption", QStringLiteral("Package by Refnum")},
                   {"ReportType", 48}},
                  [](QWidget &w) {
                      EXPECT_EQ(w.windowTitle(), QStringLiteral("Package by Refnum"));
                      // Blanks on both sides are typed on purpose; the request must carry
                      // "PK-0042".
                      uitest::type(&w, "txtRefnum", QStringLiteral("  PK-0042 "));
                  });
    generateMarch({{"frmRefnum.Visible", true}, {"ReportType", 49}});
    ASSERT_EQ(viewers.opened.size(), 5u);
    EXPECT_EQ(viewers.opened[0].names(),
              (QStringList{"WhatReport", "StartDate", "EndDate", "IDNum", "strtype", "Title"}));
    EXPECT_EQ(viewers.opened[0].text("IDNum"), QStringLiteral("0012345"));
    // The opener wrote 7, yet the request says 1: this report fixes the ledger kind itself.
    EXPECT_EQ(viewers.opened[0].text("strtype"), QStringLiteral("1"));
    EXPECT_EQ(viewers.opened[0].text("Title"), QStringLiteral("HEMODIALYSIS REPORTS"));
    // The opener gave the number 4 and the report gets the text "4".
    EXPECT_EQ(viewers.opened[1].value("PatientType"), QVariant(QStringLiteral("4")));
    EXPECT_EQ(viewers.opened[2].value("ReportType"), QVariant(3));
    // No StartDate or EndDate here, although the dialog had a period set: the reference alone
    // selects the package.
    EXPECT_EQ(viewers.opened[3].names(), (QStringList{"WhatReport", "mvarPackageRefnum"}));
    EXPECT_EQ(viewers.opened[3].text("mvarPackageRefnum"), QStringLiteral("PK-0042"));
    // An empty box goes as an empty text.
    EXPECT_EQ(viewers.opened[4].value("mvarPackageRefnum"), QVariant(QString()));
    // The fixed 1 went into the request and did not overwrite the opener's value in the dialog.
    EXPECT_EQ(d.strtype, 7);
}

// Member type and patient option become a number and a letter: GSIS is 2 and OWWA 3; OUT is B, IN
// is A and ALL is C.
TEST_F(ReportOthersTest, TransmittalListTakesMemberNumberAndPatientLetter)
{
    // The caption is given twice and the later one must win, which works because inputs are
    // applied in order.
    const std::vector<std::pair<QString, QVariant>> opener = {
        {"Caption", QStringLiteral("Reprint Transmittal")},
        {"ReportType", 44},
        {"fraType.Visible", false},
        {"frmMedType.Visible", true},
        {"Caption", QStringLiteral("Monthly Transmittal Report")}};
    dialogtest::WindowRecorder viewers;
    struct Case
    {
        const char *what;
        QString option;      // "" clicks none
        // Several entries test the memory between choices. GSIS gives 2, then INDIVIDUALLY PAYING
        // has no number of its own, so 2 stays.
        QStringList members; // entries chosen in turn; none keeps the first
        QString number;
        QString letter;
    };
    // clang-format off
    const Case cases[] = {
        {"as opened", "", {}, "1", "C"},
        {"OUT", "optOut", {"GSIS"}, "2", "B"},
        {"IN, a name without a number keeps the last", "optOptIn", {"GSIS", "INDIVIDUALLY PAYING"}, "2", "A"},
        {"ALL again", "optAll", {"OWWA"}, "3", "C"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share the recorder, and each looks at request 0.
        viewers.opened.clear();
        openThrough(kDialog, opener, [&](QWidget &w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Monthly Transmittal Report"));
            EXPECT_FALSE(uitest::isShown(&w, "fraType"));
            // Hiding the fraType frame must not take the options with it, as the clerk still needs
            // them here.
            EXPECT_TRUE(uitest::isShown(&w, "optOptIn"));
            EXPECT_TRUE(uitest::isShown(&w, "frmMedType"));
            if (!c.option.isEmpty())
                uitest::click(&w, c.option);
            for (const QString &m : c.members)
                uitest::choose(&w, "cmbType", m);
            uitest::click(&w, "cmdGenerate");
        });
        ASSERT_EQ(viewers.opened.size(), 1u);
        EXPECT_EQ(viewers.opened[0].value("WhatReport").toInt(), 74);
        EXPECT_EQ(viewers.opened[0].text("strBenevantType"), c.number);
        EXPECT_EQ(viewers.opened[0].text("strPatientType"), c.letter);
    }
    // The next opening starts from the design: type 45's opener hides the options, and the
    // member-type frame is hidden again.
    openThrough(kDialog,
                {{"ReportType", 45},
                 {"fraType.Visible", false},
                 {"optAll.Visible", false},
                 {"optOptIn.Visible", false},
                 {"optOut.Visible", false},
                 {"Caption", QStringLiteral("Transmittal Deleted")}},
                [](QWidget &w) {
                    EXPECT_EQ(w.windowTitle(), QStringLiteral("Transmittal Deleted"));
                    for (const char *name :
                         {"fraType", "optAll", "optOptIn", "optOut", "frmMedType", "frmRefnum"})
                        EXPECT_FALSE(uitest::isShown(&w, QString::fromLatin1(name))) << name;
                    // The period must survive all this hiding, as the clerk still has to set it.
                    EXPECT_TRUE(uitest::isShown(&w, "Period"));
                });
}

// The name has to match exactly: "sss" in lower case and "GSIS " with a trailing blank both give
// 0, the answer for an unknown name.
TEST(MemberTypeNumber, ByTheShownName)
{
    // clang-format off
    const std::pair<const char *, int> cases[] = {
        {"SSS", 1}, {"GSIS", 2}, {"OWWA", 3}, {"INDIGENT", 4}, {"SSS-RETIREE", 5},
        {"GSIS-RETIREE", 6}, {"SELF-EMPLOYED", 7}, {"sss", 0}, {"GSIS ", 0}, {"", 0},
    };
    // clang-format on
    for (const auto &[name, number] : cases)
        EXPECT_EQ(reports::memberTypeNumberOf(QString::fromLatin1(name)), number) << name;
}

// Type 12 opens a window of its own in place of a viewer, with the period and no report number,
// and it is the one type tested here whose click closes the dialog.
TEST_F(ReportOthersTest, ClaimStatusGetsThePeriodAndTheDialogCloses)
{
    dialogtest::WindowRecorder windows;
    bool closed = false;
    openThrough(kDialog, {{"ReportType", 12}}, [&](QWidget &w) {
        // 29 February exists in 2024, so this is a full month with its last day intact.
        period(w, QDate(2024, 2, 1), QDate(2024, 2, 29));
        uitest::click(&w, "cmdGenerate");
        // Taken right after the click, inside the callback, to show that the click itself closed
        // the dialog.
        closed = !w.isVisible();
    });
    EXPECT_TRUE(closed);
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].window, QStringLiteral("frmStatusofClaims"));
    EXPECT_EQ(windows.opened[0].names(), (QStringList{"StartDate", "EndDate"}));
    EXPECT_EQ(windows.opened[0].text("StartDate"), QStringLiteral("02/01/2024"));
    EXPECT_EQ(windows.opened[0].text("EndDate"), QStringLiteral("02/29/2024"));
    EXPECT_FALSE(windows.opened[0].busy);
}

// Claims discharged (and computed) on the edges of March 2024, for two users' preparations.
class DailyPreparationTest : public ReportOthersTest
{
protected:
    void SetUpDb() override
    {
        // The base set-up comes first because the inserts need its database.
        ReportOthersTest::SetUpDb();
        // clang-format off
        const std::pair<const char *, QDateTime> claims[] = {
            {"D240229", QDateTime(QDate(2024, 2, 29), QTime(23, 59))},
            {"D240301", QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
            {"D240331B", QDateTime(QDate(2024, 3, 31), QTime(23, 30))},
            {"D240401", QDateTime(QDate(2024, 4, 1), QTime(0, 0))},
        };
        // clang-format on
        for (const auto &[id, when] : claims) {
            // The doubled quote is SQL for a single one, so the stored name is O'BRIEN and the
            // preparation has to cope with an apostrophe.
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Benevant.tbMedPatient (IDNum, LastName, FirstName, MemberType, "
                    "DischargeDate) VALUES (?, 'O''BRIEN', 'ANA', 1, ?)"),
                {QString::fromLatin1(id), when});
            // The same moment is stored as the computing date, because type 4 goes by tbMedActual
            // and type 1 by tbMedPatient.
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Benevant.tbMedActual (IDNum, DateComputed) VALUES (?, ?)"),
                {QString::fromLatin1(id), when});
        }
        // What else the demo hospital has in March 2024.
        for (const char *table : {"tbMedPatient|DischargeDate", "tbMedActual|DateComputed"}) {
            // Each entry pairs a table with its date column, split at the bar.
            const QStringList parts = QString::fromLatin1(table).split(QLatin1Char('|'));
            // The period ends before midnight of 1 April, so D240331B at 23:30 is taken and
            // D240401 is not. D240229, a minute before March, stays out too.
            const db::ResultSet rs = conn().query(
                QStringLiteral(
                    "SELECT IDNum FROM Benevant.%1 WHERE %2 >= ? AND %2 < ? ORDER BY IDNum")
                    .arg(parts[0], parts[1]),
                {QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
                 QDateTime(QDate(2024, 4, 1), QTime(0, 0))});
            QStringList ids;
            for (const auto &row : rs.rows())
                ids << row[0].toString();
            march.insert(parts[0], ids);
        }
    }
    // Claims of March by source table, both those added here and those of the demo data; a
    // preparation must store exactly these.
    QHash<QString, QStringList> march;
};

TEST_F(DailyPreparationTest, PreparedRowsAreTheUsersWhileTheViewerIsOpenThenCleared)
{
    // Another clerk's rows, which no run of this user touches.
    conn().call(
        QStringLiteral("Benevant..MedicRep_DailyBenevantActual"),
        {QStringLiteral("03/01/2024"), QStringLiteral("03/31/2024"), QStringLiteral("OTHER")});
    conn().call(
        QStringLiteral("Benevant..MedicRep_DailyBenevant"),
        {QStringLiteral("03/01/2024"), QStringLiteral("03/31/2024"), QStringLiteral("OTHER")});
    // A snapshot of the other clerk's rows, compared again at the end.
    const QStringList othersActual =
        userRows(QStringLiteral("tbMedRepDailyActual"), QStringLiteral("OTHER"));
    const QStringList othersDaily =
        userRows(QStringLiteral("tbMedRepDailyBenevant"), QStringLiteral("OTHER"));
    // Checks the edge of the procedure's own period: late on the last day counts, the following
    // midnight does not.
    ASSERT_TRUE(othersActual.contains(QStringLiteral("D240331B")));
    ASSERT_FALSE(othersActual.contains(QStringLiteral("D240401")));

    struct Case
    {
        int type;
        // The work table that the preparation fills and the dialog clears.
        QString table;
        // Key into march for the claims expected in that work table.
        QString source;
        int report;
    };
    // clang-format off
    const Case cases[] = {
        {4, "tbMedRepDailyActual", "tbMedActual", 12},
        {1, "tbMedRepDailyBenevant", "tbMedPatient", 31},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        dialogtest::WindowRecorder viewers;
        QStringList whileOpen;
        // Each opening overwrites the list, so after two runs it holds what the second viewer
        // found.
        viewers.whileOpen = [&](const app::WindowRequest &) {
            whileOpen = userRows(c.table, user());
        };
        // Twice: the second run's fill replaces the first's, never doubles it.
        for (int run = 0; run < 2; ++run)
            generateMarch({{"ReportType", c.type}});
        ASSERT_EQ(viewers.opened.size(), 2u);
        EXPECT_EQ(viewers.opened[1].value("WhatReport").toInt(), c.report);
        // The viewer gets the user as an input, since the work table holds rows of several users
        // side by side.
        EXPECT_EQ(viewers.opened[1].text("UserID"), user());
        // Equal lists rule out doubled rows as well as missing ones.
        EXPECT_EQ(whileOpen, march.value(c.source));
        EXPECT_TRUE(whileOpen.contains(QStringLiteral("D240301")));
        // Cleared after the viewer closes, which leaves nothing for the user between runs.
        EXPECT_TRUE(userRows(c.table, user()).isEmpty());
    }
    // Neither the fills nor the clearings of four runs may have changed the other clerk's rows.
    EXPECT_EQ(userRows(QStringLiteral("tbMedRepDailyActual"), QStringLiteral("OTHER")),
              othersActual);
    EXPECT_EQ(userRows(QStringLiteral("tbMedRepDailyBenevant"), QStringLiteral("OTHER")),
              othersDaily);
}

// Here a failure ends the click without a message, unlike in the newer daily dialog. The dialog
// stays open and the hourglass goes.
TEST_F(DailyPreparationTest, FailuresEndTheCommandSilently)
{
    dialogtest::WindowRecorder viewers;
    uitest::PromptScript prompts; // any message fails the test
    // A viewer that cannot be created: no clean-up, no message, and the next run starts from
    // the user's rows again.
    viewers.whileOpen = [](const app::WindowRequest &) { throw std::runtime_error("no viewer"); };
    bool open = false;
    openThrough(kDialog, {{"ReportType", 4}}, [&](QWidget &w) {
        period(w, QDate(2024, 3, 1), QDate(2024, 3, 31));
        uitest::click(&w, "cmdGenerate");
        open = w.isVisible();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    });
    EXPECT_TRUE(open);
    // The exception skips the clearing that follows the viewer, so the March rows remain in the
    // table.
    EXPECT_EQ(userRows(QStringLiteral("tbMedRepDailyActual"), user()),
              march.value(QStringLiteral("tbMedActual")));
    viewers.whileOpen = nullptr;
    // This run has to replace the leftover rows and, as its viewer opens normally, clear them
    // afterwards.
    generateMarch({{"ReportType", 4}});
    EXPECT_TRUE(userRows(QStringLiteral("tbMedRepDailyActual"), user()).isEmpty());

    // A preparation that fails: the viewer is not shown.
    viewers.opened.clear();
    // Type 1 cannot store its rows without this table, so it fails before a viewer is requested.
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbMedRepDailyBenevant"));
    openThrough(kDialog, {{"ReportType", 1}}, [&](QWidget &w) {
        uitest::click(&w, "cmdGenerate");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_TRUE(viewers.opened.empty());
}

TEST_F(DailyPreparationTest, DoctorsFeesPastTheAmountRangeStoreNothing)
{
    // Two fees that each fit, whose sum the work table's column cannot hold.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, "
                                  "DocCode, BenevantPF) VALUES ('D240301', 'P', 1, 'X1', "
                                  "999999999999.99), ('D240301', 'S', 1, 'X2', 1)"));
    // What the user prepared before, which a refused run leaves.
    conn().call(QStringLiteral("Benevant..MedicRep_DailyBenevantActual"),
                {QStringLiteral("02/01/2024"), QStringLiteral("02/29/2024"), user()});
    // February's rows, D240229 among them, are the state that a refused run has to leave alone.
    const QStringList earlier = userRows(QStringLiteral("tbMedRepDailyActual"), user());
    ASSERT_TRUE(earlier.contains(QStringLiteral("D240229")));
    dialogtest::WindowRecorder viewers;
    // Filled by the viewer's callback; it stays empty because the failed preparation keeps the
    // viewer from opening.
    QStringList whileOpen;
    viewers.whileOpen = [&](const app::WindowRequest &) {
        whileOpen = userRows(QStringLiteral("tbMedRepDailyActual"), user());
    };
    generateMarch({{"ReportType", 4}});
    EXPECT_TRUE(viewers.opened.empty());
    EXPECT_TRUE(whileOpen.isEmpty());
    // The old rows are still there, so the failed fill did not delete them first and then stop
    // halfway.
    EXPECT_EQ(userRows(QStringLiteral("tbMedRepDailyActual"), user()), earlier);
    // D240301 belongs to March and carries the two fees; it must not be stored with a cut or
    // partial sum.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedRepDailyActual "
                                        "WHERE IDNum = 'D240301' AND UserID = ?"),
                         {user()})
                  .integer(QStringLiteral("n")),
              0);
}

} // namespace

namespace {

// From the menu item to the report on the screen, on the real first viewer.
TEST_F(DailyPreparationTest, DailyDeductionsFromTheMenuShowTheUsersPreparedRows)
{
    // The real viewer loads a template and reads its data through these two program-wide settings,
    // which are put back below before the checks.
    report::Report::setDefaultConnection(&conn());
    report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
    const reports::ReportMenuEntry *item = nullptr;
    for (const reports::ReportMenuEntry &e : reports::reportListMenu())
        if (e.item == QLatin1String("mnuDMD"))
            item = &e;
    // Stops here if the menu has no such item, because it is dereferenced further down.
    ASSERT_NE(item, nullptr);
    frmReportList list;
    QString shown;
    QString caption;
    // Both hooks are set before the menu item is chosen, as that call returns after the windows
    // have closed. This one gets the dialog, the next one the viewer.
    uitest::onNextWindow([&](QWidget *w) {
        caption = w->windowTitle();
        period(*w, QDate(2024, 3, 1), QDate(2024, 3, 31));
        // The viewer opens and closes within this click, so the dialog is closed after it.
        uitest::click(w, "cmdGenerate");
        w->close();
    });
    uitest::onNextWindow([&](QWidget *w) {
        auto *viewer = qobject_cast<ReportViewerWindow *>(w);
        // If another window turns up or no report is loaded, the text stays empty and the checks
        // below fail instead of the test crashing.
        if (viewer && viewer->currentReport())
            shown = viewer->currentReport()->document()->dump();
        w->close();
    });
    list.choose(*item);
    // Put back before the checks, so that later tests do not use this test's connection or folder.
    report::Report::setDefaultConnection(nullptr);
    report::setReportsFolder(QString());
    EXPECT_EQ(caption, QStringLiteral("Daily Benevant Deductions"));
    // The report text must show both edges of March and neither neighbour: D240331B and D240301
    // are in, D240401 and D240229 are out.
    EXPECT_TRUE(shown.contains(QStringLiteral("D240331B"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("D240301")));
    EXPECT_FALSE(shown.contains(QStringLiteral("D240401")));
    EXPECT_FALSE(shown.contains(QStringLiteral("D240229")));
    EXPECT_TRUE(userRows(QStringLiteral("tbMedRepDailyActual"), user()).isEmpty());
}

} // namespace

namespace {

// Answers the viewer's failure box and notes the user's prepared rows at that moment.
class FailureBox : public ui::PromptService
{
public:
    explicit FailureBox(std::function<void()> atBox)
        : m_atBox(std::move(atBox))
    {
        // install() hands back the service it replaces, which is kept for the destructor.
        m_before = ui::Prompt::install(this);
    }
    // Restores the earlier service however the block is left, so this object is not used after its
    // lifetime.
    ~FailureBox() override { ui::Prompt::install(m_before); }
    ui::Answer message(const ui::PromptRequest &r) override
    {
        texts << r.text;
        // Called before the answer is given, so the callback sees the table as it is while the box
        // is up.
        m_atBox();
        return ui::Answer::Ok;
    }
    // The test expects no question for text, and an empty optional gives no answer to one.
    std::optional<QString> input(const ui::InputRequest &) override { return std::nullopt; }
    QStringList texts;

private:
    std::function<void()> m_atBox;
    ui::PromptService *m_before = nullptr;
};

// A viewer whose template does not open tells the clerk; the prepared rows are still removed.
TEST_F(DailyPreparationTest, AViewerThatCannotOpenItsTemplateStillClears)
{
    report::Report::setDefaultConnection(&conn());
    // The folder does not exist, so the viewer finds no template in it.
    report::setReportsFolder(
        QStringLiteral(BENEVANT_SOURCE_DIR "/tests/reports/dialogs/no-such-folder"));
    // Declared outside the block because it is checked after the box has gone.
    QStringList atBox;
    {
        // The inner block limits how long the box answers messages.
        FailureBox box([&] { atBox = userRows(QStringLiteral("tbMedRepDailyBenevant"), user()); });
        uitest::onNextWindow([&](QWidget *w) {
            period(*w, QDate(2024, 3, 1), QDate(2024, 3, 31));
            uitest::click(w, "cmdGenerate");
            w->close();
        });
        // The viewer window still comes up after the message and has to be closed, or the click
        // would not return.
        uitest::onNextWindow([](QWidget *w) { w->close(); });
        app::WindowRequest r;
        r.window = kDialog;
        r.set(QStringLiteral("ReportType"), 1);
        // Opened directly through the dispatcher because the hooks above already act on the
        // windows.
        app::WindowDispatch::open(r);
        ASSERT_EQ(box.texts.size(), 1);
        // Just the start is compared, as the rest of the message may vary.
        EXPECT_TRUE(box.texts[0].startsWith(QStringLiteral("Unable to open the report!")))
            << box.texts[0].toStdString();
    }
    report::Report::setDefaultConnection(nullptr);
    report::setReportsFolder(QString());
    // Drops hooks that were not used, which would otherwise act on a window of a later test.
    ui::ModalHost::clearHooks();
    // At the time of the message the rows of March were in place, so the empty table below is the
    // work of the clearing and not of a missing fill.
    EXPECT_EQ(atBox, march.value(QStringLiteral("tbMedPatient")));
    // A viewer that reports its failure and closes counts as a normal return, so the clearing
    // runs; a viewer that throws, as tested above, skips it.
    EXPECT_TRUE(userRows(QStringLiteral("tbMedRepDailyBenevant"), user()).isEmpty());
}

} // namespace
