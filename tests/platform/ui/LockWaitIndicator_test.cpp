/*
 * Drives a real lock wait between two database connections and checks what a clerk sees during it.
 * The fixture's connection updates a row inside an open transaction, a second connection updates
 * the same row, and the observer calls made during that second update pass through Probe to the
 * indicator. Probe's onStill callback runs inside the blocked call, so the label, pointer and
 * paint counts are sampled there, and there the holder commits to let the waiter through. The
 * expectations are checked once the update has returned or thrown, on values the callback copied
 * out.
 */
#include "support/TestDb.h"

#include "platform/db/Connection.h"
#include "platform/ui/Bind.h"
#include "platform/ui/LockWaitIndicator.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A widget that counts its paints.
class PaintCounter : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Between the data layer and the indicator: looks at the window while the wait lasts.
class Probe : public db::LockWaitObserver
{
public:
    // Installs itself while initialising: setLockWaitObserver hands back the observer set before,
    // kept for the destructor. The indicator is held by reference and must outlive the probe.
    explicit Probe(ui::LockWaitIndicator &shown)
        : m_shown(shown)
        , m_before(db::setLockWaitObserver(this))
    {}
    // Puts the earlier observer back even when a failed ASSERT leaves the test early, so no
    // pointer to a dead probe stays behind.
    ~Probe() override { db::setLockWaitObserver(m_before); }

    void waitBegins() override
    {
        ++begun;
        m_shown.waitBegins();
    }
    void stillWaiting() override
    {
        // The indicator goes first, so onStill sees the window as this step of the wait leaves it.
        m_shown.stillWaiting();
        if (onStill)
            std::exchange(onStill, {})();
    }
    void waitEnds() override
    {
        ++ended;
        m_shown.waitEnds();
    }

    int begun = 0;
    int ended = 0;
    std::function<void()> onStill;

private:
    ui::LockWaitIndicator &m_shown;
    db::LockWaitObserver *m_before;
};

} // namespace

class LockWaitShown : public DbTest
{
protected:
    // A second connection to the fixture's database with a lock wait limit of its own; info is a
    // copy, so the change stays local to it.
    std::unique_ptr<db::Connection> workstation(int seconds)
    {
        db::ConnectionInfo info = database().info();
        info.lockWaitSeconds = seconds;
        return db::Connection::open(info);
    }
};

TEST_F(LockWaitShown,
       the_pointer_and_status_text_show_the_wait_and_windows_repaint_without_handlers_running)
{
    const QString update =
        QStringLiteral("UPDATE Benevant.tbMedPatient SET LastName = ? WHERE IDNum = ?");
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedPatient (IDNum, LastName) VALUES ('LW3', 'FIRST')"));
    // The case that is never released runs this limit out.
    auto other = workstation(2);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *painted = new PaintCounter;
    painted->setMinimumSize(40, 40);
    auto *panel = new QLabel(QStringLiteral("Saving Benevant Computations..."));
    auto *button = new QPushButton(QStringLiteral("Save"));
    layout->addWidget(painted);
    layout->addWidget(panel);
    layout->addWidget(button);
    window.show();
    QApplication::processEvents();

    // Declared before the probe, so the probe is destroyed first and stops forwarding while the
    // indicator still exists.
    ui::LockWaitIndicator indicator(panel);
    Probe probe(indicator);
    int handled = 0;
    ui::bind(button, &QPushButton::clicked, &window, [&] { ++handled; });

    // The same window waits twice: once the holder commits during the wait and the update
    // succeeds, once it keeps the row and the update ends in a DbError. The display must recover
    // either way.
    const struct
    {
        const char *what;
        bool released;
    } cases[] = {{"let through", true}, {"gives up", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        probe.begun = probe.ended = 0;
        handled = 0;
        db::Transaction holding(conn());
        conn().execute(update, {QStringLiteral("HOLDER"), QStringLiteral("LW3")});
        // What the clerk and the program queued before the save: neither may run inside it.
        QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
        QTimer::singleShot(0, &window, [&] { ++handled; });
        QString shownText;
        Qt::CursorShape shownCursor = Qt::ArrowCursor;
        int paintsBefore = 0;
        int paintsDuring = 0;
        // Starts at -1 so that a callback that never ran fails the check for 0.
        int handledDuring = -1;
        probe.onStill = [&] {
            shownText = panel->text();
            // With no override cursor this reads as the arrow, which fails the later check instead
            // of dereferencing null.
            shownCursor = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                         : Qt::ArrowCursor;
            paintsBefore = painted->paints;
            // Called straight on the indicator between two readings of the paint count, so the
            // difference comes from this one call.
            indicator.stillWaiting();
            paintsDuring = painted->paints;
            handledDuring = handled;
            // Committing from inside the wait frees the row for the blocked update.
            if (c.released)
                holding.commit();
        };
        try {
            other->execute(update, {QStringLiteral("WAITER"), QStringLiteral("LW3")},
                           QStringLiteral("save"));
            EXPECT_TRUE(c.released);
        } catch (const db::DbError &e) {
            EXPECT_FALSE(c.released);
            EXPECT_EQ(e.message(), db::LockWaitOver);
        }
        EXPECT_EQ(probe.begun, 1);
        EXPECT_EQ(probe.ended, 1);
        EXPECT_EQ(shownText, QStringLiteral("Waiting for another workstation..."));
        EXPECT_EQ(shownCursor, Qt::WaitCursor);
        EXPECT_GT(paintsDuring, paintsBefore) << "the window did not repaint while waiting";
        EXPECT_EQ(handledDuring, 0) << "a handler ran inside the wait";
        // The wait is over: the panel has its own text back and the pointer is the clerk's.
        EXPECT_EQ(panel->text(), QStringLiteral("Saving Benevant Computations..."));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // The click and the zero timer are still queued here; one turn of the event loop runs
        // both, each adding one to handled.
        QApplication::processEvents();
        EXPECT_EQ(handled, 2) << "what was queued is handled after the wait";
    }
}

TEST(LockWaitIndicator, is_the_data_layers_observer_while_it_is_installed)
{
    // Cleared first, so null after the block shows that the indicator's destruction took it out
    // again.
    db::LockWaitObserver *before = db::setLockWaitObserver(nullptr);
    {
        ui::LockWaitIndicator indicator;
        indicator.install();
        EXPECT_EQ(db::lockWaitObserver(), &indicator);
        // Without a panel only the pointer shows the wait.
        indicator.waitBegins();
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        indicator.waitEnds();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(db::lockWaitObserver(), nullptr);
    db::setLockWaitObserver(before);
}

// A maximised entry window covers the main window's status bar: the wait shows on the
// window that waits, along its foot and above its controls, and goes with the wait.
TEST_F(LockWaitShown, the_wait_shows_on_a_maximised_window_that_waits)
{
    const QString update =
        QStringLiteral("UPDATE Benevant.tbMedPatient SET LastName = ? WHERE IDNum = ?");
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedPatient (IDNum, LastName) VALUES ('LW4', 'FIRST')"));
    auto other = workstation(2);

    QWidget main;
    auto *panel = new QLabel(QStringLiteral("Ready"), &main);
    main.show();
    QWidget entry;
    auto *layout = new QVBoxLayout(&entry);
    auto *fills = new QPushButton(QStringLiteral("Save"));
    // Makes the button fill the window, so a line along the foot has to share its area with a
    // control.
    fills->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(fills);
    entry.showMaximized();
    entry.activateWindow();
    fills->setFocus();
    QApplication::processEvents();

    ui::LockWaitIndicator indicator(panel);
    Probe probe(indicator);
    db::Transaction holding(conn());
    conn().execute(update, {QStringLiteral("HOLDER"), QStringLiteral("LW4")});
    bool shown = false;
    QRect where;
    QWidget *above = nullptr;
    probe.onStill = [&] {
        for (QLabel *l : entry.findChildren<QLabel *>())
            if (l->text() == ui::LockWaitIndicator::text() && l->isVisible()) {
                shown = true;
                where = l->geometry();
                // childAt gives the topmost child at that point; getting the button here would
                // mean it covers the line.
                above = entry.childAt(where.center());
            }
        holding.commit();
    };
    other->execute(update, {QStringLiteral("WAITER"), QStringLiteral("LW4")},
                   QStringLiteral("save"));
    EXPECT_EQ(probe.begun, 1);
    // An ASSERT, because where and above mean nothing unless a label was found.
    ASSERT_TRUE(shown) << "the waiting window does not show the wait";
    EXPECT_TRUE(entry.rect().contains(where)) << "the status line is off the window";
    // QRect::bottom is top plus height minus one, so in a window 600 high both sides are 599.
    EXPECT_EQ(where.bottom(), entry.rect().bottom());
    EXPECT_NE(above, fills) << "the window's controls cover the status line";
    EXPECT_EQ(panel->text(), QStringLiteral("Ready"));
    for (QLabel *l : entry.findChildren<QLabel *>())
        EXPECT_NE(l->text(), ui::LockWaitIndicator::text()) << "the status line stayed";
}
