/*
 * Lowers a box's maximum length to the column's width: from 30, a width of 20 gives 20, while 50
 * or 0 leaves 30.
 */
#include "platform/ui/ColumnLimit.h"

#include "platform/db/ColumnWidths.h"
#include "platform/db/Connection.h"

#include <QLineEdit>

namespace ui {

void limitToColumn(QLineEdit *box, db::Connection &c, const QString &table, const QString &column)
{
    const int width = db::columnWidth(c, table, column);
    if (width > 0 && width < box->maxLength())
        box->setMaxLength(width);
}

} // namespace ui
