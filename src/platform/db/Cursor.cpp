/*
 * Hands out a statement's rows one by one: first those already read into memory, then a fault kept
 * from reading them, then whatever the live source still yields. The connection steers it from
 * outside: readAhead() empties the source into memory before another statement runs, and detach()
 * cuts the cursor off when the connection closes. The typed getters go through field(), so they
 * work only between a next() that returned true and the following next() or close().
 */
#include "platform/db/Cursor.h"

#include "platform/db/Connection.h"
#include "platform/db/Driver.h"
#include "platform/db/FieldValue.h"
#include "platform/db/RowFault.h"
#include "platform/db/StatementLog.h"

namespace db {

Cursor::Cursor(Connection &connection, QString label, std::unique_ptr<detail::CursorSource> source,
               Params values, Params bound, Slot slot)
    : m_conn(&connection)
    , m_slot(slot)
    , m_label(std::move(label))
    , m_source(std::move(source))
    , m_values(std::move(values))
    , m_bound(std::move(bound))
    , m_columns(m_source->columns())
{
    // The first of several equal names keeps the entry: with columns ID, Name, id the key "id"
    // gives 0, and the third is reached by number only.
    for (int i = 0; i < m_columns.size(); ++i) {
        const QString key = m_columns[i].toLower();
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
}

Cursor::~Cursor() { close(); }

void Cursor::release()
{
    // May run more than once, as when next() meets the end and close() follows. The source goes
    // first, so isStreaming() is already false when the connection is told.
    m_source.reset();
    if (m_conn)
        m_conn->forgetCursor(this);
}

void Cursor::close()
{
    // Written only while the log the entry belongs to is still the current one. m_pos counts rows
    // handed out, so rows read ahead but not taken are left out.
    if (m_log && m_log == statementLog() && m_logIndex < qsizetype(m_log->size()))
        (*m_log)[size_t(m_logIndex)].rowsTaken = m_pos;
    m_log = nullptr;
    release();
    m_ahead.clear();
    m_fault.reset();
    m_onRow = false;
}

int Cursor::columnIndex(const QString &name) const { return m_index.value(name.toLower(), -1); }

bool Cursor::next()
{
    m_onRow = false;
    if (!m_ahead.empty()) {
        m_row = std::move(m_ahead.front());
        m_ahead.pop_front();
        ++m_pos;
        return m_onRow = true;
    }
    // Three rows read ahead before a fault give three true results, then one throw, then false,
    // since the source is already gone.
    if (m_fault) {
        const DbError fault = *m_fault;
        m_fault.reset();
        throw fault;
    }
    if (!m_source)
        return false;
    if (rowFault() >= 0 && m_pos >= rowFault()) {
        release();
        throw rowFaultError(m_label);
    }
    try {
        if (m_source->fetch(m_row)) {
            ++m_pos;
            return m_onRow = true;
        }
    } catch (const detail::DriverFailure &f) {
        const DbError fault = m_conn->failure(m_label, f, {&m_values, &m_bound});
        release();
        throw fault;
    }
    release();
    return false;
}

void Cursor::readAhead()
{
    QVector<QVariant> row;
    try {
        while (m_source->fetch(row)) {
            if (rowFault() >= 0 && m_pos + qsizetype(m_ahead.size()) >= rowFault()) {
                m_fault = rowFaultError(m_label);
                break;
            }
            m_ahead.push_back(std::move(row));
        }
    } catch (const detail::DriverFailure &f) {
        // Kept, not thrown: this runs on behalf of another statement, which must not fail for this
        // cursor's read.
        m_fault = m_conn->failure(m_label, f, {&m_values, &m_bound});
    }
    release();
}

void Cursor::detach()
{
    m_source.reset();
    m_conn = nullptr;
    m_fault =
        DbError(m_label, QStringLiteral("the connection was closed while its rows were read"));
}

const QVariant &Cursor::field(int column) const
{
    // m_row may still hold old values after the last row, so m_onRow decides.
    if (!m_onRow)
        throw DbError(m_label, QStringLiteral("no current row"));
    if (column < 0 || column >= columnCount())
        throw DbError(m_label, QStringLiteral("no column %1").arg(column));
    return m_row[column];
}

int Cursor::requireColumn(const QString &name) const
{
    const int i = columnIndex(name);
    if (i < 0)
        throw DbError(m_label, QStringLiteral("no column named %1").arg(name));
    return i;
}

QVariant Cursor::value(const QString &column) const { return field(requireColumn(column)); }
QVariant Cursor::value(int column) const { return field(column); }
bool Cursor::isNull(const QString &column) const { return field(requireColumn(column)).isNull(); }

QString Cursor::text(const QString &column, const QString &ifNull) const
{
    // Before :: only namespaces and types are looked up, so field::text is the shared conversion,
    // while the inner field() is the member.
    return field::text(field(requireColumn(column)), ifNull);
}

int Cursor::integer(const QString &column, int ifNull) const
{
    return field::integer(field(requireColumn(column)), ifNull);
}

qint64 Cursor::integer64(const QString &column, qint64 ifNull) const
{
    return field::integer64(field(requireColumn(column)), ifNull);
}

double Cursor::dbl(const QString &column, double ifNull) const
{
    return field::dbl(field(requireColumn(column)), ifNull);
}

Money Cursor::money(const QString &column) const
{
    return field::money(field(requireColumn(column)));
}

bool Cursor::flag(const QString &column, bool ifNull) const
{
    return field::flag(field(requireColumn(column)), ifNull);
}

QDateTime Cursor::dateTime(const QString &column) const
{
    return field::dateTime(field(requireColumn(column)));
}

} // namespace db
