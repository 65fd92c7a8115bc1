#include "StartupSupport.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "main_window/frmBenevant.h"
#include "program/Startup.h"
#include "program/frmSplash.h"

#include "components/login/clsCurrentUser.h"
#include "components/login/frmLogin.h"

#include "platform/config/AppConfig.h"

#include "support/Widgets.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace startuptest {

namespace {

// Acts on the login dialog once it is open, through the modal host.
void onLoginDialog(std::function<void(QWidget *)> action)
{
    uitest::onNextWindow([action](QWidget *dlg) {
        if (!qobject_cast<frmLogin *>(dlg)) {
            ADD_FAILURE() << "no login dialog is open";
            if (dlg)
                dlg->close();
            return;
        }
        action(dlg);
    });
}

} // namespace

void answerLogin(const QString &employeeId, const QString &password)
{
    onLoginDialog([employeeId, password](QWidget *dlg) {
        dlg->findChild<QLineEdit *>(QStringLiteral("txtUserID"))->setText(employeeId);
        dlg->findChild<QLineEdit *>(QStringLiteral("txtPassword"))->setText(password);
        dlg->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        if (dlg->isVisible()) {
            ADD_FAILURE() << "the login was refused";
            dlg->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
        }
    });
}

void cancelLogin()
{
    onLoginDialog(
        [](QWidget *dlg) { dlg->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click(); });
}

Installation::Installation(const testdb::FreshDatabase &db)
{
    const QString ini = m_dir.filePath(QStringLiteral("benevant.ini"));
    config::writeConnectionInfo(ini, db.info());
    config::setIniPathForTests(ini);
    app::Settings() = app::HospitalSettings();
    app::AppState &s = app::State();
    s.ServerDate = db::date::zeroDateTime();
    s.CurrentUserName.clear();
    s.TransactionValidated = false;
    app::Hooks() = app::StartupHooks();
}

Installation::~Installation()
{
    closeAllWindows();
    // The next start builds its own main window, as a new run of the program does, not the
    // hidden one of this test that still shows the list it was left on.
    if (frmBenevant::exists())
        delete &frmBenevant::instance();
    app::Hooks() = app::StartupHooks();
    // The components hold connections to this database set; let them go before it is dropped.
    app::AppState &s = app::State();
    s.releaseComponents();
    s.login.reset();
    s.retiredLogins.clear();
    config::setIniPathForTests(QString());
}

void closeAllWindows()
{
    if (QWidget *splash = app::Splash())
        splash->close();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

} // namespace startuptest
