#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QObject>

// How a window's change handlers are bound (docs/windows.md). Two kinds, each always bound
// the same way:
//  - "on change": runs whenever the control's value changes, by the clerk or by code that
//    sets it during a load (textChanged, toggled, currentIndexChanged);
//  - "on clerk's edit": runs only for the clerk's own action (textEdited, clicked,
//    activated).
namespace ui::bindings {

template <typename Context, typename F>
QMetaObject::Connection onChange(QLineEdit *edit, Context *context, F handler)
{
    return QObject::connect(edit, &QLineEdit::textChanged, context, handler);
}

template <typename Context, typename F>
QMetaObject::Connection onClerkEdit(QLineEdit *edit, Context *context, F handler)
{
    return QObject::connect(edit, &QLineEdit::textEdited, context, handler);
}

// Check boxes: any change of the tick (handler gets the new state).
template <typename Context, typename F>
QMetaObject::Connection onChange(QAbstractButton *check, Context *context, F handler)
{
    return QObject::connect(check, &QAbstractButton::toggled, context, handler);
}

// Option buttons: the option became the chosen one, by the clerk or by code. The option
// that was left raises nothing.
template <typename Context, typename F>
QMetaObject::Connection onChosen(QAbstractButton *option, Context *context, F handler)
{
    return QObject::connect(option, &QAbstractButton::toggled, context,
                            [handler](bool on) { if (on) handler(); });
}

template <typename Context, typename F>
QMetaObject::Connection onClerkClick(QAbstractButton *button, Context *context, F handler)
{
    return QObject::connect(button, &QAbstractButton::clicked, context, handler);
}

template <typename Context, typename F>
QMetaObject::Connection onChange(QComboBox *combo, Context *context, F handler)
{
    return QObject::connect(combo, &QComboBox::currentIndexChanged, context, handler);
}

template <typename Context, typename F>
QMetaObject::Connection onClerkChoice(QComboBox *combo, Context *context, F handler)
{
    return QObject::connect(combo, &QComboBox::activated, context, handler);
}

} // namespace ui::bindings
