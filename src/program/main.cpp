#include "admin/UserSetting.h"
#include "main_window/frmBenevant.h"
#include "program/Startup.h"

#include "platform/config/AppConfig.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    config::settleLocalZone();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZORVAN"));
    QApplication::setApplicationName(QStringLiteral("BENEVANT"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    config::loadScramblerSettings();

    // The menu visibility and rights live above the start-up, in the rights area.
    app::Hooks().applyMenuRights = [] {
        admin::UserSetting::instance().attach(rights::RightsWindow::Main, &frmBenevant::instance());
        admin::UserSetting::instance().ApplyAll();
    };
    app::Hooks().reapplyUserRights = [] { admin::UserSetting::instance().Load_UserSetting(); };

    if (!app::RunMain())
        return 1;

    // The main window, or the splash of a failed start with its EXIT button; with neither
    // (login cancelled, settings missing) the program ends here.
    bool anyShown = false;
    for (QWidget *w : QApplication::topLevelWidgets())
        anyShown = anyShown || w->isVisible();
    if (!anyShown)
        return 0;
    return app.exec();
}
