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

// The program's folder (Reports/, STARTLOGO.JPG); $BENEVANT_HOME overrides.
QString programFolder();

} // namespace config
