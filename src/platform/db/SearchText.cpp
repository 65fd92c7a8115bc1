#include "platform/db/SearchText.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"

#include <QStringList>

namespace db::search {

QString prefixEnd(const QString &prefix)
{
    QString end = prefix;
    if (!end.isEmpty())
        end[end.size() - 1] = QChar(char16_t(end.back().unicode() + 1));
    return end;
}

QString prefixRange(const QString &column)
{
    return QStringLiteral("%1 >= ? AND %1 < ?").arg(column);
}

void addPrefix(Params &params, const QString &prefix) { params.add(prefix).add(prefixEnd(prefix)); }

QString searchKey(const QString &typed) { return typed.trimmed().toUpper(); }

QString likePrefix(const QString &text)
{
    QString escaped;
    for (const QChar ch : searchKey(text)) {
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('%') || ch == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += ch;
    }
    return escaped + QLatin1Char('%');
}

ResultSet prefixRows(Connection &c, const QString &select, const QStringList &columns,
                     const QString &order, const QString &typed, const QString &source,
                     const QString &where, const QVariantList &whereParams)
{
    const QString key = searchKey(typed);
    if (key.isEmpty())
        return c.query(select + QStringLiteral(" WHERE 1 = 0"), {}, source);
    QStringList parts;
    Params p;
    const QString also = where.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(where);
    for (const QString &column : columns) {
        // Each match read in its column's index order, at most the limit of them.
        parts << QStringLiteral("SELECT * FROM (%1 WHERE %2%3 ORDER BY %4 LIMIT %5) m%6")
                     .arg(select, prefixRange(column), also, column)
                     .arg(kRowLimit)
                     .arg(parts.size());
        addPrefix(p, key);
        for (const QVariant &v : whereParams)
            p.add(v);
    }
    return c.query(QStringLiteral("SELECT * FROM (%1) m ORDER BY %2 LIMIT %3")
                       .arg(parts.join(QStringLiteral(" UNION ")), order)
                       .arg(kRowLimit),
                   p, source);
}

// The lists shape a date per row: its parts only, never a local date-time (which looks up
// the time zone each time).
QVariant dateOnly(const QVariant &v)
{
    const auto d = date::partsOf(v);
    return d ? QVariant(d->date) : QVariant();
}

QString fullName(const QString &last, const QString &first, const QString &middle)
{
    // Built in one string: a list makes a name per row.
    const QStringView l = QStringView(last).trimmed();
    const QStringView f = QStringView(first).trimmed();
    const QStringView m = QStringView(middle).trimmed();
    QString name;
    name.reserve(l.size() + f.size() + m.size() + 3);
    name += l;
    if (!f.isEmpty() || !m.isEmpty()) {
        name += QLatin1String(", ");
        name += f;
        if (!f.isEmpty() && !m.isEmpty())
            name += QLatin1Char(' ');
        name += m;
    }
    return name;
}

QString fullName(const ResultSet &row)
{
    return fullName(row.text(QStringLiteral("LastName")), row.text(QStringLiteral("FirstName")),
                    row.text(QStringLiteral("MiddleName")));
}

ResultSet shape(ResultSet rs, const std::vector<Column> &columns)
{
    QStringList names;
    for (const Column &c : columns)
        names << c.first;
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QVector<QVariant> row;
        row.reserve(int(columns.size()));
        for (const Column &c : columns)
            row.push_back(c.second(rs));
        rows.push_back(std::move(row));
    }
    return ResultSet(names, std::move(rows));
}

} // namespace db::search
