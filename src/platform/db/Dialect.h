#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace db {

enum class Backend { Sqlite, Postgres };

// What differs between the two backends, held as data. Statement texts and schema files use
// a few portable tokens ({{NOW}}, {{SERIAL_PK}}, ...) that each dialect spells its own way,
// and the older "getdate()" and "Database..Object" forms are accepted everywhere.
struct Dialect
{
    Backend backend;
    QHash<QString, QString> tokens; // "{{NOW}}" -> backend text

    static const Dialect &of(Backend backend);

    // Rewrites a statement written in the project's portable form into this backend's text:
    // "Benevant..X" and "Benevant.dbo.X" become "Benevant.X", tokens are replaced and
    // "getdate()" becomes the server's current local time.
    QString translate(const QString &sql) const;
};

// How much of each SQLite database file a session reads through a memory map (SQLite's
// own ceiling, about 2 GB): a page is then read from the system's file cache in place instead
// of copied by a read call into the session's small page cache, which halves the large reads
// (a year's report, the agings) of a big hospital. Writes still go through write calls.
constexpr long long SqliteMapBytes = 0x7fff0000;

// The eight databases, in the order they are attached or created.
const QStringList &databaseNames();
// "benevant" -> "Benevant" (the canonical spelling), or "" when not one of the eight.
QString canonicalDatabase(const QString &name);

} // namespace db
