/*
 * Asks for a password of department "46" through the shared prompt and opens centred over its
 * owner window.
 */
#include "admin/frmPassword.h"

#include <QShowEvent>

frmPassword::frmPassword(QWidget *parent)
    : admin::PasswordPrompt({QStringLiteral("46")}, parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setWindowIcon(QIcon());
    setSizeGripEnabled(true);
}

// Without a parent no move is made here.
void frmPassword::showEvent(QShowEvent *event)
{
    // Centred on its owner.
    if (QWidget *owner = parentWidget())
        move(owner->geometry().center() - rect().center());
    admin::PasswordPrompt::showEvent(event);
}
