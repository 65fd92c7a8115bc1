/*
 * Splits a grid's column-format string into one ColumnFormat per section, for
 * GridEntry::setFormatString() to lay over its columns and heading row.
 */
#include "platform/ui/FormatString.h"

namespace ui {

QVector<ColumnFormat> parseFormatString(const QString &format)
{
    QVector<ColumnFormat> columns;
    if (format.isEmpty())
        return columns;
    // Rows headings after ";" are not used by this program's grids; they are dropped.
    const QString header = format.section(QLatin1Char(';'), 0, 0);
    // Empty sections are kept, so a section's place is its column number: "<No.||>Paid" gives
    // three columns, the middle one without a heading and with alignmentGiven false.
    for (const QString &section : header.split(QLatin1Char('|'))) {
        ColumnFormat c;
        QString text = section;
        if (!text.isEmpty()) {
            const QChar a = text.at(0);
            if (a == QLatin1Char('<') || a == QLatin1Char('>') || a == QLatin1Char('^')) {
                c.alignmentGiven = true;
                c.alignment = (a == QLatin1Char('<')   ? Qt::AlignLeft
                               : a == QLatin1Char('>') ? Qt::AlignRight
                                                       : Qt::AlignHCenter) |
                              Qt::AlignVCenter;
                text.remove(0, 1);
            }
        }
        c.heading = text;
        columns.append(c);
    }
    return columns;
}

} // namespace ui
