#include "platform/report/Document.h"

#include <QFileInfo>

namespace report {

QString Document::itemText(const LaidItem &item) const
{
    if (!item.text.contains(pageCountMark()))
        return item.text;
    QString t = item.text;
    return t.replace(pageCountMark(), complete ? QString::number(pageCount()) : QStringLiteral("?"));
}

static QString mils(Mils v)
{
    return QString::number(v / 1000.0, 'f', 3);
}

QString Document::dump() const
{
    QString out;
    out += QStringLiteral("report %1\n").arg(name);
    out += QStringLiteral("page %1 x %2 in, %3 page(s)\n").arg(mils(page.pageWidth()), mils(page.pageHeight())).arg(pageCount());
    for (int p = 0; p < pages.size(); ++p) {
        out += QStringLiteral("--- page %1\n").arg(p + 1);
        for (const LaidItem &it : pages[p].items) {
            out += QStringLiteral("%1 %2 x=%3 y=%4 w=%5 h=%6").arg(it.band, it.object, mils(it.x), mils(it.y), mils(it.w), mils(it.h));
            switch (it.kind) {
            case LaidItem::Text: {
                QString t = itemText(it);
                t.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
                out += QStringLiteral(" \"%1\"").arg(t);
                break;
            }
            case LaidItem::Barcode:
                out += QStringLiteral(" %1 \"%2\"").arg(it.symbology, it.text);
                break;
            case LaidItem::Picture:
                out += QStringLiteral(" file=%1").arg(QFileInfo(it.text).fileName());
                break;
            case LaidItem::Line:
            case LaidItem::Box:
                break;
            }
            out += QLatin1Char('\n');
        }
    }
    return out;
}

} // namespace report
