// The operating-room, month, date, period and year dialogs driven offscreen: captions at
// load, what each hands to its viewer, the discharge list prepared before its report, the
// doctor look-up, and the payment lists' server date.
#include "DialogsTest.h"

#include "reports/dialogs/MonthDialogs.h"
#include "reports/dialogs/PeriodDialogs.h"
#include "reports/dialogs/frmReportOR.h"

#include "reports/frmView.h"

#include "components/doctors/clsDoctorList.h"
#include "platform/db/Connection.h"
#include "platform/report/Document.h"
#include "platform/report/Printing.h"
#include "platform/report/Report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using dialogtest::Opened;
using Names = QStringList;

// Opens report dialogs by window name with the inputs a caller would pass, works their widgets,
// and compares the viewer requests that come out with expected names, numbers and texts. A test
// usually creates a WindowRecorder first, because it replaces the viewers' openers for as long as
// it lives, then calls openThrough, whose action runs while the dialog is open. Checks on widgets
// sit inside that action; checks on the recorded requests follow it. The clock is fixed at 15
// March 2024, which is where the default dates in the expectations come from. One operating-room
// test goes without a recorder so that the real viewer opens.
class DateDialogs : public dialogtest::DialogTest
{
protected:
    // The base set-up comes first because it signs the clerk in and so makes the member types
    // available to count. The tests ask for positions up to 3, so a shorter list stops here
    // instead of failing later in a look-up.
    void SetUpDb() override
    {
        DialogTest::SetUpDb();
        ASSERT_GE(app::State().memberTypes->MemberTypes().Count(), 3);
    }
    // Positions count from 1. The same number is expected back as MedicType, so a test can choose
    // an entry by its description and check the request by its position.
    QString memberType(int position) const
    {
        return app::State().memberTypes->MemberTypes().Item(position).Description;
    }
    static QDateEdit *picker(QWidget &w, const char *name)
    {
        return uitest::find<QDateEdit>(&w, name);
    }
};

// ---- operating room ----------------------------------------------------------------------

TEST_F(DateDialogs, OperatingRoomListsItsSectionsAndKeepsTheChoiceForTheViewer)
{
    conn().execute(QStringLiteral("DELETE FROM Build_File.tbCoSection"));
    // The codes have two, one and three characters to show what becomes of each length on its way
    // to the viewer. DELIVERY belongs to another RevenueID and must stay out of the list.
    conn().execute(QStringLiteral(
        "INSERT INTO Build_File.tbCoSection (SectionID, SectionName, RevenueID) VALUES "
        "('01', 'GENERAL', 'OR'), ('7', 'EYE', 'OR'), ('123', 'LONG CODE', 'OR'), "
        "('09', 'DELIVERY', 'DR')"));
    dialogtest::WindowRecorder viewers;
    QStringList seen; // what the dialog held while each viewer was open
    // The hook runs inside the opener, at the moment of the request. Reading the dialog's fields
    // after the loop would show nothing but the last choice.
    viewers.whileOpen = [&](const app::WindowRequest &) {
        const auto &d = reports::frmReportOR::instance();
        seen << d.ReportDate + QLatin1Char('|') + d.SectionID;
    };
    openThrough(QStringLiteral("frmReportOR"), {{"ReportType", 1}}, [&](QWidget &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Operations"));
        auto *list = uitest::find<QComboBox>(&w, "cmbOption");
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->itemText(i);
        // Sorting takes the server's row order out of the comparison. As text, "123" comes before
        // "7".
        lines.sort();
        EXPECT_EQ(lines, (QStringList{"01 - GENERAL", "123 - LONG CODE", "7 - EYE"}));
        EXPECT_EQ(list->currentIndex(), 0);
        // A future month is accepted.
        picker(w, "dtDate")->setDate(QDate(2024, 7, 4));
        // The dialog stays open after a report, so one opening serves all three choices and yields
        // three requests.
        for (const char *line : {"01 - GENERAL", "7 - EYE", "123 - LONG CODE"}) {
            uitest::choose(&w, "cmbOption", QLatin1String(line));
            uitest::click(&w, "cmdGenerate(1)");
        }
    });
    // The section code reaches the viewer with at most two characters: "01" stays, "7" arrives
    // without a trailing blank, and "123" arrives as "12".
    EXPECT_EQ(seen, (QStringList{"07/04/2024|01", "07/04/2024|7", "07/04/2024|12"}));
    ASSERT_EQ(viewers.opened.size(), 3u);
    // The request carries the report number alone. Date and section travel through the dialog's
    // own ReportDate and SectionID, so those must be set before the viewer is opened.
    EXPECT_EQ(viewers.opened[0].names(), Names{"WhatReport"});
    EXPECT_EQ(viewers.opened[0].value("WhatReport").toInt(), 65);
}

// An empty section list does not block the report, while a ReportType other than 1 is tried with
// 2, which keeps the caption but makes the button request nothing.
TEST_F(DateDialogs, OperatingRoomWithoutSectionsStillReportsAndOtherTypesDoNothing)
{
    conn().execute(QStringLiteral("DELETE FROM Build_File.tbCoSection"));
    dialogtest::WindowRecorder viewers;
    openThrough(QStringLiteral("frmReportOR"), {{"ReportType", 1}}, [&](QWidget &w) {
        EXPECT_EQ(uitest::find<QComboBox>(&w, "cmbOption")->count(), 0);
        uitest::click(&w, "cmdGenerate(1)");
    });
    ASSERT_EQ(viewers.opened.size(), 1u);
    // Read after the dialog has closed: the field can still be reached through instance(), and
    // without a list entry it is empty.
    EXPECT_EQ(reports::frmReportOR::instance().SectionID, QString());
    openThrough(QStringLiteral("frmReportOR"), {{"ReportType", 2}}, [&](QWidget &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Operations"));
        uitest::click(&w, "cmdGenerate(1)");
    });
    // The same recorder covers both openings, so a count still at 1 means the second click added
    // no request.
    EXPECT_EQ(viewers.opened.size(), 1u);
}

// Follows the choice through to the report's rows. With no recorder in place, the click opens the
// real frmView, which is why the report connection and folder have to be set up here.
TEST_F(DateDialogs, OperatingRoomMonthReachesTheRealViewerWithTheSectionsOperations)
{
    // Both settings are static and outlive the dialog. They are made before the click because the
    // viewer loads its report during it, and are put back at the end of the test.
    report::Report::setDefaultConnection(&app::Db());
    report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
    bool shown = false;
    openThrough(QStringLiteral("frmReportOR"), {{"ReportType", 1}}, [&](QWidget &w) {
        uitest::choose(&w, "cmbOption", QStringLiteral("01 - GENERAL SURGERY"));
        picker(w, "dtDate")->setDate(QDate(2026, 11, 15));
        // The hook has to be registered before the click, since it catches the next window that
        // opens. The viewer is closed from inside the hook so that control returns to the dialog.
        uitest::onNextWindow([&](QWidget *viewer) {
            shown = true;
            auto &v = frmView::instance();
            EXPECT_EQ(viewer, &v);
            EXPECT_EQ(v.windowTitle(), QStringLiteral("Monthly Reports Operation"));
            report::Report *r = v.currentReport();
            ASSERT_NE(r, nullptr);
            // Just the code in front of the dash in "01 - GENERAL SURGERY" becomes the parameter.
            EXPECT_EQ(r->parameterFields().find(QStringLiteral("@SECTIONID"))->value().toString(),
                      QStringLiteral("01"));
            // The picked day is passed whole, 11/15/2026, even though the report covers the month.
            EXPECT_EQ(r->parameterFields().find(QStringLiteral("@DATE"))->value().toString(),
                      QStringLiteral("11/15/2026"));
            // The demo's operations of November 2026, all of the general surgery's one item.
            const auto doc = r->document();
            // Asserted, not merely expected, because the next lines index row 0. The third column
            // holds the count of 4 operations behind that single row.
            ASSERT_EQ(doc->rows.size(), 1);
            EXPECT_EQ(doc->rows[0][1].toString(), QStringLiteral("MINOR OR FEE"));
            EXPECT_EQ(doc->rows[0][2].toInt(), 4);
            viewer->close();
        });
        uitest::click(&w, "cmdGenerate(1)");
        // Another section of the same month has none of them.
        uitest::choose(&w, "cmbOption", QStringLiteral("02 - OBSTETRICS AND GYNECOLOGY"));
        // A hook serves one window, so the second viewer needs its own.
        uitest::onNextWindow([&](QWidget *viewer) {
            EXPECT_EQ(frmView::instance().currentReport()->document()->rows.size(), 0);
            viewer->close();
        });
        uitest::click(&w, "cmdGenerate(1)");
    });
    // The checks on the viewer live in the hook; if no window had opened, they would have been
    // skipped without a failure. The flag rules that out.
    EXPECT_TRUE(shown);
    // Clears the static connection and folder so that later tests do not inherit them.
    report::Report::setDefaultConnection(nullptr);
    report::setReportsFolder(QString());
}

// ---- months ------------------------------------------------------------------------------

TEST_F(DateDialogs, MonthDialogWorksOutTheMonthsLimitsForEachReport)
{
    // One row per request to try. Type 3 appears with February 2024 and February 2023 so that the
    // last day must come out as 29 and as 28; type 4 covers months of 31 and 30 days.
    struct Case
    {
        int type;
        QDate picked;
        const char *caption;
        const char *window;
        int report;
        // Names are compared as a list, so a change in the order in which the dialog writes its
        // inputs fails the test too.
        Names names;
        // For types 1 and 2 this is the picked day itself, 03/20/2024 for 20 March; for types 3
        // and 4 it is the first of the month, 02/01/2024 for 10 February.
        const char *start;
        // Left empty for types 1 and 2, which hand on no EndDate; the loop does not compare it for
        // them.
        const char *end;
    };
    // clang-format off
    const Case cases[] = {
        {1,
         QDate(2024, 3, 20),
         "Details of Monthly Transmittal",
         "frmView",
         50,
         {"StartDate", "ReportType", "WhatReport"},
         "03/20/2024",
         ""},
        {2,
         QDate(2023, 2, 15),
         "Summary of Monthly Transmittal by Month of Discharged",
         "frmView",
         50,
         {"StartDate", "ReportType", "WhatReport"},
         "02/15/2023",
         ""},
        {3,
         QDate(2024, 2, 10),
         "Monthly Report",
         "frmView",
         52,
         {"StartDate", "EndDate", "WhatReport"},
         "02/01/2024",
         "02/29/2024"},
        {3,
         QDate(2023, 2, 10),
         "Monthly Report",
         "frmView",
         52,
         {"StartDate", "EndDate", "WhatReport"},
         "02/01/2023",
         "02/28/2023"},
        {4,
         QDate(2023, 12, 31),
         "Monthly Report",
         "frmView2",
         14,
         {"StartDate", "EndDate", "WhatReport"},
         "12/01/2023",
         "12/31/2023"},
        {4,
         QDate(2025, 4, 3),
         "Monthly Report",
         "frmView2",
         14,
         {"StartDate", "EndDate", "WhatReport"},
         "04/01/2025",
         "04/30/2025"},
    };
    // clang-format on
    for (const Case &c : cases) {
        // The start text differs in every row, so it is enough to tell which case failed.
        SCOPED_TRACE(c.start);
        // A new recorder per case lets the count of 1 below speak for this case alone.
        dialogtest::WindowRecorder viewers;
        openThrough(QStringLiteral("frmReportByMonth"), {{"ReportType", c.type}}, [&](QWidget &w) {
            EXPECT_EQ(w.windowTitle(), QLatin1String(c.caption));
            // The date is back at the fixed clock's day on each opening, whatever an earlier case
            // had picked.
            EXPECT_EQ(picker(w, "dtpReportMonth")->date(), QDate(2024, 3, 15));
            picker(w, "dtpReportMonth")->setDate(c.picked);
            // Enter presses OK.
            QTest::keyClick(picker(w, "dtpReportMonth"), Qt::Key_Return);
            // OK leaves the dialog open; openThrough closes it once the action returns.
            EXPECT_TRUE(w.isVisible());
        });
        ASSERT_EQ(viewers.opened.size(), 1u);
        const Opened &o = viewers.opened[0];
        EXPECT_EQ(o.window, QLatin1String(c.window));
        EXPECT_EQ(o.names(), c.names);
        EXPECT_EQ(o.value("WhatReport").toInt(), c.report);
        EXPECT_EQ(o.text("StartDate"), QLatin1String(c.start));
        // The first two types pass their own number on as ReportType, and the others send the
        // month's end in its place.
        if (c.type <= 2) {
            EXPECT_EQ(o.value("ReportType").toInt(), c.type);
        } else {
            EXPECT_EQ(o.text("EndDate"), QLatin1String(c.end));
        }
        // The month dialog leaves the pointer alone.
        EXPECT_FALSE(o.busy);
    }
}

TEST_F(DateDialogs, MonthDialogCancelAndEscCloseItWithoutAReport)
{
    dialogtest::WindowRecorder viewers;
    for (bool esc : {false, true}) {
        bool closed = false;
        openThrough(QStringLiteral("frmReportByMonth"), {{"ReportType", 3}}, [&](QWidget &w) {
            if (esc)
                QTest::keyClick(picker(w, "dtpReportMonth"), Qt::Key_Escape);
            else
                uitest::click(&w, "cmdOptions(1)");
            // Visibility must be read inside the action, because openThrough afterwards closes a
            // window that is still open and would hide the difference.
            closed = !w.isVisible();
        });
        EXPECT_TRUE(closed) << esc;
    }
    EXPECT_TRUE(viewers.opened.empty());
}

TEST_F(DateDialogs, MonthMemberHandsOnTheMonthsAndTheChosenMemberType)
{
    dialogtest::WindowRecorder viewers;
    openThrough(QStringLiteral("frmReportMonthMember"), {}, [&](QWidget &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Monthly Receivable"));
        auto *list = uitest::find<QComboBox>(&w, "cmbType");
        EXPECT_FALSE(list->isEditable());
        EXPECT_EQ(list->currentText(), memberType(1));
        // The end picker stops at the fixed clock's day, so the dates set below stay within its
        // limit.
        EXPECT_EQ(picker(w, "dpEnd")->maximumDate(), QDate(2024, 3, 15));
        uitest::choose(&w, "cmbType", memberType(3));
        // An end month before the start month goes on unchanged.
        picker(w, "dpStart")->setDate(QDate(2024, 3, 1));
        // The start lies in March and the end in January. The dialog neither swaps nor refuses
        // them, and a request still goes out.
        picker(w, "dpEnd")->setDate(QDate(2024, 1, 31));
        uitest::click(&w, "cmdGenerate(0)");
    });
    ASSERT_EQ(viewers.opened.size(), 1u);
    const Opened &o = viewers.opened[0];
    EXPECT_EQ(o.window, QStringLiteral("frmView2"));
    EXPECT_EQ(o.names(), (Names{"WhatReport", "StartDate", "EndDate", "MedicType", "Agency"}));
    EXPECT_EQ(o.value("WhatReport").toInt(), 16);
    // Day numbers are dropped: 1 March 2024 becomes 03/2024 and 31 January 2024 becomes 01/2024.
    EXPECT_EQ(o.text("StartDate"), QStringLiteral("03/2024"));
    EXPECT_EQ(o.text("EndDate"), QStringLiteral("01/2024"));
    // The choice goes out twice, as the list position in text form and as the description under
    // Agency.
    EXPECT_EQ(o.text("MedicType"), QStringLiteral("3"));
    EXPECT_EQ(o.text("Agency"), memberType(3));
}

// ---- one date ----------------------------------------------------------------------------

TEST_F(DateDialogs, ReportDateLettersRequestTheirReports)
{
    struct Case
    {
        const char *letter;
        const char *caption;
        const char *window;
        int report;
        Names names;
        // Stays invalid for the letters C and F, whose requests carry neither input; the
        // comparison below is then skipped.
        QVariant extra; // strtype or ReportType
    };
    // clang-format off
    const Case cases[] = {
        {"A",
         "Filed Benevant Claims",
         "frmView",
         42,
         {"WhatReport", "StartDate", "strtype"},
         QStringLiteral("1")},
        {"B",
         "Report Date Entry",
         "frmView",
         42,
         {"WhatReport", "StartDate", "strtype"},
         QStringLiteral("2")},
        {"C", "Report Date Entry", "frmView", 43, {"WhatReport", "StartDate"}, QVariant()},
        {"D",
         "Report Date Entry",
         "frmView",
         67,
         {"WhatReport", "ReportType", "StartDate", "EndDate"},
         1},
        {"E",
         "Report Date Entry",
         "frmView",
         67,
         {"WhatReport", "ReportType", "StartDate", "EndDate"},
         2},
        {"F", "Report Date Entry", "frmView3", 12, {"WhatReport", "StartDate"}, QVariant()},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.letter);
        dialogtest::WindowRecorder viewers;
        // ReportType is a letter for this dialog, where the month dialog takes a number.
        openThrough(QStringLiteral("frmReportDate"), {{"ReportType", QLatin1String(c.letter)}},
                    [&](QWidget &w) {
                        EXPECT_EQ(w.windowTitle(), QLatin1String(c.caption));
                        EXPECT_EQ(picker(w, "dtpReportDate")->date(), QDate(2024, 3, 15));
                        QTest::keyClick(picker(w, "dtpReportDate"), Qt::Key_Return);
                    });
        ASSERT_EQ(viewers.opened.size(), 1u);
        const Opened &o = viewers.opened[0];
        EXPECT_EQ(o.window, QLatin1String(c.window));
        EXPECT_EQ(o.names(), c.names);
        EXPECT_EQ(o.value("WhatReport").toInt(), c.report);
        EXPECT_EQ(o.text("StartDate"), QStringLiteral("03/15/2024"));
        // The reports behind D and E take a range, so the single date is written as both its start
        // and its end.
        if (c.names.contains(QStringLiteral("EndDate"))) {
            EXPECT_EQ(o.text("EndDate"), QStringLiteral("03/15/2024"));
        }
        if (c.extra.isValid()) {
            // Which input to read follows from the expected names: "strtype" for A and B,
            // ReportType for D and E. Both sides are compared as text, so the number 1 and the
            // text "1" match.
            EXPECT_EQ(
                o.value(c.names.contains(QStringLiteral("strtype")) ? "strtype" : "ReportType")
                    .toString(),
                c.extra.toString());
        }
        // The hourglass is up while the viewer opens, unlike in the month dialog.
        EXPECT_TRUE(o.busy);
    }
}

TEST_F(DateDialogs, DischargesOfTheDayArePreparedBeforeEachReport)
{
    // The latest discharge date in the data is a day that has at least one discharge, without a
    // fixed date written into the test.
    const db::ResultSet last =
        conn().query(QStringLiteral("SELECT MAX(DcrDate) FROM Patient_Data.tbPatient"));
    const auto day = db::date::fromVariant(last.rows()[0][0]);
    ASSERT_TRUE(day);
    // Starting from an empty table, the rows counted later can only come from the dialog's clicks.
    conn().execute(QStringLiteral("DELETE FROM Patient_Data.tbAdmDailyDischarges"));
    dialogtest::WindowRecorder viewers;
    std::vector<int> preparedWhileOpen;
    // Counting inside the opener proves the order of steps: rows found here were written before
    // the viewer was asked for.
    viewers.whileOpen = [&](const app::WindowRequest &) {
        preparedWhileOpen.push_back(
            conn()
                .query(QStringLiteral("SELECT COUNT(*) FROM Patient_Data.tbAdmDailyDischarges"))
                .rows()[0][0]
                .toInt());
        // Emptied after counting, so the second click has to prepare the list again and cannot
        // live on the first one's rows.
        conn().execute(QStringLiteral("DELETE FROM Patient_Data.tbAdmDailyDischarges"));
    };
    openThrough(QStringLiteral("frmReportDate"),
                {{"DescriptionType", 127}, {"ReportType", QStringLiteral("C")}}, [&](QWidget &w) {
                    // A QDateEdit does not accept a date above its maximum, so the limit is moved
                    // to the wanted day first and the date set after it.
                    picker(w, "dtpReportDate")->setMaximumDate(day->date());
                    picker(w, "dtpReportDate")->setDate(day->date());
                    uitest::click(&w, "cmdOptions(0)");
                    uitest::click(&w, "cmdOptions(0)");
                });
    ASSERT_EQ(preparedWhileOpen.size(), 2u);
    EXPECT_GT(preparedWhileOpen[0], 0);
    // Equal counts show that the second click filled the list anew and in full.
    EXPECT_EQ(preparedWhileOpen[1], preparedWhileOpen[0]);
    EXPECT_EQ(viewers.opened[0].text("StartDate"), db::date::toMdy(day->date()));
}

// ---- periods -----------------------------------------------------------------------------

TEST_F(DateDialogs, UnpaidChargesPatientTypeCodes)
{
    // Patient type and tick box go in together and come out as one code, carried in the request's
    // Title.
    struct Case
    {
        const char *patientType;
        bool viewAll;
        const char *code;
    };
    // Without the tick the codes run from 0 to 3. With it the first three move up by 4, so
    // OUTPATIENT goes from 2 to 6, while DOS PATIENT shares 4 with BOTH.
    const Case cases[] = {{"BOTH", false, "0"},       {"INPATIENT", false, "1"},
                          {"OUTPATIENT", false, "2"}, {"DOS PATIENT", false, "3"},
                          {"BOTH", true, "4"},        {"INPATIENT", true, "5"},
                          {"OUTPATIENT", true, "6"},  {"DOS PATIENT", true, "4"}};
    dialogtest::WindowRecorder viewers;
    openThrough(QStringLiteral("frmReportNew"), {}, [&](QWidget &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Report"));
        EXPECT_EQ(uitest::text(&w, "cmbPatientType"), QStringLiteral("BOTH"));
        // Chosen once, before the box is ticked, because ticking it disables the frame fraType.
        uitest::choose(&w, "cmbType", memberType(2));
        for (const Case &c : cases) {
            uitest::find<QCheckBox>(&w, "chkViewAll")->setChecked(c.viewAll);
            EXPECT_EQ(uitest::isEnabled(&w, "fraType"), !c.viewAll);
            uitest::choose(&w, "cmbPatientType", QLatin1String(c.patientType));
            uitest::click(&w, "cmdGenerate");
        }
    });
    // Request i belongs to case i, as every case clicks once. The sizes have to agree before the
    // loop below may index both lists.
    ASSERT_EQ(viewers.opened.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Opened &o = viewers.opened[i];
        EXPECT_EQ(o.names(), (Names{"WhatReport", "StartDate", "EndDate", "MedicType", "Title"}));
        EXPECT_EQ(o.value("WhatReport").toInt(), 53);
        EXPECT_EQ(o.text("Title"), QLatin1String(cases[i].code))
            << cases[i].patientType << cases[i].viewAll;
        // The ticked box still hands on the list's position.
        EXPECT_EQ(o.text("MedicType"), QStringLiteral("2"));
    }
}

TEST_F(DateDialogs, DoctorPeriodNeedsACodeAndLooksTheDoctorUp)
{
    // The fixture's sign-in asks for the member types alone. This test signs in again with the
    // doctor master added, which it needs for the look-up, and then puts a connected doctor list
    // into the application state.
    testdb::signInClerk(database(), testdb::MemberTypes | testdb::DoctorMaster);
    app::State().doctorList = std::make_unique<clsDoctorList>();
    QString cs = app::State().login->ConnectionString();
    ASSERT_TRUE(app::State().doctorList->InitConnection(cs));
    // Takes a code that exists in the data, so the look-up of a known doctor does not depend on a
    // particular one.
    const db::ResultSet doc =
        conn().query(QStringLiteral("SELECT MIN(DoctorID) FROM Build_File.tbcoDoctor"));
    const QString code = doc.rows()[0][0].toString();
    ASSERT_FALSE(code.isEmpty());
    dialogtest::WindowRecorder viewers;
    openThrough(QStringLiteral("frmReportRangeWithDoc"),
                {{"DescriptionType", 100}, {"ReportType", 1}}, [&](QWidget &w) {
                    EXPECT_EQ(w.windowTitle(), QStringLiteral("Doctors Report"));
                    // No code: nothing happens.
                    uitest::click(&w, "cmdGenerate(1)");
                    // A known code: both boxes filled, the focus on "To".
                    uitest::find<QLineEdit>(&w, "txtDoctorID")->setText(code);
                    // Enter in the code box starts the look-up, which fills in the name and moves
                    // the focus on.
                    QTest::keyClick(uitest::find<QLineEdit>(&w, "txtDoctorID"), Qt::Key_Return);
                    EXPECT_EQ(uitest::text(&w, "txtDoctorID"), code);
                    EXPECT_FALSE(uitest::text(&w, "txtDoctor").isEmpty());
                    EXPECT_EQ(w.focusWidget(), picker(w, "dpEnd"));
                    picker(w, "dpStart")->setDate(QDate(2024, 1, 1));
                    uitest::click(&w, "cmdGenerate(1)");
                    // An unknown code opens the list; closing it without a choice empties both
                    // boxes.
                    uitest::find<QLineEdit>(&w, "txtDoctorID")->setText(QStringLiteral("NO-SUCH"));
                    // Set from inside the hook, so the checks below cannot pass merely because the
                    // list never opened.
                    bool listShown = false;
                    uitest::onNextWindow([&](QWidget *list) {
                        listShown = true;
                        list->close();
                    });
                    uitest::click(&w, "cmdDoctor");
                    EXPECT_TRUE(listShown);
                    // Closing the list without a choice removes the typed NO-SUCH as well, and the
                    // focus returns to the code box for another try.
                    EXPECT_EQ(uitest::text(&w, "txtDoctorID"), QString());
                    EXPECT_EQ(uitest::text(&w, "txtDoctor"), QString());
                    EXPECT_EQ(w.focusWidget(), uitest::find<QLineEdit>(&w, "txtDoctorID"));
                    // A code typed without a look-up goes as typed.
                    uitest::find<QLineEdit>(&w, "txtDoctorID")->setText(QStringLiteral("TYPED"));
                    uitest::click(&w, "cmdGenerate(1)");
                });
    // Three clicks on the button leave two requests: the one with an empty code made none, the
    // known code and TYPED made one each.
    ASSERT_EQ(viewers.opened.size(), 2u);
    EXPECT_EQ(viewers.opened[0].names(),
              (Names{"WhatReport", "CompanyID", "StartDate", "EndDate"}));
    EXPECT_EQ(viewers.opened[0].value("WhatReport").toInt(), 31);
    // The doctor's code travels under the name CompanyID.
    EXPECT_EQ(viewers.opened[0].text("CompanyID"), code);
    EXPECT_EQ(viewers.opened[0].text("StartDate"), QStringLiteral("01/01/2024"));
    EXPECT_EQ(viewers.opened[0].text("EndDate"), QStringLiteral("03/15/2024"));
    EXPECT_EQ(viewers.opened[1].text("CompanyID"), QStringLiteral("TYPED"));
}

TEST_F(DateDialogs, PaymentListsStartAtTheServerDateAndFailSilently)
{
    // Set to a day other than the fixed clock's 15 March, so the default date shows which of the
    // two the dialog uses.
    app::State().ServerDate = QDateTime(QDate(2024, 2, 20), QTime(8, 0));
    dialogtest::WindowRecorder viewers;
    uitest::PromptScript prompts; // any message fails the test
    for (const char *which : {"1", "2", "3"})
        openThrough(QStringLiteral("frmReportRange"),
                    {{"WhatReport", QLatin1String(which)},
                     {"Caption", QStringLiteral("List Payment of Doctor by Date")}},
                    [&](QWidget &w) {
                        EXPECT_EQ(w.windowTitle(),
                                  QStringLiteral("List Payment of Doctor by Date"));
                        EXPECT_EQ(picker(w, "dtpStartDate")->date(), QDate(2024, 2, 20));
                        EXPECT_GT(picker(w, "dptEndDate")->maximumDate(), QDate(2030, 1, 1))
                            << "no upper limit";
                        // Escape does not close this dialog, so the click on OK below still finds
                        // it open.
                        QTest::keyClick(picker(w, "dtpStartDate"), Qt::Key_Escape);
                        EXPECT_TRUE(w.isVisible());
                        uitest::click(&w, "cmdOk");
                    });
    // Three openings leave two recorded requests, 38 and then 39; one of the three values asks for
    // none of the recorded viewers.
    ASSERT_EQ(viewers.opened.size(), 2u);
    EXPECT_EQ(viewers.opened[0].window, QStringLiteral("frmView2"));
    EXPECT_EQ(viewers.opened[0].value("WhatReport").toInt(), 38);
    EXPECT_EQ(viewers.opened[1].value("WhatReport").toInt(), 39);
    EXPECT_EQ(viewers.opened[1].text("EndDate"), QStringLiteral("02/20/2024"));
    // The recorder calls this hook inside the opener, so the exception reaches the dialog just as
    // one from a failing viewer would.
    viewers.whileOpen = [](const app::WindowRequest &) {
        throw std::runtime_error("viewer failed");
    };
    openThrough(QStringLiteral("frmReportRange"), {{"WhatReport", QStringLiteral("1")}},
                [&](QWidget &w) {
                    uitest::click(&w, "cmdOk");
                    // The failure must not escape from the click or close the dialog, and the
                    // hourglass has to be taken down although the opening was cut short.
                    EXPECT_TRUE(w.isVisible());
                    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
                });
    // The script has been in place since before the first opening, so this covers the failed
    // viewer too: no message was shown.
    EXPECT_TRUE(prompts.shown().empty());
}

} // namespace
