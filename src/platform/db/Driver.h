#pragma once

// Private to the data layer: what Connection needs of a backend. Nothing outside
// src/platform/db includes this.

#include "platform/db/Cursor.h"
#include "platform/db/Params.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <exception>
#include <memory>
#include <vector>

namespace db {

class LockWaitObserver;
struct ConnectionInfo;

namespace detail {

// What one statement gave back.
struct Outcome
{
    QStringList columns;
    QVector<QVector<QVariant>> rows;
    int affected = 0;
};

// A backend call that failed. `message` is the driver's primary message, which may still
// quote a value: Connection scrubs it before it leaves the layer.
struct DriverFailure : std::exception
{
    // KeyClash: the row's key (primary or unique) is taken already.
    enum class Kind { Error, Lost, LockWait, KeyClash };
    DriverFailure(Kind k, QString text)
        : kind(k)
        , message(std::move(text))
    {}
    const char *what() const noexcept override { return "database driver failure"; }

    Kind kind;
    QString message;
};

// The rows of one statement as the backend hands them out, one at a time (Cursor.h). The
// backend's session is taken until the source is read to its end or destroyed; destroying it
// early drops the rest of the result.
class CursorSource
{
public:
    virtual ~CursorSource() = default;
    virtual const QStringList &columns() const = 0;
    // The next row into `row`; false after the last. Throws DriverFailure.
    virtual bool fetch(QVector<QVariant> &row) = 0;
};

// A statement prepared once and run many times (bulk loaders).
class Prepared
{
public:
    virtual ~Prepared() = default;
    // Positional values only, in the layer's bound form.
    virtual Outcome execute(const Params &values) = 0;
};

class Driver
{
public:
    virtual ~Driver() = default;
    // False once the server has ended the session.
    virtual bool isConnected() const = 0;
    // One attempt to connect again with the same session settings; throws DriverFailure.
    virtual void reconnect() = 0;
    // Runs one statement (translated text) with its values in the layer's bound form. Without
    // values the text may hold several statements. `fetch`: materialise the rows. Throws
    // DriverFailure.
    virtual Outcome exec(const QString &sql, const Params &values, bool fetch) = 0;
    virtual std::unique_ptr<Prepared> prepare(const QString &sql) = 0;
    // Runs one read and hands its rows out as they come (one statement; values as for exec).
    // A fault of the statement throws here, a fault found later from fetch(). Throws
    // DriverFailure. `plan`: what PostgreSQL plans it for (Cursor.h).
    virtual std::unique_ptr<CursorSource> openCursor(const QString &sql, const Params &values,
                                                     CursorPlan plan) = 0;
    // What starts the outermost transaction.
    virtual QString beginText() const = 0;
    virtual void setCommandTimeout(int seconds) = 0;
};

// One statement's wait for another session's lock, as the driver sees it (LockWait.h): the
// observer is told once the wait has lasted kShowAfterMs, then now and then, and at its end.
class LockWaitWatch
{
public:
    static constexpr qint64 kShowAfterMs = 200;
    static constexpr qint64 kTickMs = 100;

    LockWaitWatch() = default;
    ~LockWaitWatch() { end(); }
    LockWaitWatch(const LockWaitWatch &) = delete;
    LockWaitWatch &operator=(const LockWaitWatch &) = delete;

    // The statement has waited `waitedMs` for a lock another session holds, and waits on.
    void waiting(qint64 waitedMs);
    // The wait is over (the statement ran on, failed or gave up); quiet when none was told.
    void end();

private:
    LockWaitObserver *m_told = nullptr;
    QElapsedTimer m_sinceTick;
};

// Ends the driver's watch however the call that may wait returns.
struct WaitEnds
{
    LockWaitWatch &watch;
    ~WaitEnds() { watch.end(); }
};

// Both throw DriverFailure when the backend cannot be reached.
std::unique_ptr<Driver> openSqlite(const ConnectionInfo &info);
// `dbname` is the database to open: the installation's, or the server's maintenance one.
std::unique_ptr<Driver> openPostgres(const ConnectionInfo &info, const QString &dbname);

// A value a backend refused, in the same words on both: what was wrong and where, so that
// the clerk never reads the server's own text alone. `table` and `column` as the backend
// names them (empty when it does not say).
enum class Refusal { TooLong, OutOfRange, DateOutOfRange, Missing, KeyTaken, NoSuchRow, Rule };
QString refusalText(Refusal what, const QString &table, const QString &column,
                    const QString &constraint);

// The text a bound value travels as (and a message may quote it back as): bools as 1/0,
// doubles in their shortest round-trip form.
QString valueText(const QVariant &v);

// "?" placeholders outside quoted text and comments.
int countPlaceholders(const QString &sql);

// PostgreSQL's numbered form: every "?" (in order) and ":name" outside quoted text and
// comments becomes $1..$n. `names` (without the colon) are the named values; a name takes
// the next number when first met and keeps it. Returns the text; `order` receives, for each
// number past the positional ones, the index into `names` it stands for.
QString numberPlaceholders(const QString &sql, const QStringList &names, std::vector<int> &order);

// Is the text one plain read that a server-side cursor can hold: a SELECT (or WITH ...
// SELECT) that writes nothing, locks no rows, makes no table and is followed by no other
// statement? Told from its words outside quoted text and comments, leaning to no: a text it
// cannot be sure of is read as it is.
bool isPlainRead(const QString &sql);

} // namespace detail
} // namespace db
