#pragma once

// Helpers for window tests: find controls by object name, type, click, press keys, read
// texts, and act on the next modal window while it is open.
//
//   uitest::onNextWindow<frmDoctorType>([](frmDoctorType &w) {
//       uitest::type(&w, "txtCode", "D001");
//       uitest::click(&w, "cmdOK");              // closes it
//   });
//   uitest::click(window, "cmdOrder");           // opens frmDoctorType modally

#include "support/Prompts.h"

#include "platform/ui/ModalHost.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <stdexcept>

class QAbstractButton;

namespace ui {
class BoundGrid;
class GridEntry;
} // namespace ui

namespace uitest {

// Thrown when a control is missing or cannot be used, so that the test stops there with the
// reason instead of crashing on a null pointer.
struct MissingControl : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Throws MissingControl with the message.
[[noreturn]] void fail(const QString &message);

QWidget *findWidget(QWidget *root, const QString &objectName, const char *typeName,
                    const std::function<bool(QWidget *)> &isType);

// The one control named `objectName` under `root` (root itself included) of type T.
template <typename T = QWidget> T *find(QWidget *root, const QString &objectName)
{
    return static_cast<T *>(findWidget(root, objectName, T::staticMetaObject.className(),
                                       [](QWidget *w) { return qobject_cast<T *>(w) != nullptr; }));
}

// The names of all named controls under root (for messages and exploration).
QStringList controlNames(QWidget *root);

// Gives the control the focus and types the text as keys (the clerk's own edit).
void type(QWidget *root, const QString &objectName, const QString &text);
void type(QWidget *control, const QString &text);
// Select all and delete, then type.
void retype(QWidget *root, const QString &objectName, const QString &text);
// Mouse click in the middle of a button, check box or option; fails when it is disabled or
// hidden, as the clerk could not click it.
void click(QWidget *root, const QString &objectName);
void click(QAbstractButton *button);
// Key on the named control (or on the root when the name is empty).
void key(QWidget *root, const QString &objectName, int key,
         Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void key(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Chooses the combo box item with this text as the clerk does (currentIndexChanged and
// activated both raised); fails when there is no such item.
void choose(QWidget *root, const QString &objectName, const QString &itemText);
// The text a control shows: line edit, label, button, combo box, text edit, spin box,
// group box title.
QString text(QWidget *root, const QString &objectName);
bool isEnabled(QWidget *root, const QString &objectName);
bool isShown(QWidget *root, const QString &objectName);

// Editable grid: moves to the cell, types the text and presses Enter.
void typeInCell(ui::GridEntry *grid, int row, int col, const QString &text);

// Runs `action` on the next window shown through the modal host while it is open. The
// action must close it (click its close button, or close()).
void onNextWindow(std::function<void(QWidget *)> action);
template <typename W> void onNextWindow(std::function<void(W &)> action)
{
    onNextWindow([action](QWidget *w) {
        auto *typed = qobject_cast<W *>(w);
        if (!typed)
            fail(QStringLiteral("the next window was %1, not %2")
                     .arg(QString::fromLatin1(w ? w->metaObject()->className() : "nothing"),
                          QString::fromLatin1(W::staticMetaObject.className())));
        action(*typed);
    });
}

// The controls of `w` (buttons, group boxes, labels) that share an Alt letter, one
// "letter: names" line a letter; only those shown, or also those of the hidden pages.
enum class Controls { Shown, All };
QStringList sharedAltLetters(QWidget *w, Controls which);

// Lets queued events and zero timers run.
void processEvents(int milliseconds = 0);

// Scrolls a paged list to the end of its rows shown until no page comes, at most `pages`
// times, as a clerk scrolling on would.
void scrollToEnd(ui::BoundGrid *grid, int pages);

} // namespace uitest
