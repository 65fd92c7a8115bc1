/*
 * Paints each mark as a small box with optional strokes over it, and hands the icons out from a
 * cache filled on first use.
 */
#include "platform/ui/CellPictures.h"

#include <QPainter>
#include <QPixmap>

namespace ui {

namespace {

QIcon draw(CellPicture mark)
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1));
    // Empty and Filled differ by this brush alone; Check and Cross get their strokes below.
    g.setBrush(mark == CellPicture::Filled ? QColor(70, 110, 190) : QColor(Qt::white));
    g.drawRect(1, 1, 11, 11);
    g.setPen(QPen(mark == CellPicture::Cross ? QColor(190, 30, 30) : QColor(20, 130, 40), 2));
    if (mark == CellPicture::Check) {
        g.drawLine(3, 7, 6, 10);
        g.drawLine(6, 10, 11, 3);
    } else if (mark == CellPicture::Cross) {
        g.drawLine(4, 4, 10, 10);
        g.drawLine(10, 4, 4, 10);
    }
    return QIcon(p);
}

} // namespace

QIcon cellPictureIcon(CellPicture picture)
{
    if (picture == CellPicture::None)
        return {};
    // Drawn once a kind: a list of thousands of rows shares the same few pictures.
    static QIcon cache[5];
    // Indexed by enum value, None to Filled being 0 to 4, so a further kind needs a larger array.
    QIcon &icon = cache[int(picture)];
    if (icon.isNull())
        icon = draw(picture);
    return icon;
}

} // namespace ui
