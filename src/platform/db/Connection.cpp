/*
 * Runs SQL for the program against SQLite or PostgreSQL through a driver object, and turns driver
 * failures into DbError. A statement is translated to the backend's form, its values are checked
 * and converted, open cursors in its way are read ahead, a dropped session is reopened when no
 * transaction is open, and only then is it sent. Transactions nest by a depth counter: the
 * outermost level is a real transaction, the inner ones are savepoints. A session lost inside a
 * transaction marks the connection broken until rollbacks have brought the depth back to zero.
 */
#include "platform/db/Connection.h"

#include "platform/db/DateText.h"
#include "platform/db/Driver.h"
#include "platform/db/Procedures.h"
#include "platform/db/RowFault.h"
#include "platform/db/StatementLog.h"

#include <QHash>

#include <algorithm>

namespace db {

const QString LostConnection = QStringLiteral("The connection to the database server was lost.");
const QString LockWaitOver =
    QStringLiteral("Another workstation is saving this record; try again.");

namespace {

// Stands in for a missing statement name in errors. White space is collapsed first; a text of 60
// characters stays whole, one of 75 becomes its first 57 plus "...", so the label never exceeds
// 60.
QString defaultName(const QString &sql)
{
    QString s = sql.simplified();
    if (s.size() > 60)
        s = s.left(57) + QStringLiteral("...");
    return s;
}

QString labelOf(const QString &sql, const QString &name)
{
    return name.isEmpty() ? defaultName(sql) : name;
}

// Converts a value to what the driver is handed: dates and times as ISO text, booleans as 1 or 0,
// amounts by backend, anything else unchanged.
QVariant bindValue(const QVariant &v, Backend backend)
{
    // Nulls leave before the conversions below, so a null date never reaches toIso(). A typed null
    // stays a null of the same type; an invalid variant stays invalid.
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
        // SQLite keeps amounts as REAL: the exact decimal becomes the nearest double only here,
        // as it is handed to the file. The server takes the decimal text as it stands.
        return backend == Backend::Sqlite ? QVariant(m.toDecimalText().toDouble())
                                          : QVariant(m.toDecimalText());
    }
    return v;
}

// Order and keys are kept, so the positions and names the statement refers to still match after
// conversion.
Params boundForm(const Params &params, Backend backend)
{
    Params out;
    for (const QVariant &v : params.positional())
        out.add(bindValue(v, backend));
    for (const auto &[key, v] : params.namedValues())
        out.bind(key, bindValue(v, backend));
    return out;
}

// The last guard of "no value in an error": a driver that quotes a bound value back (the
// server does for a text that is no number, SQLite for a file name) has that text replaced
// by "?". Texts shorter than three characters are too common to replace everywhere; they
// go only where the message quotes them.
QString withoutValues(QString message, std::initializer_list<const Params *> values)
{
    QStringList texts;
    // Collects two spellings of a value, since a driver may quote either. Byte arrays and nulls
    // are left out.
    const auto add = [&](const QVariant &v) {
        if (!v.isValid() || v.isNull() || v.metaType().id() == QMetaType::QByteArray)
            return;
        for (const QString &t : {detail::valueText(v), v.toString()})
            if (!t.isEmpty() && !texts.contains(t))
                texts << t;
    };
    for (const Params *p : values) {
        if (!p)
            continue;
        for (const QVariant &v : p->positional())
            add(v);
        for (const auto &[key, v] : p->namedValues())
            add(v);
    }
    // Longest first, so that a value contained in another does not spoil it: with "Smith" and
    // "Smithson", replacing "Smith" first would leave "?son" in the message.
    std::sort(texts.begin(), texts.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &t : texts) {
        // With the value "M", a message part "M" in quotes becomes "?", while the M of "Missing"
        // stays.
        if (t.size() >= 3) {
            message.replace(t, QStringLiteral("?"));
        } else {
            message.replace(QLatin1Char('"') + t + QLatin1Char('"'), QStringLiteral("\"?\""));
            message.replace(QLatin1Char('\'') + t + QLatin1Char('\''), QStringLiteral("'?'"));
        }
    }
    return message;
}

// Borrowed from whoever called setStatementLog(); null means nothing is logged.
std::vector<SentStatement> *g_statementLog = nullptr;

// Appends a statement to the log as the driver gets it; returns its index.
qsizetype logStatement(const Connection *c, const QString &text, const Params &bound, bool rows,
                       bool cursor)
{
    SentStatement s;
    s.rows = rows;
    s.cursor = cursor;
    s.connection = c;
    s.values = bound.positional();
    // The logged text carries numbered placeholders for PostgreSQL. `order` lists, for the
    // numbered values, which name each one stands for, so the named values are appended in that
    // order and not in the order they were bound.
    if (c->backend() == Backend::Postgres && !bound.isEmpty()) {
        QStringList names;
        for (const auto &[key, v] : bound.namedValues())
            names << (key.startsWith(QLatin1Char(':')) ? key.mid(1) : key);
        std::vector<int> order;
        s.text = detail::numberPlaceholders(text, names, order);
        for (int index : order)
            s.values << bound.namedValues()[size_t(index)].second;
    } else {
        s.text = text;
        for (const auto &[key, v] : bound.namedValues()) {
            // A name may be bound with or without its colon; the log holds it with one either way.
            s.names << (key.startsWith(QLatin1Char(':')) ? key : QLatin1Char(':') + key);
            s.values << v;
        }
    }
    g_statementLog->push_back(std::move(s));
    // An index and not a pointer: the vector may move its entries as it grows, and a cursor holds
    // on to this for later.
    return qsizetype(g_statementLog->size()) - 1;
}

} // namespace

// Keeps the pointer without taking ownership: the vector must stay alive until another one, or
// null, is set here.
void setStatementLog(std::vector<SentStatement> *log) { g_statementLog = log; }

namespace {
// Number of rows a result may have before run() reports a read failure; negative switches this
// off.
int g_rowFault = -1;
}

void setRowFault(int rows) { g_rowFault = rows; }
int rowFault() { return g_rowFault; }

// Names the first row past the limit, counted from 1: with a limit of 2, a result of two rows
// passes and one of three fails with "row 3 could not be read".
DbError rowFaultError(const QString &label)
{
    return DbError(label, QStringLiteral("row %1 could not be read").arg(g_rowFault + 1));
}

std::vector<SentStatement> *statementLog() { return g_statementLog; }

// Uses the PostgreSQL form, so an amount comes out as exact decimal text and not as a double.
QVariant toBindValue(const QVariant &v) { return bindValue(v, Backend::Postgres); }

// ---- ConnectionInfo ----------------------------------------------------------------------

QString ConnectionInfo::toConnectionString() const
{
    QString s;
    if (backend == Backend::Sqlite) {
        s = QStringLiteral("Backend=sqlite;Dir=%1").arg(sqliteDir);
    } else {
        s = QStringLiteral("Backend=postgres;Host=%1;Port=%2;Database=%3")
                .arg(host)
                .arg(port)
                .arg(database);
        if (!user.isEmpty())
            s += QStringLiteral(";User=%1").arg(user);
    }
    // The two settings below are written only when they differ from what fromConnectionString()
    // assumes in their absence, which keeps the usual string short.
    if (lockWaitSeconds != DefaultLockWaitSeconds)
        s += QStringLiteral(";LockWaitSeconds=%1").arg(lockWaitSeconds);
    if (!mapFiles)
        s += QStringLiteral(";MapFiles=0");
    return s;
}

ConnectionInfo ConnectionInfo::fromConnectionString(const QString &text)
{
    ConnectionInfo info;
    QHash<QString, QString> kv;
    for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Splits at the first "=", so a value may itself contain one. Parts without a key are
        // skipped, keys are compared in lower case, and of a repeated key the last one counts.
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
        // Host, port and database fall back to the defaults of a fresh ConnectionInfo when the
        // string does not give them.
        info.host = kv.value(QStringLiteral("host"), info.host);
        info.port = kv.value(QStringLiteral("port"), QString::number(info.port)).toInt();
        info.database = kv.value(QStringLiteral("database"), info.database);
        info.user = kv.value(QStringLiteral("user"));
    } else {
        throw DbError(
            QStringLiteral("connection string"),
            QStringLiteral("no backend named (expected Backend=sqlite or Backend=postgres)"));
    }
    // A wait that is missing, not a number, zero or negative leaves the default in place.
    bool ok = false;
    const int wait = kv.value(QStringLiteral("lockwaitseconds")).toInt(&ok);
    if (ok && wait > 0)
        info.lockWaitSeconds = wait;
    // Only the exact value 0 turns this off; a string without the key leaves it on.
    info.mapFiles = kv.value(QStringLiteral("mapfiles")) != QLatin1String("0");
    return info;
}

// Reads blank-separated key=value parts. Keywords other than the four below are passed over, and a
// keyword that is absent leaves the default.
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
    // 5432 is PostgreSQL's standard port and is left unsaid; host "db1" on port 5433 gives
    // "db1:5433".
    return port == 5432 ? host : QStringLiteral("%1:%2").arg(host).arg(port);
}

// ---- Connection --------------------------------------------------------------------------

Connection::Connection(const ConnectionInfo &info)
    : m_info(info)
    , m_dialect(&Dialect::of(info.backend))
{}

std::unique_ptr<Connection> Connection::open(const ConnectionInfo &info)
{
    // If the driver cannot be opened, this object is destroyed with no driver set, which is why
    // the destructor tests m_driver before using it.
    std::unique_ptr<Connection> c(new Connection(info));
    try {
        c->m_driver = info.backend == Backend::Sqlite ? detail::openSqlite(info)
                                                      : detail::openPostgres(info, info.database);
    } catch (const detail::DriverFailure &f) {
        throw DbError(QStringLiteral("connect"), f.message);
    }
    return c;
}

std::unique_ptr<Connection> Connection::openMaintenance(const ConnectionInfo &info)
{
    if (info.backend != Backend::Postgres)
        throw DbError(QStringLiteral("connect"),
                      QStringLiteral("only a PostgreSQL server has a maintenance database"));
    // Works on a copy, so the caller's info keeps its own database name. The session goes to the
    // "postgres" database because PostgreSQL will not drop a database the session itself is
    // connected to.
    ConnectionInfo admin = info;
    admin.database = QStringLiteral("postgres");
    std::unique_ptr<Connection> c(new Connection(admin));
    try {
        c->m_driver = detail::openPostgres(admin, admin.database);
    } catch (const detail::DriverFailure &f) {
        throw DbError(QStringLiteral("connect"), f.message);
    }
    return c;
}

Connection::~Connection()
{
    // Cursors belong to their callers and may outlive the connection they refer to, so each
    // registered one is detached first.
    if (m_cursor)
        m_cursor->detach();
    // The list is emptied before the loop, which then runs over its own copy and is not disturbed
    // by changes to m_beside.
    for (Cursor *c : std::exchange(m_beside, {}))
        c->detach();
    if (m_sideCursor)
        m_sideCursor->detach();
    // One plain ROLLBACK is enough at any depth, since it ends the whole transaction together with
    // its savepoints.
    if (m_driver && m_depth > 0 && !m_broken && m_driver->isConnected()) {
        try {
            send(QStringLiteral("ROLLBACK"), {}, false);
        } catch (const detail::DriverFailure &) {
            // Closing the session ends the transaction anyway.
        }
    }
}

bool Connection::isOpen() const { return m_driver && m_driver->isConnected(); }

void Connection::setCommandTimeout(int seconds)
{
    // Remembered for the side session too, which may not exist yet; sideDriver() applies it when
    // it opens one.
    m_timeout = seconds;
    releaseCursors();
    m_driver->setCommandTimeout(seconds);
    if (m_side) {
        if (m_sideCursor)
            m_sideCursor->readAhead();
        m_side->setCommandTimeout(seconds);
    }
}

void Connection::setDefaultDatabase(const QString &name)
{
    // Unprefixed table names mean Benevant throughout, so another default is refused and nothing
    // needs storing.
    if (canonicalDatabase(name) != QLatin1String("Benevant"))
        throw DbError(QStringLiteral("connect"),
                      QStringLiteral("the default database must be Benevant, not %1").arg(name));
}

// Must come before each use of the main session. Outside a transaction it quietly reconnects a
// dropped session; once m_broken is set it refuses until rollback() has unwound all levels.
void Connection::ensureUsable(const QString &label)
{
    if (m_broken)
        throw DbError(label, LostConnection);
    if (m_driver->isConnected())
        return;
    // Inside a transaction a new session would run the rest of it on its own: never.
    if (m_depth > 0) {
        m_broken = true;
        throw DbError(label, LostConnection);
    }
    try {
        m_driver->reconnect();
    } catch (const detail::DriverFailure &) {
        throw DbError(label, LostConnection);
    }
}

// Returns the error for the caller to throw, but also has a side effect: a loss inside a
// transaction sets m_broken. Call it before rollback() changes the depth it looks at.
DbError Connection::failure(const QString &label, const detail::DriverFailure &f,
                            std::initializer_list<const Params *> values)
{
    switch (f.kind) {
    case detail::DriverFailure::Kind::Lost:
        if (m_depth > 0)
            m_broken = true;
        return DbError(label, LostConnection);
    case detail::DriverFailure::Kind::LockWait:
        return DbError(label, LockWaitOver);
    case detail::DriverFailure::Kind::Error:
    case detail::DriverFailure::Kind::KeyClash:
        break;
    }
    // Only this path passes on the driver's own words, so only here must bound values be taken
    // out. The lost and lock-wait messages are fixed texts.
    const QString message = withoutValues(f.message, values);
    DbError e(label, message.isEmpty() ? QStringLiteral("the database gave no reason") : message);
    // The mark lets a caller tell a key clash from other errors without reading the message.
    if (f.kind == detail::DriverFailure::Kind::KeyClash)
        e.markKeyClash();
    return e;
}

// Counts and logs before running, so a statement that fails is included. The driver's failure
// passes through unconverted; callers turn it into a DbError.
detail::Outcome Connection::send(const QString &sql, const Params &values, bool fetch)
{
    ++m_statements;
    if (g_statementLog)
        logStatement(this, sql, values, fetch, false);
    return m_driver->exec(sql, values, fetch);
}

namespace {

// A statement's text in the backend's form and its placeholders. The program sends the same
// few hundred texts again and again, and working one out (its qualified names, tokens and
// placeholders) costs about as much as running a short read, so each thread keeps what it
// worked out, per backend; a text is a pure function of both.
struct Translation
{
    QString text;
    int placeholders = 0;
};

// Returns a copy, so a result stays valid when a later call empties the cache. The cache is per
// thread and needs no lock.
Translation translation(Backend backend, const QString &sql)
{
    constexpr int Kept = 512; // texts built with their values inlined must not grow it forever
    thread_local QHash<QString, Translation> kept[2];
    QHash<QString, Translation> &forBackend = kept[backend == Backend::Sqlite ? 0 : 1];
    auto it = forBackend.constFind(sql);
    if (it != forBackend.cend())
        return *it;
    // The cache is emptied whole when full: the 513th distinct text clears the 512 before it and
    // is then stored alone.
    if (forBackend.size() >= Kept)
        forBackend.clear();
    Translation t;
    t.text = Dialect::of(backend).translate(sql);
    t.placeholders = detail::countPlaceholders(t.text);
    return *forBackend.insert(sql, std::move(t));
}

void requireParameterCount(const QString &label, const Translation &t, const Params &params)
{
    // One named value switches the count check off. With positional values only, a text with two
    // "?" and one value is refused before anything is sent.
    if (!params.namedValues().empty())
        return;
    const int expected = t.placeholders;
    if (expected != params.positional().size())
        throw DbError(label, QStringLiteral("the statement takes %1 parameter(s) but %2 were given")
                                 .arg(expected)
                                 .arg(params.positional().size()));
}

} // namespace

ResultSet Connection::run(const QString &label, const QString &sql, const Params &params,
                          bool fetch, int *affected)
{
    // The count and NUL checks come before any cursor is released or the session is touched, so a
    // refused statement leaves open cursors as they were.
    const Translation t = translation(backend(), sql);
    requireParameterCount(label, t, params);
    refuseNulCharacters(*this, sql, params, label);
    const Params bound = boundForm(params, backend());
    // A read only needs the main cursor out of the way and may run while shared SQLite cursors
    // stay open; a write has those read ahead too.
    if (fetch)
        releaseCursor();
    else
        releaseCursors();
    ensureUsable(label);
    try {
        detail::Outcome out = send(t.text, bound, fetch);
        if (g_rowFault >= 0 && out.rows.size() > g_rowFault)
            throw rowFaultError(label);
        if (affected)
            *affected = out.affected;
        return ResultSet(std::move(out.columns), std::move(out.rows));
    } catch (const detail::DriverFailure &f) {
        // Both forms of the values are passed, since the driver may quote a date or an amount as
        // converted or as the caller gave it.
        throw failure(label, f, {&params, &bound});
    }
}

ResultSet Connection::query(const QString &sql, const Params &params, const QString &name)
{
    return run(labelOf(sql, name), sql, params, true);
}

std::unique_ptr<Cursor> Connection::openCursor(const QString &sql, const Params &params,
                                               const QString &name, CursorSharing sharing,
                                               CursorPlan plan)
{
    const QString label = labelOf(sql, name);
    const Translation t = translation(backend(), sql);
    requireParameterCount(label, t, params);
    refuseNulCharacters(*this, sql, params, label);
    Params bound = boundForm(params, backend());
    // Inside a transaction only the session that holds it sees its writes.
    const Cursor::Slot slot = sharing == CursorSharing::Alone || m_depth > 0 ? Cursor::Slot::Main
                              : backend() == Backend::Sqlite                 ? Cursor::Slot::Beside
                                                                             : Cursor::Slot::Side;
    // The side session serves one cursor at a time, so the previous one is read ahead, while a
    // cursor on the main session stays untouched. The other two slots use the main session and
    // free its main cursor; shared SQLite cursors already open remain so.
    if (slot == Cursor::Slot::Side && m_sideCursor)
        m_sideCursor->readAhead();
    else if (slot != Cursor::Slot::Side)
        releaseCursor();
    ensureUsable(label);
    try {
        detail::Driver &driver = slot == Cursor::Slot::Side ? sideDriver(label) : *m_driver;
        ++m_statements;
        const qsizetype logged =
            g_statementLog ? logStatement(this, t.text, bound, true, true) : -1;
        auto source = driver.openCursor(t.text, bound, plan);
        std::unique_ptr<Cursor> cursor(
            new Cursor(*this, label, std::move(source), params, std::move(bound), slot));
        // The cursor gets the log and the index of its entry; without a log it keeps its defaults.
        if (logged >= 0) {
            cursor->m_log = g_statementLog;
            cursor->m_logIndex = logged;
        }
        // These are plain pointers for finding open cursors later. The caller owns the cursor, and
        // forgetCursor() takes it out again.
        if (slot == Cursor::Slot::Main)
            m_cursor = cursor.get();
        else if (slot == Cursor::Slot::Beside)
            m_beside.push_back(cursor.get());
        else
            m_sideCursor = cursor.get();
        return cursor;
    } catch (const detail::DriverFailure &f) {
        throw failure(label, f, {&params, &bound});
    }
}

// Opens the second PostgreSQL session at first need. Reconnecting it is harmless to a transaction,
// because begin() works on the main session and cursors opened inside a transaction stay there as
// well.
detail::Driver &Connection::sideDriver(const QString &label)
{
    try {
        if (!m_side) {
            m_side = detail::openPostgres(m_info, m_info.database);
            if (m_timeout > 0)
                m_side->setCommandTimeout(m_timeout);
        } else if (!m_side->isConnected()) {
            m_side->reconnect();
        }
    } catch (const detail::DriverFailure &) {
        throw DbError(label, LostConnection);
    }
    return *m_side;
}

void Connection::releaseCursor()
{
    if (m_cursor)
        m_cursor->readAhead(); // clears m_cursor
}

// Clears the main session for a write, a transaction step or a prepared statement. The side cursor
// is left alone, being on a session of its own.
void Connection::releaseCursors()
{
    releaseCursor();
    // Ends only because readAhead() removes the cursor from m_beside; taking the last one each
    // time stays valid as the list shrinks.
    while (!m_beside.isEmpty())
        m_beside.back()->readAhead(); // takes itself out
}

// Looks in all three places, so the cursor need not say which slot it had; one that is not
// registered changes nothing.
void Connection::forgetCursor(Cursor *cursor)
{
    if (m_cursor == cursor)
        m_cursor = nullptr;
    if (m_sideCursor == cursor)
        m_sideCursor = nullptr;
    m_beside.removeOne(cursor);
}

int Connection::execute(const QString &sql, const Params &params, const QString &name)
{
    // Runs on the untranslated text, and before run(), so an over-long text is refused while open
    // cursors are still untouched by this statement.
    checkTextWidths(*this, sql, params, name);
    int affected = 0;
    run(labelOf(sql, name), sql, params, false, &affected);
    return affected;
}

ProcResult Connection::call(const QString &procedure, const QVariantList &args)
{
    return ProcedureRegistry::instance().call(*this, procedure, args);
}

ResultSet Connection::callQuery(const QString &procedure, const QVariantList &args)
{
    return call(procedure, args).rows;
}

std::unique_ptr<ProcRows> Connection::openCall(const QString &procedure, const QVariantList &args,
                                               CursorSharing sharing)
{
    return ProcedureRegistry::instance().open(*this, procedure, args, sharing);
}

QDateTime Connection::serverNow()
{
    ResultSet r =
        query(QStringLiteral("SELECT {{NOW}} AS ServerDate"), {}, QStringLiteral("server date"));
    QDateTime dt = r.dateTime(QStringLiteral("ServerDate"));
    // Drops the milliseconds, so 14:05:09.730 becomes 14:05:09 on both backends.
    dt.setTime(QTime(dt.time().hour(), dt.time().minute(), dt.time().second()));
    return dt;
}

bool Connection::tableExists(const QString &qualified)
{
    QString dbName = QStringLiteral("Benevant");
    QString table = qualified;
    // Translation brings a prefixed name to the form "database.table"; a name without a dot is
    // looked up in Benevant.
    const QString norm = m_dialect->translate(qualified);
    const int dot = norm.indexOf(QLatin1Char('.'));
    if (dot > 0) {
        dbName = canonicalDatabase(norm.left(dot));
        table = norm.mid(dot + 1);
        // An unknown database has no tables: the answer is false without a query.
        if (dbName.isEmpty())
            return false;
    }
    // The SQLite schema name is put into the text because an identifier cannot be bound; it is
    // either the constant or a name canonicalDatabase() returned. The table name is bound. Both
    // queries ignore case and find views as well as tables.
    ResultSet r =
        backend() == Backend::Sqlite
            ? query(
                  QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type IN ('table','view') "
                                 "AND lower(name) = lower(?)")
                      .arg(dbName),
                  {table}, QStringLiteral("table exists"))
            : query(
                  QStringLiteral("SELECT table_name FROM information_schema.tables "
                                 "WHERE table_schema = lower(?) AND lower(table_name) = lower(?)"),
                  {dbName, table}, QStringLiteral("table exists"));
    return r.rowCount() > 0;
}

void Connection::begin()
{
    const QString label = QStringLiteral("begin transaction");
    releaseCursors();
    ensureUsable(label);
    // Savepoints are numbered by the depth they are opened at: three nested calls send the
    // driver's begin text, then SAVEPOINT bnv_sp1, then SAVEPOINT bnv_sp2.
    const QString sql =
        m_depth == 0 ? m_driver->beginText() : QStringLiteral("SAVEPOINT bnv_sp%1").arg(m_depth);
    try {
        send(sql, {}, false);
    } catch (const detail::DriverFailure &f) {
        throw failure(label, f);
    }
    // Raised only after the statement succeeded, so a failed begin() needs no rollback().
    ++m_depth;
}

void Connection::commit()
{
    const QString label = QStringLiteral("commit");
    if (m_depth == 0)
        throw DbError(label, QStringLiteral("no transaction is open"));
    releaseCursors();
    // Work before the loss is gone, so this level is given up and reported as failed; a commit
    // must not seem to succeed on a new session.
    if (m_broken) {
        rollback();
        throw DbError(label, LostConnection);
    }
    // Mirrors begin(): at depth 3 this releases bnv_sp2, and only depth 1 makes the work
    // permanent.
    const QString sql = m_depth == 1
                            ? QStringLiteral("COMMIT")
                            : QStringLiteral("RELEASE SAVEPOINT bnv_sp%1").arg(m_depth - 1);
    try {
        send(sql, {}, false);
    } catch (const detail::DriverFailure &f) {
        // The error is built first because failure() must still see the open depth: after a loss
        // it sets m_broken, and rollback() then sends nothing. The rollback also closes this
        // level, so the caller must not roll it back again.
        const DbError error = failure(label, f);
        rollback();
        throw error;
    }
    --m_depth;
}

void Connection::rollback()
{
    if (m_depth == 0)
        return;
    releaseCursors();
    if (!m_broken && m_driver->isConnected()) {
        try {
            if (m_depth == 1) {
                send(QStringLiteral("ROLLBACK"), {}, false);
            } else {
                // ROLLBACK TO undoes the work but leaves the savepoint defined, so it is released
                // as well; the name is then free for the next begin() at this depth.
                send(QStringLiteral("ROLLBACK TO SAVEPOINT bnv_sp%1").arg(m_depth - 1), {}, false);
                send(QStringLiteral("RELEASE SAVEPOINT bnv_sp%1").arg(m_depth - 1), {}, false);
            }
        } catch (const detail::DriverFailure &) {
            // Quiet: a rollback runs while an error is already on its way.
        }
    }
    // Lowered even when nothing could be sent, so that each begin() is matched and the outer
    // levels can unwind.
    --m_depth;
    // With the last level gone the connection may be used again, and ensureUsable() reconnects if
    // needed. If the session dropped while an inner level was undone, the outer levels have lost
    // their work too and are marked broken.
    if (m_depth == 0)
        m_broken = false;
    else if (!m_driver->isConnected())
        m_broken = true;
}

Connection::Statement::Statement(Connection &c, const QString &sql, const QString &name)
    : m_conn(c)
    , m_name(labelOf(sql, name))
    , m_text(c.m_dialect->translate(sql))
    , m_widthCheck(sql)
{
    c.releaseCursors();
    c.ensureUsable(m_name);
    try {
        m_prepared = c.m_driver->prepare(m_text);
    } catch (const detail::DriverFailure &f) {
        throw c.failure(m_name, f);
    }
}

// Holds a reference to the connection and uses it here, so a statement must be destroyed before
// its connection.
Connection::Statement::~Statement()
{
    m_conn.releaseCursors(); // the driver drops the prepared statement on the session
}

int Connection::Statement::execute(const Params &params)
{
    // Uses the check built from the untranslated text in the constructor, so repeated runs do not
    // parse it again.
    m_widthCheck.check(m_conn, params, m_name);
    // The value's position is also its placeholder index, which is how the message can name the
    // column.
    for (int i = 0; i < params.positional().size(); ++i)
        if (holdsNulCharacter(params.positional()[i]))
            throw DbError(m_name, nulCharacterMessage(m_widthCheck.columnOf(i)));
    Params bound;
    for (const QVariant &v : params.positional())
        bound.add(bindValue(v, m_conn.backend()));
    m_conn.releaseCursors();
    m_conn.ensureUsable(m_name);
    ++m_conn.m_statements;
    if (g_statementLog)
        logStatement(&m_conn, m_text, bound, false, false);
    try {
        return m_prepared->execute(bound).affected;
    } catch (const detail::DriverFailure &f) {
        throw m_conn.failure(m_name, f, {&params, &bound});
    }
}

std::unique_ptr<Connection::Statement> Connection::prepare(const QString &sql, const QString &name)
{
    return std::unique_ptr<Statement>(new Statement(*this, sql, name));
}

// ---- Transaction -------------------------------------------------------------------------

Transaction::~Transaction()
{
    // Undoes the work when the scope is left without commit(), for instance by an exception.
    if (!m_done)
        m_conn.rollback();
}

void Transaction::commit()
{
    // Set before the attempt because Connection::commit() rolls back its own level when the COMMIT
    // fails. Set afterwards, the destructor would roll back a second time and undo the enclosing
    // level.
    m_done = true;
    m_conn.commit();
}

} // namespace db
