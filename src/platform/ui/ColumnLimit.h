#pragma once

#include <QString>

class QLineEdit;

namespace db {
class Connection;
}

namespace ui {

// Makes a text box take no more characters than the column its value is saved into holds,
// as the live database declares it. It only ever narrows the box: a box saved into two
// columns, limited by each, takes the narrower; a column without a width changes nothing.
void limitToColumn(QLineEdit *box, db::Connection &c, const QString &table, const QString &column);

} // namespace ui
