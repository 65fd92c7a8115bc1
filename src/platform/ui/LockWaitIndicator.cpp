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

// The window the clerk is working in: the modal one, else the active one, else the one
// holding the focus.
QWidget *waitingWindow()
{
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    if (QWidget *w = QApplication::activeWindow())
        return w;
    if (QWidget *w = QApplication::focusWidget())
        return w->window();
    return nullptr;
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

QString LockWaitIndicator::lineName() { return QStringLiteral("lblLockWait"); }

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
    QWidget *window = waitingWindow();
    if (window && (!m_panel || m_panel->window() != window)) {
        // Over the window's foot, above its own controls, until the wait ends.
        m_line = new QLabel(text(), window);
        m_line->setObjectName(lineName());
        m_line->setAutoFillBackground(true);
        m_line->setFrameShape(QFrame::Panel);
        m_line->setFrameShadow(QFrame::Sunken);
        m_line->setMargin(2);
        const int h = m_line->sizeHint().height();
        m_line->setGeometry(0, window->height() - h, window->width(), h);
        m_line->raise();
        m_line->show();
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
    delete m_line.data();
    QApplication::restoreOverrideCursor();
}

} // namespace ui
