#pragma once

#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Params.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace db {

class Connection;

struct SentStatement;

namespace detail {
class CursorSource;
}

// How a cursor shares its connection with the statements run while it reads.
enum class CursorSharing {
    // Any other statement first makes it read the rest of its rows into memory.
    Alone,
    // Other reads run while it goes on row by row (a report whose subreports read per row):
    // on SQLite on the same session, on PostgreSQL on a second session of the connection,
    // opened when first asked for and kept. Inside a transaction it is Alone (a second session
    // would not see the transaction's writes). On SQLite a write, a transaction's begin or end
    // still reads it ahead; on PostgreSQL only another such cursor does.
    BesideReads
};

// What a PostgreSQL cursor's plan is chosen for; SQLite steps its statement either way.
enum class CursorPlan {
    // Its first rows: a plain read goes through a server-side cursor planned for them.
    FirstRows,
    // Every row, for a read taken to its end anyway (a report that counts its pages): the
    // statement is sent as it stands and read row by row, planned as the plain statement is
    // (a server-side cursor is planned without parallel workers).
    WholeRead
};

// A forward-only read (Connection::openCursor): the rows come from the database as next()
// asks for them and only the current one is held, so a long result is read once without
// ever being held whole. SQLite steps the statement; PostgreSQL reads a plain read through a
// server-side cursor planned for its first rows, in batches (a fault in a row fails its
// batch), and any other statement, or one read whole (CursorPlan::WholeRead), row by row. The
// values are of the same types as a ResultSet's.
//
// While it reads, the cursor has its connection to itself. Any other statement on the
// connection (a query, a write, a transaction's begin or end, a second cursor) first makes
// the cursor read its remaining rows into memory; the cursor then goes on from there. So a
// caller that runs other statements between rows (a report's subreports) still reads every
// row right, only not row by row any more. A cursor must not outlive its connection.
class Cursor
{
public:
    ~Cursor();
    Cursor(const Cursor &) = delete;
    Cursor &operator=(const Cursor &) = delete;

    const QStringList &columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    // Index of a column by name, case-insensitive; -1 when absent.
    int columnIndex(const QString &name) const;

    // Moves to the next row; false after the last. Throws DbError (named as the statement):
    // a fault met while reading, also one met while the rest was read ahead.
    bool next();
    // The current row, valid after next() returned true.
    const QVector<QVariant> &row() const { return m_row; }
    // 1-based number of the current row; 0 before the first.
    int position() const { return m_pos; }
    // Still reading from the database: false once the rest was read ahead, the last row
    // was read, or the cursor was closed.
    bool isStreaming() const { return m_source != nullptr; }
    // Reads beside the connection's other reads (CursorSharing::BesideReads, granted).
    bool readsBeside() const { return m_slot != Slot::Main; }
    // Stops reading; the rest of the result is dropped and the connection is free.
    void close();

    // Fields of the current row, as ResultSet's: a column that does not exist, or no current
    // row, throws a DbError naming it.
    QVariant value(const QString &column) const;
    QVariant value(int column) const;
    bool isNull(const QString &column) const;
    QString text(const QString &column, const QString &ifNull = QString()) const;
    int integer(const QString &column, int ifNull = 0) const;
    qint64 integer64(const QString &column, qint64 ifNull = 0) const;
    double dbl(const QString &column, double ifNull = 0.0) const;
    Money money(const QString &column) const;
    bool flag(const QString &column, bool ifNull = false) const;
    QDateTime dateTime(const QString &column) const;
    QDate date(const QString &column) const { return dateTime(column).date(); }

private:
    friend class Connection;
    // Where the connection keeps it: its one cursor of the main session, one of those reading
    // beside other reads on it (SQLite), or the one of the second session (PostgreSQL).
    enum class Slot { Main, Beside, Side };
    Cursor(Connection &connection, QString label, std::unique_ptr<detail::CursorSource> source,
           Params values, Params bound, Slot slot);
    // The connection runs another statement: the rest of the rows come into memory.
    void readAhead();
    // The connection closes under the cursor.
    void detach();
    // The driver is done with: the connection is free again.
    void release();
    const QVariant &field(int column) const;
    int requireColumn(const QString &name) const;

    Connection *m_conn;
    Slot m_slot;
    QString m_label;
    std::unique_ptr<detail::CursorSource> m_source;
    Params m_values, m_bound; // kept to take them out of a later fault's message
    QStringList m_columns;
    QHash<QString, int> m_index; // lower-cased name -> first column of that name
    std::deque<QVector<QVariant>> m_ahead;
    std::optional<DbError> m_fault; // met while reading ahead; thrown after the rows read
    QVector<QVariant> m_row;
    int m_pos = 0;
    bool m_onRow = false;
    // Its entry in the statement log (StatementLog.h), which learns how many rows were taken.
    std::vector<SentStatement> *m_log = nullptr;
    qsizetype m_logIndex = -1;
};

} // namespace db
