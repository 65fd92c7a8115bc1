/*
 * Finds the settings file and the folders around it, and reads and writes the database settings
 * kept there. Most of it rests on iniPath(): the data folder is the one holding that file, the
 * export folder lies under the data folder, and a relative SQLite folder is resolved against the
 * same place. Each read opens the ini anew, so a changed file or path counts from the next call.
 */
#include "platform/config/AppConfig.h"

#include "platform/security/Scrambler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace config {

namespace {

// A function-local static is made at first use, so the path can be set or read without depending
// on the order in which static objects are initialised.
QString &overridePath()
{
    static QString p;
    return p;
}

} // namespace

// The test override comes first, then the environment, then the program's folder. An empty value
// counts as unset at each step, so setIniPathForTests with an empty path brings back the normal
// search.
QString iniPath()
{
    if (!overridePath().isEmpty())
        return overridePath();
    const QString env = qEnvironmentVariable("BENEVANT_INI");
    if (!env.isEmpty())
        return env;
    return QDir(programFolder()).filePath(QStringLiteral("benevant.ini"));
}

void setIniPathForTests(const QString &path) { overridePath() = path; }

QString programFolder()
{
    const QString env = qEnvironmentVariable("BENEVANT_HOME");
    if (!env.isEmpty())
        return env;
    // applicationDirPath() needs an application object; before one exists the current directory
    // stands in.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                        : QDir::currentPath();
}

QString dataFolder() { return QFileInfo(iniPath()).absolutePath(); }

QString exportFolder()
{
    const QString folder = QDir(dataFolder()).filePath(QStringLiteral("exports"));
    // A folder that cannot be made fails the write that follows, which names the path.
    QDir().mkpath(folder);
    return QDir::cleanPath(folder);
}

db::ConnectionInfo connectionInfo()
{
    QSettings s(iniPath(), QSettings::IniFormat);
    db::ConnectionInfo info;
    s.beginGroup(QStringLiteral("Database"));
    const QString backend =
        s.value(QStringLiteral("Backend"), QStringLiteral("sqlite")).toString().toLower();
    // Two spellings select PostgreSQL, in upper or lower case; any other text falls to SQLite.
    if (backend == QLatin1String("postgres") || backend == QLatin1String("postgresql")) {
        info.backend = db::Backend::Postgres;
        // The fallbacks are the values ConnectionInfo starts with, so a missing key leaves its
        // default in place.
        info.host = s.value(QStringLiteral("Host"), info.host).toString();
        info.port = s.value(QStringLiteral("Port"), info.port).toInt();
        info.database = s.value(QStringLiteral("Database"), info.database).toString();
        info.user = s.value(QStringLiteral("User")).toString();
    } else {
        info.backend = db::Backend::Sqlite;
        QString dir = s.value(QStringLiteral("SqliteDir"), QStringLiteral("data")).toString();
        // Resolved against the ini's folder and not the working directory: "data" with
        // /srv/app/benevant.ini gives /srv/app/data wherever the program was started.
        if (QDir::isRelativePath(dir))
            dir = QFileInfo(iniPath()).absoluteDir().filePath(dir);
        info.sqliteDir = QDir::cleanPath(dir);
    }
    // A missing or unreadable value, or one below a second, keeps the default.
    bool ok = false;
    const int wait = s.value(QStringLiteral("LockWaitSeconds")).toInt(&ok);
    if (ok && wait > 0)
        info.lockWaitSeconds = wait;
    info.mapFiles = s.value(QStringLiteral("MapFiles"), true).toBool();
    return info;
}

void writeConnectionInfo(const QString &iniFile, const db::ConnectionInfo &info)
{
    QSettings s(iniFile, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Database"));
    // Writes the keys of the chosen backend and leaves those of the other one in the file, where
    // connectionInfo() does not read them.
    if (info.backend == db::Backend::Sqlite) {
        s.setValue(QStringLiteral("Backend"), QStringLiteral("sqlite"));
        s.setValue(QStringLiteral("SqliteDir"), info.sqliteDir);
    } else {
        s.setValue(QStringLiteral("Backend"), QStringLiteral("postgres"));
        s.setValue(QStringLiteral("Host"), info.host);
        s.setValue(QStringLiteral("Port"), info.port);
        s.setValue(QStringLiteral("Database"), info.database);
        s.setValue(QStringLiteral("User"), info.user);
    }
    s.setValue(QStringLiteral("LockWaitSeconds"), info.lockWaitSeconds);
    // A missing MapFiles reads as true, so removing the key is enough to store the default.
    if (info.mapFiles)
        s.remove(QStringLiteral("MapFiles"));
    else
        s.setValue(QStringLiteral("MapFiles"), false);
    s.endGroup();
    // Writes the file now, so a reader that follows does not depend on when QSettings would flush
    // by itself.
    s.sync();
}

void loadScramblerSettings()
{
    QSettings s(iniPath(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Login"));
    security::ScramblerSettings sc;
    sc.key = s.value(QStringLiteral("PasswordScrambleKey")).toString();
    sc.start = s.value(QStringLiteral("PasswordScrambleStart"), 0).toInt();
    security::setScramblerSettings(sc);
}

void settleLocalZone()
{
    // Where the zone file does not exist TZ stays unset, and the C library picks the zone by its
    // own rules.
    if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
}

} // namespace config
