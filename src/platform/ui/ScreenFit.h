#pragma once

#include <QScrollArea>
#include <QSize>

class QWidget;

namespace ui {

// The room a window has on the screen it opens on: the screen's available area less the
// window system's title bar and frame.
QSize screenRoom(const QWidget &window);

// Sizes a window that is about to open: as large as its contents ask (a scrolling page counts
// at its contents' whole size, a grid at its columns' and rows'), never smaller than a size
// it set itself, and within screenRoom(), so it scrolls only where the screen is too small.
// Qt alone opens a window at two thirds of the screen at most and a scrolling page at a
// few lines. The modal host does this on a window's first showing.
void fitToScreen(QWidget &window);

// A window's page that scrolls only when the window cannot be as large as its contents: its
// size hint is the contents' whole size, so the window opens showing all of it where the
// screen has room.
class ScrollPage : public QScrollArea
{
    Q_OBJECT
public:
    explicit ScrollPage(QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

} // namespace ui
