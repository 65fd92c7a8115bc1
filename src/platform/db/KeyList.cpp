#include "platform/db/KeyList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace db {

QString rowTable(const Dialect &d, const QStringList &columns)
{
    QStringList picked;
    for (int i = 0; i < columns.size(); ++i)
        picked << (d.backend == Backend::Sqlite
                       ? QStringLiteral("json_extract(j.value, '$[%1]') AS %2")
                       : QStringLiteral("j.e ->> %1 AS %2"))
                      .arg(i)
                      .arg(columns[i]);
    const QString list = picked.join(QStringLiteral(", "));
    if (d.backend == Backend::Sqlite)
        return QStringLiteral("(SELECT CAST(j.key AS INTEGER) AS pos, %1 FROM json_each(?) j)")
            .arg(list);
    return QStringLiteral("(SELECT CAST(j.pos - 1 AS INTEGER) AS pos, %1 FROM "
                          "json_array_elements(CAST(? AS JSON)) WITH ORDINALITY AS j(e, pos))")
        .arg(list);
}

QVariant rowList(const std::vector<QStringList> &rows)
{
    QJsonArray all;
    for (const QStringList &row : rows) {
        QJsonArray one;
        for (const QString &v : row)
            one.append(v.isNull() ? QJsonValue() : QJsonValue(v));
        all.append(one);
    }
    return QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact));
}

QString keyTable(const Dialect &d) { return rowTable(d, {QStringLiteral("k")}); }

QVariant keyList(const QStringList &keys)
{
    std::vector<QStringList> rows;
    rows.reserve(keys.size());
    for (const QString &k : keys)
        rows.push_back({k});
    return rowList(rows);
}

QStringList keysArgument(const QVariant &v)
{
    QStringList keys =
        v.metaType().id() == QMetaType::QStringList ? v.toStringList() : QStringList{v.toString()};
    for (QString &k : keys)
        k = k.trimmed();
    return keys;
}

} // namespace db
