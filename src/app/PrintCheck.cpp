/*
 * Keeps a map from window name to print check, and asks it whether a request could be shown before
 * anything is opened.
 */
#include "app/PrintCheck.h"

#include <QHash>

namespace app {

namespace {
QHash<QString, PrintCheck> &checks()
{
    static QHash<QString, PrintCheck> map;
    return map;
}
} // namespace

void registerPrintCheck(const QString &window, PrintCheck check)
{
    checks().insert(window, std::move(check));
}

std::optional<QString> whyCannotPrint(const WindowRequest &request)
{
    if (!WindowDispatch::hasOpener(request.window))
        return WindowDispatch::notAvailableText(request);
    const PrintCheck check = checks().value(request.window);
    // An unregistered name gives an empty function, which counts as no objection.
    return check ? check(request) : std::nullopt;
}

} // namespace app
