#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

namespace schema {

// One DDL file: server/schema/<Database>/<version>_<name>.sql, embedded as a resource. The
// version is the date-time stamp YYYYMMDDHHMM of the file's writing; the first files carry
// four digits, which sort below every stamp.
struct Step
{
    qint64 version;
    QString database;
    QString name;     // "Patient_Data/0001_core.sql": the key recorded once applied
    QString resource; // ":/schema/Patient_Data/0001_core.sql"
};

constexpr qint64 kLatestVersion = 999999999999;

// Every schema step in the order it applies: by version, then by database order. Throws
// db::DbError naming the file on a name that is not <4 or 12 digits>_<lowercase words>.sql,
// a stamp that is no date and time, or a version two files of one database share.
QList<Step> allSteps();
// The same for the files of a folder laid out as server/schema/ (<root>/<Database>/*.sql).
QList<Step> stepsIn(const QString &root);

// Creates the seven databases where they do not exist yet: the files of a SQLite data
// folder, or the database and its seven schemas on PostgreSQL.
void createDatabases(const db::ConnectionInfo &info);

// Applies every step not yet recorded in Benevant.tbSchemaVersion, each in a transaction of
// its own; returns the names applied. A second run applies nothing.
// `upToVersion` stops before later versions (an older installation, in tests).
// Throws db::DbError naming the file, before applying anything, when a step not applied is
// older than an applied one: applied later, it would run out of order.
QStringList upgrade(db::Connection &c, qint64 upToVersion = kLatestVersion);
// The same with the steps given, in the order stepsIn gives them (a folder of files in tests).
QStringList upgrade(db::Connection &c, const QList<Step> &steps,
                    qint64 upToVersion = kLatestVersion);

// Names recorded as applied.
QStringList applied(db::Connection &c);

// The statements of one DDL text (split on ";" at line ends; "--" comment lines dropped).
QStringList splitStatements(const QString &text);

} // namespace schema
