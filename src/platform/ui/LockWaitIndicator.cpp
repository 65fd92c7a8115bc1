#include "platform/ui/LockWaitIndicator.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QWidget>

namespace ui {

namespace {

// Paints every shown window now, straight from its widgets: no event loop runs, so what the
// clerk does meanwhile waits in the window system's queue until the statement returns.
void repaintWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->repaint();
}

} // namespace

LockWaitIndicator::LockWaitIndicator(QLabel *panel)
    : m_panel(panel)
{}

LockWaitIndicator::~LockWaitIndicator()
{
    if (m_waiting)
        waitEnds();
    if (db::lockWaitObserver() == this)
        db::setLockWaitObserver(nullptr);
}

void LockWaitIndicator::install() { db::setLockWaitObserver(this); }

QString LockWaitIndicator::text() { return QStringLiteral("Waiting for another workstation..."); }

void LockWaitIndicator::waitBegins()
{
    if (m_waiting)
        return;
    m_waiting = true;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    if (m_panel) {
        m_textBefore = m_panel->text();
        m_panel->setText(text());
    }
    repaintWindows();
}

void LockWaitIndicator::stillWaiting()
{
    if (m_waiting)
        repaintWindows();
}

void LockWaitIndicator::waitEnds()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    if (m_panel && m_panel->text() == text())
        m_panel->setText(m_textBefore);
    m_textBefore.clear();
    QApplication::restoreOverrideCursor();
}

} // namespace ui
