#pragma once

#include "platform/ui/Guard.h"

#include <QtGlobal>

#include <exception>
#include <utility>

namespace ui {

// Puts things back when the scope it stands in is left by an exception, before the error
// goes on to the guarded bind that shows it; a scope left normally (its end or a return)
// runs nothing. What a failed step must undo on the screen (a progress bar, a half-drawn
// list) or on the server (tags taken back) goes here, once, instead of a catch that
// rethrows.
//
//   ui::OnFailure resetBar([&] { pb1->setValue(0); });
//   data().activate(...); // throws: the bar is reset and the error shown
//
// The action runs while the error is on its way, so it must not throw: a failure of its own
// is logged and the first error is the one shown.
template <typename Action> class [[nodiscard]] OnFailure
{
public:
    explicit OnFailure(Action action)
        : m_action(std::move(action))
        , m_pending(std::uncaught_exceptions())
    {}
    OnFailure(const OnFailure &) = delete;
    OnFailure &operator=(const OnFailure &) = delete;

    ~OnFailure()
    {
        if (std::uncaught_exceptions() <= m_pending)
            return;
        try {
            m_action();
        } catch (...) {
            qWarning("Putting back after a failure failed too: %s",
                     qPrintable(errorText(std::current_exception())));
        }
    }

private:
    Action m_action;
    int m_pending;
};

} // namespace ui
