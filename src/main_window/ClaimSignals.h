#pragma once

#include <QDate>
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

    // Counts the doctors whose accreditation expires on the notice's day, sixty days after
    // the server's today (the same rows report 40 lists for that day), and shows the notice
    // when there is one.
    void checkExpiringAccreditation();
    int expiringCount() const { return m_expiringCount; }
    QDate expiringDay() const { return m_expiringDay; }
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
    // A tick of TimerRTH: nothing is read while nobody is logged in (a cancelled unlock).
    void timerRTH_Timer();
    frmBenevant &m_w;
    int m_expiringCount = 0;
    QDate m_expiringDay;
};

} // namespace main_window
