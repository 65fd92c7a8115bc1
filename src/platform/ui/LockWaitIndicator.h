#pragma once

#include "platform/db/LockWait.h"

#include <QPointer>
#include <QString>

class QLabel;

namespace ui {

// Shows a save that waits for another workstation's lock (db::LockWaitObserver): the
// hourglass, the status text while the wait lasts, and the windows repainted meanwhile. The
// text shows on the window that waits too, as a status line along its foot, since a maximised
// entry window covers the main window's status bar.
// Only painting runs during the wait: no event is delivered, so neither the clerk's input
// nor a timer reaches a handler before the statement returns.
class LockWaitIndicator final : public db::LockWaitObserver
{
public:
    // The status text goes to `panel` (the main window's progress panel), which gets its
    // own text back when the wait ends; without a panel only the pointer shows the wait.
    explicit LockWaitIndicator(QLabel *panel = nullptr);
    // Uninstalls itself when it is the installed one.
    ~LockWaitIndicator() override;
    LockWaitIndicator(const LockWaitIndicator &) = delete;
    LockWaitIndicator &operator=(const LockWaitIndicator &) = delete;

    // Becomes the data layer's observer.
    void install();

    void waitBegins() override;
    void stillWaiting() override;
    void waitEnds() override;

    static QString text();     // "Waiting for another workstation..."
    static QString lineName(); // the object name of the waiting window's status line

private:
    QPointer<QLabel> m_panel;
    QPointer<QLabel> m_line;
    QString m_textBefore;
    bool m_waiting = false;
};

} // namespace ui
