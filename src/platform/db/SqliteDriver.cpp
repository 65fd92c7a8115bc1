// The embedded backend: Qt's QSQLITE driver over one in-memory main database with the seven
// files attached under their names.

#include "platform/db/Connection.h"
#include "platform/db/Driver.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>

namespace db::detail {

namespace {

std::atomic<int> g_connectionCounter{0};

// SQLITE_BUSY and its extended codes: another connection holds the lock past busy_timeout.
constexpr int SqliteBusy = 5;
constexpr int SqliteKeyClash = 1555, SqliteUniqueClash = 2067;

DriverFailure failureOf(const QSqlError &e, const QString &ifNoText = {})
{
    QString message = e.databaseText().trimmed();
    if (message.isEmpty())
        message = e.driverText().trimmed();
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    if ((ok && (code & 0xff) == SqliteBusy) ||
        message.contains(QLatin1String("database is locked")))
        return DriverFailure(DriverFailure::Kind::LockWait, message);
    // SQLITE_CONSTRAINT_PRIMARYKEY, SQLITE_CONSTRAINT_UNIQUE, or the primary code with the
    // engine's own words for them.
    if ((ok && (code == SqliteKeyClash || code == SqliteUniqueClash)) ||
        message.startsWith(QLatin1String("UNIQUE constraint failed")))
        return DriverFailure(DriverFailure::Kind::KeyClash, message);
    return DriverFailure(DriverFailure::Kind::Error, message.isEmpty() ? ifNoText : message);
}

void bindAll(QSqlQuery &q, const Params &values)
{
    for (const QVariant &v : values.positional())
        q.addBindValue(v);
    for (const auto &[key, v] : values.namedValues())
        q.bindValue(key.startsWith(QLatin1Char(':')) ? key : QLatin1Char(':') + key, v);
}

Outcome collect(QSqlQuery &q, bool fetch)
{
    Outcome out;
    if (!fetch) {
        out.affected = q.numRowsAffected();
        return out;
    }
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i)
        out.columns << rec.fieldName(i);
    while (q.next()) {
        QVector<QVariant> row(out.columns.size());
        for (int i = 0; i < out.columns.size(); ++i)
            row[i] = q.value(i);
        out.rows.push_back(std::move(row));
    }
    if (q.lastError().isValid())
        throw failureOf(q.lastError());
    out.affected = q.numRowsAffected();
    return out;
}

class SqlitePrepared final : public Prepared
{
public:
    SqlitePrepared(const QSqlDatabase &db, const QString &sql, LockWaitWatch &watch)
        : m_query(db)
        , m_watch(watch)
    {
        if (!m_query.prepare(sql))
            throw failureOf(m_query.lastError(),
                            QStringLiteral("the statement cannot be prepared"));
    }

    Outcome execute(const Params &values) override
    {
        const WaitEnds ends{m_watch};
        for (int i = 0; i < values.positional().size(); ++i)
            m_query.bindValue(i, values.positional()[i]);
        if (!m_query.exec())
            throw failureOf(m_query.lastError(), QStringLiteral("the statement failed"));
        Outcome out;
        out.affected = m_query.numRowsAffected();
        return out;
    }

private:
    QSqlQuery m_query;
    LockWaitWatch &m_watch;
};

// Steps the statement as rows are asked for: Qt's forward-only query keeps only the current
// row.
class SqliteCursor final : public CursorSource
{
public:
    SqliteCursor(const QSqlDatabase &db, const QString &sql, const Params &values,
                 LockWaitWatch &watch)
        : m_query(db)
        , m_watch(watch)
    {
        const WaitEnds ends{m_watch};
        m_query.setForwardOnly(true);
        if (!m_query.prepare(sql))
            throw failureOf(m_query.lastError(),
                            QStringLiteral("the statement cannot be prepared"));
        bindAll(m_query, values);
        if (!m_query.exec())
            throw failureOf(m_query.lastError(), QStringLiteral("the statement failed"));
        const QSqlRecord rec = m_query.record();
        for (int i = 0; i < rec.count(); ++i)
            m_columns << rec.fieldName(i);
    }

    ~SqliteCursor() override { m_query.finish(); }

    const QStringList &columns() const override { return m_columns; }

    bool fetch(QVector<QVariant> &row) override
    {
        const WaitEnds ends{m_watch};
        if (m_columns.isEmpty() || !m_query.next()) {
            if (m_query.lastError().isValid())
                throw failureOf(m_query.lastError(), QStringLiteral("the statement failed"));
            return false;
        }
        row.resize(m_columns.size());
        for (int i = 0; i < m_columns.size(); ++i)
            row[i] = m_query.value(i);
        return true;
    }

private:
    QSqlQuery m_query;
    LockWaitWatch &m_watch;
    QStringList m_columns;
};

class SqliteDriver final : public Driver
{
public:
    SqliteDriver()
        : m_name(QStringLiteral("benevant-%1").arg(++g_connectionCounter))
    {}

    void open(const ConnectionInfo &info)
    {
        const QDir dir(info.sqliteDir);
        if (info.sqliteDir.isEmpty() || !dir.exists())
            throw DriverFailure(
                DriverFailure::Kind::Error,
                QStringLiteral("the data folder %1 does not exist").arg(info.sqliteDir));
        for (const QString &name : databaseNames()) {
            if (!QFileInfo::exists(dir.filePath(name + QStringLiteral(".db"))))
                throw DriverFailure(
                    DriverFailure::Kind::Error,
                    QStringLiteral("the database %1 is missing from %2").arg(name, info.sqliteDir));
        }
        m_db = QSqlDatabase::addDatabase(Dialect::of(Backend::Sqlite).driver, m_name);
        m_db.setDatabaseName(QStringLiteral(":memory:"));
        if (!m_db.open())
            throw DriverFailure(DriverFailure::Kind::Error, m_db.lastError().text());
        for (const QString &name : databaseNames()) {
            QSqlQuery q(m_db);
            q.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(name));
            q.addBindValue(dir.filePath(name + QStringLiteral(".db")));
            if (!q.exec())
                throw DriverFailure(DriverFailure::Kind::Error, q.lastError().text());
        }
        m_lockWaitMs = qint64(info.lockWaitSeconds) * 1000;
        waitOnBusy();
        QSqlQuery q(m_db);
        for (const QString &name : databaseNames())
            q.exec(QStringLiteral("PRAGMA %1.synchronous = NORMAL").arg(name));
    }

    ~SqliteDriver() override
    {
        if (m_db.isValid())
            m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }

    bool isConnected() const override { return m_db.isOpen(); }

    void reconnect() override
    {
        if (!m_db.open())
            throw failureOf(m_db.lastError(), QStringLiteral("the database cannot be opened"));
        waitOnBusy();
    }

    Outcome exec(const QString &sql, const Params &values, bool fetch) override
    {
        const WaitEnds ends{m_watch};
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        if (values.isEmpty()) {
            if (!q.exec(sql))
                throw failureOf(q.lastError(), QStringLiteral("the statement failed"));
            return collect(q, fetch);
        }
        if (!q.prepare(sql))
            throw failureOf(q.lastError(), QStringLiteral("the statement cannot be prepared"));
        bindAll(q, values);
        if (!q.exec())
            throw failureOf(q.lastError(), QStringLiteral("the statement failed"));
        return collect(q, fetch);
    }

    std::unique_ptr<Prepared> prepare(const QString &sql) override
    {
        return std::make_unique<SqlitePrepared>(m_db, sql, m_watch);
    }

    std::unique_ptr<CursorSource> openCursor(const QString &sql, const Params &values) override
    {
        return std::make_unique<SqliteCursor>(m_db, sql, values, m_watch);
    }

    // A writer takes the write lock at its begin, so two workstations that both read and then
    // write wait for each other there instead of failing at once with a deadlock.
    QString beginText() const override { return QStringLiteral("BEGIN IMMEDIATE"); }

    void setCommandTimeout(int) override {}

private:
    // How long a statement waits for another workstation's lock before it gives up, waited
    // here rather than in SQLite's own timeout so that the wait can be shown (LockWait.h).
    void waitOnBusy()
    {
        const QVariant handle = m_db.driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
            if (sqlite3 *session = *static_cast<sqlite3 *const *>(handle.constData())) {
                sqlite3_busy_handler(session, &SqliteDriver::onBusy, this);
                return;
            }
        }
        QSqlQuery(m_db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(m_lockWaitMs));
    }

    // SQLite asks again and again while the lock is taken: 1 waits on, 0 gives up (BUSY).
    static int onBusy(void *self, int count)
    {
        auto *d = static_cast<SqliteDriver *>(self);
        if (count == 0)
            d->m_busySince.start();
        const qint64 waited = d->m_busySince.elapsed();
        if (waited >= d->m_lockWaitMs)
            return 0;
        d->m_watch.waiting(waited);
        QThread::msleep(ulong(std::min<qint64>(10, d->m_lockWaitMs - waited)));
        return 1;
    }

    QString m_name;
    QSqlDatabase m_db;
    qint64 m_lockWaitMs = qint64(ConnectionInfo::DefaultLockWaitSeconds) * 1000;
    QElapsedTimer m_busySince;
    LockWaitWatch m_watch;
};

} // namespace

std::unique_ptr<Driver> openSqlite(const ConnectionInfo &info)
{
    auto driver = std::make_unique<SqliteDriver>();
    driver->open(info);
    return driver;
}

} // namespace db::detail
