#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ui {

// Runs a handler and shows what it throws through the prompt service: a database error by
// its text (statement and driver message), any other exception by its description. Returns
// false when the handler failed. Windows outside TaskWindow (the main window) use it too.
bool runGuarded(const std::function<void()> &handler, QWidget *parent = nullptr);

// A mistake of the program itself found while it runs, such as a window input that does not
// exist: a test run fails with the message (the test's failure handler), a debug build
// stops with it, a release build logs it as an error and goes on.
void reportProgramError(const QString &message);

// Title of the box that shows a failure.
inline QString errorTitle() { return QStringLiteral("Error"); }

} // namespace ui
