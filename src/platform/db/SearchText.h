#pragma once

// Helpers of the lists that answer each keystroke of a search box. Such a list never walks a
// whole table: a typed prefix becomes a range on an indexed column (col >= prefix AND col <
// prefix with its last character raised by one), the rows come in an indexed order, and at
// most kRowLimit of them are read. Both backends compare texts by code point here (SQLite's
// BINARY collation, the cluster's C.UTF-8 locale), so the range holds exactly the texts that
// begin with the prefix.

#include "platform/db/Params.h"
#include "platform/db/ResultSet.h"

#include <QStringList>

#include <QString>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

namespace db {
class Connection;
}

namespace db::search {

constexpr int kRowLimit = 500;

// The upper bound of the texts beginning with `prefix` ("SAN" -> "SAO").
QString prefixEnd(const QString &prefix);

// "col >= ? AND col < ?" for a column the statement names itself (never a typed text);
// bind the two bounds with addPrefix.
QString prefixRange(const QString &column);
void addPrefix(Params &params, const QString &prefix);

// The search text as the lists match it: trimmed, upper case.
QString searchKey(const QString &typed);

// A LIKE pattern for the texts beginning with `text` (trimmed, upper case), its "%", "_" and
// "\\" matching themselves: use with ESCAPE '\\' against an UPPER(...) column, where no
// index range serves (a name matched in any case).
QString likePrefix(const QString &text);

// The rows of `select` (a statement without WHERE, written by the program) whose columns
// begin with the typed text, one indexed range per column, at most kRowLimit of them in
// `order`; `where` (with its `whereParams`) narrows every range further. An empty text
// lists nothing.
ResultSet prefixRows(Connection &c, const QString &select, const QStringList &columns,
                     const QString &order, const QString &typed, const QString &source,
                     const QString &where = QString(), const QVariantList &whereParams = {});

// The date part of a date column as the driver returns it; null when empty.
QVariant dateOnly(const QVariant &v);
// "LAST, FIRST MIDDLE", blanks trimmed.
QString fullName(const QString &last, const QString &first, const QString &middle);
// The same from the row's LastName, FirstName and MiddleName columns.
QString fullName(const ResultSet &row);

// The shown columns of a list, worked out row by row from the statement's own columns.
using Column = std::pair<QString, std::function<QVariant(const ResultSet &)>>;
ResultSet shape(ResultSet rs, const std::vector<Column> &columns);

} // namespace db::search
