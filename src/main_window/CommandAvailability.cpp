/*
 * Works out which main window commands are enabled by combining a fixed rule table with the
 * clerk's rights. commandStates() walks the table and returns plain results; it touches no menu or
 * button, so the caller has to apply them.
 */
#include "main_window/CommandAvailability.h"

namespace main_window {

// Built on the first call and shared afterwards. The five flags stand for lists 0 to 4 in order:
// mnuPaymentEntry, with toolbar button 7 and right 13, is possible on list 4 only.
const std::vector<CommandRule> &commandRules()
{
    // clang-format off
    static const std::vector<CommandRule> rules = {
        {3, QStringLiteral("mnuBenevantDataEntry"), 1, {false, false, false, true, true}, false},
        {4, QStringLiteral("mnuAutomaticComputation"), 4, {true, true, true, true, false}, false},
        {5, QStringLiteral("mnuFeeAdjustment"), 0, {false, false, false, false, false}, false},
        {7, QStringLiteral("mnuPaymentEntry"), 13, {false, false, false, false, true}, false},
        {9, QStringLiteral("mnuSOAComplete"), 22, {true, true, true, true, false}, false},
        {10, QStringLiteral("mnuForm3"), 25, {true, true, true, true, false}, false},
        {11, QStringLiteral("mnuBenevantClaim"), 28, {false, false, false, false, true}, false},
        {12, QStringLiteral("mnuTransmittalReport"), 37, {true, true, true, true, true}, false},
        {0, QStringLiteral("mnuReason"), 19, {false, false, false, false, true}, true},
        {0, QStringLiteral("mnuVLDAReceived"), 9, {false, false, false, false, true}, true},
        {0, QStringLiteral("mnuForm1"), 6, {true, true, true, true, true}, true},
        // Commands that read a list other lists do not have: off where they could do nothing.
        {0, QStringLiteral("mnuMaternityEntry"), kListAlone, {false, false, false, true, true}, true},
        {0, QStringLiteral("mnuRTHClaims"), kListAlone, {false, false, false, true, true}, true},
        {0, QStringLiteral("mnuPartVStandard"), kListAlone, {false, false, false, true, true}, true},
        {0, QStringLiteral("mnuCF3MCP"), kListAlone, {false, false, false, true, false}, true},
        {0, QStringLiteral("mnuCF3NonMCP"), kListAlone, {false, false, false, true, false}, true},
        {0, QStringLiteral("mnuHemoLedger"), kListAlone, {true, true, false, true, true}, true},
        {0, QStringLiteral("mnuChemoLedger"), kListAlone, {true, true, false, true, true}, true},
        {0, QStringLiteral("mnuRadioLedger"), kListAlone, {true, true, false, true, true}, true},
    };
    // clang-format on
    return rules;
}

std::vector<CommandState> commandStates(int tab, const std::function<bool(int)> &hasRight,
                                        bool tabChangeRows)
{
    std::vector<CommandState> out;
    for (const CommandRule &r : commandRules()) {
        // One call gives one of the two groups, in table order. A caller that needs both has to
        // call twice.
        if (r.tabChangeOnly != tabChangeRows)
            continue;
        // The range test must come before the index. A tab outside 0 to 4 still returns its rows,
        // with every command off.
        const bool listAllows = tab >= 0 && tab <= 4 && r.onTab[tab];
        // hasRight is asked only when the list allows the command and the right is above 0. For
        // mnuAutomaticComputation, list 4 is off without asking, while list 3 depends on
        // hasRight(4). A right of 0 stays off on every list.
        const bool enabled =
            listAllows && (r.right == kListAlone || (r.right > 0 && hasRight(r.right)));
        out.push_back({r.toolbarIndex, r.menuItem, enabled});
    }
    return out;
}

} // namespace main_window
