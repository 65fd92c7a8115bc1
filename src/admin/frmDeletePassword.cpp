/*
 * Narrows the shared password prompt to two departments and places it mid-screen each time it is
 * shown.
 */
#include "admin/frmDeletePassword.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

frmDeletePassword::frmDeletePassword(QWidget *parent)
    : admin::PasswordPrompt({QStringLiteral("8"), QStringLiteral("00")}, parent)
{
    setObjectName(QStringLiteral("frmDeletePassword"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
}

// rect() starts at 0,0, so subtracting its centre turns the screen's centre into the window's
// top-left position.
void frmDeletePassword::showEvent(QShowEvent *event)
{
    // Centred on the screen.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    admin::PasswordPrompt::showEvent(event);
}
