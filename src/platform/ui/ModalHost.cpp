/*
 * Opens windows modally and, under test, plays a queued action on them. Both entry points count
 * the showing, then take the front hook; with none queued on a headless run they report a failure
 * and return without opening anything. A taken hook is set on a zero timer before the window's
 * event loop starts, so it fires inside that loop. Dialogs run their own exec, other widgets a
 * local loop that ends on hiding or destruction.
 */
#include "platform/ui/ModalHost.h"

#include "platform/ui/ScreenFit.h"
#include "platform/ui/TestSeams.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <deque>
#include <exception>

namespace ui {

namespace {

std::deque<ModalHost::ShownHook> &hooks()
{
    static std::deque<ModalHost::ShownHook> q;
    return q;
}

int &shown()
{
    static int n = 0;
    return n;
}

// A window without an object name goes by its class: an unnamed QDialog titled Stock gives QDialog
// "Stock".
QString describe(const QWidget *w)
{
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    return QStringLiteral("%1 \"%2\"").arg(name, w->windowTitle());
}

// Runs the queued action once the window's loop is running, then makes sure the window
// did close.
void scheduleHook(QWidget *window, ModalHost::ShownHook hook, std::function<void()> forceClose)
{
    QPointer<QWidget> guard(window);
    // The window is the timer's context, so the action is dropped if the window dies first; the
    // guard covers a hook that deletes the window itself.
    QTimer::singleShot(0, window, [guard, hook = std::move(hook), forceClose]() {
        bool threw = false;
        try {
            hook(guard.data());
        } catch (const std::exception &e) {
            // The error ends here as a report, since Qt does not support exceptions thrown through
            // its event loop.
            threw = true;
            seams::reportFailure(QStringLiteral("test action on %1 threw: %2")
                                     .arg(guard ? describe(guard) : QStringLiteral("window"),
                                          QString::fromUtf8(e.what())));
        }
        if (threw) {
            if (guard && guard->isVisible())
                forceClose();
        } else if (guard && guard->isVisible()) {
            seams::reportFailure(
                QStringLiteral("%1 was left open by the test action").arg(describe(guard)));
            forceClose();
        }
    });
}

class HideWatcher : public QObject
{
public:
    explicit HideWatcher(QEventLoop &loop)
        : m_loop(loop)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            m_loop.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop &m_loop;
};

// A window opens the first time at the size its contents ask within the screen; shown again,
// it keeps the size the clerk left it at.
void fitOnFirstShowing(QWidget &window)
{
    static QSet<const QObject *> fitted;
    if (fitted.contains(&window))
        return;
    fitted.insert(&window);
    // Without this, a later window allocated at the same address would count as fitted already.
    QObject::connect(&window, &QObject::destroyed, [](QObject *gone) { fitted.remove(gone); });
    fitToScreen(window);
}

} // namespace

int ModalHost::exec(QDialog &dialog)
{
    ++shown();
    if (!hooks().empty()) {
        // Taken off the queue before the window opens, so a modal window opened by the hook gets
        // the next entry.
        ShownHook hook = std::move(hooks().front());
        hooks().pop_front();
        QPointer<QDialog> d(&dialog);
        scheduleHook(&dialog, std::move(hook), [d] {
            if (d)
                d->reject();
        });
    } else if (seams::headless()) {
        seams::reportFailure(QStringLiteral("%1 was shown modally with no test action queued")
                                 .arg(describe(&dialog)));
        return QDialog::Rejected;
    }
    fitOnFirstShowing(dialog);
    return dialog.exec();
}

void ModalHost::showModal(QWidget &window)
{
    ++shown();
    QPointer<QWidget> w(&window);
    if (!hooks().empty()) {
        ShownHook hook = std::move(hooks().front());
        hooks().pop_front();
        scheduleHook(&window, std::move(hook), [w] {
            if (w)
                w->close();
        });
    } else if (seams::headless()) {
        seams::reportFailure(QStringLiteral("%1 was shown modally with no test action queued")
                                 .arg(describe(&window)));
        return;
    }
    QEventLoop loop;
    HideWatcher watcher(loop);
    window.installEventFilter(&watcher);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    const Qt::WindowModality before = window.windowModality();
    window.setWindowModality(Qt::ApplicationModal);
    fitOnFirstShowing(window);
    window.show();
    // The window may have been hidden or destroyed during show(); a quit sent before exec has no
    // effect, and the loop would then wait on.
    if (w && w->isVisible())
        loop.exec(QEventLoop::DialogExec);
    // Null when the window was destroyed while open; otherwise its own modality comes back for
    // later showings.
    if (w) {
        w->removeEventFilter(&watcher);
        w->setWindowModality(before);
    }
}

void ModalHost::onNextShown(ShownHook hook) { hooks().push_back(std::move(hook)); }

int ModalHost::pendingHooks() { return int(hooks().size()); }

void ModalHost::clearHooks() { hooks().clear(); }

int ModalHost::shownCount() { return shown(); }

} // namespace ui
