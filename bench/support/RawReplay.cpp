/*
 * Records the statements a piece of the program sends, replays them on one bare sqlite3 or libpq
 * session and sets the two times side by side. The capture gives a list of statements with their
 * values; the session, chosen by the connection's backend, runs that list in order and reads every
 * row it is asked for, as the program had to. The comparison first runs the path untimed to
 * collect its lists, then times program and replays in turn within each iteration and turns the
 * sums into counters. A statement that fails in a replay throws, and the benchmark is then skipped
 * with its message.
 */
#include "support/RawReplay.h"

#include "platform/db/Dialect.h"

#include <QDir>
#include <QHash>
#include <QLocale>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <functional>
#include <stdexcept>

namespace benchdb {

namespace {

// A value in the text form the program's PostgreSQL driver sends it in.
QByteArray pgText(const QVariant &v)
{
    // Nulls and byte arrays do not come here: PgRaw::run sends a null as a null pointer and bytes
    // in binary form.
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return v.toBool() ? "1" : "0";
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest digits that read back as the same double: 0.1 goes as 0.1, without a tail
        // of rounding digits.
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest).toUtf8();
    default:
        return v.toString().toUtf8();
    }
}

// Every value of the current row, read the way its type is stored.
qint64 touchSqliteRow(sqlite3_stmt *st)
{
    qint64 sum = 0;
    const int n = sqlite3_column_count(st);
    for (int c = 0; c < n; ++c) {
        switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER:
            sum += sqlite3_column_int64(st, c);
            break;
        case SQLITE_FLOAT:
            sum += qint64(sqlite3_column_double(st, c));
            break;
        case SQLITE_TEXT:
            // An empty text still has its terminating zero, so its first byte can be read without
            // looking at the length.
            sum += qint64(reinterpret_cast<const char *>(sqlite3_column_text(st, c))[0]);
            // Asked after the text was fetched, so this is the length of the UTF-8 form just read.
            sum += sqlite3_column_bytes(st, c);
            break;
        case SQLITE_BLOB:
            sum += sqlite3_column_bytes(st, c);
            break;
        default:
            break;
        }
    }
    return sum;
}

// Adds the first byte and the length of each value of row `t` that is not null. A row of "42" and
// a null gives 52 (the character 4) + 2 = 54.
qint64 touchPgRow(const PGresult *r, int t)
{
    qint64 sum = 0;
    const int n = PQnfields(r);
    for (int c = 0; c < n; ++c)
        if (!PQgetisnull(r, t, c))
            sum += PQgetvalue(r, t, c)[0] + PQgetlength(r, t, c);
    return sum;
}

} // namespace

// One backend's session. It is deleted through this base, hence the virtual destructor; `run`
// gives the number of rows read, or 0 for a statement recorded as giving none.
class RawSession::Impl
{
public:
    virtual ~Impl() = default;
    virtual qint64 run(const db::SentStatement &s) = 0;
    qint64 sink = 0; // keeps the values read from being optimised away
};

namespace {

// The main database is an empty one in memory, and the hospital's files are attached to it under
// their database names, so that table names qualified by a database resolve as the program wrote
// them.
class SqliteRaw final : public RawSession::Impl
{
public:
    explicit SqliteRaw(const db::ConnectionInfo &info)
    {
        // One thread uses the session, as the driver's connections: no lock around each call.
        if (sqlite3_open_v2(":memory:", &m_db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK)
            throw std::runtime_error("sqlite3_open_v2 failed");
        const QDir dir(info.sqliteDir);
        for (const QString &name : db::databaseNames()) {
            const QByteArray sql = QStringLiteral("ATTACH DATABASE '%1' AS %2")
                                       .arg(dir.filePath(name + QStringLiteral(".db")), name)
                                       .toUtf8();
            exec(sql.constData());
        }
        exec(QByteArray("PRAGMA busy_timeout = " +
                        QByteArray::number(qint64(info.lockWaitSeconds) * 1000))
                 .constData());
        // Both settings belong to one attached database, so they are made for each name, and only
        // after its ATTACH.
        for (const QString &name : db::databaseNames()) {
            exec(QStringLiteral("PRAGMA %1.synchronous = NORMAL").arg(name).toUtf8().constData());
            exec(QStringLiteral("PRAGMA %1.mmap_size = %2")
                     .arg(name)
                     .arg(db::SqliteMapBytes)
                     .toUtf8()
                     .constData());
        }
    }
    // The kept statements go first: sqlite3_close_v2 does not really close a connection while it
    // has statements that are not finalized.
    ~SqliteRaw() override
    {
        for (sqlite3_stmt *st : std::as_const(m_kept))
            sqlite3_finalize(st);
        sqlite3_close_v2(m_db);
    }

    qint64 run(const db::SentStatement &s) override
    {
        const QByteArray text = s.text.toUtf8();
        qint64 rows = 0;
        // Only a cursor with a recorded count is limited; -1 reads to the end. A cursor the
        // program left after 20 of 500 rows is replayed for 20, and one left at 0 is never
        // stepped.
        const qint64 limit = s.cursor && s.rowsTaken >= 0 ? s.rowsTaken : -1;
        // A statement is prepared once and kept, as a driver that keeps them would.
        if (sqlite3_stmt *kept = m_kept.value(text)) {
            // A reset keeps the values of the last run bound, so they are cleared too; a parameter
            // that gets no value this time is then null and not a leftover.
            sqlite3_reset(kept);
            sqlite3_clear_bindings(kept);
            bind(kept, s);
            step(kept, s, limit, rows);
            // Reset now and not at the next use: a read stopped at its limit would otherwise stay
            // open and hold its read lock on the database.
            sqlite3_reset(kept);
            return s.rows ? rows : 0;
        }
        const char *tail = text.constData();
        // Without values the text may hold several statements, as the driver allows.
        while (tail && *tail) {
            sqlite3_stmt *st = nullptr;
            const char *start = tail;
            if (sqlite3_prepare_v2(m_db, tail, -1, &st, &tail) != SQLITE_OK)
                fail(s);
            if (!st)
                break; // only blanks or a comment left
            bind(st, s);
            step(st, s, limit, rows);
            // Kept only when this statement is the whole text, because the text is the key and an
            // entry holds one statement. Of "A; B" neither is kept: after A there is text left,
            // and B does not start at the beginning.
            if (start == text.constData() && QByteArray(tail).trimmed().isEmpty()) {
                sqlite3_reset(st);
                m_kept.insert(text, st);
            } else {
                sqlite3_finalize(st);
            }
        }
        return s.rows ? rows : 0;
    }

private:
    void exec(const char *sql)
    {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("raw sqlite: ") + sqlite3_errmsg(m_db));
    }

    // Steps `st` to its end, or to `limit` rows of all the text's statements when limited.
    void step(sqlite3_stmt *st, const db::SentStatement &s, qint64 limit, qint64 &rows)
    {
        int rc = SQLITE_DONE;
        // `rows` runs on over all the statements of a text: with a limit of 20 and 15 rows from
        // the first, the second is read for 5 at most.
        while ((limit < 0 || rows < limit) && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            if (s.rows)
                sink += touchSqliteRow(st);
            ++rows;
        }
        if (limit < 0 && rc != SQLITE_DONE) {
            // The reset reports the error of the failed step again, so the message `fail` reads
            // next is still the right one.
            sqlite3_reset(st);
            fail(s);
        }
    }

    [[noreturn]] void fail(const db::SentStatement &s)
    {
        throw std::runtime_error(std::string("raw sqlite: ") + sqlite3_errmsg(m_db) + " in " +
                                 s.text.left(200).toStdString());
    }

    void bind(sqlite3_stmt *st, const db::SentStatement &s)
    {
        // Positional values come first in the list, then one value for each name. With 5 values
        // and 2 names, `positional` is 3: values 0 to 2 go to parameters 1 to 3, and values 3 and
        // 4 are looked up by names[0] and names[1].
        const int positional = int(s.values.size() - s.names.size());
        for (int i = 0; i < int(s.values.size()); ++i) {
            int index = i + 1;
            if (i >= positional) {
                index =
                    sqlite3_bind_parameter_index(st, s.names[i - positional].toUtf8().constData());
                // Index 0 means this statement has no such name, as when a text of several
                // statements uses a name in only one of them.
                if (index == 0)
                    continue;
            }
            const QVariant &v = s.values[i];
            if (!v.isValid() || v.isNull()) {
                sqlite3_bind_null(st, index);
                continue;
            }
            switch (v.metaType().id()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                sqlite3_bind_int64(st, index, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                sqlite3_bind_double(st, index, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                // `b` is gone at the end of this case, before the statement is stepped;
                // SQLITE_TRANSIENT makes SQLite take its own copy. The same holds for the text
                // below.
                sqlite3_bind_blob(st, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray t = v.toString().toUtf8();
                sqlite3_bind_text(st, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                break;
            }
            }
        }
    }

    sqlite3 *m_db = nullptr;
    // Whole UTF-8 text to its prepared statement, owned by the session until its destructor.
    QHash<QByteArray, sqlite3_stmt *> m_kept;
};

// One libpq connection. Byte arrays are sent in binary form and all other values as text; results
// are asked for as text.
class PgRaw final : public RawSession::Impl
{
public:
    explicit PgRaw(const db::ConnectionInfo &info)
    {
        const QByteArray host = info.host.toUtf8();
        const QByteArray port = QByteArray::number(info.port);
        const QByteArray dbname = info.database.toUtf8();
        const QByteArray user = info.user.toUtf8();
        std::vector<const char *> keys = {"host", "port", "dbname", "client_encoding"};
        std::vector<const char *> values = {host.constData(), port.constData(), dbname.constData(),
                                            "UTF8"};
        // Without a user the key is left out and libpq takes its own default.
        if (!info.user.isEmpty()) {
            keys.push_back("user");
            values.push_back(user.constData());
        }
        // libpq reads the two arrays side by side up to a null key, so they must stay equally long
        // and end with it.
        keys.push_back(nullptr);
        values.push_back(nullptr);
        m_conn = PQconnectdbParams(keys.data(), values.data(), 0);
        if (PQstatus(m_conn) != CONNECTION_OK)
            throw std::runtime_error(std::string("raw libpq: ") + PQerrorMessage(m_conn));
        // One PQexec takes the whole string of statements. A lock_timeout without a unit is in
        // milliseconds, so 5 seconds are sent as 5000.
        const QByteArray settings =
            "SET search_path TO benevant, public; SET client_min_messages TO warning; "
            "SET DateStyle TO ISO; SET jit TO off; SET lock_timeout = " +
            QByteArray::number(qint64(info.lockWaitSeconds) * 1000);
        PQclear(PQexec(m_conn, settings.constData()));
    }
    ~PgRaw() override { PQfinish(m_conn); }

    qint64 run(const db::SentStatement &s) override
    {
        const QByteArray text = s.text.toUtf8();
        // Owns the bytes that `ptrs` points into, so it has to live until the statement has been
        // sent.
        std::vector<QByteArray> data;
        // A null pointer is libpq's form of a NULL parameter, so a null value just leaves its slot
        // as it starts out here.
        std::vector<const char *> ptrs(s.values.size(), nullptr);
        std::vector<int> lengths(s.values.size(), 0), formats(s.values.size(), 0);
        data.reserve(s.values.size());
        for (size_t i = 0; i < size_t(s.values.size()); ++i) {
            const QVariant &v = s.values[qsizetype(i)];
            if (!v.isValid() || v.isNull())
                continue;
            if (v.metaType().id() == QMetaType::QByteArray) {
                data.push_back(v.toByteArray());
                // Format 1 is binary: libpq then goes by the length given, and zero bytes inside
                // the value get through. For text it goes by the terminating zero.
                formats[i] = 1;
            } else {
                data.push_back(pgText(v));
            }
            ptrs[i] = data.back().constData();
            lengths[i] = int(data.back().size());
        }
        const int n = int(ptrs.size());
        if (s.cursor)
            return runCursor(s, text, n, ptrs, lengths, formats);
        // The extended protocol behind PQexecParams takes a single statement, while PQexec also
        // takes a text of several and returns the result of the last.
        PGresult *r = n == 0 ? PQexec(m_conn, text.constData())
                             : PQexecParams(m_conn, text.constData(), n, nullptr, ptrs.data(),
                                            lengths.data(), formats.data(), 0);
        const ExecStatusType st = PQresultStatus(r);
        if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK && st != PGRES_EMPTY_QUERY) {
            // Copied before PQclear, which frees the message along with the result.
            const std::string message = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error("raw libpq: " + message + " in " +
                                     s.text.left(200).toStdString());
        }
        qint64 rows = 0;
        if (s.rows && st == PGRES_TUPLES_OK) {
            rows = PQntuples(r);
            for (int t = 0; t < rows; ++t)
                sink += touchPgRow(r, t);
        }
        PQclear(r);
        return rows;
    }

private:
    // As the program's cursor: the rows in single-row mode; a result left unread is cancelled
    // outside a transaction and read to its end inside one.
    qint64 runCursor(const db::SentStatement &s, const QByteArray &text, int n,
                     const std::vector<const char *> &ptrs, const std::vector<int> &lengths,
                     const std::vector<int> &formats)
    {
        // Read before the query is sent: from then on the connection counts as active, and the
        // status would no longer tell whether a transaction was open.
        const bool inTransaction = PQtransactionStatus(m_conn) != PQTRANS_IDLE;
        if (!PQsendQueryParams(m_conn, text.constData(), n, nullptr, n ? ptrs.data() : nullptr,
                               n ? lengths.data() : nullptr, n ? formats.data() : nullptr, 0))
            throw std::runtime_error(std::string("raw libpq: ") + PQerrorMessage(m_conn));
        // Has effect only right after the send and before the first PQgetResult; otherwise libpq
        // gathers the whole result before giving it out.
        PQsetSingleRowMode(m_conn);
        qint64 rows = 0;
        bool done = false;
        while (s.rowsTaken < 0 || rows < s.rowsTaken) {
            PGresult *r = PQgetResult(m_conn);
            if (!r) {
                done = true;
                break;
            }
            const ExecStatusType st = PQresultStatus(r);
            if (st == PGRES_SINGLE_TUPLE) {
                sink += touchPgRow(r, 0);
                ++rows;
                PQclear(r);
                continue;
            }
            // After the last single row libpq gives one more result, without rows, that carries
            // the final status. Any status but success here is a failed query.
            PQclear(r);
            if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
                throw std::runtime_error("raw libpq cursor failed: " +
                                         s.text.left(200).toStdString());
            break;
        }
        if (!done && !inTransaction) {
            if (PGcancel *cancel = PQgetCancel(m_conn)) {
                char error[256];
                PQcancel(cancel, error, int(sizeof error));
                PQfreeCancel(cancel);
            }
        }
        // libpq takes no new command until PQgetResult has returned null. What is left is
        // therefore read and dropped, including the error that a cancelled query ends with.
        while (PGresult *r = PQgetResult(m_conn))
            PQclear(r);
        return rows;
    }

    PGconn *m_conn = nullptr;
};

} // namespace

RawSession::RawSession(const db::ConnectionInfo &info)
{
    if (info.backend == db::Backend::Sqlite)
        m_impl = std::make_unique<SqliteRaw>(info);
    else
        m_impl = std::make_unique<PgRaw>(info);
}

// Defaulted here because Impl is a complete type only in this file.
RawSession::~RawSession() = default;

// Runs the statements in the order they were recorded, since later ones may depend on what earlier
// ones wrote. A statement that throws ends the replay, and those after it are not sent.
qint64 RawSession::replay(const std::vector<db::SentStatement> &statements)
{
    qint64 rows = 0;
    for (const db::SentStatement &s : statements)
        rows += m_impl->run(s);
    return rows;
}

// The capture lives only for this call, so it takes in what `path` sends and nothing sent before
// or after. An exception from `path` passes through to the caller, and the list is lost.
std::vector<db::SentStatement> statementsOf(const std::function<void()> &path)
{
    db::StatementCapture capture;
    path();
    return capture.take();
}

// One line per statement, for reading and not for replay: the text has its blanks folded and is
// cut at 300 characters, each value at 40.
QString describe(const std::vector<db::SentStatement> &statements)
{
    QString out;
    for (const db::SentStatement &s : statements) {
        QStringList values;
        for (const QVariant &v : s.values)
            values << (v.isNull() ? QStringLiteral("NULL") : v.toString().left(40));
        out += s.text.simplified().left(300);
        if (!values.isEmpty())
            out += QStringLiteral("  [") + values.join(QStringLiteral(", ")) + QLatin1Char(']');
        if (s.cursor)
            out += QStringLiteral("  (cursor, %1 rows taken)").arg(s.rowsTaken);
        out += QLatin1Char('\n');
    }
    return out;
}

} // namespace benchdb

#include <benchmark/benchmark.h>

#include <QSet>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace benchdb {

// Takes the list by value and changes the copy, so the caller's statements still read all their
// rows. Statements that return no rows stay as they are.
std::vector<db::SentStatement> firstRowsOf(std::vector<db::SentStatement> statements, qint64 rows)
{
    for (db::SentStatement &s : statements) {
        if (!s.rows)
            continue;
        // A read asks for its first rows only, as a paged statement would: the engine may
        // then stop a sort at them, and PostgreSQL sends no more (a cursor left unread there
        // costs a cancel, a connection of its own). Anything else is read through a cursor
        // closed after them.
        QString body = s.text.trimmed();
        const QString head = body.left(6).toUpper();
        if (head.startsWith(QLatin1String("SELECT")) || head.startsWith(QLatin1String("WITH"))) {
            // A semicolon inside the parentheses would be a syntax error. With 20 rows, "SELECT a
            // FROM t;" becomes "SELECT * FROM (SELECT a FROM t) AS first_rows LIMIT 20".
            while (body.endsWith(QLatin1Char(';')))
                body.chop(1);
            s.text =
                QStringLiteral("SELECT * FROM (%1) AS first_rows LIMIT %2").arg(body).arg(rows);
            // The LIMIT now bounds the read, so the statement is replayed as a plain one and read
            // to its end.
            s.cursor = false;
            s.rowsTaken = -1;
            continue;
        }
        s.cursor = true;
        // Never raises a count: with 50 rows asked for, a cursor the program left after 20 stays
        // at 20, and one read to its end (-1) becomes 50.
        s.rowsTaken = s.rowsTaken < 0 ? rows : std::min(s.rowsTaken, rows);
    }
    return statements;
}

namespace {

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

void show(const QString &name, const std::vector<db::SentStatement> &statements)
{
    static QSet<QString> shown; // once per path, not per run of the benchmark
    if (qEnvironmentVariableIsSet("BENEVANT_BENCH_SHOW") && !shown.contains(name)) {
        shown.insert(name);
        std::fprintf(stderr, "%s: %zu statements\n%s\n", qPrintable(name), statements.size(),
                     qPrintable(describe(statements)));
    }
}

} // namespace

// Works in two phases: the untimed one collects the statements of the path, its floors and its
// empty window; the timed one runs program and replays in turn, so that a change in the machine's
// load falls on both. The setUp and tearDown of the path stand around each run and replay of it,
// outside the clock. `rows` is what the last program run returned.
void compareWithRaw(benchmark::State &state, const db::ConnectionInfo &info, const Path &path)
{
    const auto untimed = [](const std::function<void()> &f) {
        if (f)
            f();
    };
    // True when the path sets a floor below the plain replay or adds work to it; otherwise the
    // replay itself serves as the floor.
    const bool ownFloor = path.firstRows >= 0 || path.floor || path.besideFloor;
    std::vector<db::SentStatement> statements, floorStatements, windowStatements, indexStatements;
    qint64 rows = 0;
    try {
        if (path.emptyWindow) {
            // Opened once before the capture, so that statements sent only the first time do not
            // count as the window's.
            path.emptyWindow();
            windowStatements = statementsOf(path.emptyWindow);
        }
        untimed(path.setUp);
        path.run(); // warms the caches the program keeps
        untimed(path.tearDown);
        untimed(path.setUp);
        // The second run is the one recorded: what the program keeps from the first is not asked
        // for again, just as in the timed runs.
        statements = statementsOf([&] { rows = path.run(); });
        const QString result = path.result ? path.result() : QString();
        untimed(path.tearDown);
        show(path.name, statements);
        if (path.floor) {
            untimed(path.setUp);
            floorStatements = statementsOf(path.floor);
            const QString floorResult = path.result ? path.result() : QString();
            untimed(path.tearDown);
            show(path.name + QStringLiteral(", floor"), floorStatements);
            // A floor counts only if it does the same job. Without `path.result` both strings are
            // empty and the check passes.
            if (floorResult != result)
                throw std::runtime_error("the floor leaves another result than the program: " +
                                         floorResult.left(300).toStdString() + " against " +
                                         result.left(300).toStdString());
        } else if (ownFloor) {
            // With `besideFloor` alone the floor keeps all the statements, and the extra work is
            // added to them in the timed loop.
            floorStatements =
                path.firstRows >= 0 ? firstRowsOf(statements, path.firstRows) : statements;
        }
        if (path.indexFloor) {
            untimed(path.setUp);
            indexStatements = statementsOf(path.indexFloor);
            untimed(path.tearDown);
            show(path.name + QStringLiteral(", index floor"), indexStatements);
        }
    } catch (const std::exception &e) {
        state.SkipWithError(e.what());
        return;
    }
    RawSession raw(info);
    double programSeconds = 0, rawSeconds = 0, floorSeconds = 0, windowSeconds = 0,
           indexSeconds = 0;
    try {
        // One replay outside the clock, so that the SQLite session has already prepared the
        // statements it keeps when the timing starts.
        untimed(path.setUp);
        raw.replay(statements);
        untimed(path.tearDown);
        raw.replay(windowStatements);
        raw.replay(indexStatements);
        for (auto _ : state) {
            untimed(path.setUp);
            const auto t0 = Clock::now();
            rows = path.run();
            const auto t1 = Clock::now();
            // What the program's run left is cleared and set up anew, so the replay starts from
            // where the program started.
            untimed(path.tearDown);
            untimed(path.setUp);
            const auto t2 = Clock::now();
            raw.replay(statements);
            const auto t3 = Clock::now();
            untimed(path.tearDown);
            if (ownFloor) {
                untimed(path.setUp);
                const auto t4 = Clock::now();
                raw.replay(floorStatements);
                if (path.besideFloor)
                    path.besideFloor();
                const auto t5 = Clock::now();
                untimed(path.tearDown);
                floorSeconds += secondsBetween(t4, t5);
            }
            if (!indexStatements.empty()) {
                untimed(path.setUp);
                const auto t4 = Clock::now();
                raw.replay(indexStatements);
                const auto t5 = Clock::now();
                untimed(path.tearDown);
                indexSeconds += secondsBetween(t4, t5);
            }
            if (path.emptyWindow) {
                const auto t4 = Clock::now();
                path.emptyWindow();
                const auto t5 = Clock::now();
                raw.replay(windowStatements);
                const auto t6 = Clock::now();
                // The window's own cost is its time less that of its statements: 12 ms with a
                // replay of 3 ms counts as 9. Noise can make the replay the longer one, and that
                // counts as 0.
                windowSeconds += std::max(0.0, secondsBetween(t4, t5) - secondsBetween(t5, t6));
            }
            const double p = secondsBetween(t0, t1);
            programSeconds += p;
            rawSeconds += secondsBetween(t2, t3);
            // Only the program's run goes into the benchmark's own time; the replays show up in
            // the counters. This needs the benchmark registered with UseManualTime.
            state.SetIterationTime(p);
        }
    } catch (const std::exception &e) {
        state.SkipWithError(e.what());
        return;
    }
    // The plain replay is then the floor too, and x_floor comes out equal to x_raw.
    if (!ownFloor) {
        floorSeconds = rawSeconds;
        floorStatements = statements;
    }
    // The sums are seconds over all iterations: 0.5 s over 10 gives 50 ms. The ratios divide sum
    // by sum and need no count.
    const double n = double(state.iterations());
    state.counters["raw_ms"] = n > 0 ? rawSeconds / n * 1000 : 0;
    state.counters["x_raw"] = rawSeconds > 0 ? programSeconds / rawSeconds : 0;
    state.counters["floor_ms"] = n > 0 ? floorSeconds / n * 1000 : 0;
    state.counters["x_floor"] = floorSeconds > 0 ? programSeconds / floorSeconds : 0;
    state.counters["statements"] = double(statements.size());
    state.counters["floor_statements"] = double(floorStatements.size());
    state.counters["rows"] = double(rows);
    // A page without rows has nothing to read by key: no second floor to show.
    if (!indexStatements.empty() && n > 0) {
        state.counters["index_floor_ms"] = indexSeconds / n * 1000;
        state.counters["x_index_floor"] = indexSeconds > 0 ? programSeconds / indexSeconds : 0;
    }
    if (path.emptyWindow && n > 0) {
        state.counters["window_ms"] = windowSeconds / n * 1000;
        // The replay and the window together are what the program is held against: 30 ms beside 5
        // ms raw and 10 ms of window gives 2.
        state.counters["x_window"] = programSeconds / (rawSeconds + windowSeconds);
    }
}

// Returns a path that sends one query per table for the rows of the given keys; three keys make
// "IN (?, ?, ?)". The lists are copied into it but the connection is held by reference, so `c`
// must outlive the returned function.
std::function<void()> byKeys(db::Connection &c, const QStringList &tables, const QString &key,
                             const QStringList &keys)
{
    return [&c, tables, key, keys] {
        // An empty IN list is not valid SQL everywhere. Sending nothing also leaves the captured
        // list empty, and compareWithRaw then shows no index floor.
        if (keys.isEmpty())
            return;
        QStringList marks;
        db::Params values;
        for (const QString &k : keys) {
            marks << QStringLiteral("?");
            values.add(k);
        }
        for (const QString &table : tables)
            c.query(QStringLiteral("SELECT * FROM %1 WHERE %2 IN (%3)")
                        .arg(table, key, marks.join(QStringLiteral(", "))),
                    values);
    };
}

// Gives the first `rows` distinct keys in row order, trimmed and without blanks: "A1 ", "", "A1",
// "B2" with 2 rows asked for gives A1 and B2. An unknown column is reported and gives an empty
// list.
QStringList keysOf(const db::ResultSet &rs, const QString &name, int rows)
{
    QStringList keys;
    const int column = rs.columnIndex(name);
    if (column < 0) {
        std::fprintf(stderr, "no column %s among %s\n", qPrintable(name),
                     qPrintable(rs.columns().join(QStringLiteral(", "))));
        return keys;
    }
    for (const auto &row : rs.rows()) {
        if (keys.size() >= rows)
            break;
        const QString k = row.value(column).toString().trimmed();
        if (!k.isEmpty() && !keys.contains(k))
            keys << k;
    }
    return keys;
}

// Runs `call` once to record its statements, then times nothing but their replay, with no manual
// time set. A negative `firstRows` leaves the reads whole; 0 or more cuts them as firstRowsOf
// does.
void timeBare(benchmark::State &state, const db::ConnectionInfo &info,
              const std::function<void()> &call, qint64 firstRows)
{
    std::vector<db::SentStatement> statements;
    try {
        statements = statementsOf(call);
        if (firstRows >= 0)
            statements = firstRowsOf(std::move(statements), firstRows);
    } catch (const std::exception &e) {
        state.SkipWithError(e.what());
        return;
    }
    RawSession raw(info);
    qint64 rows = 0;
    try {
        for (auto _ : state)
            rows = raw.replay(statements);
    } catch (const std::exception &e) {
        state.SkipWithError(e.what());
        return;
    }
    state.counters["statements"] = double(statements.size());
    state.counters["rows"] = double(rows);
}

} // namespace benchdb
