/*
 * Chooses a window's opening size from its contents and the screen. fitToScreen starts at the size
 * hint, raises it to the minimums, adds room for scroll bars and then cuts it to screenRoom;
 * ScrollPage supports this by giving its contents' full size as its hint.
 */
#include "platform/ui/ScreenFit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

// What a title bar and frame take before the window system has framed the window.
const QSize kFrameAllowance(16, 48);

} // namespace

QSize screenRoom(const QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize frame = kFrameAllowance;
    // Real margins are used only for a visible window; before that the allowance stands in.
    if (const QWindow *handle = window.windowHandle(); handle && window.isVisible()) {
        const QMargins m = handle->frameMargins();
        frame = QSize(m.left() + m.right(), m.top() + m.bottom());
    }
    return (screen->availableGeometry().size() - frame).expandedTo(QSize(1, 1));
}

void fitToScreen(QWidget &window)
{
    if (window.isMaximized() || window.isFullScreen())
        return;
    // Style and layout must be settled first, or the size hint could be out of date.
    window.ensurePolished();
    QLayout *layout = window.layout();
    if (layout)
        layout->activate();
    const QSize room = screenRoom(window);
    QSize want = window.sizeHint();
    if (!want.isValid())
        want = window.size();
    // Qt sets this attribute once a size was given explicitly; that size can enlarge the result,
    // not shrink it.
    if (window.testAttribute(Qt::WA_Resized))
        want = want.expandedTo(window.size());
    want = want.expandedTo(window.minimumSizeHint()).expandedTo(window.minimumSize());
    // A side that does not fit scrolls, and its scroll bar takes room from the other side.
    if (!window.findChildren<ScrollPage *>().isEmpty()) {
        const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
        // With a 16 pixel bar and room of 1000x800, a wish of 990x1200 becomes 1006 wide, which
        // now exceeds 1000, so the height grows as well before both are cut.
        if (want.height() > room.height())
            want.rwidth() += bar;
        if (want.width() > room.width())
            want.rheight() += bar;
    }
    want = want.boundedTo(room);
    // Wrapped text needs more height in a narrower window, so this waits until the width has been
    // cut.
    if (layout && layout->hasHeightForWidth())
        want.setHeight(std::min(std::max(want.height(), layout->totalHeightForWidth(want.width())),
                                room.height()));
    // The minimum comes last and so wins over both the maximum and the screen.
    want = want.boundedTo(window.maximumSize()).expandedTo(window.minimumSize());
    window.resize(want);
}

ScrollPage::ScrollPage(QWidget *parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
}

QSize ScrollPage::sizeHint() const
{
    const int f = 2 * frameWidth();
    QSize s(f, f);
    if (const QWidget *w = widget())
        s += widgetResizable() ? w->sizeHint().expandedTo(w->minimumSizeHint()) : w->size();
    // Only permanent bars count here; fitToScreen adds room for those that appear on demand.
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        s.rwidth() += verticalScrollBar()->sizeHint().width();
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        s.rheight() += horizontalScrollBar()->sizeHint().height();
    return s;
}

} // namespace ui
