#pragma once

#include "platform/db/ColumnWidths.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"
#include "platform/db/Params.h"
#include "platform/db/ResultSet.h"

#include <QDateTime>
#include <QString>

#include <initializer_list>
#include <memory>

namespace db {

namespace detail {
class Driver;
class Prepared;
struct DriverFailure;
struct Outcome;
} // namespace detail

// Where the seven databases are. Its text form is the "connection string" that the login
// component hands to the in-house components; it never holds a password (PostgreSQL takes
// one from its password file or the environment).
struct ConnectionInfo
{
    Backend backend = Backend::Sqlite;
    QString sqliteDir; // folder with one file per database
    QString host = QStringLiteral("127.0.0.1");
    int port = 5432;
    QString database = QStringLiteral("benevant");
    QString user;
    // How long a statement or a begin waits for another workstation's lock before it gives
    // up ("LockWaitSeconds" of the ini's [Database] section).
    static constexpr int DefaultLockWaitSeconds = 10;
    int lockWaitSeconds = DefaultLockWaitSeconds;
    // SQLite: whether the database files are read through a memory map (db::SqliteMapBytes;
    // "MapFiles" of the ini's [Database] section). Off, a disk's read error fails the statement
    // instead of ending the program, and large reads take about twice as long.
    bool mapFiles = true;

    QString toConnectionString() const;
    // Throws DbError on a text that names no backend.
    static ConnectionInfo fromConnectionString(const QString &text);
    // libpq's "host=... port=... dbname=... user=..." form.
    static ConnectionInfo fromPgConninfo(const QString &conninfo);
    // Server name as the status bar and report headers show it.
    QString serverName() const;
};

class ProcResult;
class ProcRows;

// One open connection to the seven databases. Not copyable; every window shares the login
// component's instance.
class Connection
{
public:
    // Opens and checks the connection; throws DbError when the backend cannot be reached or
    // a database file or schema is missing.
    static std::unique_ptr<Connection> open(const ConnectionInfo &info);
    // PostgreSQL only: the server's maintenance database ("postgres"), for creating and
    // dropping databases; no schema is checked.
    static std::unique_ptr<Connection> openMaintenance(const ConnectionInfo &info);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    const ConnectionInfo &info() const { return m_info; }
    QString connectionString() const { return m_info.toConnectionString(); }
    Backend backend() const { return m_info.backend; }
    const Dialect &dialect() const { return *m_dialect; }
    bool isOpen() const;

    // A read: the whole result is fetched. `name` names the statement in errors; without
    // one, the statement's first words do. Errors carry the driver's message with no bound
    // value in it; when the server has ended the session the message is LostConnection, when
    // another workstation's lock outlasts LockWaitSeconds it is LockWaitOver.
    ResultSet query(const QString &sql, const Params &params = {}, const QString &name = {});
    // A read whose rows come one at a time as the cursor asks for them, for a long result read
    // once (a report's rows). The statement's faults throw here as for query(). While the
    // cursor is open the connection is its own: another statement on it first makes the
    // cursor read its remaining rows into memory (Cursor.h).
    std::unique_ptr<Cursor> openCursor(const QString &sql, const Params &params = {},
                                       const QString &name = {},
                                       CursorSharing sharing = CursorSharing::Alone,
                                       CursorPlan plan = CursorPlan::FirstRows);
    // A write: returns the number of rows affected.
    int execute(const QString &sql, const Params &params = {}, const QString &name = {});
    // Runs a registered stored procedure by its qualified name with positional arguments.
    ProcResult call(const QString &procedure, const QVariantList &args = {});
    // Convenience: the procedure's result set.
    ResultSet callQuery(const QString &procedure, const QVariantList &args = {});
    // The procedure's rows as they are read: a procedure that is one read (ProcRows.h)
    // streams through a cursor shared as `sharing` says; any other hands its rows whole.
    std::unique_ptr<ProcRows> openCall(const QString &procedure, const QVariantList &args = {},
                                       CursorSharing sharing = CursorSharing::Alone);

    // The server's current local date and time, to the second ("getdate()").
    QDateTime serverNow();

    // Seconds a statement may run; 0 means no limit.
    void setCommandTimeout(int seconds);
    int commandTimeout() const { return m_timeout; }
    // The database that unprefixed names resolve in; only "Benevant" is supported.
    void setDefaultDatabase(const QString &name);
    QString defaultDatabase() const { return QStringLiteral("Benevant"); }

    // Does a table exist? `qualified` as "Patient_Data.tbPatient" (unprefixed: Benevant).
    bool tableExists(const QString &qualified);

    // Transactions nest: the outermost guard begins and commits, inner ones use savepoints.
    // A transaction that lost its session fails as a whole: its later statements and its
    // commit throw LostConnection, its rollback is quiet. The next statement outside a
    // transaction connects again, once, with the same settings.
    void begin();
    void commit();
    void rollback();
    int transactionDepth() const { return m_depth; }

    // For repeated inserts of bulk loaders; the statement is prepared once.
    class Statement
    {
    public:
        ~Statement();
        int execute(const Params &params);

    private:
        friend class Connection;
        Statement(Connection &c, const QString &sql, const QString &name);
        Connection &m_conn;
        std::unique_ptr<detail::Prepared> m_prepared;
        QString m_name;
        QString m_text;              // the backend's form: prepared once, logged per run
        TextWidthCheck m_widthCheck; // read once from the sql, checked per row
    };
    std::unique_ptr<Statement> prepare(const QString &sql, const QString &name = {});

    // The widths of this connection's text columns, read lazily (ColumnWidths.h).
    ColumnWidthCache &columnWidthCache();

    // Statements sent to the server since the connection opened or the count was reset
    // (transaction control included): what the benchmarks print and the tests compare.
    quint64 statementCount() const { return m_statements; }
    void resetStatementCount() { m_statements = 0; }

private:
    friend class Cursor;
    Connection(const ConnectionInfo &info);
    // Before any other read: the open cursor of the session reads the rest of its rows.
    void releaseCursor();
    // Before a write, a transaction's begin or end: every cursor on the session does.
    void releaseCursors();
    // A cursor is done with the driver.
    void forgetCursor(Cursor *cursor);
    // PostgreSQL's second session, for cursors that read beside others; connected when asked.
    detail::Driver &sideDriver(const QString &label);
    // Every statement of query() and execute() passes here on its way to the driver.
    ResultSet run(const QString &label, const QString &sql, const Params &params, bool fetch,
                  int *affected = nullptr);
    // Throws LostConnection when the statement cannot run; outside a transaction it first
    // connects again, once, when the server had ended the session.
    void ensureUsable(const QString &label);
    DbError failure(const QString &label, const detail::DriverFailure &f,
                    std::initializer_list<const Params *> values = {});
    // The one way a statement of this connection reaches its driver; counts it.
    detail::Outcome send(const QString &sql, const Params &values, bool fetch);

    ConnectionInfo m_info;
    const Dialect *m_dialect = nullptr;
    std::unique_ptr<detail::Driver> m_driver;
    int m_timeout = 0;
    int m_depth = 0;
    bool m_broken = false; // the open transaction lost its session
    quint64 m_statements = 0;
    std::shared_ptr<ColumnWidthCache> m_columnWidths;
    Cursor *m_cursor = nullptr; // the one reading from the driver, if any
    QVector<Cursor *> m_beside; // SQLite: reading beside other reads on the same session
    std::unique_ptr<detail::Driver> m_side; // PostgreSQL: the second session, once opened
    Cursor *m_sideCursor = nullptr;         // the one reading from it, if any
};

// Rolls back unless committed. Writes that belong together run inside one.
class Transaction
{
public:
    explicit Transaction(Connection &c)
        : m_conn(c)
    {
        m_conn.begin();
    }
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Connection &m_conn;
    bool m_done = false;
};

// What a stored procedure gives back.
class ProcResult
{
public:
    ResultSet rows;
    int affected = 0;
};

// Binds one value the way the layer stores it (dates as ISO text, money as decimal text).
QVariant toBindValue(const QVariant &v);

// The two messages a clerk acts on, the same on both backends.
extern const QString LostConnection; // The connection to the database server was lost.
extern const QString LockWaitOver;   // Another workstation is saving this record; try again.

} // namespace db
