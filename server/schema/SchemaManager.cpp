/*
 * Brings a set of databases to a given schema version by running numbered SQL files in order and
 * recording each one in a version table. Files are collected and checked into a sorted list of
 * steps, and the upgrade compares that list with the recorded names, then runs each missing step
 * in a transaction of its own. Each statement passes through a small translation layer, so that
 * files written in the PostgreSQL form also run on SQLite. The databases have to exist before an
 * upgrade, as the version table is made in one of them.
 */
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
#include <optional>

namespace schema {

namespace {

const QString kVersionTable = QStringLiteral("Benevant.tbSchemaVersion");

// Called before the recorded names are read, so that a database with no steps yet gives an empty
// list rather than an error. Name is the primary key, so recording the same step twice fails
// instead of leaving two rows.
void ensureVersionTable(db::Connection &c)
{
    if (!c.tableExists(kVersionTable))
        c.execute(
            QStringLiteral("CREATE TABLE Benevant.tbSchemaVersion (Name VARCHAR(200) PRIMARY KEY, "
                           "AppliedAt TIMESTAMP)"),
            {}, QStringLiteral("schema version table"));
}

// SQLite names an index's database on the index, PostgreSQL on the table: the DDL files
// use the PostgreSQL form.
QString forBackend(const QString &stmt, db::Backend backend)
{
    if (backend != db::Backend::Sqlite)
        return stmt;
    // The groups are UNIQUE, IF NOT EXISTS, index, database and table. "CREATE INDEX IF NOT EXISTS
    // ixA ON Benevant.tbX (IDNum)" becomes "CREATE INDEX IF NOT EXISTS Benevant.ixA ON tbX
    // (IDNum)". An optional group that is absent puts in nothing, and a statement that does not
    // match passes through unchanged.
    static const QRegularExpression index(
        QStringLiteral("^\\s*CREATE\\s+(UNIQUE\\s+)?INDEX\\s+(IF\\s+NOT\\s+EXISTS\\s+)?(\\w+)\\s+"
                       "ON\\s+(\\w+)\\.(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    QString s = stmt;
    s.replace(index, QStringLiteral("CREATE \\1INDEX \\2\\4.\\3 ON \\5"));
    return s;
}

// "ALTER TABLE Db.table ALTER COLUMN col SET DEFAULT v" and "... SET NOT NULL", which SQLite's
// ALTER TABLE lacks.
const QRegularExpression &alterColumn()
{
    // Groups 1 to 3 are database, table and column; then either group 4 holds the default's text
    // or group 5 holds NOT NULL, never both. The caller tells the two forms apart by group 5 being
    // empty, so a change to the groups must be made there too.
    static const QRegularExpression re(
        QStringLiteral(
            "^\\s*ALTER\\s+TABLE\\s+(\\w+)\\.(\\w+)\\s+ALTER\\s+COLUMN\\s+(\\w+)\\s+SET\\s+"
            "(?:DEFAULT\\s+(.+?)|(NOT\\s+NULL))\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return re;
}

// The column definitions of a CREATE TABLE text, each with its place in the text.
struct Part
{
    qsizetype start, length;
};
// Scans from the first parenthesis and cuts at commas outside nested parentheses and quotes,
// ending at the parenthesis that closes the list. "CREATE TABLE t (a INT, b DECIMAL(8,2))" gives
// {16, 5} for "a INT" and {22, 15} for " b DECIMAL(8,2)": the comma in (8,2) is at depth 1 and
// does not cut. Table constraints come out as parts as well. A text without a parenthesis gives an
// empty list.
QList<Part> definitions(const QString &create)
{
    QList<Part> parts;
    const qsizetype open = create.indexOf(QLatin1Char('('));
    if (open < 0)
        return parts;
    int depth = 0;
    QChar quote;
    qsizetype start = open + 1;
    for (qsizetype i = open + 1; i < create.size(); ++i) {
        const QChar ch = create[i];
        // Inside quotes nothing counts but the closing mark. A doubled quote, as in 'it''s',
        // closes and opens again at once, which leaves the scan in the right state.
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
            continue;
        }
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"') || ch == QLatin1Char('`'))
            quote = ch;
        else if (ch == QLatin1Char('['))
            quote = QLatin1Char(']');
        else if (ch == QLatin1Char('('))
            ++depth;
        else if (ch == QLatin1Char(')') && depth > 0)
            --depth;
        else if ((ch == QLatin1Char(',') || ch == QLatin1Char(')')) && depth == 0) {
            parts.push_back({start, i - start});
            if (ch == QLatin1Char(')'))
                break;
            start = i + 1;
        }
    }
    return parts;
}

// Carries out an ALTER COLUMN on SQLite by rewriting the table's stored definition, the way
// SQLite allows for a default or a NOT NULL the rows already keep (the table's rows are not
// touched). A NOT NULL over a column that still holds nulls is refused, as PostgreSQL does.
void alterColumnOnSqlite(db::Connection &c, const QRegularExpressionMatch &m, const QString &label)
{
    const QString database = m.captured(1), table = m.captured(2), column = m.captured(3);
    const QString defaultValue = m.captured(4).trimmed();
    const bool notNull = !m.captured(5).isEmpty();
    const db::ResultSet def = c.query(QStringLiteral("SELECT name, sql FROM %1.sqlite_master WHERE "
                                                     "type = 'table' AND LOWER(name) = LOWER(?)")
                                          .arg(database),
                                      {table}, label);
    if (def.isEmpty())
        throw db::DbError(label, QStringLiteral("no table %1.%2").arg(database, table));
    QString create = def.text(QStringLiteral("sql"));
    // Takes the column name with or without its opening quote mark, so "Name", [Name] and Name all
    // compare equal to the name in the statement.
    static const QRegularExpression firstWord(QStringLiteral("^\\s*[\"`\\[]?(\\w+)"));
    static const QRegularExpression hasDefault(QStringLiteral("\\bDEFAULT\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression hasNotNull(QStringLiteral("\\bNOT\\s+NULL\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    std::optional<Part> found;
    for (const Part &p : definitions(create))
        if (firstWord.match(create.mid(p.start, p.length))
                .captured(1)
                .compare(column, Qt::CaseInsensitive) == 0)
            found = p;
    if (!found)
        throw db::DbError(label,
                          QStringLiteral("no column %1 in %2.%3").arg(column, database, table));
    QString definition = create.mid(found->start, found->length);
    if (notNull) {
        // A column that is NOT NULL already needs no change, so the statement succeeds without
        // touching the definition. A second default is refused below instead, as the old value may
        // differ from the new one.
        if (hasNotNull.match(definition).hasMatch())
            return;
        // Rewriting the definition does not check the rows, so nulls have to be looked for here;
        // otherwise the table would hold rows that break its own constraint.
        if (c.query(QStringLiteral("SELECT COUNT(*) AS n FROM %1.%2 WHERE %3 IS NULL")
                        .arg(database, table, column),
                    {}, label)
                .integer(QStringLiteral("n")) > 0)
            throw db::DbError(label, QStringLiteral("column %1 of %2.%3 holds null values")
                                         .arg(column, database, table));
        definition = definition.trimmed() + QStringLiteral(" NOT NULL");
    } else {
        if (hasDefault.match(definition).hasMatch())
            throw db::DbError(label, QStringLiteral("column %1 of %2.%3 has a default already")
                                         .arg(column, database, table));
        definition = definition.trimmed() + QStringLiteral(" DEFAULT ") + defaultValue;
    }
    // The offsets were measured in this same text, so the replacement must come before any other
    // edit of it. The commas and parentheses around the part lie outside it and stay as they are.
    create.replace(found->start, found->length, QLatin1Char(' ') + definition);
    // The changed definition is read again by every connection once the schema's version moves.
    const int version = c.query(QStringLiteral("PRAGMA %1.schema_version").arg(database), {}, label)
                            .at(0, 0)
                            .toInt();
    // SQLite refuses an UPDATE of sqlite_master unless this setting is on.
    c.execute(QStringLiteral("PRAGMA writable_schema = ON"), {}, label);
    try {
        c.execute(
            QStringLiteral("UPDATE %1.sqlite_master SET sql = ? WHERE type = 'table' AND name = ?")
                .arg(database),
            {create, def.text(QStringLiteral("name"))}, label);
        // Raising the number, say from 41 to 42, is what tells SQLite that a schema it has already
        // parsed is out of date; the UPDATE alone does not do that.
        c.execute(QStringLiteral("PRAGMA %1.schema_version = %2").arg(database).arg(version + 1),
                  {}, label);
    } catch (...) {
        // The setting belongs to the connection and not to the transaction, so a rollback would
        // not turn it off.
        c.execute(QStringLiteral("PRAGMA writable_schema = OFF"), {}, label);
        throw;
    }
    c.execute(QStringLiteral("PRAGMA writable_schema = OFF"), {}, label);
    // The table reads under its new definition (a fault here rolls the step back).
    c.query(QStringLiteral("SELECT COUNT(*) AS n FROM %1.%2").arg(database, table), {}, label);
}

// One statement of a step on the connection's backend.
void runStatement(db::Connection &c, const QString &stmt, const QString &label)
{
    // PostgreSQL runs ALTER COLUMN itself, so the rewriting is for SQLite alone.
    if (c.backend() == db::Backend::Sqlite) {
        const QRegularExpressionMatch m = alterColumn().match(stmt);
        if (m.hasMatch()) {
            alterColumnOnSqlite(c, m, label);
            return;
        }
    }
    c.execute(forBackend(stmt, c.backend()), {}, label);
}

} // namespace

// The path is in Qt's resource system, so these files are read from within the program and not
// from a folder on disk.
QList<Step> allSteps() { return stepsIn(QStringLiteral(":/schema")); }

// Expects one folder per database under the root, named as the database is. Any bad name,
// impossible stamp or repeated version throws, so a caller gets the full list or none.
QList<Step> stepsIn(const QString &root)
{
    QList<Step> steps;
    // A misnamed file is refused rather than skipped: skipped, its change would never apply.
    static const QRegularExpression fileName(
        QStringLiteral("^(\\d{4}|\\d{12})_[a-z][a-z0-9]*(_[a-z0-9]+)*\\.sql$"));
    for (const QString &database : db::databaseNames()) {
        QDir dir(root + QLatin1Char('/') + database);
        // Made anew for each database: two databases may share a version, but two files of one
        // database may not, as their order would then be undefined.
        QHash<qint64, QString> byVersion;
        for (const QString &f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            const QString name = database + QLatin1Char('/') + f;
            const auto m = fileName.match(f);
            if (!m.hasMatch())
                throw db::DbError(
                    QStringLiteral("schema file ") + name,
                    QStringLiteral(
                        "the name is not <version>_<lowercase words>.sql with a version "
                        "of 4 digits or the date-time stamp YYYYMMDDHHMM of its writing"));
            const QString digits = m.captured(1);
            // The first eight digits must be a real date and the last four a real time, so a stamp
            // ending in 2460 is refused.
            if (digits.size() == 12 &&
                !(QDate::fromString(digits.left(8), QStringLiteral("yyyyMMdd")).isValid() &&
                  QTime::fromString(digits.mid(8), QStringLiteral("HHmm")).isValid()))
                throw db::DbError(
                    QStringLiteral("schema file ") + name,
                    QStringLiteral("the version %1 is no date-time stamp YYYYMMDDHHMM")
                        .arg(digits));
            // A 12-digit stamp does not fit in 32 bits. Compared as numbers, 0042 is 42 and sorts
            // before the stamps of the present day.
            const qint64 version = digits.toLongLong();
            if (byVersion.contains(version))
                throw db::DbError(
                    QStringLiteral("schema file ") + name,
                    QStringLiteral("its version %1 is also the version of %2: one of them takes "
                                   "the date-time stamp of now")
                        .arg(digits, byVersion.value(version)));
            byVersion.insert(version, name);
            steps.push_back(Step{version, database, name, dir.filePath(f)});
        }
    }
    const QStringList &order = db::databaseNames();
    // Versions run in order across all databases, and equal versions follow the order of the
    // database names, so a step can rely on lower versions in any database.
    std::stable_sort(steps.begin(), steps.end(), [&](const Step &a, const Step &b) {
        if (a.version != b.version)
            return a.version < b.version;
        return order.indexOf(a.database) < order.indexOf(b.database);
    });
    return steps;
}

// Works by lines: a statement ends where a line ends in a semicolon, so two statements on one line
// stay together and go out as one. A semicolon ending a line inside a string or a body would also
// cut there.
QStringList splitStatements(const QString &text)
{
    QStringList out;
    QString current;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        // Whole comment lines are dropped before the semicolon test, so a comment that ends in one
        // does not cut a statement short.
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
    // The last statement may lack its semicolon.
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

// May be run again: whatever exists already is kept.
void createDatabases(const db::ConnectionInfo &info)
{
    if (info.backend == db::Backend::Sqlite) {
        QDir dir(info.sqliteDir);
        if (!dir.mkpath(QStringLiteral(".")))
            throw db::DbError(QStringLiteral("create databases"),
                              QStringLiteral("cannot create the folder %1").arg(info.sqliteDir));
        for (const QString &name : db::databaseNames()) {
            QFile f(dir.filePath(name + QStringLiteral(".db")));
            // Opening for writing would empty an existing file, so the existence test has to come
            // first. An empty file is a valid empty SQLite database.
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
        if (admin
                ->query(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"),
                        {info.database}, label)
                .isEmpty()) {
            // CREATE DATABASE takes no bound parameter, so the name goes into the text itself and
            // is held to letters, digits and underscores, with no digit first.
            static const QRegularExpression safe(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
            if (!safe.match(info.database).hasMatch())
                throw db::DbError(
                    label,
                    QStringLiteral("the database name %1 is not a plain name").arg(info.database));
            admin->execute(QStringLiteral("CREATE DATABASE \"%1\"").arg(info.database), {}, label);
        }
    }
    auto c = db::Connection::open(info);
    // A schema stands for each SQLite database, which lets a name such as Benevant.tbSchemaVersion
    // work on both backends.
    for (const QString &name : db::databaseNames())
        c->execute(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(name.toLower()), {},
                   QStringLiteral("create schema ") + name);
}

QStringList applied(db::Connection &c)
{
    ensureVersionTable(c);
    QStringList names;
    db::ResultSet r =
        c.query(QStringLiteral("SELECT Name FROM Benevant.tbSchemaVersion ORDER BY Name"), {},
                QStringLiteral("schema versions"));
    for (r.moveFirst(); !r.eof(); r.moveNext())
        names << r.text(QStringLiteral("Name"));
    return names;
}

QStringList upgrade(db::Connection &c, qint64 upToVersion)
{
    return upgrade(c, allSteps(), upToVersion);
}

// Returns the names applied by this call, empty when nothing was due. The steps must come sorted
// by version, as stepsIn gives them.
QStringList upgrade(db::Connection &c, const QList<Step> &steps, qint64 upToVersion)
{
    const QStringList done = applied(c);
    // The newest version applied; a step older than it that is not applied was written
    // before it but arrived later, and applying it now would run the steps out of order.
    static const QRegularExpression recorded(QStringLiteral("/(\\d+)_[^/]*$"));
    // With nothing recorded this stays -1, so no step counts as older.
    qint64 newest = -1;
    QString newestName;
    for (const QString &name : done) {
        const auto m = recorded.match(name);
        if (m.hasMatch() && m.captured(1).toLongLong() > newest) {
            newest = m.captured(1).toLongLong();
            newestName = name;
        }
    }
    // All steps are checked before the first one runs. With version 7 applied, a missing 5 is
    // refused in any database, but a missing 7 of another database is not: a run that stopped
    // between the two can go on.
    for (const Step &step : steps)
        if (step.version < newest && !done.contains(step.name))
            throw db::DbError(
                QStringLiteral("schema file ") + step.name,
                QStringLiteral(
                    "not applied yet but older than the applied %1; a new file takes "
                    "the date-time stamp of its writing: rename it with the stamp of now")
                    .arg(newestName));
    QStringList appliedNow;
    for (const Step &step : steps) {
        // The limit itself is included. Stopping here is right because the later steps have
        // versions at least as high.
        if (step.version > upToVersion)
            break;
        if (done.contains(step.name))
            continue;
        QFile f(step.resource);
        if (!f.open(QIODevice::ReadOnly))
            throw db::DbError(step.name, QStringLiteral("cannot read the schema file"));
        const QString text = QString::fromUtf8(f.readAll());
        // The statements and the record of the step are committed together, so a step is not
        // recorded without its changes. Steps committed earlier in the call stay applied when a
        // later one throws, and the next call goes on from there.
        db::Transaction tx(c);
        int n = 0;
        for (const QString &stmt : splitStatements(text))
            runStatement(c, stmt, QStringLiteral("%1 statement %2").arg(step.name).arg(++n));
        c.execute(QStringLiteral(
                      "INSERT INTO Benevant.tbSchemaVersion (Name, AppliedAt) VALUES (?, {{NOW}})"),
                  {step.name}, QStringLiteral("record schema version"));
        tx.commit();
        appliedNow << step.name;
    }
    return appliedNow;
}

} // namespace schema
