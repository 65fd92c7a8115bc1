#include "platform/db/ResultSet.h"

#include "platform/db/DateText.h"
#include "platform/db/DbError.h"

namespace db {

ResultSet::ResultSet(QStringList columns, QVector<QVector<QVariant>> rows)
    : m_columns(std::move(columns))
    , m_rows(std::move(rows))
{
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString key = m_columns[i].toLower();
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
}

int ResultSet::columnIndex(const QString &name) const
{
    return m_index.value(name.toLower(), -1);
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
    if (m_pos < 0 || m_pos >= rowCount())
        throw DbError(QStringLiteral("result"), QStringLiteral("no current row"));
    if (column < 0 || column >= columnCount())
        throw DbError(QStringLiteral("result"), QStringLiteral("no column %1").arg(column));
    return m_rows[m_pos][column];
}

QVariant ResultSet::value(const QString &column) const
{
    return field(requireColumn(column));
}

QVariant ResultSet::value(int column) const
{
    return field(column);
}

bool ResultSet::isNull(const QString &column) const
{
    return field(requireColumn(column)).isNull();
}

QString ResultSet::text(const QString &column, const QString &ifNull) const
{
    const QVariant &v = field(requireColumn(column));
    if (v.isNull())
        return ifNull;
    if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate)
        return date::toIso(date::fromVariant(v).value_or(QDateTime()));
    return v.toString();
}

int ResultSet::integer(const QString &column, int ifNull) const
{
    const QVariant &v = field(requireColumn(column));
    if (v.isNull())
        return ifNull;
    bool ok = false;
    const int i = v.toInt(&ok);
    if (ok)
        return i;
    return int(v.toDouble());
}

qint64 ResultSet::integer64(const QString &column, qint64 ifNull) const
{
    const QVariant &v = field(requireColumn(column));
    if (v.isNull())
        return ifNull;
    bool ok = false;
    const qint64 i = v.toLongLong(&ok);
    return ok ? i : qint64(v.toDouble());
}

double ResultSet::dbl(const QString &column, double ifNull) const
{
    const QVariant &v = field(requireColumn(column));
    return v.isNull() ? ifNull : v.toDouble();
}

Money ResultSet::money(const QString &column) const
{
    return Money::fromVariant(field(requireColumn(column)));
}

bool ResultSet::flag(const QString &column, bool ifNull) const
{
    const QVariant &v = field(requireColumn(column));
    if (v.isNull())
        return ifNull;
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool();
    const QString s = v.toString().trimmed().toLower();
    if (s == QLatin1String("true") || s == QLatin1String("t") || s == QLatin1String("y")
        || s == QLatin1String("yes"))
        return true;
    if (s == QLatin1String("false") || s == QLatin1String("f") || s == QLatin1String("n")
        || s == QLatin1String("no") || s.isEmpty())
        return false;
    return v.toDouble() != 0.0;
}

QDateTime ResultSet::dateTime(const QString &column) const
{
    return date::fromVariant(field(requireColumn(column))).value_or(date::zeroDateTime());
}

} // namespace db
