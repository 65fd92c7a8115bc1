#include "main_window/ClaimSignals.h"

#include "app/WindowDispatch.h"
#include "main_window/frmBenevant.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"

#include "platform/db/Connection.h"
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
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        QColor c = colour;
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
    ClickFilter(std::function<void()> action, QObject *parent) : QObject(parent), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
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

    connect(TimerRTH, &QTimer::timeout, this, [this] { ui::runGuarded([this] { checkReturnedClaims(); }, &m_w); });
    connect(TimerImg2, &QTimer::timeout, this, &ClaimSignals::blinkReturned);
    connect(timerImg, &QTimer::timeout, this, &ClaimSignals::blinkNotification);
    connect(m_w.btnRTH, &QPushButton::clicked, this, [this] { ui::runGuarded([this] { btnRTH_Click(); }, &m_w); });
    connect(m_w.btnNotification, &QPushButton::clicked, this,
            [this] { ui::runGuarded([this] { btnNotification_Click(); }, &m_w); });
    auto expire = [this] { ui::runGuarded([this] { lblExpire_Click(); }, &m_w); };
    m_w.lblExpire->installEventFilter(new ClickFilter(expire, m_w.lblExpire));
    m_w.Picture2->installEventFilter(new ClickFilter(expire, m_w.Picture2));
    m_w.setToolbarWidgetVisible(m_w.btnRTH, false);
}

void ClaimSignals::start()
{
    checkExpiringAccreditation();
    if (app::Settings().isAllowShowElapsedClaims)
        CheckElapsedClaims();
    if (app::Settings().isAllowShowRTHClaims)
        TimerRTH->start();
}

void ClaimSignals::checkExpiringAccreditation()
{
    // Exactly 60 days after the server's today, whatever the time of day stored; an unset
    // expiry (null) never matches.
    const QDate due = app::Db().serverNow().date().addDays(60);
    const db::ResultSet rs = app::Db().query(
        QStringLiteral("SELECT DoctorID FROM Build_File.tbcoDoctor WHERE AccreditationExpiry >= ? AND AccreditationExpiry < ? LIMIT 1"),
        {QDateTime(due, QTime(0, 0)), QDateTime(due.addDays(1), QTime(0, 0))},
        QStringLiteral("expiring accreditations"));
    const bool expiring = !rs.isEmpty();
    m_w.setToolbarWidgetVisible(m_w.Picture2, expiring);
    if (expiring) {
        QPalette p = m_w.lblExpire->palette();
        p.setColor(QPalette::WindowText, QColor(255, 0, 0));
        p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Highlight));
        m_w.lblExpire->setAutoFillBackground(true);
        m_w.lblExpire->setPalette(p);
        QPalette b = m_w.Picture2->palette();
        b.setColor(QPalette::Window, QApplication::palette().color(QPalette::Highlight));
        m_w.Picture2->setAutoFillBackground(true);
        m_w.Picture2->setPalette(b);
    }
}

void ClaimSignals::checkReturnedClaims()
{
    const bool any = app::Db().callQuery(QStringLiteral("Benevant..Medic_CheckRTHClaims")).rowCount() > 0;
    m_w.setToolbarWidgetVisible(m_w.btnRTH, any);
    if (any)
        TimerImg2->start();
    else
        TimerImg2->stop();
}

void ClaimSignals::CheckElapsedClaims()
{
    const bool any = app::Db().callQuery(QStringLiteral("Benevant..Medic_CheckNearlyElapsedClaims")).rowCount() > 0;
    m_w.setToolbarWidgetVisible(m_w.btnNotification, any);
    if (any)
        timerImg->start();
    else
        timerImg->stop();
    app::LoadServerDate();
}

QPushButton *ClaimSignals::rthButton() const
{
    return m_w.btnRTH;
}

QPushButton *ClaimSignals::notificationButton() const
{
    return m_w.btnNotification;
}

void ClaimSignals::blink(QPushButton *button, const QVector<QIcon> &pictures, qint16 &counter)
{
    const int n = int(pictures.size());
    if (counter == 0 || counter >= n)
        counter = 1;
    button->setIcon(pictures[counter - 1]);
    button->setProperty("blinkFrame", int(counter));
    ++counter;
}

void ClaimSignals::btnRTH_Click()
{
    app::WindowDispatch::open(QStringLiteral("frmRTHList"), &m_w);
}

void ClaimSignals::btnNotification_Click()
{
    app::WindowDispatch::open(QStringLiteral("frmNearlyElapsedClaims"), &m_w);
    CheckElapsedClaims();
}

void ClaimSignals::lblExpire_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmView2");
    r.parent = &m_w;
    r.set(QStringLiteral("WhatReport"), 40);
    app::WindowDispatch::open(r);
}

} // namespace main_window
