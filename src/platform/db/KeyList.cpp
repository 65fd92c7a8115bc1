#include "platform/db/KeyList.h"

namespace db {

namespace {

// JSON written by hand: a day's received claims are tens of thousands of keys, and building
// a document of them costs more than the statement that reads them.
void appendText(QString &out, const QString &text)
{
    if (text.isNull()) {
        out += QLatin1String("null");
        return;
    }
    out += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c.unicode() < 0x20) {
            out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
}

void appendArray(QString &out, const QStringList &texts)
{
    out += QLatin1Char('[');
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(',');
        appendText(out, texts[i]);
    }
    out += QLatin1Char(']');
}

// The list's parameter is text, made JSON by the statement: a parameter the server takes as
// JSON would have the driver ask the server whether the value reads as JSON before every run
// (a round trip, the whole list sent and parsed once more). The list is always written here.
const char *const kPgList = "CAST(CAST(? AS TEXT) AS JSON)";

qsizetype sizeOf(const QStringList &texts)
{
    qsizetype n = 2;
    for (const QString &t : texts)
        n += t.size() + 3;
    return n;
}

} // namespace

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
                          "json_array_elements(%2) WITH ORDINALITY AS j(e, pos))")
        .arg(list, QLatin1String(kPgList));
}

QVariant rowList(const std::vector<QStringList> &rows)
{
    QString out;
    qsizetype size = 2;
    for (const QStringList &row : rows)
        size += sizeOf(row) + 1;
    out.reserve(size);
    out += QLatin1Char('[');
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(',');
        appendArray(out, rows[i]);
    }
    out += QLatin1Char(']');
    return out;
}

// A flat array of texts: no path to follow in each element.
QString keyTable(const Dialect &d)
{
    if (d.backend == Backend::Sqlite)
        return QStringLiteral("(SELECT CAST(j.key AS INTEGER) AS pos, j.value AS k FROM "
                              "json_each(?) j)");
    return QStringLiteral("(SELECT CAST(j.pos - 1 AS INTEGER) AS pos, j.k FROM "
                          "json_array_elements_text(%1) WITH ORDINALITY AS j(k, pos))")
        .arg(QLatin1String(kPgList));
}

QVariant keyList(const QStringList &keys)
{
    QString out;
    out.reserve(sizeOf(keys));
    appendArray(out, keys);
    return out;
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
