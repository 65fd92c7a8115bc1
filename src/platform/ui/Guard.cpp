/*
 * Turns exceptions into message text: runGuarded hands whatever was caught to the exception_ptr
 * overload of errorText, which rethrows it to learn its type and passes std exceptions to the
 * other overload. reportProgramError takes a ready message and does not throw.
 */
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
    } catch (...) {
        Prompt::critical(errorText(std::current_exception()), errorTitle(), parent);
    }
    return false;
}

QString errorText(const std::exception &error)
{
    if (const auto *db = dynamic_cast<const db::DbError *>(&error))
        return db->text();
    return QString::fromUtf8(error.what());
}

QString errorText(const std::exception_ptr &error)
{
    // A null pointer must be caught here, because rethrowing one is undefined.
    if (!error)
        return QString();
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return errorText(e);
    } catch (...) {
        return QStringLiteral("The action stopped on an error the program does not know.");
    }
}

void reportProgramError(const QString &message)
{
    // Checked first, so a headless run never reaches qFatal, which would abort the process.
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
