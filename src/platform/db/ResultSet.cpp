/*
 * Looks up cells of a fully read table by column name or index and converts them to the types
 * callers ask for. A getter by name resolves the column first, then fetches the cell of the
 * current row with bounds checks; the typed ones pass it to a converter in the nested namespace,
 * which settles what null or unreadable values become. The converters hold no state and work on a
 * lone QVariant, while name lookups fill caches inside the object even through const calls.
 */
#include "platform/db/ResultSet.h"

#include "platform/db/DateText.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"

namespace db {

ResultSet::ResultSet(QStringList columns, QVector<QVector<QVariant>> rows)
    : m_columns(std::move(columns))
    , m_rows(std::move(rows))
{}

// The caches need no clearing, because no method changes m_columns after construction and append()
// adds rows only. They are filled without a lock, so lookups on one object belong to one thread at
// a time.
int ResultSet::columnIndex(const QString &name) const
{
    // A list reads the same few names for every row: remember each spelling once instead of
    // lower-casing it per cell.
    const auto known = m_asked.constFind(name);
    // A stored -1 counts as known, so a remembered miss is not searched for again.
    if (known != m_asked.cend())
        return *known;
    int i = -1;
    if (m_columns.size() <= 32) {
        // A list's few columns are compared as they are, without a lower-cased copy of each.
        for (int c = 0; c < m_columns.size() && i < 0; ++c)
            if (m_columns[c].compare(name, Qt::CaseInsensitive) == 0)
                i = c;
    } else {
        // A wide result (a report's) is indexed by lower-cased names, once, when first asked.
        if (m_index.isEmpty()) {
            // Walking backwards writes the lowest index last: with "ID" at 7 and "id" at 3, 3
            // replaces 7. The short scan above agrees by stopping at its first match.
            for (int c = int(m_columns.size()) - 1; c >= 0; --c)
                m_index.insert(m_columns[c].toLower(), c); // the first column of a name wins
        }
        i = m_index.value(name.toLower(), -1);
    }
    // Past 512 spellings a name is still found but no longer remembered, which bounds the cache.
    if (m_asked.size() < 512)
        m_asked.insert(name, i);
    return i;
}

int ResultSet::requireColumn(const QString &name) const
{
    const int i = columnIndex(name);
    if (i < 0)
        throw DbError(QStringLiteral("result"), QStringLiteral("no column named %1").arg(name));
    return i;
}

const QVariant &ResultSet::field(int column) const
{
    // A new result stands on row 0, so it can be read without moveFirst() unless it is empty.
    if (m_pos < 0 || m_pos >= rowCount())
        throw DbError(QStringLiteral("result"), QStringLiteral("no current row"));
    if (column < 0 || column >= columnCount())
        throw DbError(QStringLiteral("result"), QStringLiteral("no column %1").arg(column));
    return m_rows[m_pos][column];
}

// The name is resolved before the row is checked, so an unknown column is the error reported even
// on an empty result.
QVariant ResultSet::value(const QString &column) const { return field(requireColumn(column)); }

QVariant ResultSet::value(int column) const { return field(column); }

bool ResultSet::isNull(const QString &column) const
{
    return field(requireColumn(column)).isNull();
}

QString ResultSet::text(const QString &column, const QString &ifNull) const
{
    // Before "::" the compiler considers only namespaces and types, so field::text is the free
    // converter while field(...) is the member function.
    return field::text(field(requireColumn(column)), ifNull);
}

int ResultSet::integer(const QString &column, int ifNull) const
{
    return field::integer(field(requireColumn(column)), ifNull);
}

qint64 ResultSet::integer64(const QString &column, qint64 ifNull) const
{
    return field::integer64(field(requireColumn(column)), ifNull);
}

double ResultSet::dbl(const QString &column, double ifNull) const
{
    return field::dbl(field(requireColumn(column)), ifNull);
}

Money ResultSet::money(const QString &column) const
{
    return field::money(field(requireColumn(column)));
}

bool ResultSet::flag(const QString &column, bool ifNull) const
{
    return field::flag(field(requireColumn(column)), ifNull);
}

QDateTime ResultSet::dateTime(const QString &column) const
{
    return field::dateTime(field(requireColumn(column)));
}

namespace field {

QString text(const QVariant &v, const QString &ifNull)
{
    if (v.isNull())
        return ifNull;
    if (v.typeId() == QMetaType::QString)
        return *static_cast<const QString *>(v.constData());
    if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate)
        return date::toIso(date::fromVariant(v).value_or(QDateTime()));
    return v.toString();
}

int integer(const QVariant &v, int ifNull)
{
    if (v.isNull())
        return ifNull;
    bool ok = false;
    const int i = v.toInt(&ok);
    if (ok)
        return i;
    // Text such as "12.7" fails toInt() and is truncated to 12 here. Text that is no number gives
    // 0, not ifNull.
    return int(v.toDouble());
}

qint64 integer64(const QVariant &v, qint64 ifNull)
{
    if (v.isNull())
        return ifNull;
    bool ok = false;
    // Whole numbers are tried first because a double is exact only up to 2^53: "9007199254740993"
    // would come back as 9007199254740992.
    const qint64 i = v.toLongLong(&ok);
    return ok ? i : qint64(v.toDouble());
}

double dbl(const QVariant &v, double ifNull) { return v.isNull() ? ifNull : v.toDouble(); }

Money money(const QVariant &v) { return Money::fromVariant(v); }

bool flag(const QVariant &v, bool ifNull)
{
    if (v.isNull())
        return ifNull;
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool();
    const QString s = v.toString().trimmed().toLower();
    if (s == QLatin1String("true") || s == QLatin1String("t") || s == QLatin1String("y") ||
        s == QLatin1String("yes"))
        return true;
    // Blank text is false whatever ifNull says; that default is for nulls.
    if (s == QLatin1String("false") || s == QLatin1String("f") || s == QLatin1String("n") ||
        s == QLatin1String("no") || s.isEmpty())
        return false;
    // Numbers arrive here too: "0" is false, "-1" and "0.5" are true, and a word such as "maybe"
    // converts to 0 and is false.
    return v.toDouble() != 0.0;
}

QDateTime dateTime(const QVariant &v)
{
    // text() falls back to a null QDateTime for an unreadable date; this falls back to the zero
    // date.
    return date::fromVariant(v).value_or(date::zeroDateTime());
}

} // namespace field

} // namespace db
