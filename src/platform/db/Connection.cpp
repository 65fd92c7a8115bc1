#include "platform/db/Connection.h"

#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrlQuery>

#include <atomic>

namespace db {

namespace {

std::atomic<int> g_connectionCounter{0};

QString defaultName(const QString &sql)
{
    QString s = sql.simplified();
    if (s.size() > 60)
        s = s.left(57) + QStringLiteral("...");
    return s;
}

// Counts "?" placeholders outside quoted text and comments.
int countPlaceholders(const QString &sql)
{
    int n = 0;
    QChar quote;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            quote = c;
        else if (c == QLatin1Char('-') && i + 1 < sql.size() && sql[i + 1] == QLatin1Char('-')) {
            while (i < sql.size() && sql[i] != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('?'))
            ++n;
    }
    return n;
}

QVariant bindValue(const QVariant &v, Backend backend)
{
    if (!v.isValid() || v.isNull())
        return v.isValid() ? QVariant(v.metaType()) : QVariant();
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return date::toIso(v.toDate());
    case QMetaType::QDateTime:
        return date::toIso(v.toDateTime());
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    default:
        break;
    }
    if (v.metaType() == QMetaType::fromType<Money>()) {
        const Money m = v.value<Money>();
        return backend == Backend::Sqlite ? QVariant(m.toDouble()) : QVariant(m.toDecimalText());
    }
    return v;
}

} // namespace

QVariant toBindValue(const QVariant &v)
{
    return bindValue(v, Backend::Postgres);
}

// ---- ConnectionInfo ----------------------------------------------------------------------

QString ConnectionInfo::toConnectionString() const
{
    if (backend == Backend::Sqlite)
        return QStringLiteral("Backend=sqlite;Dir=%1").arg(sqliteDir);
    QString s = QStringLiteral("Backend=postgres;Host=%1;Port=%2;Database=%3")
                    .arg(host)
                    .arg(port)
                    .arg(database);
    if (!user.isEmpty())
        s += QStringLiteral(";User=%1").arg(user);
    return s;
}

ConnectionInfo ConnectionInfo::fromConnectionString(const QString &text)
{
    ConnectionInfo info;
    QHash<QString, QString> kv;
    for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq > 0)
            kv.insert(part.left(eq).trimmed().toLower(), part.mid(eq + 1).trimmed());
    }
    const QString backend = kv.value(QStringLiteral("backend")).toLower();
    if (backend == QLatin1String("sqlite")) {
        info.backend = Backend::Sqlite;
        info.sqliteDir = kv.value(QStringLiteral("dir"));
    } else if (backend == QLatin1String("postgres") || backend == QLatin1String("postgresql")) {
        info.backend = Backend::Postgres;
        info.host = kv.value(QStringLiteral("host"), info.host);
        info.port = kv.value(QStringLiteral("port"), QString::number(info.port)).toInt();
        info.database = kv.value(QStringLiteral("database"), info.database);
        info.user = kv.value(QStringLiteral("user"));
    } else {
        throw DbError(QStringLiteral("connection string"),
                      QStringLiteral("no backend named (expected Backend=sqlite or Backend=postgres)"));
    }
    return info;
}

ConnectionInfo ConnectionInfo::fromPgConninfo(const QString &conninfo)
{
    ConnectionInfo info;
    info.backend = Backend::Postgres;
    for (const QString &part : conninfo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = part.left(eq).toLower();
        const QString value = part.mid(eq + 1);
        if (key == QLatin1String("host"))
            info.host = value;
        else if (key == QLatin1String("port"))
            info.port = value.toInt();
        else if (key == QLatin1String("dbname"))
            info.database = value;
        else if (key == QLatin1String("user"))
            info.user = value;
    }
    return info;
}

QString ConnectionInfo::serverName() const
{
    if (backend == Backend::Sqlite)
        return QStringLiteral("(local)");
    return port == 5432 ? host : QStringLiteral("%1:%2").arg(host).arg(port);
}

// ---- Connection --------------------------------------------------------------------------

Connection::Connection(const ConnectionInfo &info)
    : m_info(info)
    , m_dialect(&Dialect::of(info.backend))
    , m_qtName(QStringLiteral("benevant-%1").arg(++g_connectionCounter))
{
}

std::unique_ptr<Connection> Connection::open(const ConnectionInfo &info)
{
    std::unique_ptr<Connection> c(new Connection(info));
    if (info.backend == Backend::Sqlite)
        c->openSqlite();
    else
        c->openPostgres();
    return c;
}

Connection::~Connection()
{
    if (m_db.isValid()) {
        if (m_db.isOpen() && m_depth > 0)
            m_db.rollback();
        m_db.close();
    }
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_qtName);
}

bool Connection::isOpen() const
{
    return m_db.isOpen();
}

void Connection::openSqlite()
{
    const QDir dir(m_info.sqliteDir);
    if (m_info.sqliteDir.isEmpty() || !dir.exists())
        throw DbError(QStringLiteral("connect"),
                      QStringLiteral("the data folder %1 does not exist").arg(m_info.sqliteDir));
    for (const QString &name : databaseNames()) {
        if (!QFileInfo::exists(dir.filePath(name + QStringLiteral(".db"))))
            throw DbError(QStringLiteral("connect"),
                          QStringLiteral("the database %1 is missing from %2")
                              .arg(name, m_info.sqliteDir));
    }
    m_db = QSqlDatabase::addDatabase(m_dialect->driver, m_qtName);
    m_db.setDatabaseName(QStringLiteral(":memory:"));
    if (!m_db.open())
        throw DbError(QStringLiteral("connect"), m_db.lastError().text());
    for (const QString &name : databaseNames()) {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(name));
        q.addBindValue(dir.filePath(name + QStringLiteral(".db")));
        if (!q.exec())
            throw DbError(QStringLiteral("connect"), q.lastError().text());
    }
    QSqlQuery q(m_db);
    q.exec(QStringLiteral("PRAGMA busy_timeout = 30000"));
    for (const QString &name : databaseNames())
        q.exec(QStringLiteral("PRAGMA %1.synchronous = NORMAL").arg(name));
}

void Connection::openPostgres()
{
    m_db = QSqlDatabase::addDatabase(m_dialect->driver, m_qtName);
    m_db.setHostName(m_info.host);
    m_db.setPort(m_info.port);
    m_db.setDatabaseName(m_info.database);
    if (!m_info.user.isEmpty())
        m_db.setUserName(m_info.user);
    m_db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    if (!m_db.open())
        throw DbError(QStringLiteral("connect"), m_db.lastError().text());
    m_db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SET search_path TO benevant, public"))
        || !q.exec(QStringLiteral("SET client_min_messages TO warning")))
        throw DbError(QStringLiteral("connect"), q.lastError().text());
}

void Connection::setCommandTimeout(int seconds)
{
    m_timeout = seconds;
    QSqlQuery q(m_db);
    if (backend() == Backend::Postgres)
        q.exec(QStringLiteral("SET statement_timeout = %1").arg(seconds * 1000));
}

void Connection::setDefaultDatabase(const QString &name)
{
    if (canonicalDatabase(name) != QLatin1String("Benevant"))
        throw DbError(QStringLiteral("connect"),
                      QStringLiteral("the default database must be Benevant, not %1").arg(name));
}

void Connection::run(QSqlQuery &q, const QString &sql, const Params &params, const QString &name)
{
    const QString label = name.isEmpty() ? defaultName(sql) : name;
    if (!m_db.isOpen())
        throw DbError(label, QStringLiteral("the connection is closed"));
    const QString text = m_dialect->translate(sql);
    if (params.namedValues().empty()) {
        const int expected = countPlaceholders(text);
        if (expected != params.positional().size())
            throw DbError(label, QStringLiteral("the statement takes %1 parameter(s) but %2 were given")
                                     .arg(expected)
                                     .arg(params.positional().size()));
    }
    q.setForwardOnly(true);
    if (params.isEmpty()) {
        // Nothing to bind; PostgreSQL cannot prepare DDL anyway.
        if (!q.exec(text))
            throw DbError(label, q.lastError().text());
        return;
    }
    if (!q.prepare(text))
        throw DbError(label, q.lastError().text());
    for (const QVariant &v : params.positional())
        q.addBindValue(bindValue(v, backend()));
    for (const auto &[key, v] : params.namedValues())
        q.bindValue(key.startsWith(QLatin1Char(':')) ? key : QLatin1Char(':') + key,
                    bindValue(v, backend()));
    if (!q.exec())
        throw DbError(label, q.lastError().text());
}

ResultSet Connection::query(const QString &sql, const Params &params, const QString &name)
{
    QSqlQuery q(m_db);
    run(q, sql, params, name);
    QStringList columns;
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i)
        columns << rec.fieldName(i);
    QVector<QVector<QVariant>> rows;
    while (q.next()) {
        QVector<QVariant> row(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            row[i] = q.value(i);
        rows.push_back(std::move(row));
    }
    if (q.lastError().isValid())
        throw DbError(name.isEmpty() ? defaultName(sql) : name, q.lastError().text());
    return ResultSet(std::move(columns), std::move(rows));
}

int Connection::execute(const QString &sql, const Params &params, const QString &name)
{
    QSqlQuery q(m_db);
    run(q, sql, params, name);
    return q.numRowsAffected();
}

ProcResult Connection::call(const QString &procedure, const QVariantList &args)
{
    return ProcedureRegistry::instance().call(*this, procedure, args);
}

ResultSet Connection::callQuery(const QString &procedure, const QVariantList &args)
{
    return call(procedure, args).rows;
}

QDateTime Connection::serverNow()
{
    ResultSet r = query(QStringLiteral("SELECT {{NOW}} AS ServerDate"), {},
                        QStringLiteral("server date"));
    QDateTime dt = r.dateTime(QStringLiteral("ServerDate"));
    dt.setTime(QTime(dt.time().hour(), dt.time().minute(), dt.time().second()));
    return dt;
}

bool Connection::tableExists(const QString &qualified)
{
    QString dbName = QStringLiteral("Benevant");
    QString table = qualified;
    const QString norm = m_dialect->translate(qualified);
    const int dot = norm.indexOf(QLatin1Char('.'));
    if (dot > 0) {
        dbName = canonicalDatabase(norm.left(dot));
        table = norm.mid(dot + 1);
        if (dbName.isEmpty())
            return false;
    }
    ResultSet r = backend() == Backend::Sqlite
        ? query(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type IN ('table','view') "
                               "AND lower(name) = lower(?)").arg(dbName),
                {table}, QStringLiteral("table exists"))
        : query(QStringLiteral("SELECT table_name FROM information_schema.tables "
                               "WHERE table_schema = lower(?) AND lower(table_name) = lower(?)"),
                {dbName, table}, QStringLiteral("table exists"));
    return r.rowCount() > 0;
}

void Connection::begin()
{
    QSqlQuery q(m_db);
    const QString sql = m_depth == 0 ? QStringLiteral("BEGIN")
                                     : QStringLiteral("SAVEPOINT bnv_sp%1").arg(m_depth);
    if (!q.exec(sql))
        throw DbError(QStringLiteral("begin transaction"), q.lastError().text());
    ++m_depth;
}

void Connection::commit()
{
    if (m_depth == 0)
        throw DbError(QStringLiteral("commit"), QStringLiteral("no transaction is open"));
    QSqlQuery q(m_db);
    const QString sql = m_depth == 1 ? QStringLiteral("COMMIT")
                                     : QStringLiteral("RELEASE SAVEPOINT bnv_sp%1").arg(m_depth - 1);
    if (!q.exec(sql)) {
        const QString err = q.lastError().text();
        rollback();
        throw DbError(QStringLiteral("commit"), err);
    }
    --m_depth;
}

void Connection::rollback()
{
    if (m_depth == 0)
        return;
    QSqlQuery q(m_db);
    if (m_depth == 1) {
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT bnv_sp%1").arg(m_depth - 1));
        q.exec(QStringLiteral("RELEASE SAVEPOINT bnv_sp%1").arg(m_depth - 1));
    }
    --m_depth;
}

Connection::Statement::Statement(Connection &c, const QString &sql, const QString &name)
    : m_conn(c)
    , m_query(std::make_unique<QSqlQuery>(c.m_db))
    , m_name(name.isEmpty() ? defaultName(sql) : name)
{
    if (!m_query->prepare(c.m_dialect->translate(sql)))
        throw DbError(m_name, m_query->lastError().text());
}

Connection::Statement::~Statement() = default;

int Connection::Statement::execute(const Params &params)
{
    for (int i = 0; i < params.positional().size(); ++i)
        m_query->bindValue(i, bindValue(params.positional()[i], m_conn.backend()));
    if (!m_query->exec())
        throw DbError(m_name, m_query->lastError().text());
    return m_query->numRowsAffected();
}

std::unique_ptr<Connection::Statement> Connection::prepare(const QString &sql, const QString &name)
{
    return std::unique_ptr<Statement>(new Statement(*this, sql, name));
}

// ---- Transaction -------------------------------------------------------------------------

Transaction::~Transaction()
{
    if (!m_done)
        m_conn.rollback();
}

void Transaction::commit()
{
    m_done = true;
    m_conn.commit();
}

} // namespace db
