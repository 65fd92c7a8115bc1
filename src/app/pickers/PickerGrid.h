#pragma once

#include "platform/db/ResultSet.h"

namespace app {

// The lists show a blank first column before the rows' own columns (the row-number or
// selector column of the screens): column 1 of the grid is the first column of the result.
db::ResultSet withLeadingColumn(const db::ResultSet &rows, const QString &name = QString());

} // namespace app
