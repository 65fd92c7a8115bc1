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

// The eight databases, in the order they are attached or created.
const QStringList &databaseNames();
// "benevant" -> "Benevant" (the canonical spelling), or "" when not one of the eight.
QString canonicalDatabase(const QString &name);

} // namespace db
