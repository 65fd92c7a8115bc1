#pragma once

#include <QPointer>

#include <functional>

class frmSplash;

namespace app {

// What start-up and the unlock call in the areas above this one (the user-rights class and
// the main window), set once by the program before Main runs. An empty hook is skipped.
struct StartupHooks
{
    // Start-up step 11, after the main window was created hidden: the installation's menu
    // visibility and the user's rights, in the order Initialize_MenuVisibility,
    // Load_MenuSetting, Initialize_Menu, Load_UserSetting.
    std::function<void()> applyMenuRights;
    // After an unlock, once the new user's name, the server date and the build-file setting
    // are loaded: show the new name on the status bar, reset and apply the new user's
    // rights (Initialize_Menu, Load_UserSetting) and the list rule of the tab on show.
    std::function<void()> reapplyUserRights;
};
StartupHooks &Hooks();

// The program's start-up: login, splash, component connection, settings, rights, then the
// main window on the list of confined patients. Returns when the main window is shown, or
// at once when the login is cancelled (nothing shown), or with the splash left open and
// its EXIT button shown when a component did not connect, or after a message when the
// hospital settings are missing (nothing shown).
void Main();

// Main as the program runs it: a failure that Main does not handle itself (a settings query,
// a rights call) is shown in an error message and the splash is closed, so the program ends
// instead of stopping on an exception. Returns false after such a failure.
bool RunMain();

// The splash while it is open (a failed start leaves it open); null otherwise.
frmSplash *Splash();

} // namespace app
