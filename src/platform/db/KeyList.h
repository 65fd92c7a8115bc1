#pragma once

#include "platform/db/Dialect.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace db {

// A list of rows bound as one value and read by a statement as a table, so that a command over
// many claims is a fixed number of statements however many claims it holds (a bound "IN (?, ?,
// ...)" would grow the statement and run into the driver's limit on parameters).
//
// rowTable(d, {"k", "v"}) is a subquery "(SELECT pos, k, v FROM ...)" holding one "?" that takes
// rowList(rows): `pos` is each row's place in the list from 0, the named columns are text (NULL
// where a row's value is a null QString). Duplicates and order are kept as given.
QString rowTable(const Dialect &d, const QStringList &columns);
QVariant rowList(const std::vector<QStringList> &rows);

// The one-column form: column `k`, one row a key.
QString keyTable(const Dialect &d);
QVariant keyList(const QStringList &keys);

// A procedure's argument that names one key or a list of them (a QStringList): the keys,
// trimmed, in order.
QStringList keysArgument(const QVariant &v);

} // namespace db
