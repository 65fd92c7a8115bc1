#pragma once

#include "platform/ui/Guard.h"

#include <QObject>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

// The one way a window binds a handler to a signal (docs/windows.md): a connect whose
// handler runs under runGuarded(), so a database error (or any std::exception) it throws is
// shown once as the error box and never reaches the event loop. The handler may take fewer
// arguments than the signal gives (the first ones). Which signal a change handler is bound
// to is the rule of docs/windows.md: textChanged / toggled / currentIndexChanged for a
// handler that also runs when code sets the value; textEdited / clicked / activated for one
// that runs only for the clerk's own action.
//
//   ui::bind(cmdSave, &QPushButton::clicked, this, &frmX::cmdSave_Click);
//   ui::bind(grid, &ui::BoundGrid::RowColChange, this, [this](int row) { ... });
//
// The box's parent is the context when it is a widget, else the first widget among the
// context's parents (a helper object of a window).
namespace ui {

namespace detail {

template <typename F, typename Tuple, typename Seq> struct PrefixInvocable;
template <typename F, typename Tuple, std::size_t... I>
struct PrefixInvocable<F, Tuple, std::index_sequence<I...>>
    : std::is_invocable<F &, std::tuple_element_t<I, Tuple> &...>
{
};

template <typename> inline constexpr bool kNoPrefixFits = false;

// Calls `f` with the longest first part of `args` it accepts.
template <std::size_t N, typename F, typename Tuple> void callWithPrefix(F &f, Tuple &args)
{
    if constexpr (PrefixInvocable<F, Tuple, std::make_index_sequence<N>>::value) {
        [&]<std::size_t... I>(std::index_sequence<I...>) { std::invoke(f, std::get<I>(args)...); }
        (std::make_index_sequence<N>{});
    } else if constexpr (N == 0) {
        static_assert(kNoPrefixFits<F>, "the handler takes arguments the signal does not give");
    } else {
        callWithPrefix<N - 1>(f, args);
    }
}

inline QWidget *errorParentOf(QObject *context)
{
    for (QObject *o = context; o; o = o->parent())
        if (o->isWidgetType())
            return static_cast<QWidget *>(o);
    return nullptr;
}

} // namespace detail

template <typename Sender, typename Signal, typename Handler>
requires(!std::is_member_function_pointer_v<std::decay_t<Handler>>) QMetaObject::Connection
    bind(Sender *sender, Signal signal, QObject *context, Handler handler)
{
    return QObject::connect(sender, signal, context, [context, handler](auto &&...args) mutable {
        auto values = std::forward_as_tuple(args...);
        runGuarded([&] { detail::callWithPrefix<sizeof...(args)>(handler, values); },
                   detail::errorParentOf(context));
    });
}

// A member function of the context object (`this` of a window or of a window's helper).
template <typename Sender, typename Signal, typename Object, typename Class, typename... Args>
requires std::is_base_of_v<Class, Object> && std::is_base_of_v<QObject, Object>
    QMetaObject::Connection bind(Sender *sender, Signal signal, Object *object,
                                 void (Class::*handler)(Args...))
{
    return bind(sender, signal, static_cast<QObject *>(object),
                [object, handler](Args... args) { (object->*handler)(args...); });
}

} // namespace ui
