// The build-file classification windows on the demo items: every click stores the item's
// coverage, type or category where its coverage says and logs what changed; the change-log
// window lists the changes of one department by day or by employee.
#include "master_files/frmBuildFileLogs.h"
#include "master_files/frmBuildFilesNew.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "components/buildfiles/clsBuildFiles.h"

#include "support/StartedProgram.h"
#include "support/Widgets.h"

#include "platform/ui/BoundGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

constexpr int kColCode = 0, kColM = 2, kColNM = 3, kColRB = 4, kColPH = 5, kColOT = 6, kColA = 8,
              kColC = 10, kColD = 11;

class BuildFiles : public DbTest
{
protected:
    void SetUpDb() override
    {
        m_settings = app::Settings();
        testdb::startProgram(database(), QStringLiteral("CLERK"), QStringLiteral("clerk"));
        if (HasFatalFailure())
            return;
        auto files = std::make_unique<clsBuildFiles>();
        QString connection = app::State().login->ConnectionString();
        ASSERT_TRUE(files->InitConnection(connection));
        app::State().buildFiles = std::move(files);
        employee = app::State().login->EmployeeCode();
    }
    void TearDownDb() override
    {
        app::State().buildFiles.reset();
        app::State().claims.reset();
        app::State().login.reset();
        app::Settings() = m_settings;
    }

    // Covered, ItemType and Category of an item, "-" for null.
    QString stored(const QString &department, const QString &code)
    {
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT COALESCE(Covered, '-') || COALESCE(ItemType, '-') || "
                           "COALESCE(Category, '-') "
                           "FROM Build_File.tbCoBuildItem WHERE DepartmentID = ? AND ItemID = ?"),
            {department, code});
        return rs.isEmpty() ? QString() : rs.at(0, 0).toString();
    }
    // "section|remarks" of the item's log rows written by this clerk, oldest first.
    QStringList logged(const QString &code)
    {
        const db::ResultSet rs = conn().query(
            QStringLiteral(
                "SELECT COALESCE(SectionID, ''), Remarks FROM Benevant.tbMedBuildFileLog "
                "WHERE ItemID = ? AND EmployeeCode = ? ORDER BY LogID"),
            {code, employee});
        QStringList out;
        for (const auto &row : rs.rows())
            out << row[0].toString() + QLatin1Char('|') + row[1].toString();
        return out;
    }

    static int rowOf(ui::BoundGrid *g, const QString &code)
    {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, kColCode) == code)
                return r;
        return -1;
    }
    static void clickCell(ui::BoundGrid *g, int row, int col)
    {
        ASSERT_GT(row, 0);
        g->setRow(row);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(row, col).center());
    }
    // The row's marks from M to D, "X" or "." a column.
    static QString marks(ui::BoundGrid *g, int row)
    {
        QString out;
        for (int c = kColM; c <= kColD; ++c)
            out += g->TextMatrix(row, c) == QLatin1String("X") ? QStringLiteral("X")
                                                               : QStringLiteral(".");
        return out;
    }

    QString employee;
    app::HospitalSettings m_settings;
};

} // namespace

// Each click as the classification rules give it: where it is stored, what is logged under which
// section, and what the row shows after it.
TEST_F(BuildFiles, clicks_store_by_coverage_and_log_what_changed)
{
    struct Case
    {
        int tab;
        const char *department, *code;
        int col;
        const char *storedAfter; // Covered, type, category
        const char *log;         // "" when none
        const char *rowAfter;    // marks M NM RB PH OT OR A B C D
    };
    // clang-format off
    const Case cases[] = {
        // An unclassified item made covered: no type to send, nothing logged.
        {0, "CT", "CT003", kColM, "M--", "", "X........."},
        // A covered room-and-board centre made not covered: "1" to the centres' procedure,
        // logged under the centre's own code; its category marks go.
        {10, "RC", "RB", kColNM, "N1-", "RB|Non-Benevant Type was changed under Room and Board", ".XX......."},
        {3, "LB", "LB001", kColC, "M3C", "LB|Benevant Category was changed under Miscellaneous", "X...X...X."},
        {3, "LB", "LB003", kColC, "N3C", "LB|Non-Benevant Category was changed under Miscellaneous", ".X..X...X."},
        // The operating-room list stores through the other revenue and logs "OR".
        {11, "OT", "OT003", kColPH, "M2C", "OR|Benevant Type was changed under Drugs", "X..X....X."},
        // The supplies list stores through drugs and supplies and logs "INV"; category D.
        {12, "INV", "SUP003", kColD, "N3D", "INV|Non-Benevant Category was changed under D", ".X..X....X"},
        // The other revenue logs the item's section, or none without a section row.
        {9, "OT", "OT001", kColOT, "N3-", "AMB|Non-Benevant Type was changed under Others", ".X..X....."},
        {9, "OT", "OT004", kColRB, "N1-", "|Non-Benevant Type was changed under Room and Board", "..X......."},
        // The code column does nothing.
        {0, "CT", "CT001", kColCode, "M3A", "", "X...X.X..."},
    };
    // clang-format on
    frmBuildFilesNew w;
    w.show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        w.sstabBF->setCurrentIndex(c.tab);
        ui::BoundGrid *g = w.flexMSHList[c.tab];
        const int row = rowOf(g, QString::fromLatin1(c.code));
        clickCell(g, row, c.col);
        EXPECT_EQ(stored(QString::fromLatin1(c.department), QString::fromLatin1(c.code)),
                  QLatin1String(c.storedAfter));
        const QStringList expectedLog =
            *c.log ? QStringList{QString::fromLatin1(c.log)} : QStringList{};
        EXPECT_EQ(logged(QString::fromLatin1(c.code)), expectedLog);
        EXPECT_EQ(marks(g, row), QLatin1String(c.rowAfter));
    }
    // A reload shows what the clicks stored.
    w.LoadList(3);
    const int lab = rowOf(w.flexMSHList[3], QStringLiteral("LB003"));
    EXPECT_EQ(marks(w.flexMSHList[3], lab), QStringLiteral(".X..X...X."));
}

// The search boxes: typed text turns to capitals and reloads the list while "Auto Search"
// is ticked; a search that finds nothing disables the list until one finds items again;
// Enter reloads the tab's own list and selects its text.
TEST_F(BuildFiles, searching_reloads_disables_and_enables)
{
    frmBuildFilesNew w;
    w.show();
    EXPECT_TRUE(w.chkAutoLoad->isChecked());
    EXPECT_FALSE(w.cmdSearch[0]->isEnabled());
    EXPECT_EQ(w.flexMSHList[0]->Rows(), 4); // the three CT items

    uitest::type(w.txtSearch[0], QStringLiteral("ct scan, w"));
    EXPECT_EQ(w.txtSearch[0]->text(), QStringLiteral("CT SCAN, W"));
    EXPECT_EQ(w.flexMSHList[0]->Rows(), 2);
    EXPECT_EQ(w.flexMSHList[0]->TextMatrix(1, kColCode), QStringLiteral("CT002"));

    uitest::type(w.txtSearch[0], QStringLiteral("zz"));
    EXPECT_FALSE(w.flexMSHList[0]->isEnabled());
    w.txtSearch[0]->clear();
    EXPECT_TRUE(w.flexMSHList[0]->isEnabled());

    // A search text of wildcards finds only items spelt so.
    uitest::type(w.txtSearch[0], QStringLiteral("%"));
    EXPECT_FALSE(w.flexMSHList[0]->isEnabled());

    w.chkAutoLoad->setChecked(false);
    w.sstabBF->setCurrentIndex(5);
    EXPECT_TRUE(w.cmdSearch[5]->isEnabled());
    EXPECT_EQ(w.flexMSHList[5]->Rows(), 1) << "a tab shown while the box is clear loads nothing";
    uitest::type(w.txtSearch[5], QStringLiteral("phys"));
    EXPECT_EQ(w.flexMSHList[5]->Rows(), 1);
    uitest::key(w.txtSearch[5], Qt::Key_Return);
    EXPECT_EQ(w.flexMSHList[5]->Rows(), 2);
    EXPECT_EQ(w.txtSearch[5]->selectedText(), QStringLiteral("PHYS"));
}

// The older window at the hospital with the compensable flag: "NC" toggles for equipment
// that is not covered and is stored after the click; other items keep it.
TEST_F(BuildFiles, older_window_toggles_the_compensable_flag_of_equipment)
{
    app::Settings().ClientName = QStringLiteral("XPB");
    frmBuildFiles w;
    w.show();
    w.sstabBF->setCurrentIndex(9);
    ui::BoundGrid *g = w.flexMSHList[9];
    EXPECT_GT(g->ColWidth(kColD), 0);
    const auto flag = [&](const char *code) {
        return conn()
            .query(QStringLiteral("SELECT NM_Compensable FROM Build_File.tbCoOtherRevenue WHERE "
                                  "OtherRevenueID = ?"),
                   {QString::fromLatin1(code)})
            .at(0, 0)
            .toString();
    };
    const int monitor = rowOf(g, QStringLiteral("OT002"));
    clickCell(g, monitor, kColD);
    EXPECT_EQ(g->TextMatrix(monitor, kColD), QStringLiteral("Y"));
    EXPECT_EQ(flag("OT002"), QStringLiteral("Y"));
    EXPECT_TRUE(logged(QStringLiteral("OT002")).isEmpty());
    clickCell(g, monitor, kColD);
    EXPECT_EQ(flag("OT002"), QStringLiteral("N"));

    const int ambulance = rowOf(g, QStringLiteral("OT001"));
    clickCell(g, ambulance, kColD);
    EXPECT_EQ(g->TextMatrix(ambulance, kColD), QStringLiteral("N"));

    // A coverage click keeps the category marks on screen here; category D is no value.
    w.sstabBF->setCurrentIndex(3);
    ui::BoundGrid *lab = w.flexMSHList[3];
    EXPECT_EQ(lab->ColWidth(kColD), 0);
    const int cbc = rowOf(lab, QStringLiteral("LB001"));
    clickCell(lab, cbc, kColNM);
    EXPECT_EQ(lab->TextMatrix(cbc, kColA), QStringLiteral("X"));
    EXPECT_EQ(stored(QStringLiteral("LB"), QStringLiteral("LB001")), QStringLiteral("N3-"));
}

// The change log by day and by employee; the Others tab shows the other revenue's and the
// operating room's rows, the centres' tab a centre's change under its own code.
TEST_F(BuildFiles, log_window_lists_a_department_by_day_or_employee)
{
    frmBuildFileLogs w;
    w.show();
    EXPECT_FALSE(w.fraDate[0]->isEnabled());
    EXPECT_FALSE(w.fraSearch[0]->isEnabled());
    const auto codes = [](ui::BoundGrid *g) {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r)
            out << g->TextMatrix(r, 0);
        return out;
    };
    struct Case
    {
        int tab;
        QStringList codes;
    };
    // clang-format off
    const Case byDay[] = {
        {9, {QStringLiteral("OT003"), QStringLiteral("OT002")}},
        {10, {QStringLiteral("LB")}},
        {3, {QStringLiteral("LB003")}},
        {1, {QStringLiteral("SUP001")}},
    };
    // clang-format on
    for (const Case &c : byDay) {
        SCOPED_TRACE(c.tab);
        w.sstabBF->setCurrentIndex(c.tab);
        w.chkDate[c.tab]->setChecked(true);
        w.dtpDate[c.tab]->setDate(QDate(2026, 11, 20));
        uitest::click(w.cmdDate[c.tab]);
        EXPECT_EQ(codes(w.flexMSHList[c.tab]), c.codes);
        EXPECT_EQ(w.flexMSHList[c.tab]->TextMatrix(0, 3), QStringLiteral("User Name"));
    }

    // By employee: ticking it clears the date box; the typed number turns to capitals.
    w.sstabBF->setCurrentIndex(3);
    w.chkEmp[3]->setChecked(true);
    EXPECT_FALSE(w.chkDate[3]->isChecked());
    EXPECT_FALSE(w.fraDate[3]->isEnabled());
    uitest::type(w.txtSearch[3], QStringLiteral("e12"));
    EXPECT_EQ(w.txtSearch[3]->text(), QStringLiteral("E12"));
    uitest::key(w.txtSearch[3], Qt::Key_Return);
    EXPECT_EQ(w.flexMSHList[3]->Rows(), 1) << "no rows, the headers stay";
    EXPECT_EQ(w.flexMSHList[3]->TextMatrix(0, 4), QStringLiteral("Remarks"));

    const QString demoUser =
        conn()
            .query(QStringLiteral("SELECT EmployeeCode FROM Benevant.tbMedBuildFileLog "
                                  "WHERE ItemID = 'LB003'"))
            .at(0, 0)
            .toString();
    w.txtSearch[3]->setText(demoUser);
    uitest::key(w.txtSearch[3], Qt::Key_Return);
    EXPECT_EQ(codes(w.flexMSHList[3]), QStringList{QStringLiteral("LB003")});
}
