#include "schema/SchemaManager.h"

#include "platform/db/DbError.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>

namespace schema {

namespace {

const QString kVersionTable = QStringLiteral("Benevant.tbSchemaVersion");

void ensureVersionTable(db::Connection &c)
{
    if (!c.tableExists(kVersionTable))
        c.execute(QStringLiteral("CREATE TABLE Benevant.tbSchemaVersion (Name VARCHAR(200) PRIMARY KEY, "
                                 "AppliedAt TIMESTAMP)"),
                  {}, QStringLiteral("schema version table"));
}

// SQLite names an index's database on the index, PostgreSQL on the table: the DDL files
// use the PostgreSQL form.
QString forBackend(const QString &stmt, db::Backend backend)
{
    if (backend != db::Backend::Sqlite)
        return stmt;
    static const QRegularExpression index(QStringLiteral(
        "^\\s*CREATE\\s+(UNIQUE\\s+)?INDEX\\s+(IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)\\s+ON\\s+(\\w+)\\.(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    QString s = stmt;
    s.replace(index, QStringLiteral("CREATE \\1INDEX \\2\\4.\\3 ON \\5"));
    return s;
}

} // namespace

QList<Step> allSteps()
{
    return stepsIn(QStringLiteral(":/schema"));
}

QList<Step> stepsIn(const QString &root)
{
    QList<Step> steps;
    // A misnamed file is refused rather than skipped: skipped, its change would never apply.
    static const QRegularExpression fileName(
        QStringLiteral("^(\\d{4}|\\d{12})_[a-z][a-z0-9]*(_[a-z0-9]+)*\\.sql$"));
    for (const QString &database : db::databaseNames()) {
        QDir dir(root + QLatin1Char('/') + database);
        QHash<qint64, QString> byVersion;
        for (const QString &f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            const QString name = database + QLatin1Char('/') + f;
            const auto m = fileName.match(f);
            if (!m.hasMatch())
                throw db::DbError(QStringLiteral("schema file ") + name,
                                  QStringLiteral("the name is not <version>_<lowercase words>.sql with a version "
                                                 "of 4 digits or the date-time stamp YYYYMMDDHHMM of its writing"));
            const QString digits = m.captured(1);
            if (digits.size() == 12
                && !(QDate::fromString(digits.left(8), QStringLiteral("yyyyMMdd")).isValid()
                     && QTime::fromString(digits.mid(8), QStringLiteral("HHmm")).isValid()))
                throw db::DbError(QStringLiteral("schema file ") + name,
                                  QStringLiteral("the version %1 is no date-time stamp YYYYMMDDHHMM").arg(digits));
            const qint64 version = digits.toLongLong();
            if (byVersion.contains(version))
                throw db::DbError(QStringLiteral("schema file ") + name,
                                  QStringLiteral("its version %1 is also the version of %2: one of them takes "
                                                 "the date-time stamp of now")
                                      .arg(digits, byVersion.value(version)));
            byVersion.insert(version, name);
            steps.push_back(Step{version, database, name, dir.filePath(f)});
        }
    }
    const QStringList &order = db::databaseNames();
    std::stable_sort(steps.begin(), steps.end(), [&](const Step &a, const Step &b) {
        if (a.version != b.version)
            return a.version < b.version;
        return order.indexOf(a.database) < order.indexOf(b.database);
    });
    return steps;
}

QStringList splitStatements(const QString &text)
{
    QStringList out;
    QString current;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1String("--")))
            continue;
        current += line + QLatin1Char('\n');
        if (t.endsWith(QLatin1Char(';'))) {
            QString s = current.trimmed();
            s.chop(1);
            if (!s.trimmed().isEmpty())
                out << s;
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

void createDatabases(const db::ConnectionInfo &info)
{
    if (info.backend == db::Backend::Sqlite) {
        QDir dir(info.sqliteDir);
        if (!dir.mkpath(QStringLiteral(".")))
            throw db::DbError(QStringLiteral("create databases"),
                              QStringLiteral("cannot create the folder %1").arg(info.sqliteDir));
        for (const QString &name : db::databaseNames()) {
            QFile f(dir.filePath(name + QStringLiteral(".db")));
            if (!f.exists() && !f.open(QIODevice::WriteOnly))
                throw db::DbError(QStringLiteral("create databases"),
                                  QStringLiteral("cannot create %1").arg(f.fileName()));
        }
        return;
    }
    // PostgreSQL: the database itself, through the maintenance database, then the schemas.
    {
        const QString label = QStringLiteral("create databases");
        auto admin = db::Connection::openMaintenance(info);
        if (admin->query(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {info.database}, label)
                .isEmpty()) {
            static const QRegularExpression safe(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
            if (!safe.match(info.database).hasMatch())
                throw db::DbError(label, QStringLiteral("the database name %1 is not a plain name").arg(info.database));
            admin->execute(QStringLiteral("CREATE DATABASE \"%1\"").arg(info.database), {}, label);
        }
    }
    auto c = db::Connection::open(info);
    for (const QString &name : db::databaseNames())
        c->execute(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(name.toLower()), {},
                   QStringLiteral("create schema ") + name);
}

QStringList applied(db::Connection &c)
{
    ensureVersionTable(c);
    QStringList names;
    db::ResultSet r = c.query(QStringLiteral("SELECT Name FROM Benevant.tbSchemaVersion ORDER BY Name"),
                              {}, QStringLiteral("schema versions"));
    for (r.moveFirst(); !r.eof(); r.moveNext())
        names << r.text(QStringLiteral("Name"));
    return names;
}

QStringList upgrade(db::Connection &c, qint64 upToVersion)
{
    return upgrade(c, allSteps(), upToVersion);
}

QStringList upgrade(db::Connection &c, const QList<Step> &steps, qint64 upToVersion)
{
    const QStringList done = applied(c);
    // The newest version applied; a step older than it that is not applied was written
    // before it but arrived later, and applying it now would run the steps out of order.
    static const QRegularExpression recorded(QStringLiteral("/(\\d+)_[^/]*$"));
    qint64 newest = -1;
    QString newestName;
    for (const QString &name : done) {
        const auto m = recorded.match(name);
        if (m.hasMatch() && m.captured(1).toLongLong() > newest) {
            newest = m.captured(1).toLongLong();
            newestName = name;
        }
    }
    for (const Step &step : steps)
        if (step.version < newest && !done.contains(step.name))
            throw db::DbError(QStringLiteral("schema file ") + step.name,
                              QStringLiteral("not applied yet but older than the applied %1; a new file takes "
                                             "the date-time stamp of its writing: rename it with the stamp of now")
                                  .arg(newestName));
    QStringList appliedNow;
    for (const Step &step : steps) {
        if (step.version > upToVersion)
            break;
        if (done.contains(step.name))
            continue;
        QFile f(step.resource);
        if (!f.open(QIODevice::ReadOnly))
            throw db::DbError(step.name, QStringLiteral("cannot read the schema file"));
        const QString text = QString::fromUtf8(f.readAll());
        db::Transaction tx(c);
        int n = 0;
        for (const QString &stmt : splitStatements(text))
            c.execute(forBackend(stmt, c.backend()), {},
                      QStringLiteral("%1 statement %2").arg(step.name).arg(++n));
        c.execute(QStringLiteral("INSERT INTO Benevant.tbSchemaVersion (Name, AppliedAt) VALUES (?, {{NOW}})"),
                  {step.name}, QStringLiteral("record schema version"));
        tx.commit();
        appliedNow << step.name;
    }
    return appliedNow;
}

} // namespace schema
