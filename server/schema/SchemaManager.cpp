#include "schema/SchemaManager.h"

#include "platform/db/DbError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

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
    QList<Step> steps;
    static const QRegularExpression fileName(QStringLiteral("^(\\d+)_[A-Za-z0-9_]+\\.sql$"));
    for (const QString &database : db::databaseNames()) {
        QDir dir(QStringLiteral(":/schema/") + database);
        for (const QString &f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            const auto m = fileName.match(f);
            if (!m.hasMatch())
                continue;
            steps.push_back(Step{m.captured(1).toInt(), database, database + QLatin1Char('/') + f,
                                 dir.filePath(f)});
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
        const QString qtName = QStringLiteral("benevant-create");
        {
            QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), qtName);
            admin.setHostName(info.host);
            admin.setPort(info.port);
            admin.setDatabaseName(QStringLiteral("postgres"));
            if (!info.user.isEmpty())
                admin.setUserName(info.user);
            if (!admin.open())
                throw db::DbError(QStringLiteral("create databases"), admin.lastError().text());
            {
            QSqlQuery q(admin);
            q.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
            q.addBindValue(info.database);
            if (!q.exec())
                throw db::DbError(QStringLiteral("create databases"), q.lastError().text());
            if (!q.next()) {
                static const QRegularExpression safe(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
                if (!safe.match(info.database).hasMatch())
                    throw db::DbError(QStringLiteral("create databases"),
                                      QStringLiteral("the database name %1 is not a plain name")
                                          .arg(info.database));
                if (!q.exec(QStringLiteral("CREATE DATABASE \"%1\"").arg(info.database)))
                    throw db::DbError(QStringLiteral("create databases"), q.lastError().text());
            }
            }
            admin.close();
        }
        QSqlDatabase::removeDatabase(qtName);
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

QStringList upgrade(db::Connection &c, int upToVersion)
{
    const QStringList done = applied(c);
    QStringList appliedNow;
    for (const Step &step : allSteps()) {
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
