/*
 * Runs a dialog that knows whether it holds unsaved changes, loads its data when first shown, and
 * withdraws if that opening fails. Control signals lead to setDirty, which ignores them during a
 * fill or after a failure. showEvent runs the stored load once; a failure in openGuarded disables
 * the window and, if it is visible, posts an event that closes it. From then on setVisible, exec
 * and open refuse to show it.
 */
#include "platform/ui/TaskWindow.h"

#include "platform/ui/GridEntry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

namespace ui {

TaskWindow::TaskWindow(QWidget *parent)
    : QDialog(parent)
    , m_fkeys(new FunctionKeys(this))
{
    setEnterMovesToNextField(true);
}

void TaskWindow::setDirty(bool dirty)
{
    // Filling and a failed opening block only marking; clearing goes through at any time. An
    // unchanged state emits no signal.
    if (m_dirty == dirty || (dirty && (m_filling > 0 || m_openFailed)))
        return;
    m_dirty = dirty;
    Q_EMIT dirtyChanged(dirty);
}

void TaskWindow::markDirtyOnChange(const QList<QWidget *> &controls, ChangesBy by)
{
    // For the clerk's changes, line edits, checkable buttons and combo boxes use signals of user
    // action. Text, date and spin controls use their change signal in either mode, so a value set
    // by code marks the window too unless m_filling is above 0.
    const bool clerk = by == ChangesBy::Clerk;
    const auto changed = [this] { setDirty(); };
    for (QWidget *c : controls) {
        if (auto *e = qobject_cast<QLineEdit *>(c)) {
            if (clerk)
                bind(e, &QLineEdit::textEdited, changed);
            else
                bind(e, &QLineEdit::textChanged, changed);
        } else if (auto *t = qobject_cast<QPlainTextEdit *>(c)) {
            bind(t, &QPlainTextEdit::textChanged, changed);
        } else if (auto *r = qobject_cast<QTextEdit *>(c)) {
            bind(r, &QTextEdit::textChanged, changed);
        } else if (auto *b = qobject_cast<QAbstractButton *>(c)) {
            // A button that is not checkable never emits toggled, so clicked serves it in both
            // modes.
            if (clerk || !b->isCheckable())
                bind(b, &QAbstractButton::clicked, changed);
            else
                bind(b, &QAbstractButton::toggled, changed);
        } else if (auto *x = qobject_cast<QComboBox *>(c)) {
            if (clerk)
                bind(x, &QComboBox::activated, changed);
            else
                bind(x, &QComboBox::currentIndexChanged, changed);
        } else if (auto *d = qobject_cast<QDateTimeEdit *>(c)) {
            bind(d, &QDateTimeEdit::dateTimeChanged, changed);
        } else if (auto *n = qobject_cast<QSpinBox *>(c)) {
            bind(n, &QSpinBox::valueChanged, changed);
        } else if (auto *f = qobject_cast<QDoubleSpinBox *>(c)) {
            bind(f, &QDoubleSpinBox::valueChanged, changed);
        } else if (auto *g = qobject_cast<GridEntry *>(c)) {
            bind(g, &GridEntry::CellChanged, changed);
        } else {
            // A null entry fails each cast and is reported here as well.
            reportProgramError(
                QStringLiteral("%1: no change of %2 (%3) can mark it dirty")
                    .arg(objectName(), c ? c->objectName() : QStringLiteral("null"),
                         c ? QString::fromLatin1(c->metaObject()->className()) : QString()));
        }
    }
}

void TaskWindow::markDirtyOnAnyChange(ChangesBy by, QWidget *under)
{
    QList<QWidget *> inputs;
    // The search covers all descendants existing now, so the line edit inside a spin box is bound
    // too; repeated marking has no effect.
    for (QWidget *w : (under ? under : this)->findChildren<QWidget *>()) {
        const auto *button = qobject_cast<QAbstractButton *>(w);
        // Plain push buttons are left out as they hold no value. The types listed here must also
        // be handled in markDirtyOnChange, or they end in its error report.
        if (button ? button->isCheckable()
                   : qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
                         qobject_cast<QTextEdit *>(w) || qobject_cast<QComboBox *>(w) ||
                         qobject_cast<QDateTimeEdit *>(w) || qobject_cast<QSpinBox *>(w) ||
                         qobject_cast<QDoubleSpinBox *>(w) || qobject_cast<GridEntry *>(w))
            inputs << w;
    }
    markDirtyOnChange(inputs, by);
}

void TaskWindow::setEnterMovesToNextField(bool on)
{
    if (on && !m_enterAsTab) {
        m_enterAsTab = EnterAsTab::install(this);
    } else if (!on && m_enterAsTab) {
        removeEventFilter(m_enterAsTab);
        delete m_enterAsTab;
        m_enterAsTab = nullptr;
    }
}

bool TaskWindow::openGuarded(const std::function<void()> &load)
{
    try {
        load();
        return true;
    } catch (...) {
        // Set before the error box runs its event loop, so no change arriving meanwhile can mark
        // the window dirty again.
        m_openFailed = true;
        setDirty(false);
        setEnabled(false);
        const QString title = windowTitle().trimmed();
        Prompt::critical(QStringLiteral("%1\n\n%2 could not be opened and is closed.")
                             .arg(errorText(std::current_exception()),
                                  title.isEmpty() ? QStringLiteral("The window")
                                                  : QStringLiteral("The window \"%1\"").arg(title)),
                         errorTitle(), this);
    }
    // Already on the screen (an opening run as it shows): closed once the show is over,
    // before anything else queued for the window (a click) can reach it.
    if (isVisible())
        QCoreApplication::postEvent(this, new QEvent(closeAfterFailedOpening()),
                                    Qt::HighEventPriority);
    return false;
}

QEvent::Type TaskWindow::closeAfterFailedOpening()
{
    // Registered once and shared by all task windows, so event() can recognise it.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool TaskWindow::event(QEvent *e)
{
    if (e->type() == closeAfterFailedOpening()) {
        // done() goes past reject(), so queryClose is not asked about a window that never opened
        // properly.
        done(Rejected);
        return true;
    }
    return QDialog::event(e);
}

void TaskWindow::loadOnFirstShow(std::function<void()> load, LoadFailure failure)
{
    // Must be set before the first showing: showEvent counts that one as loaded even when no load
    // was given.
    m_load = std::move(load);
    m_loadFailure = failure;
}

void TaskWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_loaded)
        return;
    // Set before the load runs, so a showing during it starts no second load, and a failed load is
    // not tried again.
    m_loaded = true;
    if (!m_load)
        return;
    // Only LoadFailure::Closes gives the window up; otherwise a failed load just skips afterLoad.
    const bool loaded = m_loadFailure == LoadFailure::Closes ? openGuarded(m_load) : guard(m_load);
    if (m_cleanAfterLoad)
        setDirty(false);
    if (loaded)
        afterLoad();
}

void TaskWindow::setVisible(bool visible)
{
    // Hiding still passes, which done() relies on.
    if (visible && m_openFailed)
        return;
    QDialog::setVisible(visible);
}

int TaskWindow::exec()
{
    // Otherwise QDialog::exec would start a loop for a window that setVisible keeps hidden.
    if (m_openFailed)
        return Rejected;
    return QDialog::exec();
}

void TaskWindow::open()
{
    if (m_openFailed) {
        // open() returns at once, so the rejection is posted and reaches the caller's finished
        // handler afterwards, as with a dialog that was shown.
        QCoreApplication::postEvent(this, new QEvent(closeAfterFailedOpening()),
                                    Qt::HighEventPriority);
        return;
    }
    QDialog::open();
}

void TaskWindow::reject()
{
    // Stays false if queryClose throws, so an error there leaves the window open. Esc and the
    // close box come through here too.
    bool close = false;
    guard([&] { close = queryClose(); });
    if (close)
        QDialog::reject();
}

} // namespace ui
