#pragma once

#include "platform/db/Connection.h"

#include <QString>

namespace config {

// The installation's settings file (an ini): where the databases are and the scrambler's
// settings. It never holds a password. Found at $BENEVANT_INI, else "benevant.ini" beside
// the program.
QString iniPath();
void setIniPathForTests(const QString &path);

db::ConnectionInfo connectionInfo();
void writeConnectionInfo(const QString &iniFile, const db::ConnectionInfo &info);

// Loads PasswordScrambleKey / PasswordScrambleStart into the scrambler's settings.
void loadScramblerSettings();

// Without TZ the C library looks at the zone file again for every local time it makes (each
// timestamp PostgreSQL sends becomes one); naming the file the system uses keeps the same
// zone and reads it once. Called first thing in main; TZ set by the user is kept.
void settleLocalZone();

// The program's folder (Reports/, STARTLOGO.JPG); $BENEVANT_HOME overrides. Read-only in an
// installation: nothing is written here.
QString programFolder();

// The installation's data folder: the one that holds its settings file (and, on SQLite, the
// databases' folder "data"). Writable by the clerks.
QString dataFolder();
// Where files made for the clerk go when no folder of their own is set (the electronic-claims
// file, an exported report): "exports" under the data folder, made when missing.
QString exportFolder();

} // namespace config
