#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

namespace schema {

// One DDL file: server/schema/<Database>/<version>_<name>.sql, embedded as a resource.
struct Step
{
    int version;
    QString database;
    QString name;     // "Patient_Data/0001_core.sql": the key recorded once applied
    QString resource; // ":/schema/Patient_Data/0001_core.sql"
};

// Every schema step in the order it applies: by version, then by database order.
QList<Step> allSteps();

// Creates the seven databases where they do not exist yet: the files of a SQLite data
// folder, or the database and its seven schemas on PostgreSQL.
void createDatabases(const db::ConnectionInfo &info);

// Applies every step not yet recorded in Benevant.tbSchemaVersion, each in a transaction of
// its own; returns the names applied. A second run applies nothing.
// `upToVersion` stops before later versions (an older installation, in tests).
QStringList upgrade(db::Connection &c, int upToVersion = 1 << 30);

// Names recorded as applied.
QStringList applied(db::Connection &c);

// The statements of one DDL text (split on ";" at line ends; "--" comment lines dropped).
QStringList splitStatements(const QString &text);

} // namespace schema
