#pragma once

#include "support/TestDb.h"
#include "support/Widgets.h"

#include "admin/RightsMenus.h"
#include "admin/UserSetting.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"

#include "components/login/clsCurrentUser.h"

#include "demo/DemoAccounts.h"

#include "platform/security/Scrambler.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <memory>

// A database with the demo hospital and a logged-in user in the program state, as after
// start-up. The rights tables are the demo's unless a test rewrites them.
class RightsTest : public DbTest
{
protected:
    void SetUpDb() override
    {
        security::setScramblerSettings({demo::kDemoScrambleKey, demo::kDemoScrambleStart});
        logIn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
        app::State().TransactionValidated = true;
        app::State().MenuRightFlags.fill(false);
        app::Settings().isAllowUserVerification = true;
    }
    void TearDownDb() override
    {
        admin::UserSetting::instance().attach(rights::RightsWindow::Main, nullptr);
        admin::UserSetting::instance().attach(rights::RightsWindow::ReportList, nullptr);
        app::State().login.reset();
        app::State().MenuRightFlags.fill(false);
        app::Settings().isAllowUserVerification = false;
        ui::ModalHost::clearHooks();
    }

    // Replaces the login component, as the unlock does.
    void logIn(const QString &id, const QString &password)
    {
        auto user = std::make_unique<clsCurrentUser>();
        user->setConnectionInfo(database().info());
        ASSERT_EQ(user->Login(id, password), clsCurrentUser::LoginResult::Accepted)
            << id.toStdString();
        app::State().login = std::move(user);
    }

    void setMenuTable(const QList<QPair<QString, QVariant>> &rows)
    {
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedMenu"));
        for (const auto &r : rows)
            conn().execute(
                QStringLiteral("INSERT INTO Benevant.tbMedMenu (MenuID, Status) VALUES (?, ?)"),
                {r.first, r.second});
    }
    void setRights(const QString &employee, const QList<QPair<QString, QVariant>> &rows)
    {
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedUserSetting WHERE EmployeeID = ?"),
                       {employee});
        for (const auto &r : rows)
            conn().execute(
                QStringLiteral("INSERT INTO Benevant.tbMedUserSetting (EmployeeID, MenuID, Status) "
                               "VALUES (?, ?, ?)"),
                {employee, r.first, r.second});
    }
};

// A window with the menus of the main window or of the reports-and-logbooks window, every
// item visible and enabled as a window's own load leaves them, registered with the loader.
struct MenuWindow
{
    explicit MenuWindow(rights::RightsWindow which)
        : kind(which)
    {
        window.setObjectName(which == rights::RightsWindow::Main ? QStringLiteral("frmBenevant")
                                                                 : QStringLiteral("frmReportList"));
        admin::buildRightsMenus(window.menuBar(), which);
        admin::UserSetting::instance().attach(which, &window);
    }
    QAction *item(const char *name) const
    {
        QAction *a = admin::UserSetting::findItem(const_cast<QMainWindow *>(&window),
                                                  QString::fromLatin1(name));
        if (!a)
            uitest::fail(QStringLiteral("no menu item %1").arg(QString::fromLatin1(name)));
        return a;
    }
    bool visible(const char *name) const { return item(name)->isVisible(); }
    bool enabled(const char *name) const { return item(name)->isEnabled(); }
    // Whether the clerk can reach the item: it and every menu above it are shown.
    static bool reachable(QAction *a)
    {
        if (!a->isVisible())
            return false;
        for (QObject *o : a->associatedObjects())
            if (auto *m = qobject_cast<QMenu *>(o))
                return reachable(m->menuAction());
        return true;
    }
    bool reachable(const char *name) const { return reachable(item(name)); }

    rights::RightsWindow kind;
    QMainWindow window;
};
