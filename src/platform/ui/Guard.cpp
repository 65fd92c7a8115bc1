#include "platform/ui/Guard.h"

#include "platform/db/DbError.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TestSeams.h"

#include <QtGlobal>

#include <exception>

namespace ui {

bool runGuarded(const std::function<void()> &handler, QWidget *parent)
{
    try {
        handler();
        return true;
    } catch (const db::DbError &e) {
        Prompt::critical(e.text(), errorTitle(), parent);
    } catch (const std::exception &e) {
        Prompt::critical(QString::fromUtf8(e.what()), errorTitle(), parent);
    }
    return false;
}

void reportProgramError(const QString &message)
{
    if (seams::headless()) {
        seams::reportFailure(message);
        return;
    }
#ifndef NDEBUG
    qFatal("%s", qPrintable(message));
#else
    qCritical("%s", qPrintable(message));
#endif
}

} // namespace ui
