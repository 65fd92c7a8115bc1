// The logbook dialogs driven offscreen: captions and boxes at load, the starting number and
// the month handed to the viewer, the clerk's work rows refilled at each Generate, the
// previous month's carry-over, and client QRV's case and page numbers.
#include "DialogsTest.h"

#include "reports/dialogs/LogbookDialogs.h"
#include "reports/frmView.h"

#include "platform/report/Document.h"
#include "platform/report/Printing.h"
#include "platform/report/Report.h"

#include "platform/db/Connection.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using dialogtest::Opened;
using Inputs = std::vector<std::pair<QString, QVariant>>;

// Each test starts from the demo database plus one laboratory and one x-ray charge of 2 December
// 2023. The tests then look at the rows the dialogs prepare through workRows(), which picks out
// the charges added here by their description.
class LogbookDialogs : public dialogtest::DialogTest
{
protected:
    void SetUpDb() override
    {
        // The base set-up comes first because the queries below need the connection it provides.
        DialogTest::SetUpDb();
        // A laboratory and an x-ray line of December 2023 on a demo admission.
        const db::ResultSet rs =
            conn().query(QStringLiteral("SELECT MIN(IDNum) FROM Patient_Data.tbPatient"));
        // MIN over an empty table still gives one row holding NULL, which reads as an empty string
        // here, so the assertion below catches a database without admissions.
        const QString id = rs.rows().value(0).value(0).toString();
        ASSERT_FALSE(id.isEmpty());
        // The two lines differ only in RevenueID. They share the description 'TEST EXAMINATION',
        // which workRows() counts by, so that text must stay the same in both places.
        for (const char *revenue : {"LB", "XR"})
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Billing.tbBillDailyBill (IDNum, TransDate, RevenueID, ItemID, "
                    "Description, Quantity, Amount) VALUES (?, '2023-12-02 09:00:00', ?, 'T1', "
                    "'TEST EXAMINATION', 1, 100)"),
                {id, QLatin1String(revenue)});
    }

    // The clerk's work rows of a logbook, and how many of them are the test's line.
    std::pair<int, int> workRows(const char *logType)
    {
        // SUM over no rows is NULL and reads as 0, so a logbook without work rows gives {0, 0}
        // rather than an error. The aggregate query returns one row even then, which makes
        // indexing row 0 sound.
        const db::ResultSet rs = conn().query(
            QStringLiteral(
                "SELECT COUNT(*), SUM(CASE WHEN Examination = 'TEST EXAMINATION' THEN 1 ELSE 0 "
                "END) "
                "FROM Benevant.tbMedRepDepartmentLogBook WHERE UserID = ? AND LogType = ?"),
            {user(), QLatin1String(logType)});
        return {rs.rows()[0][0].toInt(), rs.rows()[0][1].toInt()};
    }

    // Both pickers stop at the day of the dialogs' clock, so a test that needs later dates has to
    // move the clock before it opens the dialog.
    static void period(QWidget &w, QDate from, QDate to)
    {
        uitest::find<QDateEdit>(&w, "dpStart")->setDate(from);
        uitest::find<QDateEdit>(&w, "dpEnd")->setDate(to);
    }
};

TEST_F(LogbookDialogs, CaptionsByTypeAndTheBoxesAtLoad)
{
    struct Case
    {
        const char *window;
        // The frmReportLog rows with types 3 and 9 expect the same caption, so a type the dialog
        // has no caption of its own for falls back to the operating one.
        int type;
        const char *caption;
    };
    // clang-format off
    const Case cases[] = {
        {"frmReportLog", 1, "Laboratory Logbook"},
        {"frmReportLog", 2, "X-Ray Logbook"},
        {"frmReportLog", 3, "Operating Logbook"},
        {"frmReportLog", 9, "Operating Logbook"},
        {"frmReportLogNew", 1, "ADMISSION LOGBOOK"},
        {"frmReportLogNew", 2, "EMERGENCY ROOM LOGBOOK"},
        {"frmReportLogNew", 4, "Benevant Logbook"},
        {"frmReportLogOthers", 1, "Benevant Logbook"},
        {"frmReportLogOthers", 2, "Benevant Logbook"},
        {"frmReportLogQRV", 1, "Benevant LogBook"},
        {"frmReportLogQRV", 2, "Lab LogBook In Patient"},
        {"frmReportLogQRV", 5, "Benevant Logbook"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.type));
        // The checks run inside the callback, while the window that this row opened is still
        // there.
        openThrough(QLatin1String(c.window), {{"ReportType", c.type}}, [&](QWidget &w) {
            EXPECT_EQ(w.windowTitle(), QLatin1String(c.caption));
            for (const char *picker : {"dpStart", "dpEnd"}) {
                // Start and end both open on the clock's day, and that day is also the latest one
                // that can be chosen.
                EXPECT_EQ(uitest::find<QDateEdit>(&w, picker)->date(), QDate(2024, 3, 15));
                EXPECT_EQ(uitest::find<QDateEdit>(&w, picker)->maximumDate(), QDate(2024, 3, 15));
            }
            if (QLatin1String(c.window) == QLatin1String("frmReportLogQRV")) {
                // Both sides are booleans, so this checks that the frame shows for type 2 and
                // equally that it stays hidden for types 1 and 5.
                EXPECT_EQ(uitest::isShown(&w, "fraPatientType"), c.type == 2);
                // The first patient type is chosen even where its frame is hidden.
                EXPECT_TRUE(uitest::find<QRadioButton>(&w, "optPatientType(0)")->isChecked());
            } else {
                EXPECT_EQ(uitest::text(&w, "txtNumber"), QStringLiteral("1"));
            }
        });
    }
}

TEST_F(LogbookDialogs, StartingNumberTakesDigitsOnly)
{
    openThrough(QStringLiteral("frmReportLog"), {{"ReportType", 1}}, [&](QWidget &w) {
        auto *box = uitest::find<QLineEdit>(&w, "txtNumber");
        box->setFocus();
        // The box opens holding "1", so the cursor goes to its end and the typed keys follow that
        // digit.
        box->end(false);
        QTest::keyClicks(box, QStringLiteral("2a-3"));
        // From "1", the keys 2 and 3 are taken and a and - are dropped, which gives "123".
        // Backspace is refused like any other non-digit key, so the text stays "123" and does not
        // become "12".
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QStringLiteral("123"));
        // Delete types nothing: it still removes the character after the cursor.
        box->home(false);
        QTest::keyClick(box, Qt::Key_Delete);
        EXPECT_EQ(box->text(), QStringLiteral("23"));
    });
}

// One dialog generates six times over the same period, so this covers both how the starting number
// is read and whether repeated runs pile up work rows.
TEST_F(LogbookDialogs, LaboratoryLogbookRefillsTheClerksRowsAndHandsOnNumberAndMonth)
{
    dialogtest::WindowRecorder viewers;
    std::vector<std::pair<int, int>> rowsWhileOpen;
    // The hook runs at the moment a viewer is requested, so the counts it takes show what was
    // already prepared by then and not what was left afterwards.
    viewers.whileOpen = [&](const app::WindowRequest &) {
        rowsWhileOpen.push_back(workRows("LB"));
    };
    struct Case
    {
        const char *typed;
        const char *shown; // the box after Generate and the StartCount sent
    };
    // A pasted text counts by its leading digits.
    const Case cases[] = {{"", "1"},    {"000", "1"}, {"007", "007"},
                          {"12", "12"}, {"x7", "1"},  {" 0a9", "1"}};
    openThrough(QStringLiteral("frmReportLog"), {{"ReportType", 1}}, [&](QWidget &w) {
        // The start date's month plays no part in the month text.
        period(w, QDate(2023, 11, 15), QDate(2023, 12, 31));
        for (const Case &c : cases) {
            // setText() goes round the key filter, as a paste does. "000" and " 0a9" read as zero
            // and "x7" has no leading digits, so all three become "1", while "007" is above zero
            // and keeps its zeros.
            uitest::find<QLineEdit>(&w, "txtNumber")->setText(QLatin1String(c.typed));
            uitest::click(&w, "cmdGenerate");
            EXPECT_EQ(uitest::text(&w, "txtNumber"), QLatin1String(c.shown)) << c.typed;
        }
        // Generate leaves the dialog open, which is what lets the loop above use it six times.
        EXPECT_TRUE(w.isVisible());
    });
    // One request per case is asserted before the loop, since the loop indexes both recorded lists
    // by case number.
    ASSERT_EQ(viewers.opened.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Opened &o = viewers.opened[i];
        EXPECT_EQ(o.window, QStringLiteral("frmView"));
        // The list is compared in order, so a renamed, added or moved input fails here.
        EXPECT_EQ(o.names(), (QStringList{"WhatReport", "ReportType", "StartCount", "Month",
                                          "StartDate", "EndDate"}));
        EXPECT_EQ(o.value("WhatReport").toInt(), 7);
        EXPECT_EQ(o.value("ReportType").toInt(), 1);
        // Compared as text, because a comparison as numbers would not notice "007" arriving as
        // "7".
        EXPECT_EQ(o.text("StartCount"), QLatin1String(cases[i].shown));
        // The text begins with a blank and names the month of the end date: 15 November to 31
        // December gives " December 2023".
        EXPECT_EQ(o.text("Month"), QStringLiteral(" December 2023"));
        EXPECT_EQ(o.text("StartDate"), QStringLiteral("11/15/2023"));
        EXPECT_EQ(o.text("EndDate"), QStringLiteral("12/31/2023"));
        EXPECT_TRUE(o.busy);
        // Prepared before the viewer opened, never doubled by a second Generate.
        EXPECT_EQ(rowsWhileOpen[i].second, 1);
        // The clerk's whole set has the same size at each run, so the rows of the demo data are
        // replaced as well, not just the test's line.
        EXPECT_EQ(rowsWhileOpen[i].first, rowsWhileOpen[0].first);
    }
    // The dialog was busy while each viewer opened, and no override cursor may be left once it is
    // done.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LogbookDialogs, EachLogbookPreparesItsOwnRowsAndTheOperatingRoomDeletesNoOther)
{
    dialogtest::WindowRecorder viewers;
    // The order matters: the laboratory runs first, so that the x-ray and operating-room runs get
    // the chance to disturb its rows.
    for (int type : {1, 2, 3})
        openThrough(QStringLiteral("frmReportLog"), {{"ReportType", type}}, [&](QWidget &w) {
            period(w, QDate(2023, 12, 1), QDate(2023, 12, 31));
            uitest::click(&w, "cmdGenerate");
        });
    // The x-ray and operating-room runs left the laboratory's rows alone.
    EXPECT_EQ(workRows("LB").second, 1);
    EXPECT_EQ(workRows("XR").second, 1);
    // Set-up adds no operating-room charge, so none of the test's lines can turn up in that
    // logbook.
    EXPECT_EQ(workRows("OR").second, 0);
    ASSERT_EQ(viewers.opened.size(), 3u);
    EXPECT_EQ(viewers.opened[2].value("ReportType").toInt(), 3);
    // A start after the end goes on as chosen.
    openThrough(QStringLiteral("frmReportLog"), {{"ReportType", 1}}, [&](QWidget &w) {
        // The dates go to the viewer as they are, neither swapped nor refused.
        period(w, QDate(2024, 1, 31), QDate(2023, 12, 1));
        uitest::click(&w, "cmdGenerate");
    });
    EXPECT_EQ(viewers.opened.back().text("StartDate"), QStringLiteral("01/31/2024"));
    EXPECT_EQ(viewers.opened.back().text("EndDate"), QStringLiteral("12/01/2023"));
    // The earlier laboratory run left at least one row, so a count of zero shows that Generate
    // removes the old rows even when the new period matches nothing.
    EXPECT_EQ(workRows("LB").first, 0);
}

TEST_F(LogbookDialogs, LaboratoryLogbookFromTheMenuToTheRealViewer)
{
    // The clock must move before the dialog opens: with its usual day of 15 March 2024 the pickers
    // would not accept November 2026.
    reports::ReportDialog::setClock([] { return QDateTime(QDate(2026, 12, 1), QTime(9, 0)); });
    // The default connection and the reports folder are shared by the whole program, so both are
    // set back at the end of the test.
    report::Report::setDefaultConnection(&app::Db());
    report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
    // The checks sit in a callback that might not run at all. This flag makes the test fail if no
    // viewer appears.
    bool shown = false;
    openThrough(QStringLiteral("frmReportLog"), {{"ReportType", 1}}, [&](QWidget &w) {
        period(w, QDate(2026, 11, 1), QDate(2026, 11, 30));
        uitest::find<QLineEdit>(&w, "txtNumber")->setText(QStringLiteral("005"));
        // The hook has to be in place before the click that opens the viewer.
        uitest::onNextWindow([&](QWidget *viewer) {
            shown = true;
            frmView &v = frmView::instance();
            EXPECT_EQ(viewer, &v);
            EXPECT_EQ(v.windowTitle(), QStringLiteral("Laboratory Logbook"));
            report::Report *r = v.currentReport();
            ASSERT_NE(r, nullptr);
            // The text "005" reaches the report as the number 5.
            EXPECT_EQ(r->parameterFields().find(QStringLiteral("STARTCOUNT"))->value().toInt(), 5);
            EXPECT_EQ(
                r->parameterFields().find(QStringLiteral("ENTER MONTH & YEAR"))->value().toString(),
                QStringLiteral(" November 2026"));
            // This is the same code that workRows() selects by, so the report is asked for the
            // rows prepared for this clerk.
            EXPECT_EQ(r->parameterFields().find(QStringLiteral("USERID"))->value().toString(),
                      user());
            EXPECT_GT(r->document()->rows.size(), 0);
            viewer->close();
        });
        uitest::click(&w, "cmdGenerate");
    });
    EXPECT_TRUE(shown);
    // The lines added in set-up date from December 2023, outside the chosen month, so these rows
    // come from other charges in the database.
    EXPECT_GT(workRows("LB").first, 0);
    report::Report::setDefaultConnection(nullptr);
    report::setReportsFolder(QString());
}

// These logbooks hand over the same six inputs as the older ones, but under report 34 and without
// filling the work table.
TEST_F(LogbookDialogs, NewFormatLogbooksRequestReport34WithoutPreparing)
{
    dialogtest::WindowRecorder viewers;
    openThrough(QStringLiteral("frmReportLogNew"), {{"DescriptionType", 103}, {"ReportType", 2}},
                [&](QWidget &w) {
                    period(w, QDate(2024, 2, 1), QDate(2024, 2, 29));
                    // An empty number box counts as 1, as it does in the older dialog.
                    uitest::find<QLineEdit>(&w, "txtNumber")->clear();
                    uitest::click(&w, "cmdGenerate");
                });
    ASSERT_EQ(viewers.opened.size(), 1u);
    const Opened &o = viewers.opened[0];
    EXPECT_EQ(o.names(), (QStringList{"WhatReport", "ReportType", "StartCount", "Month",
                                      "StartDate", "EndDate"}));
    EXPECT_EQ(o.value("WhatReport").toInt(), 34);
    EXPECT_EQ(o.value("ReportType").toInt(), 2);
    EXPECT_EQ(o.text("StartCount"), QStringLiteral("1"));
    EXPECT_EQ(o.text("Month"), QStringLiteral(" February 2024"));
    // Counts cannot be negative, so a sum of zero means that none of the three logbooks got a row.
    EXPECT_EQ(workRows("LB").first + workRows("XR").first + workRows("OR").first, 0);
}

TEST_F(LogbookDialogs, OthersCarryOverFollowsTheStartDateAndTheSummaryRoundsIt)
{
    // One insured patient in since January, so February and March start with different counts.
    conn().execute(
        QStringLiteral("DELETE FROM Benevant.tbMedPatient WHERE AdmissionDate < '2024-03-01' "
                       "AND (DischargeDate IS NULL OR DischargeDate >= '2024-02-01')"));
    // The patient left on 10 February, yet a start of 14 February still counts 1. The carry-over
    // is therefore taken for the beginning of the start date's month and not for the start day
    // itself.
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, AdmissionDate, DischargeDate) "
                       "VALUES ('T-1', '2024-01-20 08:00:00', '2024-02-10 09:00:00')"));
    // Signing in precedes the next line, which writes through State().claims.
    testdb::signInClerk(database(), testdb::MemberTypes | testdb::Claims);
    app::State().claims->Signatory.SignatoryName = QStringLiteral("Dr. Lorna Vidal");
    dialogtest::WindowRecorder viewers;
    struct Case
    {
        const char *typed;
        int sent;
    };
    // The leading number counts, after any blanks: "15abc" is 15 and "abc" is 0. Halves go to the
    // even neighbour, so 2.5 gives 2 and 3.5 gives 4. The last row is the highest number accepted.
    const Case cases[] = {{"15abc", 15}, {"abc", 0},   {"2.5", 2},
                          {"3.5", 4},    {"  -7", -7}, {"32767", 32767}};
    openThrough(QStringLiteral("frmReportLogOthers"), {{"ReportType", 2}}, [&](QWidget &w) {
        auto *start = uitest::find<QDateEdit>(&w, "dpStart");
        // Opened in March: the patient left in February.
        EXPECT_EQ(uitest::text(&w, "txtPrevious"), QStringLiteral("0"));
        // Changing the start date is enough to renew the box; no Generate is needed.
        start->setDate(QDate(2024, 2, 14));
        EXPECT_EQ(uitest::text(&w, "txtPrevious"), QStringLiteral("1"));
        for (const Case &c : cases) {
            // A typed number replaces the counted one for the request.
            uitest::find<QLineEdit>(&w, "txtPrevious")->setText(QLatin1String(c.typed));
            uitest::click(&w, "cmdGenerate(0)");
        }
    });
    ASSERT_EQ(viewers.opened.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Opened &o = viewers.opened[i];
        SCOPED_TRACE(cases[i].typed);
        EXPECT_EQ(o.names(), (QStringList{"WhatReport", "PreviousMonth", "ReportType", "StartDate",
                                          "EndDate", "StartCount", "Signatory"}));
        EXPECT_EQ(o.value("WhatReport").toInt(), 26);
        EXPECT_EQ(o.value("PreviousMonth").toInt(), cases[i].sent);
        // The dialog was opened with type 2, but the viewer is sent 1.
        EXPECT_EQ(o.value("ReportType").toInt(), 1);
        EXPECT_EQ(o.text("StartDate"), QStringLiteral("02/14/2024"));
        // The name was set in mixed case above and is sent in capitals.
        EXPECT_EQ(o.text("Signatory"), QStringLiteral("DR. LORNA VIDAL"));
    }
}

TEST_F(LogbookDialogs, OthersRefusesAPreviousMonthBeyondSixteenBitsAndTheDetailedIgnoresIt)
{
    dialogtest::WindowRecorder viewers;
    uitest::PromptScript prompts;
    // The prompt is queued before the click that raises it, and pending() being 0 afterwards
    // proves that it was really asked.
    prompts.expect(QStringLiteral("The previous month's number must lie between -32768 and 32767."),
                   ui::Answer::Ok);
    openThrough(QStringLiteral("frmReportLogOthers"), {{"ReportType", 2}}, [&](QWidget &w) {
        // 40000 lies above 32767, so the request is refused before any viewer opens and the dialog
        // stays for a correction.
        uitest::find<QLineEdit>(&w, "txtPrevious")->setText(QStringLiteral("40000"));
        uitest::click(&w, "cmdGenerate(0)");
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_TRUE(viewers.opened.empty());
    EXPECT_EQ(prompts.pending(), 0);
    // Under type 1 the same text raises no prompt, and PreviousMonth is missing from the inputs.
    openThrough(QStringLiteral("frmReportLogOthers"), {{"ReportType", 1}}, [&](QWidget &w) {
        uitest::find<QLineEdit>(&w, "txtPrevious")->setText(QStringLiteral("40000"));
        uitest::find<QLineEdit>(&w, "txtNumber")->setText(QStringLiteral("0"));
        uitest::click(&w, "cmdGenerate(0)");
    });
    ASSERT_EQ(viewers.opened.size(), 1u);
    EXPECT_EQ(viewers.opened[0].names(), (QStringList{"WhatReport", "ReportType", "StartDate",
                                                      "EndDate", "StartCount", "Signatory"}));
    EXPECT_EQ(viewers.opened[0].value("WhatReport").toInt(), 25);
    EXPECT_EQ(viewers.opened[0].text("StartCount"), QStringLiteral("1"));
}

TEST_F(LogbookDialogs, QrvCaseAndPageNumbersAndPatientType)
{
    dialogtest::WindowRecorder viewers;
    openThrough(QStringLiteral("frmReportLogQRV"), {{"ReportType", 2}}, [&](QWidget &w) {
        // Text that is no number is sent as "0", while a number goes out exactly as typed.
        uitest::find<QLineEdit>(&w, "txtStartCase")->setText(QStringLiteral("abc"));
        uitest::find<QLineEdit>(&w, "txtStartPage")->setText(QStringLiteral("12"));
        uitest::click(&w, "cmdGenerate(0)");
        uitest::click(&w, "optPatientType(1)");
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Lab LogBook Out Patient"));
        // Blanks, a thousands comma, a decimal point and an exponent all pass as numbers, and the
        // text is handed on unchanged, blanks included.
        uitest::find<QLineEdit>(&w, "txtStartCase")->setText(QStringLiteral(" 1,250.5 "));
        uitest::find<QLineEdit>(&w, "txtStartPage")->setText(QStringLiteral("1e3"));
        uitest::click(&w, "cmdGenerate(0)");
    });
    openThrough(QStringLiteral("frmReportLogQRV"), {{"ReportType", 1}}, [&](QWidget &w) {
        // A negative case number is accepted, and the page box, left as it opened, sends "0".
        uitest::find<QLineEdit>(&w, "txtStartCase")->setText(QStringLiteral("-4"));
        uitest::click(&w, "cmdGenerate(0)");
    });
    // Any other type does nothing.
    openThrough(QStringLiteral("frmReportLogQRV"), {{"ReportType", 3}},
                [&](QWidget &w) { uitest::click(&w, "cmdGenerate(0)"); });
    // Four Generates give three requests, because the dialog of type 3 adds none.
    ASSERT_EQ(viewers.opened.size(), 3u);
    const Opened &in = viewers.opened[0];
    EXPECT_EQ(in.names(), (QStringList{"WhatReport", "StartDate", "EndDate", "RevenueID",
                                       "StartCount", "PageCount", "ReportType"}));
    EXPECT_EQ(in.value("WhatReport").toInt(), 69);
    EXPECT_EQ(in.text("RevenueID"), QStringLiteral("LB"));
    EXPECT_EQ(in.text("StartCount"), QStringLiteral("0"));
    EXPECT_EQ(in.text("PageCount"), QStringLiteral("12"));
    // Both laboratory runs came from a dialog of type 2. The number sent is that of the patient
    // type: 1 for in patient, 2 for out patient.
    EXPECT_EQ(in.value("ReportType").toInt(), 1);
    const Opened &out = viewers.opened[1];
    EXPECT_EQ(out.text("StartCount"), QStringLiteral(" 1,250.5 "));
    EXPECT_EQ(out.text("PageCount"), QStringLiteral("1e3"));
    EXPECT_EQ(out.value("ReportType").toInt(), 2);
    const Opened &admission = viewers.opened[2];
    // Type 1 sends no RevenueID.
    EXPECT_EQ(admission.names(), (QStringList{"WhatReport", "StartDate", "EndDate", "StartCount",
                                              "PageCount", "ReportType"}));
    EXPECT_EQ(admission.value("WhatReport").toInt(), 34);
    EXPECT_EQ(admission.text("StartCount"), QStringLiteral("-4"));
    EXPECT_EQ(admission.text("PageCount"), QStringLiteral("0"));
    EXPECT_EQ(admission.value("ReportType").toInt(), 3);
}

} // namespace
