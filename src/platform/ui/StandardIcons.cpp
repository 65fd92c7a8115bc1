#include "platform/ui/StandardIcons.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace ui {

QIcon standardIcon(const QWidget *widget, QStyle::StandardPixmap pixmap)
{
    QStyle *style = widget ? widget->style() : QApplication::style();
    // A widget with a style of its own asks it each time.
    if (style != QApplication::style())
        return style->standardIcon(pixmap, nullptr, widget);
    static QPointer<QStyle> keptFor;
    static QHash<int, QIcon> kept;
    if (keptFor != style) {
        keptFor = style;
        kept.clear();
    }
    // The style mirrors some icons for a right-to-left program.
    const int key = int(pixmap) * 2 + (QGuiApplication::layoutDirection() == Qt::RightToLeft);
    auto it = kept.constFind(key);
    if (it == kept.constEnd())
        it = kept.insert(key, style->standardIcon(pixmap, nullptr, widget));
    return *it;
}

} // namespace ui
