#pragma once

#include <QString>

#include <functional>
#include <vector>

// Which commands of the main window a list allows, for the rights the clerk holds.
namespace main_window {

inline constexpr int kListAlone = -1;

struct CommandRule
{
    int toolbarIndex;   // 1-based toolbar button, 0 for a menu item without one
    QString menuItem;   // object name of the menu item
    int right;          // menu number of the right; 0: never enabled; kListAlone: no right
                        // (the rights step hides the item itself)
    bool onTab[5];      // the list allows the command
    bool tabChangeOnly; // set by the tab change, not by EnableDisableOptions
};

// The rule table: eight rows of EnableDisableOptions, then those of the tab change.
const std::vector<CommandRule> &commandRules();

struct CommandState
{
    int toolbarIndex;
    QString menuItem;
    bool enabled;
};

// The enabled state of each command for `tab`; `hasRight` answers for a menu number.
// `tabChangeRows` selects the three rows the tab change sets instead of the first eight.
std::vector<CommandState> commandStates(int tab, const std::function<bool(int)> &hasRight,
                                        bool tabChangeRows);

} // namespace main_window
