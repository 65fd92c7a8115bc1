// The year dialogs driven offscreen: captions, the picked year handed to each report, the
// health-department report's whole year, and the unpaid charges of a calendar year; and the
// heights of every logbook, month, date and year dialog with and without the report name.
#include "DialogsTest.h"

#include "reports/dialogs/LogbookDialogs.h"
#include "reports/dialogs/MonthDialogs.h"
#include "reports/dialogs/PeriodDialogs.h"
#include "reports/dialogs/YearDialogs.h"
#include "reports/dialogs/frmReportOR.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

#include <gtest/gtest.h>

namespace {

using dialogtest::Opened;
using Names = QStringList;

// Drives the year dialogs and then measures a wider set of logbook, month, date and year dialogs.
// Each test opens a dialog by its window name, picks a date and choices in the callback, clicks
// generate, and compares the recorded viewer requests by input names, order and values. Picked
// dates lie inside a year or on its edges, to show whether a report gets the year, the day or the
// whole calendar year. The last test opens each dialog with the report-name setting on and off and
// reads the height from the dialog object.
class YearDialogs : public dialogtest::DialogTest
{
protected:
    QString memberType(int position) const
    {
        // Positions count from 1, as the collection does.
        return app::State().memberTypes->MemberTypes().Item(position).Description;
    }
};

TEST_F(YearDialogs, ByMemberTypeSendsYearAndCode)
{
    // One recorder spans both openings, so request 0 belongs to type 1 and request 1 to type 2.
    dialogtest::WindowRecorder viewers;
    for (int type : {1, 2})
        openThrough(QStringLiteral("frmReportByYear"), {{"ReportType", type}}, [&](QWidget &w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Aging Report ( by Member Type )"));
            auto *year = uitest::find<QDateEdit>(&w, "dpYear");
            EXPECT_EQ(year->displayFormat(), QStringLiteral("yyyy"));
            EXPECT_EQ(year->maximumDate(), QDate(2024, 3, 15));
            // A day in the middle of the year, of which the report must get the number 2023 and no
            // date.
            year->setDate(QDate(2023, 6, 1));
            uitest::choose(&w, "cmbType", memberType(2));
            uitest::click(&w, "cmdGenerate");
        });
    ASSERT_EQ(viewers.opened.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const Opened &o = viewers.opened[size_t(i)];
        // Compares the order of the inputs as well as their names.
        EXPECT_EQ(o.names(), (Names{"WhatReport", "ReportType", "YearNumber", "MedicType"}));
        EXPECT_EQ(o.value("WhatReport").toInt(), 11);
        EXPECT_EQ(o.value("ReportType").toInt(), i + 1);
        EXPECT_EQ(o.value("YearNumber").toInt(), 2023);
        EXPECT_EQ(o.text("MedicType"), QStringLiteral("2"));
    }
}

// Type 2 asks for a different report with a date range, while types 1 and 6 share report 10 and
// differ in the ReportType they pass on.
TEST_F(YearDialogs, AllPatientsAndTheHealthDepartmentsYear)
{
    struct Case
    {
        int type;
        const char *caption;
        int report;
        Names names;
    };
    // clang-format off
    const Case cases[] = {
        {1, "Aging Report ( All )", 10, {"WhatReport", "ReportType", "YearNumber"}},
        {2, "DOH Yearly Report", 20, {"WhatReport", "ReportDate", "StartDate", "EndDate"}},
        {6, "Aging Report ( All )", 10, {"WhatReport", "ReportType", "YearNumber"}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        dialogtest::WindowRecorder viewers;
        openThrough(QStringLiteral("frmReportAllYear"), {{"ReportType", c.type}}, [&](QWidget &w) {
            EXPECT_EQ(w.windowTitle(), QLatin1String(c.caption));
            // This dialog covers all patients, so the member-type list must not exist at all, not
            // merely be hidden.
            EXPECT_FALSE(w.findChild<QComboBox *>(QStringLiteral("cmbType")));
            uitest::find<QDateEdit>(&w, "dpYear")->setDate(QDate(2022, 8, 9));
            uitest::click(&w, "cmdGenerate");
        });
        ASSERT_EQ(viewers.opened.size(), 1u);
        const Opened &o = viewers.opened[0];
        EXPECT_EQ(o.names(), c.names);
        EXPECT_EQ(o.value("WhatReport").toInt(), c.report);
        // The picked 9 August 2022 goes out unchanged as ReportDate, while the range around it
        // widens to 1 January through 31 December.
        if (c.report == 20) {
            EXPECT_EQ(o.text("ReportDate"), QStringLiteral("08/09/2022"));
            EXPECT_EQ(o.text("StartDate"), QStringLiteral("01/01/2022"));
            EXPECT_EQ(o.text("EndDate"), QStringLiteral("12/31/2022"));
        } else {
            EXPECT_EQ(o.value("ReportType").toInt(), c.type);
            EXPECT_EQ(o.value("YearNumber").toInt(), 2022);
        }
    }
}

// Four clicks on one open window give four requests: the two edges of 2022, then a member type
// with OUTPATIENT, then the same with "View All" ticked.
TEST_F(YearDialogs, UnpaidByYearTakesTheWholeCalendarYear)
{
    dialogtest::WindowRecorder viewers;
    openThrough(QStringLiteral("frmReportByYearNew"), {}, [&](QWidget &w) {
        EXPECT_EQ(uitest::text(&w, "cmbPatientType"), QStringLiteral("BOTH"));
        EXPECT_EQ(uitest::find<QDateEdit>(&w, "dpStart")->maximumDate(), QDate(2024, 3, 15));
        // The first and the last day of the year must both give 01/01 to 12/31, so a range counted
        // from the picked day would fail.
        for (QDate d : {QDate(2022, 1, 1), QDate(2022, 12, 31)}) {
            uitest::find<QDateEdit>(&w, "dpStart")->setDate(d);
            uitest::click(&w, "cmdGenerate");
        }
        uitest::choose(&w, "cmbType", memberType(3));
        uitest::choose(&w, "cmbPatientType", QStringLiteral("OUTPATIENT"));
        uitest::click(&w, "cmdGenerate");
        uitest::find<QCheckBox>(&w, "chkViewAll")->setChecked(true);
        // Ticking the box disables the frame but leaves the choices in it, which is why the fourth
        // request still carries code 3.
        EXPECT_FALSE(uitest::isEnabled(&w, "fraType"));
        uitest::click(&w, "cmdGenerate");
    });
    ASSERT_EQ(viewers.opened.size(), 4u);
    for (const Opened &o : viewers.opened) {
        EXPECT_EQ(o.names(), (Names{"WhatReport", "StartDate", "EndDate", "MedicType", "Title"}));
        EXPECT_EQ(o.value("WhatReport").toInt(), 53);
        EXPECT_EQ(o.text("StartDate"), QStringLiteral("01/01/2022"));
        EXPECT_EQ(o.text("EndDate"), QStringLiteral("12/31/2022"));
    }
    // BOTH is sent as 0 and OUTPATIENT as 2.
    EXPECT_EQ(viewers.opened[0].text("Title"), QStringLiteral("0"));
    EXPECT_EQ(viewers.opened[2].text("MedicType"), QStringLiteral("3"));
    EXPECT_EQ(viewers.opened[2].text("Title"), QStringLiteral("2"));
    // With every member type: the period dialog's codes, the list's position still.
    EXPECT_EQ(viewers.opened[3].text("MedicType"), QStringLiteral("3"));
    // The same OUTPATIENT choice that gave 2 becomes 6 once "View All" is ticked.
    EXPECT_EQ(viewers.opened[3].text("Title"), QStringLiteral("6"));
}

} // namespace

namespace {

// The report-name frame and the window's height with the setting on and off.
using DialogHeights = dialogtest::DialogTest;

// Gives dialogs of different classes one function signature, so that the table below can hold a
// plain pointer for each.
template <class D> int openedHeight() { return D::instance().openedHeightTwips(); }

TEST_F(DialogHeights, EachDialogIsTallWithTheReportNameAndShortWithout)
{
    using namespace reports;
    struct Case
    {
        const char *window;
        // False for the two dialogs that are opened without a ReportType, frmReportNew and
        // frmReportByYearNew.
        bool hasType;
        int tall;
        int shortHeight;
        // Called after the opening, since it asks the dialog object for the height its window had.
        int (*height)();
    };
    // clang-format off
    const Case cases[] = {
        {"frmReportLog", true, 5385, 3390, &openedHeight<frmReportLog>},
        {"frmReportLogNew", true, 5295, 3270, &openedHeight<frmReportLogNew>},
        {"frmReportLogOthers", true, 6120, 4095, &openedHeight<frmReportLogOthers>},
        {"frmReportOR", true, 4095, 2790, &openedHeight<frmReportOR>},
        {"frmReportByMonth", true, 2970, 1755, &openedHeight<frmReportByMonth>},
        {"frmReportMonthMember", true, 4755, 3315, &openedHeight<frmReportMonthMember>},
        {"frmReportDate", true, 3000, 1740, &openedHeight<frmReportDate>},
        {"frmReportNew", false, 6855, 4665, &openedHeight<frmReportNew>},
        {"frmReportRangeWithDoc", true, 4080, 2790, &openedHeight<frmReportRangeWithDoc>},
        {"frmReportByYear", true, 4860, 3105, &openedHeight<frmReportByYear>},
        {"frmReportAllYear", true, 4605, 2540, &openedHeight<frmReportAllYear>},
        {"frmReportByYearNew", false, 6075, 4380, &openedHeight<frmReportByYearNew>},
    };
    // clang-format on
    for (bool on : {true, false}) {
        // Set before the dialogs open, because the frame and the height are settled by the
        // opening.
        app::Settings().isAllowShowReportDescription = on;
        for (const Case &c : cases) {
            // Names the window and the setting in a failure message; otherwise 24 openings would
            // look alike.
            SCOPED_TRACE(std::string(c.window) + (on ? " on" : " off"));
            std::vector<std::pair<QString, QVariant>> inputs{
                {QStringLiteral("DescriptionType"), 171}};
            if (c.hasType)
                inputs.emplace_back(QStringLiteral("ReportType"), 1);
            openThrough(QLatin1String(c.window), inputs, [&](QWidget &w) {
                EXPECT_EQ(uitest::isShown(&w, "frmDescription"), on);
                // Report 171 has a description, so the text box is empty exactly when the setting
                // is off.
                EXPECT_EQ(uitest::text(&w, "txtDescription").isEmpty(), !on);
            });
            // frmReportByYear, for example, must open at 4860 with the name and at 3105 without
            // it.
            EXPECT_EQ(c.height(), on ? c.tall : c.shortHeight);
        }
    }
}

} // namespace
