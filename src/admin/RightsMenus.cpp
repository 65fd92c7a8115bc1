/*
 * Turns the flat menu-ID table into a menu tree for one window. A first pass over the table finds
 * which items have others under them; a second creates menus and actions, making a missing parent
 * menu on demand. Object names are the table's item names, which is how UserSetting later finds
 * the items.
 */
#include "admin/RightsMenus.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>

#include <functional>

namespace admin {

int buildRightsMenus(QMenuBar *bar, rights::RightsWindow which)
{
    QSet<QString> parents;
    // Where two IDs name one item, the later entry replaces the earlier one here and supplies a
    // menu's caption and parent.
    QHash<QString, const rights::MenuItemId *> byItem;
    for (const rights::MenuItemId &e : rights::menuItemIds()) {
        if (e.window != which)
            continue;
        byItem.insert(QString::fromLatin1(e.item), &e);
        if (e.under[0])
            parents.insert(QString::fromLatin1(e.under));
    }
    QHash<QString, QMenu *> menus;
    int made = 0;
    // Menus first, parents before their children.
    std::function<QMenu *(const QString &)> menuOf = [&](const QString &name) -> QMenu * {
        if (QMenu *m = menus.value(name))
            return m;
        const rights::MenuItemId *e = byItem.value(name);
        // A parent no menu ID names: its name read as words ("mnuPaymentSummary").
        const QString caption =
            e ? QString::fromLatin1(e->caption)
              : name.mid(3).replace(QRegularExpression(QStringLiteral("(?<=[a-z])(?=[A-Z])")),
                                    QStringLiteral(" "));
        QMenu *m = nullptr;
        if (e && e->under[0]) {
            // Recursion up the `under` chain, so the table must not contain a loop: a menu is
            // entered in `menus` only after its parent exists.
            QMenu *up = menuOf(QString::fromLatin1(e->under));
            m = up->addMenu(caption);
        } else {
            m = bar->addMenu(caption);
        }
        m->setObjectName(name);
        menus.insert(name, m);
        ++made;
        return m;
    };
    for (const rights::MenuItemId &e : rights::menuItemIds()) {
        if (e.window != which)
            continue;
        const QString name = QString::fromLatin1(e.item);
        // An item with children must become a QMenu, even when its own entry comes after theirs;
        // menuOf returns the existing one in that case and counts nothing twice.
        if (parents.contains(name)) {
            menuOf(name);
            continue;
        }
        if (bar->findChild<QAction *>(name))
            continue; // two IDs name one item
        QAction *a =
            e.under[0]
                ? menuOf(QString::fromLatin1(e.under))->addAction(QString::fromLatin1(e.caption))
                : bar->addAction(QString::fromLatin1(e.caption));
        a->setObjectName(name);
        ++made;
    }
    return made;
}

} // namespace admin
