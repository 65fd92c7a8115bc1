#pragma once

#include <QIcon>
#include <QObject>
#include <QVector>

class frmBenevant;
class QPushButton;
class QTimer;

namespace main_window {

// The returned-claims and nearly-elapsed buttons and the expiring-accreditation label on
// the main window's toolbar: their checks, blinking and clicks.
class ClaimSignals : public QObject
{
    Q_OBJECT
public:
    explicit ClaimSignals(frmBenevant &window);

    // The load's part: the accreditation check, the nearly-elapsed check when the setting
    // is on, and the returned-claims timer when its setting is on.
    void start();

    void checkExpiringAccreditation();
    void checkReturnedClaims();
    void CheckElapsedClaims();

    // One blink frame of each button (the 500 ms timers' ticks).
    void blinkReturned() { blink(rthButton(), ImgListRTH, rthCounter); }
    void blinkNotification() { blink(notificationButton(), imgNotification, notificationCounter); }

    void btnRTH_Click();
    void btnNotification_Click();
    void lblExpire_Click();

    QTimer *TimerRTH = nullptr;
    QTimer *TimerNotification = nullptr;
    QTimer *timerImg = nullptr;
    QTimer *TimerImg2 = nullptr;
    QVector<QIcon> ImgListRTH;
    QVector<QIcon> imgNotification;
    qint16 rthCounter = 0;
    qint16 notificationCounter = 0;

private:
    QPushButton *rthButton() const;
    QPushButton *notificationButton() const;
    void blink(QPushButton *button, const QVector<QIcon> &pictures, qint16 &counter);
    frmBenevant &m_w;
};

} // namespace main_window
