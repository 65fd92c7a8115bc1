/*
 * Runs the login first, then builds and shows the main window once the login object reports a
 * connection; without one the program ends with exit code 0.
 */
#include "components/login/clsCurrentUser.h"

#include "platform/config/AppConfig.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZORVAN"));
    QApplication::setApplicationName(QStringLiteral("BENEVANT"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    config::loadScramblerSettings();

    clsCurrentUser user;
    user.PasswordDeptCode = QStringLiteral("8");
    user.ShowMain();
    // Handles events still queued after ShowMain, since app.exec has not been reached yet.
    QApplication::processEvents();
    if (!user.Connected())
        return 0;

    QMainWindow main;
    main.setObjectName(QStringLiteral("frmBenevant"));
    main.setWindowTitle(QStringLiteral("ZORVAN Valdunia v.1.0.0"));
    main.resize(1024, 700);
    main.show();
    return app.exec();
}
