// The server backend on libpq. Values always travel apart from the statement text
// (PQexecParams / PQexecPrepared), so they reach neither the server's log nor its messages
// through the text; results come back as the QVariant types the rest of the program reads.

#include "platform/db/Connection.h"
#include "platform/db/Driver.h"

#include "platform/db/LockWait.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <libpq-fe.h>
#include <poll.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace db::detail {

namespace {

// Type OIDs of the server's catalog; fixed for good.
enum : Oid {
    BoolOid = 16,
    ByteaOid = 17,
    NameOid = 19,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    TextOid = 25,
    OidOid = 26,
    Float4Oid = 700,
    Float8Oid = 701,
    UnknownOid = 705,
    BpcharOid = 1042,
    VarcharOid = 1043,
    DateOid = 1082,
    TimeOid = 1083,
    TimestampOid = 1114,
    TimestamptzOid = 1184,
    NumericOid = 1700,
};

struct ResultDeleter
{
    void operator()(PGresult *r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

bool succeeded(const Result &r)
{
    const ExecStatusType s = PQresultStatus(r.get());
    return r && (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK || s == PGRES_EMPTY_QUERY);
}

void quietNotices(void *, const char *) {}

QMetaType metaTypeOf(Oid type)
{
    switch (type) {
    case BoolOid:
        return QMetaType(QMetaType::Bool);
    case Int2Oid:
    case Int4Oid:
    case OidOid:
        return QMetaType(QMetaType::Int);
    case Int8Oid:
        return QMetaType(QMetaType::LongLong);
    case Float4Oid:
    case Float8Oid:
        return QMetaType(QMetaType::Double);
    case DateOid:
        return QMetaType(QMetaType::QDate);
    case TimeOid:
        return QMetaType(QMetaType::QTime);
    case TimestampOid:
    case TimestamptzOid:
        return QMetaType(QMetaType::QDateTime);
    case ByteaOid:
        return QMetaType(QMetaType::QByteArray);
    default:
        return QMetaType(QMetaType::QString); // numeric too: its exact decimal text
    }
}

// The digits of val[from, from + n) as a number; -1 when one is no digit.
int digitsAt(const char *val, int from, int n)
{
    int v = 0;
    for (int i = from; i < from + n; ++i) {
        if (val[i] < '0' || val[i] > '9')
            return -1;
        v = v * 10 + (val[i] - '0');
    }
    return v;
}

// "YYYY-MM-DD" and "YYYY-MM-DD HH:MM:SS", the forms the server gives a date and a timestamp of
// whole seconds in the ISO date style, read without the general parser: a list reads
// thousands. Any other form (a fraction, an offset, BC, infinity) is left to it.
std::optional<QDate> plainDate(const char *val, size_t len)
{
    if (len < 10 || val[4] != '-' || val[7] != '-')
        return std::nullopt;
    const int y = digitsAt(val, 0, 4), m = digitsAt(val, 5, 2), d = digitsAt(val, 8, 2);
    if (y < 0 || m < 0 || d < 0)
        return std::nullopt;
    return QDate(y, m, d);
}

std::optional<QDateTime> plainTimestamp(const char *val)
{
    const size_t len = qstrlen(val);
    if (len != 19 || val[10] != ' ' || val[13] != ':' || val[16] != ':')
        return std::nullopt;
    const auto date = plainDate(val, len);
    const int h = digitsAt(val, 11, 2), m = digitsAt(val, 14, 2), s = digitsAt(val, 17, 2);
    if (!date || h < 0 || h > 23 || m < 0 || s < 0)
        return std::nullopt;
    return QDateTime(*date, QTime(h, m, s));
}

QVariant fieldValue(Oid type, const char *val)
{
    switch (type) {
    case BoolOid:
        return QVariant(val[0] == 't');
    case Int2Oid:
    case Int4Oid:
    case OidOid:
        return QVariant(int(std::strtol(val, nullptr, 10)));
    case Int8Oid:
        return QVariant(qlonglong(std::strtoll(val, nullptr, 10)));
    case Float4Oid:
    case Float8Oid: {
        bool ok = false;
        const double d = QByteArray::fromRawData(val, int(qstrlen(val))).toDouble(&ok);
        if (ok)
            return QVariant(d);
        if (qstricmp(val, "NaN") == 0)
            return QVariant(qQNaN());
        if (qstricmp(val, "Infinity") == 0)
            return QVariant(qInf());
        if (qstricmp(val, "-Infinity") == 0)
            return QVariant(-qInf());
        return QVariant();
    }
    case DateOid:
        if (qstrlen(val) == 10)
            if (const auto d = plainDate(val, 10))
                return QVariant(*d);
        return QVariant(QDate::fromString(QString::fromLatin1(val), Qt::ISODate));
    case TimeOid: {
        const QString s = QString::fromLatin1(val);
        return QVariant(s.isEmpty() ? QTime() : QTime::fromString(s, Qt::ISODate));
    }
    case TimestampOid:
    case TimestamptzOid: {
        if (type == TimestampOid)
            if (const auto dt = plainTimestamp(val))
                return QVariant(*dt);
        QString s = QString::fromLatin1(val);
        if (s.size() < 10)
            return QVariant(QDateTime());
        // "+08" is an offset Qt reads only as "+08:00".
        const QChar sign = s[s.size() - 3];
        if (sign == QLatin1Char('-') || sign == QLatin1Char('+'))
            s += QLatin1String(":00");
        return QVariant(QDateTime::fromString(s, Qt::ISODate).toLocalTime());
    }
    case ByteaOid: {
        size_t len = 0;
        unsigned char *data = PQunescapeBytea(reinterpret_cast<const unsigned char *>(val), &len);
        QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(len));
        PQfreemem(data);
        return QVariant(bytes);
    }
    default:
        return QVariant(QString::fromUtf8(val));
    }
}

// The columns of a result and the types their values come back as.
struct ColumnTypes
{
    QStringList names;
    QVector<Oid> types;
    QVector<QMetaType> metas;

    explicit ColumnTypes(const PGresult *r)
    {
        const int fields = PQnfields(r);
        types.resize(fields);
        metas.resize(fields);
        for (int c = 0; c < fields; ++c) {
            names << QString::fromUtf8(PQfname(r, c));
            types[c] = PQftype(r, c);
            metas[c] = metaTypeOf(types[c]);
        }
    }

    void readRow(const PGresult *r, int t, QVector<QVariant> &row) const
    {
        const int fields = int(types.size());
        row.resize(fields);
        for (int c = 0; c < fields; ++c)
            row[c] = PQgetisnull(r, t, c) ? QVariant(metas[c])
                                          : fieldValue(types[c], PQgetvalue(r, t, c));
    }
};

Outcome outcomeOf(PGresult *r, bool fetch)
{
    Outcome out;
    out.affected = std::atoi(PQcmdTuples(r));
    if (!fetch || PQresultStatus(r) != PGRES_TUPLES_OK)
        return out;
    const ColumnTypes columns(r);
    out.columns = columns.names;
    const int tuples = PQntuples(r);
    out.rows.resize(tuples);
    for (int t = 0; t < tuples; ++t)
        columns.readRow(r, t, out.rows[t]);
    return out;
}

// The values of one call as libpq takes them: text, except bytes, which go as binary bytea.
// The types are left to the server (0), as it infers them from the statement.
class Values
{
public:
    explicit Values(const QVariantList &values)
    {
        const int n = int(values.size());
        m_data.reserve(n); // never reallocated, so the pointers below stay valid
        m_ptrs.assign(n, nullptr);
        m_lengths.assign(n, 0);
        m_formats.assign(n, 0);
        m_types.assign(n, 0);
        for (int i = 0; i < n; ++i) {
            const QVariant &v = values[i];
            if (!v.isValid() || v.isNull())
                continue;
            if (v.metaType().id() == QMetaType::QByteArray) {
                m_data.push_back(v.toByteArray());
                m_formats[i] = 1;
                m_types[i] = ByteaOid;
            } else {
                m_data.push_back(valueText(v).toUtf8());
            }
            m_ptrs[i] = m_data.back().constData();
            m_lengths[i] = int(m_data.back().size());
        }
    }

    int count() const { return int(m_ptrs.size()); }
    const char *const *values() const { return m_ptrs.data(); }
    const int *lengths() const { return m_lengths.data(); }
    const int *formats() const { return m_formats.data(); }
    const Oid *types() const { return m_types.data(); }
    // The text of value i, or nothing for a null or bytes.
    std::optional<QByteArray> text(int i) const
    {
        if (!m_ptrs[i] || m_formats[i] != 0)
            return std::nullopt;
        return QByteArray::fromRawData(m_ptrs[i], m_lengths[i]);
    }

private:
    std::vector<QByteArray> m_data;
    std::vector<const char *> m_ptrs;
    std::vector<int> m_lengths;
    std::vector<int> m_formats;
    std::vector<Oid> m_types;
};

bool inRange(const QString &digits, qint64 low, qint64 high)
{
    bool ok = false;
    const qint64 v = digits.toLongLong(&ok);
    return ok && v >= low && v <= high;
}

bool isIsoDate(const QString &s, bool withTime)
{
    static const QRegularExpression iso(
        QStringLiteral("^\\s*(\\d{4})-(\\d{2})-(\\d{2})(?:[ "
                       "T](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.\\d{1,6})?)?)?\\s*$"));
    const auto m = iso.match(s);
    if (!m.hasMatch() ||
        !QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid())
        return false;
    if (m.captured(4).isEmpty())
        return true;
    return withTime && m.captured(4).toInt() < 24 && m.captured(5).toInt() < 60 &&
           m.captured(6).toInt() < 60;
}

// Does `text` surely read as a value of `type`? Only a value that does not, or of a type not
// known here, is put to the server's own check; a text type takes anything.
bool surelyReads(Oid type, const QByteArray &bytes)
{
    switch (type) {
    case 0:
    case TextOid:
    case VarcharOid:
    case BpcharOid:
    case NameOid:
    case UnknownOid:
    case ByteaOid:
        return true;
    default:
        break;
    }
    const QString text = QString::fromUtf8(bytes);
    static const QRegularExpression integer(QStringLiteral("^\\s*[+-]?\\d{1,18}\\s*$"));
    static const QRegularExpression decimal(
        QStringLiteral("^\\s*[+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d{1,3})?\\s*$"));
    static const QRegularExpression time(
        QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.\\d{1,6})?)?\\s*$"));
    switch (type) {
    case Int2Oid:
        return integer.match(text).hasMatch() && inRange(text.trimmed(), -32768, 32767);
    case Int4Oid:
        return integer.match(text).hasMatch() && inRange(text.trimmed(), INT32_MIN, INT32_MAX);
    case Int8Oid:
        return integer.match(text).hasMatch();
    case OidOid:
        return integer.match(text).hasMatch() && inRange(text.trimmed(), 0, UINT32_MAX);
    case NumericOid:
        return decimal.match(text).hasMatch();
    case Float4Oid:
    case Float8Oid: {
        bool ok = false;
        const double d = text.toDouble(&ok);
        return ok && std::isfinite(d) && (type == Float8Oid || std::fabs(d) <= FLT_MAX);
    }
    case BoolOid: {
        // clang-format off
        static const QStringList words = {
            QStringLiteral("t"),     QStringLiteral("true"), QStringLiteral("f"),
            QStringLiteral("false"), QStringLiteral("y"),    QStringLiteral("yes"),
            QStringLiteral("n"),     QStringLiteral("no"),   QStringLiteral("on"),
            QStringLiteral("off"),   QStringLiteral("1"),    QStringLiteral("0"),
        };
        // clang-format on
        return words.contains(text.trimmed().toLower());
    }
    case DateOid:
        return isIsoDate(text, false);
    case TimestampOid:
    case TimestamptzOid:
        return isIsoDate(text, true);
    case TimeOid: {
        const auto m = time.match(text);
        return m.hasMatch() && m.captured(1).toInt() < 24 && m.captured(2).toInt() < 60 &&
               m.captured(3).toInt() < 60;
    }
    default:
        return false;
    }
}

// Says why a text does not read as a type, without the server logging it: the error is caught
// inside the function, and a caught error is never reported.
const char *const kInputCheckFunction =
    "CREATE OR REPLACE FUNCTION pg_temp.bnv_input_error(v text, t oid) RETURNS text "
    "LANGUAGE plpgsql AS $bnv$ "
    "BEGIN "
    "  EXECUTE format('SELECT CAST(%L AS %s)', v, format_type(t, NULL)); "
    "  RETURN NULL; "
    "EXCEPTION WHEN data_exception THEN "
    "  RETURN SQLERRM; "
    "END $bnv$";

// The session's one server-side cursor: the connection reads one cursor at a time (Cursor.h).
const char *const kCursorName = "bnv_rows";
// Rows of a cursor's first FETCH, enough for a report's first page; later ones grow to the
// last, which bounds the rows held at a time on either side.
constexpr int kFirstBatch = 100;
constexpr int kLastBatch = 5000;

class PgDriver;

class PgPrepared final : public Prepared
{
public:
    PgPrepared(PgDriver &driver, const QString &sql);
    ~PgPrepared() override;
    Outcome execute(const Params &values) override;

private:
    friend class PgDriver;
    PgDriver &m_driver;
    QByteArray m_text;
    QByteArray m_name;
    int m_generation = -1;
    QVector<Oid> m_types;
};

// The rows of one read as they are asked for. A plain read goes through the session's
// server-side cursor, which the server plans for its first rows: its rows come in FETCH
// batches, a small first one so that the first rows wait for those only, later ones larger
// and bounded, one batch held at a time. The server makes a batch whole before it sends it,
// so a fault in a row fails its batch. Any other statement is sent as it is and read in
// libpq's single-row mode, a row at a time.
class PgCursor final : public CursorSource
{
public:
    // How the rows are held on the server. OwnTransaction: a cursor in a transaction the
    // driver began for it and ends with it; CallersTransaction: a cursor in the caller's
    // transaction, closed at its end; Statement: the statement itself, sent as it is (inside
    // a transaction or not, as `inTransaction` says).
    enum class Hold { Statement, OwnTransaction, CallersTransaction };
    PgCursor(PgDriver &driver, Hold hold, bool inTransaction);
    ~PgCursor() override;
    // Reads the first row of a statement, which says what the columns are and whether it runs
    // at all. Throws DriverFailure; the cursor is done with the session then.
    void start();
    // Of a server-side cursor: its first FETCH's rows. Throws DriverFailure.
    void startWith(Result firstBatch);
    const QStringList &columns() const override { return m_columns; }
    bool fetch(QVector<QVariant> &row) override;

private:
    bool takeRow(QVector<QVariant> &row);
    void fetchBatch();
    void takeBatch(Result r);
    void drain();
    // The server-side cursor is done with, read whole or not; returns the fault of its end.
    std::optional<DriverFailure> end(bool whole);
    void learnColumns(const PGresult *r);

    PgDriver &m_driver;
    Hold m_hold;
    bool m_inTransaction;
    int m_generation;        // of the session it reads on
    bool m_active = false;   // a statement's results still to read from the session
    bool m_declared = false; // the server-side cursor is open
    Result m_batch;          // the rows of the last FETCH
    int m_batchSize = 0;     // as many as it asked for
    int m_batchRows = 0;     // as many as it gave
    int m_nextRow = 0;
    std::optional<ColumnTypes> m_types;
    QStringList m_columns;
    QVector<QVariant> m_first;
    bool m_hasFirst = false;
};

class PgDriver final : public Driver
{
public:
    PgDriver(const ConnectionInfo &info, const QString &dbname)
        : m_info(info)
        , m_dbname(dbname)
    {}

    ~PgDriver() override
    {
        if (m_watcher)
            PQfinish(m_watcher);
        if (m_conn)
            PQfinish(m_conn);
    }

    void connect()
    {
        m_conn = openSession();
        if (!m_conn || PQstatus(m_conn) != CONNECTION_OK)
            throw DriverFailure(DriverFailure::Kind::Error, connectError());
        PQsetNoticeProcessor(m_conn, quietNotices, nullptr);
        startSession();
    }

    // A new session with the connection's settings; the caller checks its status.
    PGconn *openSession() const
    {
        const QByteArray host = m_info.host.toUtf8();
        const QByteArray port = QByteArray::number(m_info.port);
        const QByteArray dbname = m_dbname.toUtf8();
        const QByteArray user = m_info.user.toUtf8();
        // No password: libpq reads the password file or PGPASSWORD itself.
        std::vector<const char *> keys = {"host",
                                          "port",
                                          "dbname",
                                          "connect_timeout",
                                          "client_encoding",
                                          "fallback_application_name"};
        std::vector<const char *> values = {
            host.constData(), port.constData(), dbname.constData(), "10", "UTF8", "benevant"};
        if (!m_info.user.isEmpty()) {
            keys.push_back("user");
            values.push_back(user.constData());
        }
        keys.push_back(nullptr);
        values.push_back(nullptr);
        return PQconnectdbParams(keys.data(), values.data(), 0);
    }

    bool isConnected() const override
    {
        return m_conn && !m_lost && PQstatus(m_conn) == CONNECTION_OK;
    }

    void reconnect() override
    {
        PQreset(m_conn);
        if (PQstatus(m_conn) != CONNECTION_OK)
            throw DriverFailure(DriverFailure::Kind::Lost, connectError());
        m_lost = false;
        m_open = nullptr; // its server-side cursor went with the session
        startSession();
    }

    Outcome exec(const QString &sql, const Params &values, bool fetch) override
    {
        requireNoCursor();
        flushPending();
        if (values.isEmpty()) {
            if (!PQsendQuery(m_conn, sql.toUtf8().constData()))
                throw failureOf(nullptr);
            Result r = awaitResult();
            if (!succeeded(r))
                throw failureOf(r.get());
            forgetTypesAfterSchemaChange(r.get());
            return outcomeOf(r.get(), fetch);
        }
        const Call call = callOf(sql, values);
        const Values &v = *call.values;
        const int sent =
            call.prepared ? PQsendQueryPrepared(m_conn, "", v.count(), v.values(), v.lengths(),
                                                v.formats(), 0)
                          : PQsendQueryParams(m_conn, call.text.constData(), v.count(), v.types(),
                                              v.values(), v.lengths(), v.formats(), 0);
        if (!sent)
            throw failureOf(nullptr);
        Result r = awaitResult();
        if (!succeeded(r))
            throw failureOf(r.get());
        return outcomeOf(r.get(), fetch);
    }

    std::unique_ptr<CursorSource> openCursor(const QString &sql, const Params &values,
                                             CursorPlan plan) override
    {
        requireNoCursor();
        flushPending();
        const bool inTransaction = PQtransactionStatus(m_conn) != PQTRANS_IDLE;
        std::optional<Call> call;
        if (!values.isEmpty())
            call.emplace(callOf(sql, values));
        std::unique_ptr<PgCursor> cursor;
        if (plan == CursorPlan::FirstRows && isPlainRead(sql)) {
            // The statement was parsed and its values checked above, before the cursor's
            // transaction begins: nothing else runs inside it.
            const QByteArray text = QByteArray("DECLARE ") + kCursorName +
                                    " NO SCROLL CURSOR FOR " + (call ? call->text : sql.toUtf8());
            Result first =
                declareAndFetch(text, call ? call->values.get() : nullptr, !inTransaction);
            cursor = std::make_unique<PgCursor>(*this,
                                                inTransaction ? PgCursor::Hold::CallersTransaction
                                                              : PgCursor::Hold::OwnTransaction,
                                                inTransaction);
            cursor->startWith(std::move(first));
        } else {
            int sent = 0;
            if (!call) {
                sent = PQsendQueryParams(m_conn, sql.toUtf8().constData(), 0, nullptr, nullptr,
                                         nullptr, nullptr, 0);
            } else {
                const Values &v = *call->values;
                sent = call->prepared
                           ? PQsendQueryPrepared(m_conn, "", v.count(), v.values(), v.lengths(),
                                                 v.formats(), 0)
                           : PQsendQueryParams(m_conn, call->text.constData(), v.count(), v.types(),
                                               v.values(), v.lengths(), v.formats(), 0);
            }
            if (!sent)
                throw failureOf(nullptr);
            PQsetSingleRowMode(m_conn);
            cursor = std::make_unique<PgCursor>(*this, PgCursor::Hold::Statement, inTransaction);
            cursor->start(); // a fault ends it
        }
        return cursor;
    }

    std::unique_ptr<Prepared> prepare(const QString &sql) override
    {
        return std::make_unique<PgPrepared>(*this, sql);
    }

    QString beginText() const override { return QStringLiteral("BEGIN"); }

    void setCommandTimeout(int seconds) override
    {
        m_timeoutMs = qint64(seconds) * 1000;
        m_timeoutPending = m_open != nullptr; // set once the cursor is done with the session
        if (isConnected() && !m_open)
            Result(PQexec(m_conn,
                          QByteArray("SET statement_timeout = " + QByteArray::number(m_timeoutMs))
                              .constData()));
    }

    // ---- for PgPrepared ----

    void prepareStatement(PgPrepared &p)
    {
        requireNoCursor();
        flushPending();
        p.m_name = "bnv_stmt_" + QByteArray::number(++m_statementCounter);
        Result r(PQprepare(m_conn, p.m_name.constData(), p.m_text.constData(), 0, nullptr));
        if (!succeeded(r))
            throw failureOf(r.get());
        p.m_generation = m_generation;
        try {
            p.m_types = describe(p.m_name.constData());
        } catch (const DriverFailure &) {
            deallocate(p.m_name, p.m_generation);
            p.m_generation = -1;
            throw;
        }
    }

    Outcome runPrepared(PgPrepared &p, const Params &values)
    {
        requireNoCursor();
        flushPending();
        if (p.m_generation != m_generation)
            prepareStatement(p); // a new session since it was prepared
        const Values v(values.positional());
        checkInputs(p.m_types, v);
        if (!PQsendQueryPrepared(m_conn, p.m_name.constData(), v.count(), v.values(), v.lengths(),
                                 v.formats(), 0))
            throw failureOf(nullptr);
        Result r = awaitResult();
        if (!succeeded(r))
            throw failureOf(r.get());
        return outcomeOf(r.get(), false);
    }

    // ---- for PgCursor ----

    PGconn *session() const { return m_conn; }
    int generation() const { return m_generation; }
    DriverFailure failureOfResult(const PGresult *r) { return failureOf(r); }

    // The cursor has the session from its start until it is done with it.
    void takeSession(PgCursor *cursor) { m_open = cursor; }
    void leaveSession(PgCursor *cursor)
    {
        if (m_open == cursor)
            m_open = nullptr;
    }

    // A cursor's FETCH. While the server works on it, a wait for another session's lock is
    // told, as for any statement.
    Result runFetch(const QByteArray &text)
    {
        if (!PQsendQuery(m_conn, text.constData()))
            return Result();
        return awaitResult();
    }

    // One of the driver's own statements for a cursor (BEGIN, COMMIT, ROLLBACK, CLOSE);
    // returns its fault.
    std::optional<DriverFailure> runOwn(const QByteArray &text)
    {
        if (!isConnected())
            return DriverFailure(DriverFailure::Kind::Lost, QString());
        Result r(PQexec(m_conn, text.constData()));
        if (succeeded(r))
            return std::nullopt;
        return failureOf(r.get());
    }

    // Drops a result that is still coming. Outside a transaction the server is asked to stop
    // making it (through the second session, else by a cancel request); inside one that would
    // abort the transaction, so the rest is read and dropped.
    void abandonResult(bool inTransaction)
    {
        if (!inTransaction && !cancelBeside()) {
            if (PGcancel *cancel = PQgetCancel(m_conn)) {
                char error[256];
                PQcancel(cancel, error, int(sizeof error));
                PQfreeCancel(cancel);
            }
        }
        for (;;) {
            Result r(PQgetResult(m_conn));
            if (!r)
                break;
        }
    }

    // Asks the server to stop this session's statement through the second session the driver
    // keeps: one round trip, where a cancel request opens a connection of its own.
    bool cancelBeside()
    {
        if (!watcher())
            return false;
        const QByteArray pid = QByteArray::number(PQbackendPID(m_conn));
        const char *values[1] = {pid.constData()};
        Result r(PQexecParams(m_watcher, "SELECT pg_cancel_backend(CAST($1 AS int))", 1, nullptr,
                              values, nullptr, nullptr, 0));
        if (succeeded(r) && PQntuples(r.get()) == 1 && *PQgetvalue(r.get(), 0, 0) == 't')
            return true;
        if (PQstatus(m_watcher) != CONNECTION_OK) {
            PQfinish(m_watcher);
            m_watcher = nullptr;
        }
        return false;
    }

    void deallocate(const QByteArray &name, int generation)
    {
        if (generation != m_generation || !isConnected())
            return;
        // An aborted transaction refuses even DEALLOCATE; it runs once the transaction ends.
        // Nor may it run inside a cursor's transaction: it runs once the cursor is done.
        if (PQtransactionStatus(m_conn) == PQTRANS_INERROR || m_open) {
            m_pendingDeallocations << name;
            return;
        }
        Result(PQexec(m_conn, ("DEALLOCATE " + name).constData()));
    }

private:
    // A cursor's BEGIN (for a transaction of its own), DECLARE and first FETCH, sent in one
    // round trip (libpq's pipeline mode). Returns the FETCH's rows; throws the first fault
    // among them, the transaction it began rolled back.
    Result declareAndFetch(const QByteArray &declare, const Values *values, bool ownTransaction)
    {
        const QByteArray fetch =
            "FETCH " + QByteArray::number(kFirstBatch) + " FROM " + kCursorName;
        const auto send = [&](const QByteArray &text, const Values *v) {
            return v ? PQsendQueryParams(m_conn, text.constData(), v->count(), v->types(),
                                         v->values(), v->lengths(), v->formats(), 0)
                     : PQsendQueryParams(m_conn, text.constData(), 0, nullptr, nullptr, nullptr,
                                         nullptr, 0);
        };
        if (!PQenterPipelineMode(m_conn))
            throw failureOf(nullptr);
        const bool sent = (!ownTransaction || send("BEGIN", nullptr)) && send(declare, values) &&
                          send(fetch, nullptr) && PQpipelineSync(m_conn);
        std::optional<DriverFailure> fault;
        if (!sent)
            fault = failureOf(nullptr);
        Result rows;
        // Each statement's result is followed by a null, the sync by a result of its own; a
        // statement after a fault comes back aborted.
        const int last = ownTransaction ? 2 : 1;
        for (int index = 0; sent;) {
            if (lockWaitObserver())
                watchWhileBusy();
            Result r(PQgetResult(m_conn));
            if (!r) {
                if (PQstatus(m_conn) == CONNECTION_BAD)
                    break;
                ++index;
                continue;
            }
            const ExecStatusType status = PQresultStatus(r.get());
            if (status == PGRES_PIPELINE_SYNC)
                break;
            if (status == PGRES_PIPELINE_ABORTED)
                continue;
            if (!succeeded(r)) {
                if (!fault)
                    fault = failureOf(r.get());
                continue;
            }
            if (index == last)
                rows = std::move(r);
        }
        PQexitPipelineMode(m_conn);
        if (!fault && !rows)
            fault = failureOf(nullptr);
        if (fault) {
            if (ownTransaction)
                runOwn("ROLLBACK");
            throw *fault;
        }
        return rows;
    }

    // One statement with values, ready to send: its numbered text and values, checked, and
    // whether the unnamed statement just prepared for it may run as it is.
    struct Call
    {
        QByteArray text;
        std::unique_ptr<Values> values;
        bool prepared = false;
    };

    Call callOf(const QString &sql, const Params &values)
    {
        QStringList names;
        for (const auto &[key, v] : values.namedValues())
            names << (key.startsWith(QLatin1Char(':')) ? key.mid(1) : key);
        std::vector<int> order;
        const QString numbered = numberPlaceholders(sql, names, order);
        QVariantList list = values.positional();
        for (int index : order)
            list << values.namedValues()[index].second;
        Call call;
        call.values = std::make_unique<Values>(list);
        call.text = numbered.toUtf8();

        auto known = m_paramTypes.constFind(call.text);
        if (known != m_paramTypes.cend()) {
            checkInputs(*known, *call.values);
            return call;
        }
        // First time for this text: parse it once, learn its parameters' types, then run it.
        const Values &v = *call.values;
        Result p(PQprepare(m_conn, "", call.text.constData(), v.count(), v.types()));
        if (!succeeded(p))
            throw failureOf(p.get());
        const QVector<Oid> types = describe("");
        if (m_paramTypes.size() > 2000)
            m_paramTypes.clear();
        m_paramTypes.insert(call.text, types);
        // A check on the server runs statements of its own, which replace the unnamed one.
        call.prepared = !checkInputs(types, v);
        return call;
    }

    // The result of the statement just sent, as PQexec gives it: the last one. While the
    // server works on it, a wait for another session's lock is told (LockWait.h).
    Result awaitResult()
    {
        if (lockWaitObserver())
            watchWhileBusy();
        Result last;
        while (PGresult *r = PQgetResult(m_conn)) {
            last.reset(r);
            if (PQstatus(m_conn) == CONNECTION_BAD)
                break;
        }
        return last;
    }

    // Waits for the statement's result. One that is still running after a moment is asked
    // about, now and then, on a second session: is another session's lock holding it up?
    void watchWhileBusy()
    {
        LockWaitWatch watch;
        QElapsedTimer running;
        running.start();
        qint64 nextCheck = LockWaitWatch::kShowAfterMs;
        bool locked = false;
        const int socket = PQsocket(m_conn);
        for (;;) {
            if (!PQconsumeInput(m_conn) || !PQisBusy(m_conn))
                return; // a lost session shows in the result
            pollfd readable{socket, POLLIN, 0};
            ::poll(&readable, 1, int(LockWaitWatch::kTickMs / 2));
            if (running.elapsed() >= nextCheck) {
                locked = heldUpByAnother();
                nextCheck = running.elapsed() + 500;
                if (!locked)
                    watch.end();
            }
            if (locked)
                watch.waiting(running.elapsed());
        }
    }

    // The second session, opened when first asked; null when the server refuses it.
    PGconn *watcher()
    {
        if (!m_watcher) {
            if (m_watcherRefused)
                return nullptr;
            m_watcher = openSession();
            if (!m_watcher || PQstatus(m_watcher) != CONNECTION_OK) {
                // Without a second session a wait is not told; the statement is not hindered.
                PQfinish(m_watcher);
                m_watcher = nullptr;
                m_watcherRefused = true;
                return nullptr;
            }
            PQsetNoticeProcessor(m_watcher, quietNotices, nullptr);
        }
        return m_watcher;
    }

    bool heldUpByAnother()
    {
        if (!watcher())
            return false;
        const QByteArray pid = QByteArray::number(PQbackendPID(m_conn));
        const char *values[1] = {pid.constData()};
        Result r(PQexecParams(m_watcher, "SELECT cardinality(pg_blocking_pids(CAST($1 AS int)))", 1,
                              nullptr, values, nullptr, nullptr, 0));
        if (!succeeded(r) || PQntuples(r.get()) != 1) {
            if (PQstatus(m_watcher) != CONNECTION_OK) {
                PQfinish(m_watcher);
                m_watcher = nullptr;
            }
            return false;
        }
        return std::atoi(PQgetvalue(r.get(), 0, 0)) > 0;
    }

    QString connectError() const
    {
        return m_conn ? QString::fromUtf8(PQerrorMessage(m_conn)).trimmed()
                      : QStringLiteral("out of memory");
    }

    void startSession()
    {
        ++m_generation;
        m_pendingDeallocations.clear();
        m_checker = Checker::None;
        // No JIT: compiling a statement costs tens of milliseconds, more than the desk's
        // statements take to run, and the planner's cost threshold for it is met by any
        // statement over a large table, however few rows it reads.
        QByteArray settings =
            "SET search_path TO benevant, public; SET client_min_messages TO warning; "
            "SET DateStyle TO ISO; SET jit TO off; SET lock_timeout = " +
            QByteArray::number(qint64(m_info.lockWaitSeconds) * 1000);
        if (m_timeoutMs >= 0)
            settings += "; SET statement_timeout = " + QByteArray::number(m_timeoutMs);
        Result r(PQexec(m_conn, settings.constData()));
        if (!succeeded(r))
            throw failureOf(r.get());
    }

    // The refusals of a value: 22001 string_data_right_truncation, 22003
    // numeric_value_out_of_range, 22008 datetime_field_overflow, 23502 not_null_violation,
    // 23505 unique_violation, 23503 foreign_key_violation, 23514 check_violation.
    static std::optional<Refusal> refusalOf(const QByteArray &sqlstate)
    {
        if (sqlstate == "22001")
            return Refusal::TooLong;
        if (sqlstate == "22003")
            return Refusal::OutOfRange;
        if (sqlstate == "22008")
            return Refusal::DateOutOfRange;
        if (sqlstate == "23502")
            return Refusal::Missing;
        if (sqlstate == "23505")
            return Refusal::KeyTaken;
        if (sqlstate == "23503")
            return Refusal::NoSuchRow;
        if (sqlstate == "23514")
            return Refusal::Rule;
        return std::nullopt;
    }

    DriverFailure failureOf(const PGresult *r)
    {
        const char *state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        const QByteArray sqlstate(state ? state : "");
        // The session is gone: the server ended it (57P01..03) or the socket closed.
        if (!m_conn || PQstatus(m_conn) != CONNECTION_OK || sqlstate.startsWith("57P") ||
            sqlstate.startsWith("08")) {
            m_lost = true;
            return DriverFailure(DriverFailure::Kind::Lost, QString());
        }
        // 55P03: lock_timeout ran out; 40P01: the server broke a deadlock.
        if (sqlstate == "55P03" || sqlstate == "40P01")
            return DriverFailure(DriverFailure::Kind::LockWait, QString());
        const char *primary = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
        // 23505: unique_violation.
        const auto kind =
            sqlstate == "23505" ? DriverFailure::Kind::KeyClash : DriverFailure::Kind::Error;
        if (const std::optional<Refusal> what = refusalOf(sqlstate)) {
            const auto field = [r](int code) {
                const char *v = r ? PQresultErrorField(r, code) : nullptr;
                return v ? QString::fromUtf8(v) : QString();
            };
            QString column = field(PG_DIAG_COLUMN_NAME);
            // A key names its columns only in the detail: "Key (a, b)=(...) ...".
            const QString detail = field(PG_DIAG_MESSAGE_DETAIL);
            if (column.isEmpty() && detail.startsWith(QLatin1String("Key ("))) {
                const qsizetype end = detail.indexOf(QLatin1String(")=("));
                if (end > 5)
                    column = detail.mid(5, end - 5);
            }
            return DriverFailure(kind, refusalText(*what, field(PG_DIAG_TABLE_NAME), column,
                                                   field(PG_DIAG_CONSTRAINT_NAME)));
        }
        if (primary)
            return DriverFailure(kind, QString::fromUtf8(primary));
        const QString all = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
        return DriverFailure(DriverFailure::Kind::Error, all.section(QLatin1Char('\n'), 0, 0));
    }

    QVector<Oid> describe(const char *name)
    {
        Result d(PQdescribePrepared(m_conn, name));
        if (!succeeded(d))
            throw failureOf(d.get());
        QVector<Oid> types(PQnparams(d.get()));
        for (int i = 0; i < types.size(); ++i)
            types[i] = PQparamtype(d.get(), i);
        return types;
    }

    void forgetTypesAfterSchemaChange(const PGresult *r)
    {
        const QByteArray status(PQcmdStatus(const_cast<PGresult *>(r)));
        if (status.startsWith("CREATE") || status.startsWith("ALTER") || status.startsWith("DROP"))
            m_paramTypes.clear();
    }

    // A cursor reads alone on the session: the connection reads it ahead before any other
    // statement (Cursor.h). One that still reads here would see that statement run inside
    // its transaction.
    void requireNoCursor() const
    {
        if (m_open)
            throw DriverFailure(DriverFailure::Kind::Error,
                                QStringLiteral("a cursor still reads on this session"));
    }

    // What waited for a cursor to be done with the session, and deallocations waiting for
    // an aborted transaction's end.
    void flushPending()
    {
        if (m_timeoutPending && isConnected()) {
            m_timeoutPending = false;
            Result(PQexec(m_conn,
                          QByteArray("SET statement_timeout = " + QByteArray::number(m_timeoutMs))
                              .constData()));
        }
        if (m_pendingDeallocations.isEmpty() || !isConnected() ||
            PQtransactionStatus(m_conn) == PQTRANS_INERROR)
            return;
        const QList<QByteArray> names = std::exchange(m_pendingDeallocations, {});
        for (const QByteArray &name : names)
            Result(PQexec(m_conn, ("DEALLOCATE " + name).constData()));
    }

    // A text that does not read as its parameter's type would be quoted in the server's
    // own log line ('invalid input syntax for type integer: "..."'), so it is refused here.
    // Returns whether the server was asked.
    bool checkInputs(const QVector<Oid> &types, const Values &v)
    {
        if (PQtransactionStatus(m_conn) == PQTRANS_INERROR)
            return false; // the server refuses the statement before it reads a value
        bool asked = false;
        const int n = std::min(int(types.size()), v.count());
        for (int i = 0; i < n; ++i) {
            const std::optional<QByteArray> text = v.text(i);
            if (!text || surelyReads(types[i], *text))
                continue;
            asked = true;
            if (const std::optional<QString> error = inputError(types[i], *text))
                throw DriverFailure(DriverFailure::Kind::Error, *error);
        }
        return asked;
    }

    std::optional<QString> inputError(Oid type, const QByteArray &text)
    {
        if (!ensureChecker())
            return std::nullopt; // no checker on this server: the statement goes as it is
        const QByteArray oid = QByteArray::number(type);
        const char *values[2] = {text.constData(), oid.constData()};
        Result r(PQexecParams(m_conn, "SELECT pg_temp.bnv_input_error($1, CAST($2 AS oid))", 2,
                              nullptr, values, nullptr, nullptr, 0));
        if (!succeeded(r))
            throw failureOf(r.get());
        if (PQntuples(r.get()) != 1 || PQgetisnull(r.get(), 0, 0))
            return std::nullopt;
        return QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
    }

    // The check function lives in the session's temporary schema. Made inside a transaction,
    // it goes with a rollback, so it is made again the next time.
    bool ensureChecker()
    {
        if (m_checker == Checker::Session)
            return true;
        const bool inTransaction = PQtransactionStatus(m_conn) != PQTRANS_IDLE;
        if (inTransaction)
            Result(PQexec(m_conn, "SAVEPOINT bnv_input_check"));
        Result r(PQexec(m_conn, kInputCheckFunction));
        const bool ok = succeeded(r);
        if (inTransaction) {
            if (!ok)
                Result(PQexec(m_conn, "ROLLBACK TO SAVEPOINT bnv_input_check"));
            Result(PQexec(m_conn, "RELEASE SAVEPOINT bnv_input_check"));
        }
        if (!ok && !isConnected())
            throw failureOf(r.get());
        m_checker = ok && !inTransaction ? Checker::Session : Checker::None;
        return ok;
    }

    enum class Checker { None, Session };

    ConnectionInfo m_info;
    QString m_dbname;
    PGconn *m_conn = nullptr;
    // The second session that tells whether a slow statement waits for a lock; opened on
    // the first statement that runs long.
    PGconn *m_watcher = nullptr;
    bool m_watcherRefused = false;
    bool m_lost = false;
    qint64 m_timeoutMs = -1; // -1: the server's own default
    int m_generation = 0;
    int m_statementCounter = 0;
    QHash<QByteArray, QVector<Oid>> m_paramTypes; // by statement text
    QList<QByteArray> m_pendingDeallocations;
    Checker m_checker = Checker::None;
    PgCursor *m_open = nullptr; // the cursor reading on the session, if any
    bool m_timeoutPending = false;
};

PgPrepared::PgPrepared(PgDriver &driver, const QString &sql)
    : m_driver(driver)
{
    std::vector<int> order;
    m_text = numberPlaceholders(sql, {}, order).toUtf8();
    m_driver.prepareStatement(*this);
}

PgPrepared::~PgPrepared()
{
    if (m_generation >= 0)
        m_driver.deallocate(m_name, m_generation);
}

Outcome PgPrepared::execute(const Params &values) { return m_driver.runPrepared(*this, values); }

PgCursor::PgCursor(PgDriver &driver, Hold hold, bool inTransaction)
    : m_driver(driver)
    , m_hold(hold)
    , m_inTransaction(inTransaction)
    , m_generation(driver.generation())
    , m_active(hold == Hold::Statement)
    , m_declared(hold != Hold::Statement)
{
    m_driver.takeSession(this);
}

PgCursor::~PgCursor()
{
    if (m_driver.generation() == m_generation) {
        if (m_active)
            m_driver.abandonResult(m_inTransaction);
        // A cursor's batch is in already: nothing is left to cancel or to read and drop.
        if (m_declared)
            end(false);
    }
    m_driver.leaveSession(this);
}

void PgCursor::start() { m_hasFirst = takeRow(m_first); }

void PgCursor::startWith(Result firstBatch)
{
    m_batchSize = kFirstBatch;
    takeBatch(std::move(firstBatch));
}

bool PgCursor::fetch(QVector<QVariant> &row)
{
    if (m_hold == Hold::Statement) {
        if (m_hasFirst) {
            m_hasFirst = false;
            row = std::move(m_first);
            return true;
        }
        return m_active && takeRow(row);
    }
    while (m_nextRow >= m_batchRows) {
        if (!m_declared)
            return false;
        fetchBatch();
    }
    m_types->readRow(m_batch.get(), m_nextRow++, row);
    return true;
}

void PgCursor::fetchBatch()
{
    m_batchSize = m_batchSize == 0 ? kFirstBatch : std::min(m_batchSize * 5, kLastBatch);
    m_batch.reset();
    m_batchRows = m_nextRow = 0;
    takeBatch(
        m_driver.runFetch("FETCH " + QByteArray::number(m_batchSize) + " FROM " + kCursorName));
}

void PgCursor::takeBatch(Result r)
{
    if (!succeeded(r)) {
        const DriverFailure failure = m_driver.failureOfResult(r.get());
        end(false);
        m_driver.leaveSession(this);
        throw failure;
    }
    learnColumns(r.get());
    m_batchRows = PQntuples(r.get());
    m_batch = std::move(r);
    // A short batch is the last: the session is free before its rows are handed out.
    if (m_batchRows < m_batchSize) {
        const std::optional<DriverFailure> fault = end(true);
        m_driver.leaveSession(this);
        if (fault)
            throw *fault;
    }
}

void PgCursor::learnColumns(const PGresult *r)
{
    if (!m_types) {
        m_types.emplace(r);
        m_columns = m_types->names;
    }
}

bool PgCursor::takeRow(QVector<QVariant> &row)
{
    Result r(PQgetResult(m_driver.session()));
    if (!r) {
        m_active = false;
        m_driver.leaveSession(this);
        return false;
    }
    const ExecStatusType status = PQresultStatus(r.get());
    if (status == PGRES_SINGLE_TUPLE || status == PGRES_TUPLES_OK)
        learnColumns(r.get());
    switch (status) {
    case PGRES_SINGLE_TUPLE:
        m_types->readRow(r.get(), 0, row);
        return true;
    case PGRES_TUPLES_OK:
    case PGRES_COMMAND_OK:
    case PGRES_EMPTY_QUERY:
        drain();
        return false;
    default: {
        const DriverFailure failure = m_driver.failureOfResult(r.get());
        drain();
        throw failure;
    }
    }
}

void PgCursor::drain()
{
    for (;;) {
        Result r(PQgetResult(m_driver.session()));
        if (!r)
            break;
    }
    m_active = false;
    m_driver.leaveSession(this);
}

std::optional<DriverFailure> PgCursor::end(bool whole)
{
    m_declared = false;
    if (m_driver.generation() != m_generation)
        return std::nullopt;
    if (m_hold == Hold::OwnTransaction) {
        // The cursor goes with its transaction. One read whole ends as the statement would
        // have; one closed early or failed leaves nothing of it, as a cancelled one.
        if (whole)
            return m_driver.runOwn("COMMIT");
        m_driver.runOwn("ROLLBACK");
        return std::nullopt;
    }
    // A fault of the cursor has aborted the caller's transaction, and the cursor with it.
    if (PQtransactionStatus(m_driver.session()) != PQTRANS_INTRANS)
        return std::nullopt;
    const std::optional<DriverFailure> fault = m_driver.runOwn(QByteArray("CLOSE ") + kCursorName);
    return whole ? fault : std::nullopt;
}

} // namespace

std::unique_ptr<Driver> openPostgres(const ConnectionInfo &info, const QString &dbname)
{
    auto driver = std::make_unique<PgDriver>(info, dbname);
    driver->connect();
    return driver;
}

} // namespace db::detail
