#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace ui {

// Runs a handler and shows what it throws through the prompt service (errorText() under
// errorTitle(), critical icon). Returns false when the handler failed. Windows outside
// TaskWindow (the main window) use it too.
bool runGuarded(const std::function<void()> &handler, QWidget *parent = nullptr);

// The text the clerk is shown for an error: a database error's text (statement or procedure
// and the driver's message), any other exception's description, and a plain sentence for a
// throw that is no std::exception. Every window shows a caught error through this.
QString errorText(const std::exception &error);
QString errorText(const std::exception_ptr &error);

// Title of the box that shows a failure.
inline QString errorTitle() { return QStringLiteral("Error"); }

// A mistake of the program itself found while it runs, such as a window input that does not
// exist: a test run fails with the message (the test's failure handler), a debug build
// stops with it, a release build logs it as an error and goes on.
void reportProgramError(const QString &message);

} // namespace ui
