/*
 * Checks the rules that decide which menu commands are enabled, given the current tab and the
 * user's rights. The rules are called directly with a predicate for the rights, so no window or
 * database is needed. One test compares enabled states with a table of tabs and rights; the other
 * pins the size, order and toolbar buttons of the two rule lists.
 */
#include "main_window/CommandAvailability.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace main_window;

namespace {

// The rules come in two lists chosen by the last argument; both are searched, so a caller need not
// know which one holds the item.
bool enabled(int tab, const QSet<int> &rights, const QString &item)
{
    auto has = [&](int r) { return rights.contains(r); };
    for (bool tabRows : {false, true})
        for (const CommandState &s : commandStates(tab, has, tabRows))
            if (s.menuItem == item)
                return s.enabled;
    // Without this failure, a misspelt or dropped item would return false and pass every check
    // that expects a disabled command.
    ADD_FAILURE() << "no rule for " << item.toStdString();
    return false;
}

} // namespace

// Every command, every tab, with and without its right: one table.
TEST(CommandAvailability, list_rule_by_tab_and_right)
{
    struct Row
    {
        QString item;
        int right;
        // One character per tab, counted from 0: "...xx" allows tabs 3 and 4.
        const char *tabs;
    };
    // tabs: the list allows the command on tab i when character i is 'x'.
    // clang-format off
    const Row rows[] = {
        {QStringLiteral("mnuBenevantDataEntry"), 1, "...xx"},
        {QStringLiteral("mnuAutomaticComputation"), 4, "xxxx."},
        {QStringLiteral("mnuFeeAdjustment"), 0, "....."},
        {QStringLiteral("mnuPaymentEntry"), 13, "....x"},
        {QStringLiteral("mnuSOAComplete"), 22, "xxxx."},
        {QStringLiteral("mnuForm3"), 25, "xxxx."},
        {QStringLiteral("mnuBenevantClaim"), 28, "....x"},
        {QStringLiteral("mnuTransmittalReport"), 37, "xxxxx"},
        {QStringLiteral("mnuReason"), 19, "....x"},
        {QStringLiteral("mnuVLDAReceived"), 9, "....x"},
        {QStringLiteral("mnuForm1"), 6, "xxxxx"},
    };
    // clang-format on
    // Items no right governs here: the list alone sets them.
    // clang-format off
    const Row listAlone[] = {
        {QStringLiteral("mnuMaternityEntry"), kListAlone, "...xx"},
        {QStringLiteral("mnuRTHClaims"), kListAlone, "...xx"},
        {QStringLiteral("mnuPartVStandard"), kListAlone, "...xx"},
        {QStringLiteral("mnuCF3MCP"), kListAlone, "...x."},
        {QStringLiteral("mnuCF3NonMCP"), kListAlone, "...x."},
        {QStringLiteral("mnuHemoLedger"), kListAlone, "xx.xx"},
        {QStringLiteral("mnuChemoLedger"), kListAlone, "xx.xx"},
        {QStringLiteral("mnuRadioLedger"), kListAlone, "xx.xx"},
    };
    // clang-format on
    for (const Row &r : listAlone)
        for (int tab = 0; tab < 5; ++tab) {
            SCOPED_TRACE(r.item.toStdString() + " tab " + std::to_string(tab));
            // No rights are granted here, so an enabled result can come from the tab alone.
            EXPECT_EQ(enabled(tab, {}, r.item), r.tabs[tab] == 'x');
        }
    // Must hold the right of each row that has an 'x', or that row fails on its allowed tabs. The
    // 0 of mnuFeeAdjustment is absent, which is harmless as that row is disabled on all five tabs.
    const QSet<int> all = {1, 4, 6, 9, 13, 19, 22, 25, 28, 37, 226};
    for (const Row &r : rows) {
        for (int tab = 0; tab < 5; ++tab) {
            SCOPED_TRACE(r.item.toStdString() + " tab " + std::to_string(tab));
            EXPECT_EQ(enabled(tab, all, r.item), r.tabs[tab] == 'x');
            QSet<int> without = all;
            without.remove(r.right);
            // Only the row's own right is missing: mnuPaymentEntry on tab 4 is enabled with 13 and
            // disabled without it, whatever else is held.
            EXPECT_FALSE(enabled(tab, without, r.item));
            EXPECT_FALSE(enabled(tab, {}, r.item));
        }
    }
}

TEST(CommandAvailability, enable_disable_options_sets_eight_rows_with_their_toolbar_buttons)
{
    const auto rows = commandStates(
        0, [](int) { return true; }, false);
    ASSERT_EQ(rows.size(), 8u);
    QList<int> buttons;
    for (const auto &s : rows)
        buttons << s.toolbarIndex;
    // The comparison covers order as well as content, so reordering the rules breaks it.
    EXPECT_EQ(buttons, (QList<int>{3, 4, 5, 7, 9, 10, 11, 12}));
    const auto tabRows = commandStates(
        0, [](int) { return true; }, true);
    // Eight and eleven rows match the nineteen items in the tables above, so a new command changes
    // both tests. The assertion also stops the test before a short list is indexed.
    ASSERT_EQ(tabRows.size(), 11u);
    EXPECT_EQ(tabRows[0].menuItem, QStringLiteral("mnuReason"));
    EXPECT_EQ(tabRows[1].menuItem, QStringLiteral("mnuVLDAReceived"));
    EXPECT_EQ(tabRows[2].menuItem, QStringLiteral("mnuForm1"));
}
