#pragma once

// Helpers of the lists that answer each keystroke of a search box. Such a list never walks a
// whole table: a typed prefix becomes a range on an indexed column (col >= prefix AND col <
// prefix with its last character raised by one), the rows come in an indexed order that a key
// ends, and a page of them is read at a time (LIMIT ? OFFSET ?, prefixPage). Both backends compare
// texts by code point here (SQLite's BINARY collation, the cluster's C.UTF-8 locale), so the range
// holds exactly the texts that begin with the prefix.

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

// A list read a page at a time that follows a typed text (the pickers, the member and
// employer deletion list).
struct PrefixList
{
    // One way the typed text finds a row: the texts of `column` that begin with it, read in
    // `order`, the columns of an index that starts with `column` and ends in the row's key
    // ("LastName, FirstName, MemberNumber"), all of them texts.
    struct Match
    {
        QString column;
        QString order;
    };
    QString columns; // the shown columns, as a SELECT lists them
    QString table;
    // The rows found by the first match come first in its order, then those the second finds
    // and the first does not, and so on: one order that a key ends, so pages never repeat or
    // skip a row.
    std::vector<Match> matches;
    QString where; // narrows every match further, with its `whereParams`
    QVariantList whereParams;
};

// The rows of `list` for the typed text after the first `offset`, at most `count`, in one
// statement; each match is a range on its index read for at most offset + count rows, so a
// page reads only the rows up to its own, however many match. An empty text lists nothing
// (the columns still come back).
ResultSet prefixPage(Connection &c, const PrefixList &list, const QString &typed, qint64 offset,
                     qint64 count, const QString &source);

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
