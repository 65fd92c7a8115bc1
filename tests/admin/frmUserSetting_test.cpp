/*
 * Tests the user rights window: an employee is chosen in the grid of users, a second tab opens
 * with six grids of menu rights, and saving stores their rows and applies the menus again. The
 * fixture opens a new window for each test, and helpers find rows by employee or menu ID instead
 * of by position. In a rights grid, column 0 holds the picture that toggles a right, column 1 the
 * menu ID and column 3 the status as text. Changes stay in the grids until cmdSave, so the tests
 * compare the grids with Benevant.tbMedUserSetting.
 */
#include "RightsFixture.h"

#include "admin/frmUserSetting.h"

#include "platform/ui/BoundGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// The object names of the six rights grids, for checks that must cover every group: each is filled
// after a choice, and a save stores the sum of their rows.
const char *const kGrids[] = {"grdMenu",    "gridFile",    "grdReports",
                              "grdOptions", "grdLogbooks", "grdSpecialButtons"};

// Starts at row 1 because row 0 of this grid is the heading. Gives -1 for an ID that is not
// listed.
int userRow(ui::BoundGrid *grid, const QString &id)
{
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 1) == id)
            return r;
    return -1;
}

// Unlike in the grid of users, the data starts at row 0, so 0 is a valid result and callers test
// for at least 0. Every row needs an item in column 1, as item returns null for an empty cell.
int rightsRow(QTableWidget *grid, const QString &menuId)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 1)->text() == menuId)
            return r;
    return -1;
}

// The name of the picture is kept as user data on the cell, so a test can compare names instead of
// pixels.
QString picture(QTableWidget *grid, int row)
{
    return grid->item(row, 0)->data(Qt::UserRole).toString();
}

// Scrolls first, because the click goes to a position within the viewport and a row out of view
// has none there.
void clickCell(QTableWidget *grid, int row, int col)
{
    grid->scrollToItem(grid->item(row, col));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(row, col)).center());
}

} // namespace

class UserRightsEditor : public RightsTest
{
protected:
    void SetUpDb() override
    {
        // The base class comes first, since the window reads the employees from the database that
        // it sets up.
        RightsTest::SetUpDb();
        window = std::make_unique<frmUserSetting>();
        window->show();
        // Both pointers belong to the window and are valid only until it is reset.
        users = uitest::find<ui::BoundGrid>(window.get(), QStringLiteral("grdUsers"));
        tabs = uitest::find<QTabWidget>(window.get(), QStringLiteral("sstUserSetting"));
    }
    void TearDownDb() override
    {
        // The window goes before the database is taken down, the reverse of the order in SetUpDb.
        window.reset();
        RightsTest::TearDownDb();
    }
    QTableWidget *grid(const char *name)
    {
        return uitest::find<QTableWidget>(window.get(), QString::fromLatin1(name));
    }
    // Chooses an employee with the keyboard, by making the row current and pressing Return. A
    // failed ASSERT_GT leaves only this helper, and the calling test runs on.
    void choose(const QString &id)
    {
        const int row = userRow(users, id);
        ASSERT_GT(row, 0) << id.toStdString();
        users->setRow(row);
        uitest::key(users, Qt::Key_Return);
    }
    // Takes the newest row if there are several. The result -1 means that no row is stored, which
    // differs from 0, a right that is stored as withheld.
    int storedStatus(const QString &employee, const QString &menuId)
    {
        const db::ResultSet r = conn().query(
            QStringLiteral(
                "SELECT Status FROM Benevant.tbMedUserSetting WHERE EmployeeID = ? AND MenuID = ? "
                "ORDER BY UserSettingID DESC"),
            {employee, menuId});
        return r.isEmpty() ? -1 : r.integer(QStringLiteral("Status"));
    }
    std::unique_ptr<frmUserSetting> window;
    ui::BoundGrid *users = nullptr;
    QTabWidget *tabs = nullptr;
};

TEST_F(UserRightsEditor, opens_on_the_employees_of_the_two_departments_by_last_name)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("User Rights"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(uitest::isEnabled(window.get(), QStringLiteral("cmdSave")));
    // Collected in the order of the grid, so the comparison below checks the sorting along with
    // the selection. The order follows the names: CLERK comes after SUPER.
    QStringList ids, names;
    for (int r = 1; r < users->Rows(); ++r) {
        EXPECT_EQ(users->TextMatrix(r, 0), QString::number(r));
        ids << users->TextMatrix(r, 1);
        names << users->TextMatrix(r, 2);
    }
    // BHEAD is of department 46; the employees without an account have no last name there.
    EXPECT_EQ(ids, (QStringList{"ADMIN", "LEGACY", "SUPER", "CLERK"}));
    EXPECT_EQ(names.first(), QStringLiteral("ALCANTARA, LIZA M."));
    EXPECT_EQ(names.last(), QStringLiteral("ROXAS, JENNY"));
    // The rights tab cannot be reached before an employee is chosen.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST_F(UserRightsEditor, search_box_takes_capitals_and_marks_the_first_match)
{
    uitest::type(window.get(), QStringLiteral("txtSearch"), QStringLiteral("r"));
    EXPECT_EQ(uitest::text(window.get(), QStringLiteral("txtSearch")), QStringLiteral("R"));
    const int roxas = userRow(users, QStringLiteral("CLERK"));
    // The name in the first row also contains an R, but not as its first letter. That CLERK is
    // marked instead shows that names are matched from their beginning.
    EXPECT_EQ(users->Row(), roxas);
    const auto colour = [&](int row) {
        // The model does not count the heading, so row 1 of the grid is row 0 of the model. A cell
        // without a mark gives an invalid colour.
        return users->model()->index(row - 1, 2).data(Qt::BackgroundRole).value<QColor>();
    };
    EXPECT_EQ(colour(roxas), QColor(247, 216, 157));
    uitest::type(window.get(), QStringLiteral("txtSearch"), QStringLiteral("zz"));
    EXPECT_EQ(users->Row(), roxas); // no match: nothing changes
    // Emptying the box returns to the first row and takes the mark away.
    uitest::retype(window.get(), QStringLiteral("txtSearch"), QString());
    EXPECT_EQ(users->Row(), 1);
    EXPECT_FALSE(colour(roxas).isValid());
    // A pasted lower-case text matches nothing.
    uitest::find<QLineEdit>(window.get(), QStringLiteral("txtSearch"))
        ->setText(QStringLiteral("rox"));
    // The text is set directly, so it is not turned into capitals as typed keys are, and "rox"
    // does not match a name stored in capitals.
    EXPECT_EQ(users->Row(), 1);
}

TEST_F(UserRightsEditor, choosing_loads_the_six_groups_with_the_employees_rights)
{
    choose(QStringLiteral("CLERK"));
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(uitest::text(window.get(), QStringLiteral("lblName")),
              QStringLiteral("ROXAS, JENNY"));
    EXPECT_EQ(window->SelectedEmployeeID(), QStringLiteral("CLERK"));
    EXPECT_TRUE(uitest::isEnabled(window.get(), QStringLiteral("cmdSave")));
    // A group without rows would make the checks of single rights below pass over it, so all six
    // are looked at.
    for (const char *name : kGrids)
        EXPECT_GT(grid(name)->rowCount(), 0) << name;
    QTableWidget *file = grid("gridFile");
    const int entry = rightsRow(file, QStringLiteral("3"));
    const int purging = rightsRow(file, QStringLiteral("167")); // not a clerk's
    ASSERT_GE(entry, 0);
    ASSERT_GE(purging, 0);
    EXPECT_EQ(file->item(entry, 3)->text(), QStringLiteral("1"));
    EXPECT_EQ(picture(file, entry), QStringLiteral("imgCheck"));
    // A right the employee lacks is still listed, with status 0 and the unchecked picture, so that
    // it can be granted.
    EXPECT_EQ(file->item(purging, 3)->text(), QStringLiteral("0"));
    EXPECT_EQ(picture(file, purging), QStringLiteral("imgUncheck"));
    EXPECT_GE(rightsRow(grid("grdSpecialButtons"), QStringLiteral("226")), 0);
    EXPECT_GE(rightsRow(grid("grdMenu"), QStringLiteral("1")), 0);
    // Back on Users, the rights tab is out of reach until the next choice.
    tabs->setCurrentIndex(0);
    // Going back to the users withdraws the choice: the tab that was open a moment ago now jumps
    // back to index 0.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST_F(UserRightsEditor, a_row_outside_the_two_departments_cannot_be_chosen)
{
    const int row = userRow(users, QStringLiteral("CLERK"));
    // Changes the department in the grid alone, while the database keeps the old one. The refusal
    // shows that the check goes by the row on display.
    users->setTextMatrix(row, 3, QStringLiteral("46"));
    uitest::PromptScript script;
    script.expect(QStringLiteral("Invalid User! Please verify your department!"), ui::Answer::Ok)
        .icon(ui::Icon::None)
        .buttons(ui::Buttons::Ok);
    users->setRow(row);
    uitest::key(users, Qt::Key_Return);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(uitest::isEnabled(window.get(), QStringLiteral("cmdSave")));
}

TEST_F(UserRightsEditor, grant_withdraw_and_save_stores_every_row_and_reapplies_the_menus)
{
    // A second window with menus, open during the save, to see whether the new rights reach it
    // without another login.
    MenuWindow main(rights::RightsWindow::Main);
    choose(QStringLiteral("ADMIN"));
    QTableWidget *file = grid("gridFile");
    const int payment = rightsRow(file, QStringLiteral("13"));
    const int entry = rightsRow(file, QStringLiteral("3"));
    clickCell(file, payment, 1); // only column 0 toggles
    EXPECT_EQ(file->item(payment, 3)->text(), QStringLiteral("1"));
    clickCell(file, payment, 0);
    EXPECT_EQ(file->item(payment, 3)->text(), QStringLiteral("0"));
    EXPECT_EQ(picture(file, payment), QStringLiteral("imgUncheck"));
    // A status other than "1" or "0" shows empty, toggles to "1".
    file->item(entry, 3)->setText(QStringLiteral("x"));
    clickCell(file, entry, 0);
    EXPECT_EQ(file->item(entry, 3)->text(), QStringLiteral("1"));
    // Two clicks cancel out, 0 to 1 and back to 0, so the payment right is saved as withdrawn.
    clickCell(file, payment, 0);
    clickCell(file, payment, 0);

    int rows = 0;
    // A save writes all rows of all groups, changed or not, so this sum is the number of rows
    // expected for the employee. A higher count would mean that old rows were left beside the new
    // ones.
    for (const char *name : kGrids)
        rows += grid(name)->rowCount();
    uitest::click(window.get(), QStringLiteral("cmdSave"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(storedStatus(QStringLiteral("ADMIN"), QStringLiteral("13")), 0);
    EXPECT_EQ(storedStatus(QStringLiteral("ADMIN"), QStringLiteral("3")), 1);
    EXPECT_EQ(
        conn()
            .query(QStringLiteral(
                       "SELECT COUNT(*) AS n FROM Benevant.tbMedUserSetting WHERE EmployeeID = ?"),
                   {QStringLiteral("ADMIN")})
            .integer(QStringLiteral("n")),
        rows);
    // The logged-in administrator's own menus follow at once.
    EXPECT_FALSE(main.enabled("mnuPaymentEntry"));
    // The rights held in the shared state change along with the menus.
    EXPECT_FALSE(app::State().menuRight(13));
    EXPECT_TRUE(main.enabled("mnuBenevantDataEntry"));
}

TEST_F(UserRightsEditor, select_all_acts_on_the_shown_group_and_remembers_each_tab)
{
    choose(QStringLiteral("CLERK"));
    // This is the inner set of tabs, one for each group of rights, and not the outer pair held in
    // the fixture's tabs.
    auto *tabMenu = uitest::find<QTabWidget>(window.get(), QStringLiteral("tabMenu"));
    auto *all = uitest::find<QCheckBox>(window.get(), QStringLiteral("chkSelect"));
    // One check box serves all the groups, so its state has to be changed whenever another tab is
    // shown. Index 1 shows gridFile.
    tabMenu->setCurrentIndex(1);
    uitest::click(window.get(), QStringLiteral("chkSelect"));
    QTableWidget *file = grid("gridFile");
    for (int r = 0; r < file->rowCount(); ++r)
        EXPECT_EQ(file->item(r, 3)->text(), QStringLiteral("1"));
    // Noted before the switch. Showing the first group unchecks the box, and that must not be
    // taken for a click that withdraws the group's rights.
    const QString menuBefore = grid("grdMenu")->item(0, 3)->text();
    tabMenu->setCurrentIndex(0);
    EXPECT_FALSE(all->isChecked());
    EXPECT_EQ(grid("grdMenu")->item(0, 3)->text(), menuBefore);
    tabMenu->setCurrentIndex(1);
    EXPECT_TRUE(all->isChecked());
    // The box came back checked, so this click unchecks it and withdraws the whole group.
    uitest::click(window.get(), QStringLiteral("chkSelect"));
    for (int r = 0; r < file->rowCount(); ++r) {
        EXPECT_EQ(file->item(r, 3)->text(), QStringLiteral("0"));
        EXPECT_EQ(picture(file, r), QStringLiteral("imgUncheck"));
    }
}

// The refused row has to be in the menu table before the employee is chosen, because the choice is
// what loads the grids.
TEST_F(UserRightsEditor, a_failed_save_writes_nothing_and_says_so)
{
    // A menu row the save procedure refuses, in the last group, after every other row.
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedMenu (MenuID, Status, Description, MenuGroup, MenuLevel) "
        "VALUES ('', 1, 'Broken', 'E', '2')"));
    // Sorted by menu ID, so the two readings can be compared row by row whatever order the table
    // returns.
    const auto before =
        conn()
            .query(QStringLiteral("SELECT MenuID, Status FROM Benevant.tbMedUserSetting "
                                  "WHERE EmployeeID = 'CLERK' ORDER BY MenuID"))
            .rows();
    choose(QStringLiteral("CLERK"));
    QTableWidget *file = grid("gridFile");
    // Gives the save a real change to write. By the time the last group fails this row has been
    // handled, so the equality below holds only if everything is undone together.
    clickCell(file, rightsRow(file, QStringLiteral("13")), 0);
    uitest::PromptScript script;
    script
        .expect(QStringLiteral("The user rights were not saved; nothing was changed."),
                ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("Error"));
    uitest::click(window.get(), QStringLiteral("cmdSave"));
    // The window stays open after a failed save, whereas a successful one closes it.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT MenuID, Status FROM Benevant.tbMedUserSetting "
                                        "WHERE EmployeeID = 'CLERK' ORDER BY MenuID"))
                  .rows(),
              before);
}

TEST_F(UserRightsEditor, a_group_without_rows_shows_no_earlier_employees_rights)
{
    choose(QStringLiteral("ADMIN"));
    // The grid must hold rows for the first employee, otherwise finding it empty later would prove
    // nothing.
    ASSERT_GT(grid("grdSpecialButtons")->rowCount(), 0);
    // Deleted while the window is open, so only the second choice reads the menu table without
    // this group.
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedMenu WHERE MenuGroup = 'E'"));
    tabs->setCurrentIndex(0);
    choose(QStringLiteral("CLERK"));
    EXPECT_EQ(grid("grdSpecialButtons")->rowCount(), 0);
    EXPECT_FALSE(grid("grdSpecialButtons")->isEnabled());
    uitest::click(window.get(), QStringLiteral("cmdSave"));
    // The save had no rows for the empty group, and the rights stored earlier stay as they were
    // for both employees. Had the first employee's rows been left in the grid, CLERK would now
    // have 1 here.
    EXPECT_EQ(storedStatus(QStringLiteral("CLERK"), QStringLiteral("226")),
              0); // as the demo left it
    EXPECT_EQ(storedStatus(QStringLiteral("ADMIN"), QStringLiteral("226")), 1);
}

TEST_F(UserRightsEditor, close_stores_nothing)
{
    choose(QStringLiteral("CLERK"));
    QTableWidget *file = grid("gridFile");
    // Turns the status in the grid from 0 to 1. The 0 read from the table after closing shows that
    // the change was dropped.
    clickCell(file, rightsRow(file, QStringLiteral("167")), 0); // purging, not a clerk's
    uitest::click(window.get(), QStringLiteral("cmdClose"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(storedStatus(QStringLiteral("CLERK"), QStringLiteral("167")), 0);
}
