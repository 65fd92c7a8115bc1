/*
 * Turns SQL written in the portable form into text one backend accepts, by plain text replacement.
 * Dialect::of hands out one of two fixed token tables, and translate applies that table after
 * shortening the older qualified names. The {{NOW}} entry serves both its own token and getdate(),
 * so the two give the same time expression. The database names are kept apart from the tables, and
 * canonicalDatabase looks a name up among them.
 */
#include "platform/db/Dialect.h"

#include <QRegularExpression>

namespace db {

namespace {

Dialect makeSqlite()
{
    Dialect d;
    d.backend = Backend::Sqlite;
    // clang-format off
    d.tokens = {
        {QStringLiteral("{{NOW}}"), QStringLiteral("datetime('now','localtime')")},
        {QStringLiteral("{{TODAY}}"), QStringLiteral("datetime(date('now','localtime'))")},
        {QStringLiteral("{{SERIAL_PK}}"), QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")},
        {QStringLiteral("{{BLOB}}"), QStringLiteral("BLOB")},
        {QStringLiteral("{{ILIKE}}"), QStringLiteral("LIKE")},
        // The write transaction holds the database from its BEGIN IMMEDIATE.
        {QStringLiteral("{{FOR_UPDATE}}"), QString()},
    };
    // clang-format on
    return d;
}

// Holds the same keys as makeSqlite. A key given to one table only would stay in the other
// backend's statements as literal text, since translate replaces just the keys it finds here.
Dialect makePostgres()
{
    Dialect d;
    d.backend = Backend::Postgres;
    // clang-format off
    d.tokens = {
        {QStringLiteral("{{NOW}}"), QStringLiteral("LOCALTIMESTAMP(0)")},
        {QStringLiteral("{{TODAY}}"), QStringLiteral("CAST(CURRENT_DATE AS TIMESTAMP)")},
        {QStringLiteral("{{SERIAL_PK}}"), QStringLiteral("SERIAL PRIMARY KEY")},
        {QStringLiteral("{{BLOB}}"), QStringLiteral("BYTEA")},
        {QStringLiteral("{{ILIKE}}"), QStringLiteral("ILIKE")},
        {QStringLiteral("{{FOR_UPDATE}}"), QStringLiteral("FOR UPDATE")},
    };
    // clang-format on
    return d;
}

} // namespace

// Both tables are built on the first call and live until the program ends, so a caller may keep
// the reference.
const Dialect &Dialect::of(Backend backend)
{
    static const Dialect sqlite = makeSqlite();
    static const Dialect postgres = makePostgres();
    return backend == Backend::Sqlite ? sqlite : postgres;
}

QString Dialect::translate(const QString &sql) const
{
    // The middle part is optional, so "Billing..X" and "billing.dbo.X" both match. The name goes
    // back as it was written: the second becomes "billing.X".
    static const QRegularExpression qualified(
        QStringLiteral(
            "\\b(Benevant|Patient_Data|Billing|Build_File|Password|Station|Inventory|REPORTS)"
            "\\.(?:dbo)?\\."),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression getdate(QStringLiteral("\\bgetdate\\s*\\(\\s*\\)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression isnull(QStringLiteral("\\bisnull\\s*\\("),
                                           QRegularExpression::CaseInsensitiveOption);
    QString out = sql;
    // Each expression runs only when the text holds what it needs: most statements hold none
    // of these forms, and a list's keystroke should not pay three searches for them.
    if (out.contains(QLatin1String("..")) ||
        out.contains(QLatin1String(".dbo."), Qt::CaseInsensitive))
        out.replace(qualified, QStringLiteral("\\1."));
    if (out.contains(QLatin1String("getdate"), Qt::CaseInsensitive))
        out.replace(getdate, tokens.value(QStringLiteral("{{NOW}}")));
    // Only the name and its bracket change; the arguments stay, so "isnull(a, 0)" becomes
    // "COALESCE(a, 0)".
    if (out.contains(QLatin1String("isnull"), Qt::CaseInsensitive))
        out.replace(isnull, QStringLiteral("COALESCE("));
    if (out.contains(QLatin1String("{{"))) {
        // The hash has no fixed order, which does not matter while no replacement text holds a
        // token itself.
        for (auto it = tokens.cbegin(); it != tokens.cend(); ++it)
            out.replace(it.key(), it.value());
    }
    return out;
}

// The pattern in translate spells out the same eight names, so a new database must be added in
// both places.
const QStringList &databaseNames()
{
    // clang-format off
    static const QStringList names = {
        QStringLiteral("Benevant"), QStringLiteral("Patient_Data"), QStringLiteral("Billing"),
        QStringLiteral("Build_File"), QStringLiteral("Password"), QStringLiteral("Station"),
        QStringLiteral("Inventory"),
        // The logbooks' own database, which two admission logbook reports read.
        QStringLiteral("REPORTS"),
    };
    // clang-format on
    return names;
}

QString canonicalDatabase(const QString &name)
{
    for (const QString &n : databaseNames())
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}

} // namespace db
