// The embedded backend: SQLite's C API over one in-memory main database with the eight files
// attached under their names. Statements are prepared once per connection and kept; values
// go straight from the engine into the result's cells, texts read as the UTF-8 it stores.

#include "platform/db/Connection.h"
#include "platform/db/Driver.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <memory>
#include <utility>

namespace db::detail {

namespace {

// How many statements a connection keeps prepared: the texts of a working session (a list's
// reads, a claim's load and save) with room to spare; the least recently used go first.
constexpr int KeptStatements = 128;

const QString NotPrepared = QStringLiteral("the statement cannot be prepared");
const QString NotRun = QStringLiteral("the statement failed");

// "NOT NULL constraint failed: tbX.Col" and its kin in the words both backends use; the
// message itself when it is no refused value.
QString refusalWords(const QString &message)
{
    static const struct
    {
        const char *prefix;
        Refusal what;
    } kinds[] = {{"NOT NULL constraint failed: ", Refusal::Missing},
                 {"UNIQUE constraint failed: ", Refusal::KeyTaken},
                 {"CHECK constraint failed: ", Refusal::Rule},
                 {"FOREIGN KEY constraint failed", Refusal::NoSuchRow}};
    for (const auto &k : kinds) {
        const QLatin1StringView prefix(k.prefix);
        if (!message.startsWith(prefix))
            continue;
        const QString rest = message.mid(prefix.size()).trimmed();
        if (k.what == Refusal::Rule || k.what == Refusal::NoSuchRow)
            return refusalText(k.what, {}, {}, rest);
        // "tbX.a, tbX.b": the table once, then its columns.
        QString table;
        QStringList columns;
        for (const QString &part : rest.split(QStringLiteral(", "))) {
            const qsizetype dot = part.lastIndexOf(QLatin1Char('.'));
            table = part.left(std::max<qsizetype>(dot, 0));
            columns << part.mid(dot + 1);
        }
        return refusalText(k.what, table, columns.join(QStringLiteral(", ")), {});
    }
    return message;
}

DriverFailure failureOf(int code, const QString &rawMessage, const QString &ifNoText = NotRun)
{
    const QString message = refusalWords(rawMessage);
    // SQLITE_BUSY and its extended codes: another connection holds the lock past the wait.
    if ((code & 0xff) == SQLITE_BUSY || rawMessage.contains(QLatin1String("database is locked")))
        return DriverFailure(DriverFailure::Kind::LockWait, message);
    if (code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE ||
        rawMessage.startsWith(QLatin1String("UNIQUE constraint failed")))
        return DriverFailure(DriverFailure::Kind::KeyClash, message);
    return DriverFailure(DriverFailure::Kind::Error, message.isEmpty() ? ifNoText : message);
}

DriverFailure failureOf(sqlite3 *db, const QString &ifNoText = NotRun)
{
    return failureOf(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)).trimmed(),
                     ifNoText);
}

// A text that holds nothing but blanks, semicolons and comments.
bool onlyFiller(const char *text)
{
    while (*text) {
        const char c = *text;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ';') {
            ++text;
        } else if (c == '-' && text[1] == '-') {
            while (*text && *text != '\n')
                ++text;
        } else if (c == '/' && text[1] == '*') {
            const char *end = std::strstr(text + 2, "*/");
            if (!end)
                return true;
            text = end + 2;
        } else {
            return false;
        }
    }
    return true;
}

// The session and the statements it keeps. Shared by everything holding one of its statements,
// so that a statement given back late still finds its session.
class Session
{
public:
    Session(sqlite3 *db, qint64 lockWaitMs)
        : m_db(db)
        , m_lockWaitMs(lockWaitMs)
    {
        // How long a statement waits for another workstation's lock before it gives up,
        // waited here rather than in SQLite's own timeout so that the wait can be shown.
        if (m_db)
            sqlite3_busy_handler(m_db, &Session::onBusy, this);
    }
    ~Session()
    {
        for (Kept &k : m_kept)
            sqlite3_finalize(k.statement);
        sqlite3_close_v2(m_db);
    }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    sqlite3 *db() const { return m_db; }
    LockWaitWatch &watch() { return m_watch; }

    // The kept statement of `sql`, taken out of the cache while it is used, or a new one. Null
    // for a text without a statement. `tail`: the text after the first statement, for a text
    // that holds several (null when the statement came from the cache).
    sqlite3_stmt *take(const QString &sql, const char **tail, QByteArray &utf8)
    {
        if (tail)
            *tail = nullptr;
        const auto found = m_index.find(sql);
        if (found != m_index.end()) {
            sqlite3_stmt *st = found.value()->statement;
            m_kept.erase(found.value());
            m_index.erase(found);
            return st;
        }
        utf8 = sql.toUtf8();
        sqlite3_stmt *st = nullptr;
        const char *rest = nullptr;
        const int rc = sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()) + 1,
                                          SQLITE_PREPARE_PERSISTENT, &st, &rest);
        if (rc != SQLITE_OK)
            throw failureOf(m_db, NotPrepared);
        if (tail)
            *tail = rest;
        return st;
    }

    // Back into the cache, reset and with its values cleared; the least recently used
    // statement beyond the bound is finalized.
    void give(const QString &sql, sqlite3_stmt *st)
    {
        if (!st)
            return;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (m_index.contains(sql)) { // another use made its own meanwhile
            sqlite3_finalize(st);
            return;
        }
        m_kept.push_front({sql, st});
        m_index.insert(sql, m_kept.begin());
        while (m_kept.size() > size_t(KeptStatements)) {
            m_index.remove(m_kept.back().sql);
            sqlite3_finalize(m_kept.back().statement);
            m_kept.pop_back();
        }
    }

private:
    struct Kept
    {
        QString sql;
        sqlite3_stmt *statement;
    };

    // SQLite asks again and again while the lock is taken: 1 waits on, 0 gives up (BUSY).
    static int onBusy(void *self, int count)
    {
        auto *s = static_cast<Session *>(self);
        if (count == 0)
            s->m_busySince.start();
        const qint64 waited = s->m_busySince.elapsed();
        if (waited >= s->m_lockWaitMs)
            return 0;
        s->m_watch.waiting(waited);
        QThread::msleep(ulong(std::min<qint64>(10, s->m_lockWaitMs - waited)));
        return 1;
    }

    sqlite3 *m_db;
    qint64 m_lockWaitMs;
    QElapsedTimer m_busySince;
    LockWaitWatch m_watch;
    std::list<Kept> m_kept; // most recently used first
    QHash<QString, std::list<Kept>::iterator> m_index;
};

// One statement taken from its session's cache for one use (or for a bulk statement's life);
// given back reset when it goes.
class Held
{
public:
    Held(std::shared_ptr<Session> session, const QString &sql)
        : m_session(std::move(session))
        , m_sql(sql)
    {
        QByteArray utf8;
        const char *tail = nullptr;
        m_statement = m_session->take(m_sql, &tail, utf8);
        if (tail && !onlyFiller(tail)) {
            sqlite3_finalize(std::exchange(m_statement, nullptr));
            throw DriverFailure(DriverFailure::Kind::Error,
                                QStringLiteral("Unable to execute multiple statements at a time"));
        }
    }
    ~Held() { m_session->give(m_sql, m_statement); }
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;

    sqlite3_stmt *get() const { return m_statement; }
    sqlite3 *db() const { return m_session->db(); }

private:
    std::shared_ptr<Session> m_session;
    QString m_sql;
    sqlite3_stmt *m_statement = nullptr;
};

// A statement taken by exec() itself, given back when the call ends.
struct Given
{
    Session &session;
    const QString &sql;
    sqlite3_stmt *statement;
    ~Given() { session.give(sql, statement); }
};

const QString ParameterMismatch = QStringLiteral("Parameter count mismatch");

// One value as the engine keeps it: null (also a null text, blob or date), an integer, a
// double, a blob, or text, the rest as their text.
int bindOne(sqlite3_stmt *st, int index, const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return sqlite3_bind_null(st, index);
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QString &s = *static_cast<const QString *>(v.constData());
        if (s.isNull())
            return sqlite3_bind_null(st, index);
        const QByteArray utf8 = s.toUtf8();
        return sqlite3_bind_text(st, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QByteArray: {
        const QByteArray &b = *static_cast<const QByteArray *>(v.constData());
        if (b.isNull())
            return sqlite3_bind_null(st, index);
        return sqlite3_bind_blob(st, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(st, index, v.toInt());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(st, index, v.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(st, index, v.toDouble());
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime: {
        const bool valid = v.typeId() == QMetaType::QDate   ? v.toDate().isValid()
                           : v.typeId() == QMetaType::QTime ? v.toTime().isValid()
                                                            : v.toDateTime().isValid();
        if (!valid)
            return sqlite3_bind_null(st, index);
        break;
    }
    default:
        break;
    }
    const QByteArray utf8 =
        (v.typeId() == QMetaType::QTime       ? v.toTime().toString(QStringLiteral("hh:mm:ss.zzz"))
         : v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(Qt::ISODateWithMs)
                                              : v.toString())
            .toUtf8();
    return sqlite3_bind_text(st, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Binds every parameter of the statement: a nameless one ("?") takes the next positional
// value, a named one (":name") the value bound under that name. Each parameter needs a
// value and each value a parameter.
void bindAll(sqlite3_stmt *st, const Params &values)
{
    const int count = st ? sqlite3_bind_parameter_count(st) : 0;
    const QVariantList &positional = values.positional();
    const auto &named = values.namedValues();
    if (named.empty() && count != positional.size())
        throw DriverFailure(DriverFailure::Kind::Error, ParameterMismatch);
    int nextPositional = 0;
    size_t namedUsed = 0;
    for (int i = 1; i <= count; ++i) {
        const char *name = sqlite3_bind_parameter_name(st, i);
        const QVariant *value = nullptr;
        if (!name || name[0] == '?') {
            if (nextPositional < positional.size())
                value = &positional[nextPositional++];
        } else {
            const QString bare = QString::fromUtf8(name + 1);
            for (const auto &[key, v] : named) {
                if (QStringView(key).mid(key.startsWith(QLatin1Char(':')) ? 1 : 0) == bare) {
                    value = &v;
                    ++namedUsed;
                }
            }
        }
        if (!value)
            throw DriverFailure(DriverFailure::Kind::Error, ParameterMismatch);
        if (const int rc = bindOne(st, i, *value); rc != SQLITE_OK)
            throw failureOf(sqlite3_db_handle(st));
    }
    if (nextPositional != positional.size() || namedUsed < named.size())
        throw DriverFailure(DriverFailure::Kind::Error, ParameterMismatch);
}

QStringList columnsOf(sqlite3_stmt *st)
{
    QStringList columns;
    const int n = st ? sqlite3_column_count(st) : 0;
    columns.reserve(n);
    for (int c = 0; c < n; ++c)
        columns << QString::fromUtf8(sqlite3_column_name(st, c));
    return columns;
}

// A null cell, of text type whatever the column, as the program has always read one.
const QVariant &nullCell()
{
    static const QVariant null{QMetaType(QMetaType::QString)};
    return null;
}

// The current row's cells into `row` (sized to the columns).
void readRow(sqlite3_stmt *st, QVector<QVariant> &row)
{
    QVariant *cells = row.data();
    for (int c = 0; c < row.size(); ++c) {
        switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER:
            cells[c] = QVariant(qlonglong(sqlite3_column_int64(st, c)));
            break;
        case SQLITE_FLOAT:
            cells[c] = QVariant(sqlite3_column_double(st, c));
            break;
        case SQLITE_BLOB: {
            const char *data = static_cast<const char *>(sqlite3_column_blob(st, c));
            cells[c] = QVariant(QByteArray(data, sqlite3_column_bytes(st, c)));
            break;
        }
        case SQLITE_NULL:
            cells[c] = nullCell();
            break;
        default: {
            const char *text = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
            cells[c] = QVariant(QString::fromUtf8(text, sqlite3_column_bytes(st, c)));
            break;
        }
        }
    }
}

// Steps a bound statement through: its rows when `fetch`, else its first step only (a write
// does its whole work there). Throws on the engine's fault.
Outcome runStatement(sqlite3_stmt *st, bool fetch)
{
    Outcome out;
    if (!st)
        return out;
    sqlite3 *db = sqlite3_db_handle(st);
    const sqlite3_int64 changesBefore = sqlite3_total_changes64(db);
    int rc = sqlite3_step(st);
    if (fetch && (rc == SQLITE_ROW || rc == SQLITE_DONE)) {
        out.columns = columnsOf(st);
        while (rc == SQLITE_ROW) {
            QVector<QVariant> row(out.columns.size());
            readRow(st, row);
            out.rows.push_back(std::move(row));
            rc = sqlite3_step(st);
        }
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw failureOf(db);
    // Rows this statement wrote itself (not its triggers'); none for a read or a definition.
    if (sqlite3_total_changes64(db) != changesBefore)
        out.affected = int(sqlite3_changes64(db));
    return out;
}

class SqlitePrepared final : public Prepared
{
public:
    SqlitePrepared(const std::shared_ptr<Session> &session, const QString &sql)
        : m_statement(session, sql)
        , m_watch(session->watch())
    {}

    Outcome execute(const Params &values) override
    {
        const WaitEnds ends{m_watch};
        sqlite3_stmt *st = m_statement.get();
        // Ready for the next row however this one ends.
        struct Reset
        {
            sqlite3_stmt *st;
            ~Reset()
            {
                sqlite3_reset(st);
                sqlite3_clear_bindings(st);
            }
        } reset{st};
        bindAll(st, values);
        return runStatement(st, false);
    }

private:
    Held m_statement;
    LockWaitWatch &m_watch;
};

// Steps the statement as rows are asked for: only the current row is held. The first step is
// taken at once, so that a fault of the statement throws where it is opened.
class SqliteCursor final : public CursorSource
{
public:
    SqliteCursor(const std::shared_ptr<Session> &session, const QString &sql, const Params &values)
        : m_statement(session, sql)
        , m_watch(session->watch())
    {
        const WaitEnds ends{m_watch};
        sqlite3_stmt *st = m_statement.get();
        bindAll(st, values);
        if (!st)
            return;
        m_step = sqlite3_step(st);
        if (m_step != SQLITE_ROW && m_step != SQLITE_DONE)
            throw failureOf(m_statement.db());
        m_columns = columnsOf(st);
        if (m_columns.isEmpty())
            m_step = SQLITE_DONE;
    }

    const QStringList &columns() const override { return m_columns; }

    bool fetch(QVector<QVariant> &row) override
    {
        const WaitEnds ends{m_watch};
        sqlite3_stmt *st = m_statement.get();
        if (m_step == NotStepped)
            m_step = sqlite3_step(st);
        const int rc = std::exchange(m_step, NotStepped);
        if (rc == SQLITE_ROW) {
            row.resize(m_columns.size());
            readRow(st, row);
            return true;
        }
        // Never stepped again past its end or a fault: that would run it anew.
        m_step = SQLITE_DONE;
        if (rc == SQLITE_DONE)
            return false;
        throw failureOf(m_statement.db());
    }

private:
    static constexpr int NotStepped = -1;
    Held m_statement;
    LockWaitWatch &m_watch;
    QStringList m_columns;
    int m_step = SQLITE_DONE; // the step taken and not yet handed out
};

class SqliteDriver final : public Driver
{
public:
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
        m_dir = info.sqliteDir;
        m_lockWaitMs = qint64(info.lockWaitSeconds) * 1000;
        m_mapBytes = info.mapFiles ? SqliteMapBytes : 0;
        openSession();
    }

    bool isConnected() const override { return m_session != nullptr; }

    void reconnect() override
    {
        if (!m_session)
            openSession();
    }

    Outcome exec(const QString &sql, const Params &values, bool fetch) override
    {
        Session &session = requireSession();
        const WaitEnds ends{session.watch()};
        if (!values.isEmpty()) {
            const Held st(m_session, sql);
            bindAll(st.get(), values);
            return runStatement(st.get(), fetch);
        }
        // Without values the text may be a script of several statements.
        const char *tail = nullptr;
        QByteArray utf8;
        sqlite3_stmt *st = session.take(sql, &tail, utf8);
        if (tail && !onlyFiller(tail)) {
            sqlite3_finalize(st);
            return runScript(utf8, fetch);
        }
        const Given given{session, sql, st};
        return runStatement(st, fetch);
    }

    std::unique_ptr<Prepared> prepare(const QString &sql) override
    {
        requireSession();
        return std::make_unique<SqlitePrepared>(m_session, sql);
    }

    std::unique_ptr<CursorSource> openCursor(const QString &sql, const Params &values,
                                             CursorPlan) override
    {
        requireSession();
        return std::make_unique<SqliteCursor>(m_session, sql, values);
    }

    // A writer takes the write lock at its begin, so two workstations that both read and then
    // write wait for each other there instead of failing at once with a deadlock.
    QString beginText() const override { return QStringLiteral("BEGIN IMMEDIATE"); }

    void setCommandTimeout(int) override {}

private:
    void openSession()
    {
        sqlite3 *db = nullptr;
        const int rc = sqlite3_open_v2(
            ":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
            nullptr);
        // Closes the handle also after a failed open.
        auto session = std::make_shared<Session>(db, m_lockWaitMs);
        if (rc != SQLITE_OK)
            throw failureOf(db, QStringLiteral("the database cannot be opened"));
        const QDir dir(m_dir);
        for (const QString &name : databaseNames()) {
            const Held attach(session, QStringLiteral("ATTACH DATABASE ? AS %1").arg(name));
            bindAll(attach.get(), {dir.filePath(name + QStringLiteral(".db"))});
            runStatement(attach.get(), false);
        }
        for (const QString &name : databaseNames()) {
            const Held pragma(session, QStringLiteral("PRAGMA %1.synchronous = NORMAL").arg(name));
            runStatement(pragma.get(), false);
            const Held map(session,
                           QStringLiteral("PRAGMA %1.mmap_size = %2").arg(name).arg(m_mapBytes));
            runStatement(map.get(), true);
        }
        m_session = std::move(session);
    }

    Session &requireSession()
    {
        if (!m_session)
            throw DriverFailure(DriverFailure::Kind::Lost,
                                QStringLiteral("the database is not open"));
        return *m_session;
    }

    // Each statement of a script in turn; the last one's rows and count are the outcome.
    Outcome runScript(const QByteArray &utf8, bool fetch)
    {
        sqlite3 *db = m_session->db();
        Outcome out;
        const char *next = utf8.constData();
        while (next && *next) {
            sqlite3_stmt *st = nullptr;
            if (sqlite3_prepare_v2(db, next, -1, &st, &next) != SQLITE_OK)
                throw failureOf(db, NotPrepared);
            if (!st)
                continue;
            const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> owned(st,
                                                                               &sqlite3_finalize);
            out = runStatement(st, fetch);
        }
        return out;
    }

    QString m_dir;
    qint64 m_lockWaitMs = qint64(ConnectionInfo::DefaultLockWaitSeconds) * 1000;
    long long m_mapBytes = SqliteMapBytes;
    std::shared_ptr<Session> m_session;
};

} // namespace

std::unique_ptr<Driver> openSqlite(const ConnectionInfo &info)
{
    auto driver = std::make_unique<SqliteDriver>();
    driver->open(info);
    return driver;
}

} // namespace db::detail
