/*
 * Checks how two tables govern the menus of the main and reports windows: Benevant.tbMedMenu
 * decides which items are shown, and Benevant.tbMedUserSetting decides which are enabled for the
 * logged-in employee and which right flags are set. Tests open one or both windows, which attach
 * themselves to the shared UserSetting instance, then write table rows, run the passes and read
 * the resulting actions. A window has to exist before a pass runs, since one that is not attached
 * is skipped. The flags and the login live in app::State(), which the fixture sets up and clears
 * around each test.
 */
#include "RightsFixture.h"

#include "rights/MenuIds.h"

#include "reports/frmReportList.h"

#include <QSet>

using admin::UserSetting;
using rights::RightsWindow;

namespace {

UserSetting &userSetting() { return UserSetting::instance(); }

// Gives each known menu ID a row with the same status, so that a test can start from a fully
// listed menu table.
QList<QPair<QString, QVariant>> allMenuRows(int status)
{
    QList<QPair<QString, QVariant>> rows;
    for (const rights::MenuItemId &e : rights::menuItemIds())
        rows << qMakePair(QString::fromLatin1(e.id), QVariant(status));
    return rows;
}

// Items of one window by name, each once (two IDs name mnuPaymentAPVPosted).
QList<QPair<QString, QAction *>> namedItemsOf(const MenuWindow &w)
{
    QList<QPair<QString, QAction *>> items;
    QSet<QString> seen;
    // The ID list covers both windows, so it is filtered by the window's kind. Looking items up
    // through item() also reports a listed name that the built menu lacks.
    for (const rights::MenuItemId &e : rights::menuItemIds())
        if (e.window == w.kind && !seen.contains(QString::fromLatin1(e.item))) {
            seen.insert(QString::fromLatin1(e.item));
            items << qMakePair(QString::fromLatin1(e.item), w.item(e.item));
        }
    return items;
}

QList<QAction *> itemsOf(const MenuWindow &w)
{
    QList<QAction *> items;
    for (const auto &named : namedItemsOf(w))
        items << named.second;
    return items;
}

} // namespace

// Covers the two resets separately: Initialize_MenuVisibility for what is shown, Initialize_Menu
// for what is enabled and for the flags.
TEST_F(RightsTest, initial_passes_hide_and_disable_the_governed_items_of_both_windows)
{
    MenuWindow main(RightsWindow::Main), reports(RightsWindow::ReportList);
    userSetting().Initialize_MenuVisibility();
    // isVisible() reads the action's own setting and ignores the menus above it, so an item under
    // a hidden menu is not counted as hidden.
    const auto hidden = [](const MenuWindow &w) {
        int n = 0;
        for (QAction *a : itemsOf(w))
            n += a->isVisible() ? 0 : 1;
        return n;
    };
    // The totals here and below are exact, so they have to be updated whenever a governed item is
    // added, removed or treated differently by the resets.
    EXPECT_EQ(hidden(main), 45);
    EXPECT_EQ(hidden(reports), 103);
    EXPECT_FALSE(reports.visible("mnuUnallocatedPayment"));
    // Disabled instead of hidden; left alone; kept under a hidden menu.
    EXPECT_TRUE(main.visible("mnuPreviousMemberAvailment"));
    EXPECT_FALSE(main.enabled("mnuPreviousMemberAvailment"));
    EXPECT_TRUE(main.visible("mnuOptions"));
    EXPECT_TRUE(main.visible("mnuCF3MCP"));
    EXPECT_TRUE(main.visible("mnuRadioLedger"));
    // Visible by its own setting but out of reach, because a menu above it is hidden.
    EXPECT_FALSE(main.reachable("mnuRadioLedger"));
    EXPECT_TRUE(reports.visible("mnuPaymentSumDoc"));

    // Shown again, so that each item's enabled state reads as the reset leaves it.
    for (const MenuWindow *w : {&main, &reports})
        for (QAction *a : itemsOf(*w))
            a->setVisible(true);
    // The fixture starts with the flags cleared; they are set here so that the loop at the end can
    // tell whether the reset clears them.
    app::State().MenuRightFlags.fill(true);
    userSetting().Initialize_Menu();
    const auto disabled = [](const MenuWindow &w) {
        int n = 0;
        for (QAction *a : itemsOf(w))
            n += a->isEnabled() ? 0 : 1;
        return n;
    };
    EXPECT_EQ(disabled(main), 56);
    EXPECT_EQ(disabled(reports), 162);
    // These two items are left enabled by the reset, unlike the items counted above. Later tests
    // rely on this when an employee has no row for them.
    EXPECT_TRUE(main.enabled("mnuOptions"));
    EXPECT_TRUE(main.enabled("mnuSOAComplete"));
    for (bool f : app::State().MenuRightFlags)
        EXPECT_FALSE(f);
}

// Runs ApplyAll with both tables in place. The menu rows cover status 1, 0, null and a missing
// row; the rights rows cover 1, 0 and a missing row.
TEST_F(RightsTest, start_up_sequence_follows_the_menu_table_and_the_users_rows)
{
    MenuWindow main(RightsWindow::Main), reports(RightsWindow::ReportList);
    setMenuTable({{"1", 1},
                  {"2", 1},
                  {"3", 0},
                  {"4", QVariant()},
                  {"20", 1},
                  {"28", 1},
                  {"188", 1},
                  {"38", 1},
                  {"123", 1},
                  {"124", 1}});
    setRights(QStringLiteral("ADMIN"),
              {{"1", 1}, {"2", 0}, {"28", 1}, {"38", 1}, {"123", 0}, {"124", 1}});
    userSetting().ApplyAll();

    // Needs its own row 2 and the row 1 of the menu above it, both with status 1.
    EXPECT_TRUE(main.reachable("mnuDirect"));
    EXPECT_FALSE(main.visible("mnuBenevantDataEntry"));    // Status 0
    EXPECT_FALSE(main.visible("mnuAutomaticComputation")); // Status null
    EXPECT_FALSE(main.visible("mnuSlashing"));             // no row: as the initial pass left it
    EXPECT_TRUE(reports.reachable("mnuMedDedClaims2"));

    EXPECT_TRUE(main.enabled("mnuDataEntry"));
    // Shown by the menu table yet disabled by the user's row 2, which has status 0: the two tables
    // act independently.
    EXPECT_FALSE(main.enabled("mnuDirect"));
    EXPECT_FALSE(main.enabled("mnuBenevantDataEntry")); // no rights row
    EXPECT_TRUE(main.enabled("mnuBenevantClaim"));
    // The reset leaves this item enabled, so it is row 123 with status 0 that disables it.
    EXPECT_FALSE(main.enabled("mnuOptions"));
    EXPECT_TRUE(main.enabled("mnuBuildFilesClassification"));
    EXPECT_TRUE(reports.enabled("mnuMedDedClaims2"));
    EXPECT_FALSE(reports.enabled("mnuDetailed"));
    EXPECT_TRUE(app::State().menuRight(1));
    EXPECT_TRUE(app::State().menuRight(28));
    // The employee has no rights row 4, so the flag stays cleared.
    EXPECT_FALSE(app::State().menuRight(4));
}

// Tries each listed ID with status 1 and then 0 while the others stay granted. For ID 4 with
// status 0, flag 4 must be false, the other ten true, and mnuAutomaticComputation disabled.
TEST_F(RightsTest, each_rights_flag_follows_its_row_and_its_item)
{
    MenuWindow main(RightsWindow::Main);
    // clang-format off
    const QList<QPair<int, const char *>> flags = {
        {1, "mnuDataEntry"}, {4, "mnuAutomaticComputation"}, {6, "mnuForm1"}, {9, "mnuVLDAReceived"},
        {13, "mnuPaymentEntry"}, {19, "mnuReason"}, {22, "mnuSOAComplete"}, {25, "mnuForm3"},
        {28, "mnuBenevantClaim"}, {37, "mnuTransmittalReport"}, {226, nullptr}};
    // clang-format on
    ASSERT_EQ(flags.size(), 11);
    for (const auto &[id, item] : flags) {
        SCOPED_TRACE(id);
        for (int status : {1, 0}) {
            // Every other flag granted, so a row that sets the wrong flag shows.
            QList<QPair<QString, QVariant>> rows;
            for (const auto &other : flags)
                rows << qMakePair(QString::number(other.first),
                                  QVariant(other.first == id ? status : 1));
            // setRights first deletes the employee's rows, so nothing carries over from the round
            // before.
            setRights(QStringLiteral("ADMIN"), rows);
            ASSERT_TRUE(userSetting().Load_UserSetting());
            EXPECT_EQ(app::State().menuRight(id), status == 1);
            for (const auto &other : flags) {
                if (other.first != id) {
                    EXPECT_TRUE(app::State().menuRight(other.first)) << other.first;
                }
            }
            // ID 226 is listed without an item, so only its flag is checked.
            if (item) {
                EXPECT_EQ(main.enabled(item), status == 1);
            }
        }
    }
}

// The empty list removes the demo's rows for ADMIN and inserts none. The flags start out set, so
// finding them cleared shows that the reset ran.
TEST_F(RightsTest, an_employee_without_rows_has_every_governed_item_disabled_and_no_flag)
{
    MenuWindow main(RightsWindow::Main), reports(RightsWindow::ReportList);
    setRights(QStringLiteral("ADMIN"), {});
    app::State().MenuRightFlags.fill(true);
    userSetting().ApplyAll();
    // Shown, so that the enabled state reads as the rights left it.
    for (const MenuWindow *w : {&main, &reports})
        for (const auto &[name, a] : namedItemsOf(*w)) {
            a->setVisible(true);
            if (name != QLatin1String("mnuOptions") && name != QLatin1String("mnuSOAComplete")) {
                EXPECT_FALSE(a->isEnabled()) << name.toStdString();
            }
        }
    EXPECT_TRUE(main.enabled("mnuOptions"));
    EXPECT_TRUE(main.enabled("mnuSOAComplete"));
    for (bool f : app::State().MenuRightFlags)
        EXPECT_FALSE(f);
}

// IDs are compared as exact text: "05" is not 5, and "1 " with its trailing space is not 1. Row
// 205 is the one with status 1, because its item is already hidden and a change would mean showing
// it.
TEST_F(RightsTest, menu_rows_that_name_no_item_change_nothing)
{
    MenuWindow main(RightsWindow::Main), reports(RightsWindow::ReportList);
    userSetting().Initialize_MenuVisibility();
    // Records each governed item as "visible:enabled", so a shown but disabled item reads "1:0".
    // Comparing the lists catches a change to an item in either window.
    const auto snapshot = [&] {
        QStringList s;
        for (const MenuWindow *w : {&main, &reports})
            for (QAction *a : itemsOf(*w))
                s << QStringLiteral("%1:%2").arg(a->isVisible()).arg(a->isEnabled());
        return s;
    };
    const QStringList before = snapshot();
    setMenuTable({{"211", 0},
                  {"223", 0},
                  {"0", 0},
                  {"227", 0},
                  {"05", 0},
                  {"1 ", 0},
                  {"129", 0},
                  {"226", 0},
                  {"205", 1}});
    userSetting().Load_MenuSetting();
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(reports.visible("mnuUnallocatedPayment"));
    // The rights table still governs it.
    setRights(QStringLiteral("ADMIN"), {{"205", 1}, {"05", 1}});
    ASSERT_TRUE(userSetting().Load_UserSetting());
    // A hidden action reports itself disabled; shown, it has the state the rights gave it.
    reports.item("mnuUnallocatedPayment")->setVisible(true);
    EXPECT_TRUE(reports.enabled("mnuUnallocatedPayment"));
}

// A conditional row tests its parents at the moment it is applied and is not tried again. With 65
// before 63, the parent is still hidden when 65 is reached, so the item stays hidden; with 63
// first it is shown. The cases therefore depend on the order of their rows.
TEST_F(RightsTest, a_menu_row_with_a_condition_applies_only_while_its_parents_are_shown)
{
    MenuWindow main(RightsWindow::Main), reports(RightsWindow::ReportList);
    struct Case
    {
        QList<QPair<QString, QVariant>> rows;
        MenuWindow *window;
        const char *item;
        bool shown;
    };
    // clang-format off
    const QList<Case> cases = {
        {{{"65", 1}, {"63", 1}}, &reports, "mnuPMCUnpaidbyYear", false},
        {{{"63", 1}, {"65", 1}}, &reports, "mnuPMCUnpaidbyYear", true},
        {{{"147", 1}, {"144", 1}}, &main, "mnuRadioLedger", false},
        {{{"144", 1}, {"147", 1}}, &main, "mnuRadioLedger", true},
        // Both named parents, and only those: the level between is not consulted.
        {{{"75", 1}, {"78", 1}}, &reports, "mnuMedicPaymentByPxCompanyFullypaid", false},
        {{{"52", 1}, {"78", 1}}, &reports, "mnuMedicPaymentByPxCompanyFullypaid", false},
        {{{"52", 1}, {"75", 1}, {"78", 1}}, &reports, "mnuMedicPaymentByPxCompanyFullypaid", true},
        {{{"135", 1}, {"193", 1}}, &reports, "mnuBenevantLogBookSum", true},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        // Hidden to start with, so a row that applies shows.
        for (const char *name :
             {"mnuPMCUnpaidbyYear", "mnuRadioLedger", "mnuMedicPaymentByPxCompanyFullypaid",
              "mnuBenevantLogBookSum", "mnuBenevantLogBook", "mnuMedicPaymentByPxCompany"})
            for (MenuWindow *w : {&main, &reports})
                if (QAction *a = UserSetting::findItem(&w->window, QString::fromLatin1(name)))
                    a->setVisible(false);
        // This pass alone would not hide the six items above: mnuRadioLedger, for one, stays
        // visible through it, so they are hidden by hand before each case.
        userSetting().Initialize_MenuVisibility();
        setMenuTable(c.rows);
        userSetting().Load_MenuSetting();
        EXPECT_EQ(c.window->visible(c.item), c.shown);
    }
    // Shown beside its parent even while their common menu is hidden.
    EXPECT_FALSE(reports.visible("mnuBenevanLogBook"));
    // The condition looks at the named parent only, so the item can be visible while a hidden menu
    // further up keeps the clerk from it.
    EXPECT_FALSE(reports.reachable("mnuBenevantLogBookSum"));
}

// Rows are applied in turn, and the last one for an item wins. This also holds across different
// IDs: 212 and 214 both name mnuPaymentAPVPosted, so swapping them turns the result round.
TEST_F(RightsTest, later_rows_decide_and_a_hidden_menu_hides_what_stands_under_it)
{
    MenuWindow main(RightsWindow::Main), reports(RightsWindow::ReportList);
    setRights(QStringLiteral("ADMIN"), {{"2", 1}, {"2", 0}, {"212", 1}, {"214", 0}});
    userSetting().Load_UserSetting();
    EXPECT_FALSE(main.enabled("mnuDirect"));
    EXPECT_FALSE(reports.enabled("mnuPaymentAPVPosted"));
    setRights(QStringLiteral("ADMIN"), {{"214", 0}, {"212", 1}});
    userSetting().Load_UserSetting();
    EXPECT_TRUE(reports.enabled("mnuPaymentAPVPosted"));

    setMenuTable(allMenuRows(1));
    userSetting().Initialize_MenuVisibility();
    userSetting().Load_MenuSetting();
    EXPECT_TRUE(main.reachable("mnuVLDAReceived"));
    // The initial pass is deliberately not repeated: the single row hides the top menu, and the
    // items below keep the visible setting from the full table.
    setMenuTable({{"1", 0}});
    userSetting().Load_MenuSetting();
    EXPECT_TRUE(main.visible("mnuVLDAReceived"));
    EXPECT_FALSE(main.reachable("mnuVLDAReceived"));
    EXPECT_FALSE(main.reachable("mnuDirect"));
    EXPECT_TRUE(main.reachable("mnuReportAndLogBooks"));
}

// Load_UserSetting resets before it reads, so a right of the previous user that the new one lacks
// is withdrawn. The same reset enables mnuOptions and mnuSOAComplete again after ADMIN's zero rows
// had turned them off.
TEST_F(RightsTest, after_an_unlock_the_new_users_rights_replace_the_old_ones_options_included)
{
    MenuWindow main(RightsWindow::Main);
    setRights(QStringLiteral("ADMIN"), {{"1", 1}, {"13", 1}, {"123", 0}, {"22", 0}, {"226", 1}});
    userSetting().ApplyAll();
    EXPECT_TRUE(main.enabled("mnuPaymentEntry"));
    EXPECT_FALSE(main.enabled("mnuOptions"));
    // ID 226 has no menu item, so the flag is the only place where this right can be seen.
    EXPECT_TRUE(app::State().menuRight(226));

    // LEGACY has no rows at all.
    logIn(QStringLiteral("LEGACY"), QStringLiteral("legacy"));
    ASSERT_TRUE(userSetting().Load_UserSetting());
    EXPECT_FALSE(main.enabled("mnuDataEntry"));
    EXPECT_FALSE(main.enabled("mnuPaymentEntry"));
    EXPECT_TRUE(main.enabled("mnuOptions"));
    EXPECT_TRUE(main.enabled("mnuSOAComplete"));
    for (bool f : app::State().MenuRightFlags)
        EXPECT_FALSE(f);

    // The demo clerk posts payments (a claim's road) and does not purge.
    logIn(QStringLiteral("CLERK"), QStringLiteral("clerk"));
    ASSERT_TRUE(userSetting().Load_UserSetting());
    EXPECT_TRUE(main.enabled("mnuDataEntry"));
    for (const char *item :
         {"mnuPaymentEntry", "mnuAutomaticComputation", "mnuBenevantDataEntry", "mnuBenevantClaim",
          "mnuTransmittalReport", "mnuVLDAReceived", "mnuRTHClaims"})
        EXPECT_TRUE(main.enabled(item)) << item;
    // The clerk's checks run straight after a user without rows, so the items enabled above owe it
    // to the clerk's own rows.
    EXPECT_FALSE(main.enabled("mnuPurging"));
    EXPECT_FALSE(main.enabled("mnuOptions")); // the demo clerk's row 123 is 0
}

// Without a login the read fails and the call returns false, but the reset has already happened.
// ADMIN's row still grants ID 1, yet the item and the flag stay off.
TEST_F(RightsTest, a_failed_rights_read_leaves_the_reset_and_says_nothing)
{
    MenuWindow main(RightsWindow::Main);
    setRights(QStringLiteral("ADMIN"), {{"1", 1}});
    userSetting().Load_UserSetting();
    // Confirms that the right was in force, so the later disabled state comes from the failed
    // read.
    ASSERT_TRUE(main.enabled("mnuDataEntry"));
    app::State().login.reset();
    EXPECT_FALSE(userSetting().Load_UserSetting());
    EXPECT_FALSE(main.enabled("mnuDataEntry"));
    EXPECT_FALSE(app::State().menuRight(1));
}

// Row 1 belongs to an item of the main window, which is not open here. Its flag is still set, and
// row 38 is still applied to the reports window.
TEST_F(RightsTest, a_window_that_is_not_open_is_skipped)
{
    MenuWindow reports(RightsWindow::ReportList);
    setRights(QStringLiteral("ADMIN"), {{"1", 1}, {"38", 1}});
    userSetting().ApplyAll();
    EXPECT_TRUE(app::State().menuRight(1));
    EXPECT_TRUE(reports.enabled("mnuMedDedClaims2"));
}

// Constructing frmReportList attaches it and reapplies both tables without a call from the test.
// The two changes made by hand to the main window show this: row 6 enables mnuForm1 again, and
// mnuDirect, which has no rights row, is disabled again.
TEST_F(RightsTest, opening_the_reports_window_applies_both_tables_to_both_windows)
{
    MenuWindow main(RightsWindow::Main);
    setMenuTable(allMenuRows(1));
    setRights(QStringLiteral("ADMIN"), {{"6", 1}, {"188", 1}, {"38", 1}, {"205", 1}});
    userSetting().ApplyAll();
    // The main window's list tabs set some items by themselves.
    main.item("mnuForm1")->setEnabled(false);
    main.item("mnuDirect")->setEnabled(true);
    {
        // The inner scope ends the window's life before the last checks, which expect it to be
        // detached by then.
        frmReportList reports;
        EXPECT_EQ(userSetting().window(RightsWindow::ReportList), &reports);
        QAction *deductions = UserSetting::findItem(&reports, QStringLiteral("mnuMedDedClaims2"));
        ASSERT_NE(deductions, nullptr);
        EXPECT_TRUE(MenuWindow::reachable(deductions));
        EXPECT_TRUE(deductions->isEnabled());
        EXPECT_FALSE(UserSetting::findItem(&reports, QStringLiteral("mnuDetailed"))->isEnabled());
        // Stays hidden although both tables hold row 205 with status 1, since the menu table does
        // not govern this item.
        EXPECT_FALSE(
            UserSetting::findItem(&reports, QStringLiteral("mnuUnallocatedPayment"))->isVisible());
        EXPECT_TRUE(main.enabled("mnuForm1"));
        EXPECT_FALSE(main.enabled("mnuDirect"));
    }
    // Closed, it is skipped until it opens again.
    EXPECT_EQ(userSetting().window(RightsWindow::ReportList), nullptr);
    // A closed reports window does not make the read fail.
    EXPECT_TRUE(userSetting().Load_UserSetting());
}
