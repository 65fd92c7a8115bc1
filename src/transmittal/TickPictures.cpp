#include "transmittal/TickPictures.h"

#include <QPainter>
#include <QPixmap>

namespace transmittal::pictures {

namespace {

enum class Mark { None, Check, Cross, Fill };

QIcon box(Mark mark)
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(mark == Mark::Fill ? QColor(70, 110, 190) : QColor(Qt::white));
    g.drawRect(1, 1, 11, 11);
    g.setPen(QPen(mark == Mark::Cross ? QColor(190, 30, 30) : QColor(20, 130, 40), 2));
    if (mark == Mark::Check) {
        g.drawLine(3, 7, 6, 10);
        g.drawLine(6, 10, 11, 3);
    } else if (mark == Mark::Cross) {
        g.drawLine(4, 4, 10, 10);
        g.drawLine(10, 4, 4, 10);
    }
    return QIcon(p);
}

} // namespace

QIcon checked()
{
    return box(Mark::Check);
}
QIcon crossed()
{
    return box(Mark::Cross);
}
QIcon empty()
{
    return box(Mark::None);
}
QIcon filled()
{
    return box(Mark::Fill);
}

} // namespace transmittal::pictures
