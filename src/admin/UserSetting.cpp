/*
 * Applies menu visibility and employee rights to the QActions of two attached windows, matched by
 * object name through the menu-ID table. Visibility comes from the table's pass and tbMedMenu, the
 * enabled state from tbMedUserSetting; the two are kept apart. Rights are first withdrawn and then
 * granted row by row, with some also recorded as flags in app::State(). Windows have to be
 * attached before the passes run, since an item that is not found is skipped.
 */
#include "admin/UserSetting.h"

#include "app/AppState.h"

#include "platform/db/Connection.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <exception>

namespace admin {

namespace {

// Menu ID text -> its entry; IDs are compared exactly ("05" names nothing).
const QHash<QString, const rights::MenuItemId *> &entriesById()
{
    // Built once, on first use. The hash holds pointers into rights::menuItemIds(), so that table
    // must stay in place and unchanged.
    static const QHash<QString, const rights::MenuItemId *> byId = [] {
        QHash<QString, const rights::MenuItemId *> h;
        for (const rights::MenuItemId &e : rights::menuItemIds())
            h.insert(QString::fromLatin1(e.id), &e);
        return h;
    }();
    return byId;
}

void clearRightFlags() { app::State().MenuRightFlags.fill(false); }

} // namespace

bool statusIsSet(const QVariant &status)
{
    if (status.isNull() || !status.isValid())
        return false;
    // Accepts the forms in which a status may arrive: a bool, text or a number. Text must be
    // exactly "True" or "1", so "true" counts as not set; of the numbers only 1 counts, so 2 and
    // -1 do not.
    switch (status.typeId()) {
    case QMetaType::Bool:
        return status.toBool();
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString t = status.toString();
        return t == QLatin1String("True") || t == QLatin1String("1");
    }
    default:
        bool ok = false;
        const qlonglong v = status.toLongLong(&ok);
        return ok && v == 1;
    }
}

UserSetting &UserSetting::instance()
{
    static UserSetting s;
    return s;
}

UserSetting::Target &UserSetting::target(rights::RightsWindow which)
{
    return which == rights::RightsWindow::Main ? m_main : m_reportList;
}

const UserSetting::Target &UserSetting::target(rights::RightsWindow which) const
{
    return which == rights::RightsWindow::Main ? m_main : m_reportList;
}

// Call this before any pass has changed the window: the enabled state read here is what
// Initialize_Menu later restores. A null window detaches the old one and forgets its states.
void UserSetting::attach(rights::RightsWindow which, QWidget *window)
{
    Target &t = target(which);
    t.window = window;
    t.designEnabled.clear();
    if (!window)
        return;
    for (const rights::MenuItemId &e : rights::menuItemIds()) {
        const QString name = QString::fromLatin1(e.item);
        if (e.window != which || !rights::keepsDesignEnabled(which, name))
            continue;
        if (QAction *a = findItem(window, name))
            t.designEnabled.insert(name, a->isEnabled());
    }
}

QWidget *UserSetting::window(rights::RightsWindow which) const
{
    return target(which).window.data();
}

QAction *UserSetting::findItem(QWidget *window, const QString &name)
{
    if (!window)
        return nullptr;
    // A submenu is shown, hidden and enabled through its menuAction, which does not carry the
    // menu's object name. Searching for a QAction alone would miss it, so menus are tried first.
    if (auto *menu = window->findChild<QMenu *>(name))
        return menu->menuAction();
    return window->findChild<QAction *>(name);
}

QAction *UserSetting::item(const rights::MenuItemId &entry) const
{
    return findItem(window(entry.window), QString::fromLatin1(entry.item));
}

void UserSetting::Initialize_MenuVisibility()
{
    for (const rights::MenuItemId &e : rights::menuItemIds()) {
        QAction *a = item(e);
        if (!a)
            continue;
        switch (e.pass) {
        case rights::Pass::Hide:
            a->setVisible(false);
            break;
        case rights::Pass::Disable:
            a->setEnabled(false);
            break;
        case rights::Pass::Keep:
        case rights::Pass::Untouched:
            break;
        }
    }
}

void UserSetting::Load_MenuSetting()
{
    const db::ResultSet rows = app::Db().query(
        QStringLiteral("SELECT MenuID, Status FROM Benevant.tbMedMenu ORDER BY MenuRowID"), {},
        QStringLiteral("menu table"));
    // Row order matters: a later row for the same item overrides an earlier one, and the parent
    // test below sees the visibility that earlier rows have set.
    for (int r = 0; r < rows.rowCount(); ++r) {
        const rights::MenuItemId *e = entriesById().value(rows.at(r, 0).toString());
        if (!e || !e->menuTable)
            continue;
        QAction *a = item(*e);
        if (!a)
            continue;
        bool applies = true;
        // Each parent named in onlyWhile must exist and be visible; otherwise the row is passed
        // over and the item keeps its present visibility.
        for (const char *parent : e->onlyWhile) {
            if (!parent)
                continue;
            QAction *p = findItem(window(e->window), QString::fromLatin1(parent));
            if (!p || !p->isVisible())
                applies = false;
        }
        if (applies)
            a->setVisible(statusIsSet(rows.at(r, 1)));
    }
}

// Withdraws the previous employee's rights, menu items and flags alike, so that whatever the next
// rows do not grant stays off.
void UserSetting::Initialize_Menu()
{
    for (const rights::MenuItemId &e : rights::menuItemIds()) {
        QAction *a = item(e);
        if (!a)
            continue;
        const QString name = QString::fromLatin1(e.item);
        if (rights::keepsDesignEnabled(e.window, name)) {
            // Back to the window's own state, so an earlier employee's right to these two
            // items does not outlive an unlock by someone without a row for them.
            const Target &t = target(e.window);
            if (t.designEnabled.contains(name))
                a->setEnabled(t.designEnabled.value(name));
            continue;
        }
        a->setEnabled(false);
    }
    clearRightFlags();
}

bool UserSetting::Load_UserSetting()
{
    Initialize_Menu();
    // On failure this returns false instead of throwing, so the afterRightsLoad hook below runs in
    // either case.
    const bool loaded = applyUserRows();
    // The rows enable items whatever list the main window shows; its rule follows them.
    if (app::State().afterRightsLoad)
        app::State().afterRightsLoad();
    return loaded;
}

bool UserSetting::applyUserRows()
{
    try {
        const db::ResultSet rows =
            app::Db().query(QStringLiteral("SELECT MenuID, Status FROM Benevant.tbMedUserSetting "
                                           "WHERE EmployeeID = ? ORDER BY UserSettingID"),
                            {app::EmployeeCode().trimmed()}, QStringLiteral("user rights"));
        for (int r = 0; r < rows.rowCount(); ++r) {
            const QString id = rows.at(r, 0).toString();
            const bool on = statusIsSet(rows.at(r, 1));
            // This ID sets a flag without touching a menu item, so it is handled before the table
            // lookup.
            if (id == QLatin1String(rights::kFlagOnlyMenuId)) {
                app::State().setMenuRight(id.toInt(), on);
                continue;
            }
            const rights::MenuItemId *e = entriesById().value(id);
            if (!e)
                continue;
            // An item missing from the window does not end the row's work: the flag below is still
            // set.
            if (QAction *a = item(*e))
                a->setEnabled(on);
            if (e->flag)
                app::State().setMenuRight(id.toInt(), on);
        }
    } catch (const std::exception &) {
        // When the query itself fails, no row has been applied and the items stay as
        // Initialize_Menu left them.
        return false;
    }
    return true;
}

void UserSetting::ApplyAll()
{
    // The order is fixed: the first pass hides items that the menu table may then show again, and
    // the rights are cleared before the employee's rows grant them. Run the other way round, each
    // reset would undo the load before it.
    Initialize_MenuVisibility();
    Load_MenuSetting();
    Initialize_Menu();
    Load_UserSetting();
}

} // namespace admin
