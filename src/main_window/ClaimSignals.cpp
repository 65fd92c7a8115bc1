/*
 * Drives the claim and accreditation notices on the main window's toolbar. The constructor creates
 * the timers idle and connects the handlers; start() then runs the accreditation check and, where
 * the settings allow, the elapsed-claims check and the timer that repeats the returned-claims
 * check. A claim check shows or hides its button and starts or stops a 500 ms timer, whose ticks
 * change the button's picture through blink(). The accreditation check keeps the day it counted
 * for, so that a later click on the notice asks for the report of that same day.
 */
#include "main_window/ClaimSignals.h"

#include "app/WindowDispatch.h"
#include "main_window/frmBenevant.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"
#include "app/lookups/ClaimLookups.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/Text.h"
#include "platform/ui/Bind.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace main_window {

namespace {

// Blink frames drawn here: a dot that fades in and out over the frames.
QVector<QIcon> frames(int count, const QColor &colour)
{
    QVector<QIcon> icons;
    for (int i = 0; i < count; ++i) {
        QPixmap pm(20, 20);
        // A new pixmap has undefined contents, so it is cleared before the dot is drawn.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        QColor c = colour;
        // Half a sine wave runs over the frames, with opacity from 0.25 to 1. With three frames, i
        // = 0, 1, 2 gives about 0.25, 1.0 and 0.25. The max() keeps a single frame from dividing
        // by zero.
        c.setAlphaF(0.25 + 0.75 * std::abs(std::sin(3.14159 * i / std::max(1, count - 1))));
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawEllipse(2, 2, 16, 16);
        icons << QIcon(pm);
    }
    return icons;
}

// A click on the label or its box.
class ClickFilter : public QObject
{
public:
    ClickFilter(std::function<void()> action, QObject *parent)
        : QObject(parent)
        , m_action(std::move(action))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The mouse button is not looked at, so a release of any of them runs the action.
        // Returning true ends the event here, and the widget's own release handling does not run.
        if (event->type() == QEvent::MouseButtonRelease) {
            m_action();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

ClaimSignals::ClaimSignals(frmBenevant &window)
    : QObject(&window)
    , m_w(window)
{
    // The timers are children of this object and go with it. They are only configured here, so
    // nothing ticks until a later start().
    auto timer = [this](const char *name, int ms) {
        auto *t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(ms);
        return t;
    };
    TimerRTH = timer("TimerRTH", 55000);
    TimerNotification = timer("TimerNotification", 60000);
    timerImg = timer("timerImg", 500);
    TimerImg2 = timer("TimerImg2", 500);
    ImgListRTH = frames(3, QColor(0xD0, 0x10, 0x10));
    imgNotification = frames(16, QColor(0xF0, 0x90, 0x00));

    ui::bind(TimerRTH, &QTimer::timeout, this, &ClaimSignals::timerRTH_Timer);
    ui::bind(TimerImg2, &QTimer::timeout, this, &ClaimSignals::blinkReturned);
    ui::bind(timerImg, &QTimer::timeout, this, &ClaimSignals::blinkNotification);
    ui::bind(m_w.btnRTH, &QPushButton::clicked, this, &ClaimSignals::btnRTH_Click);
    ui::bind(m_w.btnNotification, &QPushButton::clicked, this,
             &ClaimSignals::btnNotification_Click);
    // The filter calls this straight from Qt's event delivery, which an exception must not cross,
    // hence the guard around the click.
    auto expire = [this] { ui::runGuarded([this] { lblExpire_Click(); }, &m_w); };
    // Each filter has the widget it watches as parent, so the two are destroyed together.
    m_w.lblExpire->installEventFilter(new ClickFilter(expire, m_w.lblExpire));
    m_w.Picture2->installEventFilter(new ClickFilter(expire, m_w.Picture2));
    // Hidden until checkReturnedClaims() finds something to show.
    m_w.setToolbarWidgetVisible(m_w.btnRTH, false);
}

void ClaimSignals::start()
{
    // Each check on its own: one that fails is shown and the load goes on with the next.
    ui::runGuarded([this] { checkExpiringAccreditation(); }, &m_w);
    if (app::Settings().isAllowShowElapsedClaims)
        ui::runGuarded([this] { CheckElapsedClaims(); }, &m_w);
    // Only the timer is started, so the first check for returned claims comes 55 seconds after the
    // load, not during it.
    if (app::Settings().isAllowShowRTHClaims)
        TimerRTH->start();
}

void ClaimSignals::checkExpiringAccreditation()
{
    // Exactly 60 days after the server's today, whatever the time of day stored; an unset
    // expiry (null) never matches.
    m_w.setToolbarWidgetVisible(m_w.Picture2, false); // a check that fails shows nothing
    // The day comes from the server's clock, so a wrong date on the workstation does not move the
    // notice. A server date of 1 March 2024 gives 30 April 2024. The same day is passed below as
    // both arguments of the query.
    const QDate due = app::Db().serverNow().date().addDays(60);
    const int count =
        app::Db()
            .callQuery(QStringLiteral("Benevant..Medic_ListDoctorsForExpiry"), {due, due})
            .rowCount();
    // Stored only once the query has returned. If it throws, the day and count of the last
    // successful check stay together.
    m_expiringDay = due;
    m_expiringCount = count;
    m_w.setToolbarWidgetVisible(m_w.Picture2, count > 0);
    if (count > 0) {
        // Widgets on a toolbar paint with its button roles; the notice names its own.
        const QColor highlight = QApplication::palette().color(QPalette::Highlight);
        // Each palette is changed as a copy of the widget's own, which keeps the colours of the
        // roles not set here.
        QPalette p = m_w.lblExpire->palette();
        p.setColor(QPalette::WindowText, QColor(255, 0, 0));
        p.setColor(QPalette::Window, highlight);
        m_w.lblExpire->setForegroundRole(QPalette::WindowText);
        m_w.lblExpire->setBackgroundRole(QPalette::Window);
        m_w.lblExpire->setAutoFillBackground(true);
        m_w.lblExpire->setPalette(p);
        QPalette b = m_w.Picture2->palette();
        b.setColor(QPalette::Window, highlight);
        m_w.Picture2->setBackgroundRole(QPalette::Window);
        m_w.Picture2->setAutoFillBackground(true);
        m_w.Picture2->setPalette(b);
        const QString tip = count == 1
                                ? QStringLiteral("%1 doctor's VLDA accreditation expires on %2")
                                : QStringLiteral("%1 doctors' VLDA accreditations expire on %2");
        // The first arg() fills %1 with the count and the second fills %2 with the date, so their
        // order matters.
        m_w.lblExpire->setToolTip(tip.arg(count).arg(db::text::mdy(due)));
    }
}

void ClaimSignals::timerRTH_Timer()
{
    if (app::UserConnected())
        checkReturnedClaims();
}

void ClaimSignals::checkReturnedClaims()
{
    // A yes/no question on every tick; the list window reads the claims themselves.
    const bool any = app::lookups::AnyReturnedClaims(app::Db());
    m_w.setToolbarWidgetVisible(m_w.btnRTH, any);
    // start() on a running timer begins its interval again. As the check comes every 55 seconds,
    // this delays a single blink at most.
    if (any)
        TimerImg2->start();
    else
        TimerImg2->stop();
}

// Runs at the load and again after a click on its button; no timer here repeats it.
void ClaimSignals::CheckElapsedClaims()
{
    // One claim tells.
    const bool any = !app::Db()
                          .callQuery(QStringLiteral("Benevant..Medic_CheckNearlyElapsedClaims"),
                                     {QString(), 0, 1})
                          .isEmpty();
    m_w.setToolbarWidgetVisible(m_w.btnNotification, any);
    if (any)
        timerImg->start();
    else
        timerImg->stop();
    // Reached only when the query above did not throw.
    app::LoadServerDate();
}

QPushButton *ClaimSignals::rthButton() const { return m_w.btnRTH; }

QPushButton *ClaimSignals::notificationButton() const { return m_w.btnNotification; }

// The counter belongs to the button and is 1-based: it holds the number of the picture to show
// next, and 0 means that nothing was shown yet. From 0, the first tick shows pictures[0] and
// leaves 2. The list must hold at least one picture, because the index is not checked against an
// empty one.
void ClaimSignals::blink(QPushButton *button, const QVector<QIcon> &pictures, qint16 &counter)
{
    const int n = int(pictures.size());
    if (counter == 0 || counter >= n)
        counter = 1;
    button->setIcon(pictures[counter - 1]);
    // Records the number of the picture just set, so it must come before the increment.
    button->setProperty("blinkFrame", int(counter));
    ++counter;
}

void ClaimSignals::btnRTH_Click() { app::WindowDispatch::open(QStringLiteral("frmRTHList"), &m_w); }

void ClaimSignals::btnNotification_Click()
{
    app::WindowDispatch::open(QStringLiteral("frmNearlyElapsedClaims"), &m_w);
    // Checks again once open() has returned, so the button and its blinking follow the claims as
    // they are then.
    CheckElapsedClaims();
}

// Uses the day stored by checkExpiringAccreditation(), which must have succeeded once; until then
// the day is a null date.
void ClaimSignals::lblExpire_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmView2");
    r.parent = &m_w;
    // The report lists the day the notice counted, not a date an earlier report left.
    r.set(QStringLiteral("EndDate"), db::date::toMdy(m_expiringDay))
        .set(QStringLiteral("WhatReport"), 40);
    app::WindowDispatch::open(r);
}

} // namespace main_window
