#pragma once

// Helpers of the list and pick-list procedures. A list answers each keystroke, so its
// statements never walk a whole table: a typed prefix becomes a range on an indexed column
// (col >= prefix AND col < prefix with its last character raised by one), the rows come in
// an indexed order, and at most kRowLimit of them are read. Both backends compare texts by
// code point here (SQLite's BINARY collation, the cluster's C.UTF-8 locale), so the range
// holds exactly the texts that begin with the prefix.

#include "platform/db/DateText.h"
#include "platform/db/Params.h"
#include "platform/db/ResultSet.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace searchsql {

constexpr int kRowLimit = 500;

// The upper bound of the texts beginning with `prefix` ("SAN" -> "SAO").
inline QString prefixEnd(const QString &prefix)
{
    QString end = prefix;
    if (!end.isEmpty())
        end[end.size() - 1] = QChar(char16_t(end.back().unicode() + 1));
    return end;
}

// "col >= ? AND col < ?" for a column the statement names itself (never a typed text);
// bind the two bounds with addPrefix.
inline QString prefixRange(const QString &column)
{
    return QStringLiteral("%1 >= ? AND %1 < ?").arg(column);
}

inline void addPrefix(db::Params &params, const QString &prefix)
{
    params.add(prefix).add(prefixEnd(prefix));
}

// The search text as the main lists match it: trimmed, upper case.
inline QString searchKey(const QString &typed)
{
    return typed.trimmed().toUpper();
}

// The date part of a date column as the driver returns it; null when empty.
inline QVariant dateOnly(const QVariant &v)
{
    const auto d = db::date::fromVariant(v);
    return d ? QVariant(d->date()) : QVariant();
}

inline QString mdy(const QVariant &v)
{
    const auto d = db::date::fromVariant(v);
    return d ? db::date::toMdy(d->date()) : QString();
}

// "LAST, FIRST MIDDLE", blanks trimmed.
inline QString fullName(const QString &last, const QString &first, const QString &middle)
{
    QString name = last.trimmed();
    const QString given = (first.trimmed() + QLatin1Char(' ') + middle.trimmed()).trimmed();
    if (!given.isEmpty())
        name += QStringLiteral(", ") + given;
    return name;
}

} // namespace searchsql
