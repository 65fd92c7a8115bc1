/*
 * Routes misuse reports to one process-wide handler that setFailureHandler() replaces;
 * reportFailure() reads it at call time and, with an empty one, prints and ends the process.
 */
#include "platform/ui/TestSeams.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace ui::seams {

namespace {
FailureHandler &handler()
{
    static FailureHandler h;
    return h;
}
} // namespace

void setFailureHandler(FailureHandler h) { handler() = std::move(h); }

void reportFailure(const QString &message)
{
    if (handler()) {
        handler()(message);
        return;
    }
    std::fprintf(stderr, "ui: %s\n", qPrintable(message));
    // abort() need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

bool headless()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen") ||
           QGuiApplication::platformName() == QLatin1String("minimal");
}

} // namespace ui::seams
