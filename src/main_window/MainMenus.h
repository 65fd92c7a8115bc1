#pragma once

#include <QHash>
#include <QKeySequence>
#include <QString>
#include <QVector>

class QAction;
class QMainWindow;
class QMenu;

namespace main_window {

// One item of the main window's menus: a caption, the control name, a shortcut and the
// items under it. A caption "-" is a separator line.
struct MenuSpec
{
    QString caption;
    QString name;
    QKeySequence shortcut;
    QVector<MenuSpec> items;
};

const QVector<MenuSpec> &mainMenuSpecs();

// Builds the menu bar of `window`; every item (a submenu's own item included) is a QAction
// whose objectName is the control name, so the rights step finds it by name.
struct MainMenus
{
    QHash<QString, QAction *> actions;
    QHash<QString, QMenu *> menus;

    void build(QMainWindow *window);
    QAction *action(const QString &name) const { return actions.value(name); }
};

} // namespace main_window
