#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace programtest {

// Opens every window of the program in turn, as the program shows it: the windows the
// dispatch point opens, opened through it, then the ones other windows and the program open,
// then the doctors' pick list. `visit` runs on each while it is shown, with its name; the
// window is closed after it. The program must be started (signed in, rights given) and the
// prompts answered by the caller. Returns the names visited.
QStringList openEveryWindow(const std::function<void(QWidget *window, const QString &name)> &visit);

} // namespace programtest
