#pragma once

#include "app/WindowDispatch.h"

#include <QString>

#include <functional>
#include <optional>

// Before a command prepares work on the server for a printout, it asks whether the window
// it will open can show what it will ask for, so that a report that cannot be shown (its
// window not in this build, no catalogue entry for the number, its template missing or
// faulty) stops the command before anything is written. A report window registers its
// check under its name; the check looks at the request without opening anything.
namespace app {

// The message the window would end in for the request, or nothing when it can show it as
// far as can be told beforehand.
using PrintCheck = std::function<std::optional<QString>(const WindowRequest &request)>;

void registerPrintCheck(const QString &window, PrintCheck check);

// The "not available" text when the window has no opener; otherwise what its check says
// (nothing for a window that registered no check).
std::optional<QString> whyCannotPrint(const WindowRequest &request);

namespace detail {
struct PrintCheckRegistrar
{
    PrintCheckRegistrar(const char *window, PrintCheck check)
    {
        registerPrintCheck(QString::fromLatin1(window), std::move(check));
    }
};
} // namespace detail

} // namespace app

#define BNV_PRINTCHECK_CONCAT_(a, b) a##b
#define BNV_PRINTCHECK_CONCAT(a, b) BNV_PRINTCHECK_CONCAT_(a, b)
// In the window's own area: BENEVANT_PRINT_CHECK("frmView", check);
#define BENEVANT_PRINT_CHECK(window, check)                                                        \
    static const ::app::detail::PrintCheckRegistrar BNV_PRINTCHECK_CONCAT(bnv_printcheck_,         \
                                                                          __LINE__)(window, check)
