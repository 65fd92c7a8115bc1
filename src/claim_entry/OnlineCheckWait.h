#pragma once

// What an entry window shows while the online member check runs: the frame "fraWait"
// ("Please Wait... Connecting to internet database.") over the window, the hourglass and
// the check's button disabled; the window is painted at once, as the check runs on the
// window's thread. All of it is undone when the object goes, however the check ends.

#include "platform/ui/BusyCursor.h"

class QGroupBox;
class QPushButton;
class QWidget;

class OnlineCheckWait
{
public:
    OnlineCheckWait(QWidget *window, QPushButton *button);
    ~OnlineCheckWait();
    OnlineCheckWait(const OnlineCheckWait &) = delete;
    OnlineCheckWait &operator=(const OnlineCheckWait &) = delete;

    // The window's wait frame, made hidden on the first call.
    static QGroupBox *frame(QWidget *window);

private:
    ui::BusyCursor m_busy;
    QGroupBox *m_frame;
    QPushButton *m_button;
};
