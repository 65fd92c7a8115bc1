// The patient lists' right-click menu follows the rights: the real rights loader sets the
// menu bar, and the pop-up offers exactly what the menu bar offers.
#include "admin/UserSetting.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"
#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"
#include "main_window/ClaimStatusPanel.h"
#include "main_window/PatientLists.h"
#include "main_window/frmBenevant.h"

#include "platform/ui/BoundGrid.h"

#include "support/StartedProgram.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

class ListPopup : public DbTest
{
protected:
    void SetUpDb() override
    {
        testdb::startProgram(database(), QStringLiteral("CLERK"), QStringLiteral("clerk"));
        if (HasFatalFailure())
            return;
    }
    void TearDownDb() override
    {
        if (QWidget *p = QApplication::activePopupWidget())
            p->close();
        admin::UserSetting::instance().attach(rights::RightsWindow::Main, nullptr);
        m_window.reset();
        app::State().claims.reset();
        app::State().login.reset();
        app::State().MenuRightFlags.fill(false);
    }

    // The clerk's rights, then the main window as start-up leaves it: loaded, the four rights
    // steps applied, the list rule of the first list on top.
    frmBenevant &openWith(const QList<QPair<QString, int>> &menuTable,
                          const QList<QPair<QString, int>> &rights)
    {
        for (const auto &[id, status] : menuTable)
            conn().execute(
                QStringLiteral("UPDATE Benevant.tbMedMenu SET Status = ? WHERE MenuID = ?"),
                {status, id});
        for (const auto &[id, status] : rights)
            conn().execute(
                QStringLiteral(
                    "UPDATE Benevant.tbMedUserSetting SET Status = ? WHERE EmployeeID = 'CLERK' "
                    "AND MenuID = ?"),
                {status, id});
        m_window = std::make_unique<frmBenevant>();
        admin::UserSetting::instance().attach(rights::RightsWindow::Main, m_window.get());
        admin::UserSetting::instance().ApplyAll();
        m_window->EnableDisableOptions(0);
        m_window->show();
        m_window->lists().LoadLists(0);
        return *m_window;
    }

    // Right button on the first row of the confined list.
    QMenu *rightClick(frmBenevant &w)
    {
        ui::BoundGrid *grid = w.lists().list(0);
        const QRect cell = grid->visualRect(grid->model()->index(0, 0));
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, cell.center());
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // Whether the clerk reaches the item by the menus of the menu bar: it and every menu
    // above it shown and enabled, up to the bar.
    static bool reachableFromBar(QAction *a)
    {
        for (QAction *at = a; at;) {
            if (!at->isVisible() || !at->isEnabled())
                return false;
            QAction *up = nullptr;
            for (QObject *o : at->associatedObjects())
                if (auto *m = qobject_cast<QMenu *>(o))
                    up = m->menuAction();
            at = up;
        }
        return true;
    }

    // Whether the clerk reaches the item from the pop-up `popup`.
    static bool reachableFromPopup(QAction *a, QMenu *popup)
    {
        for (QAction *at = a; at;) {
            if (!at->isVisible() || !at->isEnabled())
                return false;
            QMenu *in = nullptr;
            for (QObject *o : at->associatedObjects())
                if (auto *m = qobject_cast<QMenu *>(o))
                    in = m;
            if (in == popup)
                return true;
            at = in ? in->menuAction() : nullptr;
        }
        return false;
    }

    static QList<QAction *> itemsUnder(QMenu *menu)
    {
        QList<QAction *> all;
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            all << a;
            if (a->menu())
                all << itemsUnder(a->menu());
        }
        return all;
    }

    std::unique_ptr<frmBenevant> m_window;
};

} // namespace

TEST_F(ListPopup, offers_what_the_menu_bar_offers)
{
    struct Case
    {
        const char *what;
        QList<QPair<QString, int>> menuTable;
        QList<QPair<QString, int>> rights;
        bool popup; // whether the right button opens a menu at all
    };
    // clang-format off
    const Case cases[] = {
        // Without the Data Entry right its items are out of reach, Delete Member and Over
        // Payment Entry too (no menu ID of their own), and so is the pop-up.
        {"no data entry right", {}, {{"1", 0}, {"2", 1}, {"4", 1}}, false},
        {"data entry hidden by the installation", {{"1", 0}}, {{"1", 1}, {"2", 1}}, false},
        // The menu is there: each item as the bar has it, a disabled or hidden sub-menu closed.
        {"data entry with some rights", {{"1", 1}, {"5", 0}}, {{"1", 1}, {"2", 1}, {"4", 0}, {"8", 0}, {"9", 1}}, true},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        frmBenevant &w = openWith(c.menuTable, c.rights);
        QAction *dataEntry = w.menuAction(QStringLiteral("mnuDataEntry"));
        QMenu *popup = rightClick(w);
        ASSERT_EQ(popup != nullptr, c.popup);
        EXPECT_EQ(w.statusPanel().dataEntryPopup() != nullptr, c.popup);
        for (QAction *a : itemsUnder(dataEntry->menu())) {
            SCOPED_TRACE(a->objectName().toStdString());
            const bool fromBar = reachableFromBar(a);
            const bool fromPopup = popup && reachableFromPopup(a, popup);
            EXPECT_EQ(fromPopup, fromBar);
        }
        if (popup) {
            // What the table set, seen from the pop-up.
            EXPECT_FALSE(reachableFromPopup(w.menuAction(QStringLiteral("mnuSlashing")), popup));
            EXPECT_FALSE(
                reachableFromPopup(w.menuAction(QStringLiteral("mnuVLDAReceived")), popup));
            EXPECT_TRUE(reachableFromPopup(w.menuAction(QStringLiteral("mnuDirect")), popup));
            EXPECT_TRUE(reachableFromPopup(w.menuAction(QStringLiteral("mnuDeleteMember")), popup));
            // The disabled sub-menu does not open when the clerk goes to it.
            QAction *received = w.menuAction(QStringLiteral("mnuVLDAClaimReceived"));
            ASSERT_TRUE(received->isVisible());
            popup->setActiveAction(received);
            QTest::keyClick(popup, Qt::Key_Right);
            uitest::processEvents(50);
            EXPECT_FALSE(received->menu()->isVisible());
            popup->close();
        }
        if (QWidget *p = QApplication::activePopupWidget())
            p->close();
        admin::UserSetting::instance().attach(rights::RightsWindow::Main, nullptr);
        m_window.reset();
    }
}
