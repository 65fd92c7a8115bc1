// The daily report dialog of the newer format: load, the route of each report type, the
// member-type choices and the in-patient / out-patient preparations.
#include "DialogsTest.h"

#include "reports/dialogs/frmReportOthersNew.h"

#include "platform/db/Connection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

#include <gtest/gtest.h>

namespace {

// Tests the newer daily report dialog from its load to the viewer request, on a clock set to 10
// April 2024. Most runs go through generateMarch(), which opens the dialog for a type, sets March,
// lets the test change choices and clicks generate once. The recorder then shows which viewer was
// asked for and with what. For the types that prepare data, userRows() reads the work table while
// the viewer is open and again afterwards, as the rows exist just for that time.
const QString kDialog = QStringLiteral("frmReportOthersNew");

class ReportOthersNewTest : public dialogtest::DialogTest
{
protected:
    void SetUpDb() override
    {
        DialogTest::SetUpDb();
        // Set after the base set-up so that this clock is the one in force. 10 April puts the
        // whole of March in the past.
        reports::ReportDialog::setClock([] { return QDateTime(QDate(2024, 4, 10), QTime(9, 0)); });
    }

    // The extra step runs after the dates are set and before the click, so it can change choices
    // or override the period.
    void generateMarch(int type, const std::function<void(QWidget &)> &before = {})
    {
        openThrough(kDialog, {{"ReportType", type}}, [&](QWidget &w) {
            uitest::find<QDateEdit>(&w, "dpStart")->setDate(QDate(2024, 3, 1));
            uitest::find<QDateEdit>(&w, "dpEnd")->setDate(QDate(2024, 3, 31));
            // The default argument is an empty function, and calling that would throw.
            if (before)
                before(w);
            uitest::click(&w, "cmdGenerate");
        });
    }

    QStringList userRows(const QString &who)
    {
        QStringList out;
        // Sorted by the database so that two reads can be compared as lists, duplicates included.
        const db::ResultSet rs = conn().query(
            QStringLiteral(
                "SELECT IDNum FROM Benevant.tbMedRepDailyBenevant WHERE UserID = ? ORDER BY IDNum"),
            {who});
        for (const auto &row : rs.rows())
            out << row[0].toString();
        return out;
    }
};

// The member-type frame is enabled for types 12, 14 and 15, the ones whose requests carry the
// clerk's member type.
TEST_F(ReportOthersNewTest, LoadGivesCaptionAndTypeFrameByType)
{
    // clang-format off
    const std::tuple<int, QString, bool> cases[] = {
        {1, "Benevant Deductions/Claims", false}, {2, "Benevant Logbook", false},
        {8, "Claims Payment Performance", false}, {9, "UNPAID REPORT BY DISCHARGED DATE", false},
        {10, "UNDERPAID REPORT BY DISCHARGED DATE", false}, {11, "UNDERPAID REPORT BY DISCHARGED DATE", false},
        {12, "REPORT ON UNCLAIMED REFUNDS", true}, {14, "Benevant Logbook", true}, {15, "Benevant Logbook", true},
    };
    // clang-format on
    for (const auto &[type, caption, typeFrame] : cases) {
        SCOPED_TRACE(type);
        openThrough(kDialog, {{"ReportType", type}}, [&](QWidget &w) {
            EXPECT_EQ(w.windowTitle(), caption);
            EXPECT_EQ(uitest::isEnabled(&w, "Frame1"), typeFrame);
            EXPECT_EQ(uitest::isEnabled(&w, "cmbType"), typeFrame);
            EXPECT_FALSE(uitest::find<QCheckBox>(&w, "chkViewAll")->isChecked());
            EXPECT_EQ(uitest::find<QDateEdit>(&w, "dpStart")->date(), QDate(2024, 4, 10));
            EXPECT_LE(w.frameGeometry().width(), 1366);
            EXPECT_LE(w.frameGeometry().height(), 738);
        });
    }
    // The setting is changed between openings because it is the opening that decides on the frame
    // and the height.
    app::Settings().isAllowShowReportDescription = false;
    openThrough(kDialog, {{"DescriptionType", 20}, {"ReportType", 3}},
                [](QWidget &w) { EXPECT_FALSE(uitest::isShown(&w, "frmDescription")); });
    // Read after the window has closed; the dialog object keeps the height of its last opening.
    EXPECT_EQ(frmReportOthersNew::instance().openedHeightTwips(), 1905);
    app::Settings().isAllowShowReportDescription = true;
    openThrough(kDialog, {{"DescriptionType", 20}, {"ReportType", 3}}, [](QWidget &w) {
        EXPECT_EQ(uitest::text(&w, "frmDescription"),
                  QStringLiteral("Benevant Deductions (In-Patient)"));
        EXPECT_EQ(
            uitest::text(&w, "txtDescription"),
            QStringLiteral("Insurer deductions of the discharged inpatients, claim by claim"));
    });
    EXPECT_EQ(frmReportOthersNew::instance().openedHeightTwips(), 3165);
}

TEST_F(ReportOthersNewTest, EachTypeRequestsItsReport)
{
    struct Case
    {
        int type;
        QString window; // "" when nothing opens
        int report;
        QString inputs; // besides WhatReport and the period, "name=value" joined by ";"
    };
    // Description of the first member type. Type 14 sends it as Agency because the list is left on
    // its first entry.
    const QString gsis = app::State().memberTypes->MemberTypes().Item(1).Description;
    // clang-format off
    const std::vector<Case> cases = {
        {1, "frmView", 29, "UserID={user};ReportType=1"},
        {2, "frmView", 29, "UserID={user};ReportType=2"},
        {5, "frmView", 29, "UserID={user};ReportType=5"},
        {6, "frmView", 29, "UserID={user};ReportType=6"},
        {7, "frmView", 13, "ReportType=7;MedicType=0;Agency=ALL"},
        {8, "frmView2", 10, "Title=Claims Payment Performance"},
        {9, "frmView2", 11, "ReportType=1;Title=UNPAID REPORT BY DISCHARGED DATE"},
        {10, "frmView2", 11, "ReportType=2;Title=UNDERPAID REPORT BY DISCHARGED DATE"},
        {11, "frmView2", 11, "ReportType=3;Title=UNALLOCATED PAYMENT REPORT"},
        {12, "frmView2", 18, "Title=REPORT ON UNCLAIMED REFUNDS;MedicType=1"},
        {13, "frmView2", 27, "Title=UNPRINTED CLAIM FORM 2"},
        {14, "frmView3", 11, "Title=UNPAID CLAIMS REPORT(New Format);MedicType=1;Agency=" + gsis},
        {15, "frmView3", 17, "ReportType=1;MemberType=1;Title=AGING BY YEAR"},
        {0, "", 0, ""},
        {16, "", 0, ""},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        // A recorder for each case, so the count of requests starts from zero.
        dialogtest::WindowRecorder viewers;
        generateMarch(c.type);
        if (c.window.isEmpty()) {
            EXPECT_TRUE(viewers.opened.empty());
            // Types 0 and 16 lie outside the handled range: the click must open nothing, and there
            // is no request to look at.
            continue;
        }
        ASSERT_EQ(viewers.opened.size(), 1u);
        const dialogtest::Opened &o = viewers.opened[0];
        EXPECT_EQ(o.window, c.window);
        EXPECT_EQ(o.value("WhatReport").toInt(), c.report);
        EXPECT_EQ(o.text("StartDate"), QStringLiteral("03/01/2024"));
        EXPECT_EQ(o.text("EndDate"), QStringLiteral("03/31/2024"));
        // What remains after the report number and the period is joined in the order sent. Type 9
        // gives "ReportType=1;Title=UNPAID REPORT BY DISCHARGED DATE", so a swapped order fails
        // too.
        QStringList further;
        for (const auto &[name, value] : o.inputs)
            if (name != QLatin1String("WhatReport") && name != QLatin1String("StartDate") &&
                name != QLatin1String("EndDate"))
                further << name + QLatin1Char('=') + value.toString();
        // The user is known at run time, so the table holds a mark. The copy is needed because
        // replace() changes the string it is called on.
        EXPECT_EQ(further.join(QLatin1Char(';')),
                  QString(c.inputs).replace(QStringLiteral("{user}"), user()));
        EXPECT_TRUE(o.busy);
    }
}

// "View All" sends code 0 with agency ALL; otherwise the code is the entry's position, and type 14
// adds its description.
TEST_F(ReportOthersNewTest, MemberTypeChoicesAndViewAll)
{
    const colMemberTypes &types = app::State().memberTypes->MemberTypes();
    // The fourth member type is chosen below.
    ASSERT_GE(types.Count(), 4);
    dialogtest::WindowRecorder viewers;
    // Unpaid claims: "View All" disables the list alone and sends every member type.
    generateMarch(14, [](QWidget &w) {
        uitest::click(&w, "chkViewAll");
        EXPECT_FALSE(uitest::isEnabled(&w, "cmbType"));
        EXPECT_TRUE(uitest::isEnabled(&w, "Frame1"));
    });
    generateMarch(14, [&](QWidget &w) {
        // Two clicks tick the box and clear it again, which must enable the list and bring its
        // choice back into use.
        uitest::click(&w, "chkViewAll");
        uitest::click(&w, "chkViewAll");
        EXPECT_TRUE(uitest::isEnabled(&w, "cmbType"));
        uitest::choose(&w, "cmbType", types.Item(2).Description);
    });
    generateMarch(12,
                  [&](QWidget &w) { uitest::choose(&w, "cmbType", types.Item(4).Description); });
    generateMarch(15,
                  [&](QWidget &w) { uitest::choose(&w, "cmbType", types.Item(3).Description); });
    ASSERT_EQ(viewers.opened.size(), 4u);
    EXPECT_EQ(viewers.opened[0].text("MedicType"), QStringLiteral("0"));
    EXPECT_EQ(viewers.opened[0].text("Agency"), QStringLiteral("ALL"));
    EXPECT_EQ(viewers.opened[1].text("MedicType"), QStringLiteral("2"));
    EXPECT_EQ(viewers.opened[1].text("Agency"), types.Item(2).Description);
    EXPECT_EQ(viewers.opened[2].text("MedicType"), QStringLiteral("4"));
    // Type 15 passes the same kind of code under the name MemberType, where types 12 and 14 use
    // MedicType.
    EXPECT_EQ(viewers.opened[3].text("MemberType"), QStringLiteral("3"));
}

TEST_F(ReportOthersNewTest, InAndOutPatientPreparationsFillOnlyTheirClaimsThenClear)
{
    // Claims on the edges of March 2024; out-patient visits end in "B".
    // clang-format off
    const std::pair<const char *, QDateTime> claims[] = {
        {"N240229", QDateTime(QDate(2024, 2, 29), QTime(23, 59))},
        {"N240301", QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
        {"N240315B", QDateTime(QDate(2024, 3, 15), QTime(8, 0))},
        {"N240331", QDateTime(QDate(2024, 3, 31), QTime(23, 30))},
        {"N240401B", QDateTime(QDate(2024, 4, 1), QTime(0, 0))},
    };
    // clang-format on
    for (const auto &[id, when] : claims)
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedPatient (IDNum, LastName, FirstName, MemberType, "
                "DischargeDate) VALUES (?, 'DELA CRUZ', 'JUAN', 2, ?)"),
            {QString::fromLatin1(id), when});
    // Expected claims come from the table itself, so demo rows of March count too. The period runs
    // up to but not including 1 April: N240331 at 23:30 is in, N240401B at midnight is out, and so
    // is N240229.
    QStringList in, out;
    const db::ResultSet rs = conn().query(
        QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE DischargeDate >= ? AND "
                       "DischargeDate < ? ORDER BY IDNum"),
        {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), QDateTime(QDate(2024, 4, 1), QTime(0, 0))});
    for (const auto &row : rs.rows())
        (row[0].toString().endsWith(QLatin1Char('B')) ? out : in) << row[0].toString();
    // Makes sure both lists hold a claim of this test, or empty lists could match empty results.
    ASSERT_TRUE(in.contains(QStringLiteral("N240331")));
    ASSERT_TRUE(out.contains(QStringLiteral("N240315B")));
    // Fills a whole year of rows for another user, to show that neither the fill nor the clearing
    // reaches beyond the user's own rows.
    conn().call(
        QStringLiteral("Benevant..MedicRep_DailyBenevantNew"),
        {QStringLiteral("01/01/2024"), QStringLiteral("12/31/2024"), QStringLiteral("OTHER")});
    const QStringList others = userRows(QStringLiteral("OTHER"));
    // With no rows here the comparison at the end would prove nothing.
    ASSERT_FALSE(others.isEmpty());

    // Types 3 and 5 take in-patients, 4 and 6 out-patients, and type 1 takes both.
    const std::pair<int, QStringList> cases[] = {
        {3, in}, {4, out}, {1, in + out}, {5, in}, {6, out}};
    for (const auto &[type, expected] : cases) {
        SCOPED_TRACE(type);
        dialogtest::WindowRecorder viewers;
        QStringList whileOpen;
        // The rows are gone once the click returns, so they have to be read at the moment the
        // viewer is open.
        viewers.whileOpen = [&](const app::WindowRequest &) { whileOpen = userRows(user()); };
        generateMarch(type);
        ASSERT_EQ(viewers.opened.size(), 1u);
        QStringList sorted = expected;
        // For type 1 the two lists are simply appended, while the rows read back are in IDNum
        // order.
        sorted.sort();
        EXPECT_EQ(whileOpen, sorted);
        EXPECT_EQ(viewers.opened[0].value("ReportType").toInt(), type);
        // The clearing follows the viewer, within the same click.
        EXPECT_TRUE(userRows(user()).isEmpty());
    }
    EXPECT_EQ(userRows(QStringLiteral("OTHER")), others);
}

TEST_F(ReportOthersNewTest, AFailingPreparationIsShownAndTheViewerNotOpened)
{
    // Without its work table the preparation cannot store anything and raises an error.
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbMedRepDailyBenevant"));
    dialogtest::WindowRecorder viewers;
    bool open = false;
    uitest::PromptScript prompts;
    // Matches part of the text: the message has to name the procedure, whatever else the database
    // says.
    prompts.expect(QStringLiteral("MedicRep_IPDailyBenevantNew"), ui::Answer::Ok).containing();
    openThrough(kDialog, {{"ReportType", 3}}, [&](QWidget &w) {
        uitest::click(&w, "cmdGenerate");
        open = w.isVisible();
        // The failure path must take the hourglass off as well.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    });
    EXPECT_TRUE(open);
    // Nothing pending means that the message was really shown.
    EXPECT_EQ(prompts.pending(), 0);
    EXPECT_TRUE(viewers.opened.empty());
}

} // namespace
