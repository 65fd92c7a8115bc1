#pragma once

#include <QString>

#include <functional>

namespace ui {

// Where the ui layer reports a misuse that only a test can commit: a prompt nobody scripted,
// a modal window shown with no test action queued. The test support routes it to the test
// framework; the platform itself never depends on one.
namespace seams {

using FailureHandler = std::function<void(const QString &message)>;

// Installs the handler; an empty one restores the default, which prints the message and
// aborts (the default is reached only on a screenless run that no clerk can answer).
void setFailureHandler(FailureHandler handler);
void reportFailure(const QString &message);

// True when no clerk can see a window: the offscreen platform of the test runs.
bool headless();

} // namespace seams
} // namespace ui
