#pragma once

#include <QString>
#include <QVector>

namespace ui {

// The grids' column-format string: "|" separates columns; a leading "<" aligns a column
// left, ">" right, "^" centre; the rest of a section is the heading as written.
struct ColumnFormat
{
    QString heading;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool alignmentGiven = false;
};

QVector<ColumnFormat> parseFormatString(const QString &format);

} // namespace ui
