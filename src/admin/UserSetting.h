#pragma once

#include "rights/MenuIds.h"

#include <QHash>
#include <QPointer>
#include <QString>

class QAction;
class QWidget;

namespace admin {

// Applies the installation's menu table (Benevant.tbMedMenu, which items are shown) and
// the logged-in employee's rights (Benevant.tbMedUserSetting, which are enabled) to the
// menu items of the main window and of the reports-and-logbooks window, and sets the
// program's MenuRightFlags. Items are found by object name: a QMenu (its menu action) or a
// QAction. A window that is not open, or an item a window does not have, is skipped.
//
// Start-up and the load of the reports-and-logbooks window run, in this order:
//   Initialize_MenuVisibility(); Load_MenuSetting(); Initialize_Menu(); Load_UserSetting();
// An unlock of the screen and a save of the rights editor run Load_UserSetting() alone.
class UserSetting
{
public:
    static UserSetting &instance();

    // A window registers itself once its menus are built. The enabled state of the items
    // the rights reset leaves to the window (Options, SOA Complete) is remembered here.
    void attach(rights::RightsWindow which, QWidget *window);
    QWidget *window(rights::RightsWindow which) const;

    // Hides the installation-controlled items (a few are disabled or left alone instead).
    void Initialize_MenuVisibility();
    // Shows or hides each item named by a row of the menu table. A database failure is
    // thrown to the caller.
    void Load_MenuSetting();
    // Disables every rights-controlled item and clears the eleven rights flags.
    void Initialize_Menu();
    // Initialize_Menu, then enables each item named by a row of the logged-in employee and
    // sets the rights flags. A failure ends it without a message (rows applied before keep
    // their effect); returns false then. Either way the main window's list rule follows
    // (AppState::afterRightsLoad).
    bool Load_UserSetting();

    // The four, in start-up order.
    void ApplyAll();

    // The item named `name` in `window`: a menu's own action, or an action; nullptr when
    // the window has none.
    static QAction *findItem(QWidget *window, const QString &name);

private:
    UserSetting() = default;

    struct Target
    {
        QPointer<QWidget> window;
        QHash<QString, bool> designEnabled;
    };
    Target &target(rights::RightsWindow which);
    const Target &target(rights::RightsWindow which) const;
    QAction *item(const rights::MenuItemId &entry) const;
    // The employee's rows onto the items and flags; false when the read failed.
    bool applyUserRows();

    Target m_main;
    Target m_reportList;
};

// Whether a value of a Status column counts as set: 1, or the text "True".
bool statusIsSet(const QVariant &status);

} // namespace admin
