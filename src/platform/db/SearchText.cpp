/*
 * Turns typed search text into bounded, paged SQL and reshapes the rows that come back for
 * display. A typed text passes through searchKey, then becomes either a pair of range bounds or an
 * escaped LIKE pattern. prefixPage joins one limited select per match into a single statement,
 * whose values must be added in the order its placeholders appear. The remaining helpers work on
 * results already read: dates, names and computed columns.
 */
#include "platform/db/SearchText.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"

#include <QStringList>

#include <limits>

namespace db::search {

QString prefixEnd(const QString &prefix)
{
    // An empty prefix stays empty, so its range, at or above and also below the same text, holds
    // nothing.
    QString end = prefix;
    if (!end.isEmpty())
        end[end.size() - 1] = QChar(char16_t(end.back().unicode() + 1));
    return end;
}

QString prefixRange(const QString &column)
{
    return QStringLiteral("%1 >= ? AND %1 < ?").arg(column);
}

// The lower bound goes in first, as prefixRange writes its two placeholders in that order.
void addPrefix(Params &params, const QString &prefix) { params.add(prefix).add(prefixEnd(prefix)); }

// The ranges compare case, so a column searched with this key must hold upper-case text to be
// found.
QString searchKey(const QString &typed) { return typed.trimmed().toUpper(); }

// The escape character is itself escaped: "a_b" gives "A\_B%". An empty text gives "%" alone,
// which matches every non-null text.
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

ResultSet prefixPage(Connection &c, const PrefixList &list, const QString &typed, qint64 offset,
                     qint64 count, const QString &source)
{
    const QString key = searchKey(typed);
    if (key.isEmpty() || list.matches.empty())
        return c.query(
            QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(list.columns, list.table), {},
            source);
    offset = qMax<qint64>(0, offset);
    count = qMax<qint64>(0, count);
    // Every match sorts on as many keys: a shorter order repeats its last column, which
    // changes nothing within its own rows.
    std::vector<QStringList> orders;
    // The longest order sets the number of sort keys, since the selects of a UNION ALL need equal
    // column counts. Orders of three columns and one give 3, the shorter filling pick_k1 and
    // pick_k2 with its only column.
    qsizetype keys = 0;
    for (const PrefixList::Match &m : list.matches) {
        QStringList order;
        for (const QString &part : m.order.split(QLatin1Char(',')))
            order << part.trimmed();
        keys = qMax(keys, order.size());
        orders.push_back(order);
    }
    // Each select is wrapped as a subquery because SQLite takes no ORDER BY or LIMIT directly on a
    // member of a UNION ALL.
    QStringList parts;
    QStringList outerOrder{QStringLiteral("pick_match")};
    for (qsizetype k = 0; k < keys; ++k)
        outerOrder << QStringLiteral("pick_k%1").arg(k);
    // Values follow the statement's text: for each match its own range, the ranges of the earlier
    // matches, the filter's values and the limit. Moving a clause means moving its values too.
    Params p;
    for (size_t i = 0; i < list.matches.size(); ++i) {
        const QStringList &order = orders[i];
        QString sortKeys;
        for (qsizetype k = 0; k < keys; ++k)
            sortKeys += QStringLiteral(", %1 AS pick_k%2").arg(order.value(k, order.last())).arg(k);
        QStringList where{prefixRange(list.matches[i].column)};
        addPrefix(p, key);
        // A row an earlier match found is shown there only.
        for (size_t j = 0; j < i; ++j) {
            where << QStringLiteral("(%1 IS NULL OR NOT (%2))")
                         .arg(list.matches[j].column, prefixRange(list.matches[j].column));
            // The IS NULL test beside this range matters: NOT over a null comparison is null,
            // which would drop a row whose earlier column is null.
            addPrefix(p, key);
        }
        // The brackets keep an OR inside the filter from loosening the range conditions.
        if (!list.where.isEmpty()) {
            where << QStringLiteral("(%1)").arg(list.where);
            for (const QVariant &v : list.whereParams)
                p.add(v);
        }
        // One pass over the placeholders: no text put in is read for placeholders again.
        parts << QStringLiteral("SELECT * FROM (SELECT %1, %2 AS pick_match%3 FROM %4 WHERE %5 "
                                "ORDER BY %6 LIMIT ?) m%2")
                     .arg(list.columns, QString::number(i), sortKeys, list.table,
                          where.join(QStringLiteral(" AND ")), order.join(QStringLiteral(", ")));
        // A match never needs more than the rows up to the page's end.
        p.add(count > std::numeric_limits<qint64>::max() - offset
                  ? std::numeric_limits<qint64>::max()
                  : offset + count);
    }
    // With offset 40 and count 20, each match reads at most 60 rows, and this outer limit skips 40
    // of the merged rows and keeps 20.
    p.add(count).add(offset);
    const ResultSet rs = c.query(
        QStringLiteral("SELECT * FROM (%1) m ORDER BY %2 LIMIT ? OFFSET ?")
            .arg(parts.join(QStringLiteral(" UNION ALL ")), outerOrder.join(QStringLiteral(", "))),
        p, source);
    // The shown columns only.
    const int shown = rs.columnCount() - 1 - int(keys);
    // The helper columns come last, so cutting each row's tail suffices: 9 columns with 3 keys
    // leave 9 - 1 - 3 = 5.
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &r : rs.rows())
        rows.push_back(r.mid(0, shown));
    return ResultSet(rs.columns().mid(0, shown), std::move(rows));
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
    // A last name alone gets no comma; a middle name without a first gives "LAST, MIDDLE" with a
    // single space.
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

// The result is taken by value because the loop moves its current row, which each column's
// function then reads.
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
