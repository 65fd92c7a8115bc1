#pragma once

#include "platform/db/Cursor.h"
#include "platform/db/Params.h"
#include "platform/db/ResultSet.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

namespace db {
class ProcRows;
}

namespace report {

// The rows of a report, read once from the first to the last: a materialised result, or a
// database cursor that holds only the current row, so a long report never holds them all.
class RowStream
{
public:
    virtual ~RowStream() = default;
    virtual const QStringList &columns() const = 0;
    // Moves to the next row; false after the last. Throws db::DbError from the database.
    virtual bool next() = 0;
    // The current row, valid after next() returned true.
    virtual const QVector<QVariant> &row() const = 0;
    // Rows in all when known ahead (a materialised result), else -1.
    virtual int sizeHint() const { return -1; }
    // Still reading row by row from the database: not materialised, not read ahead to its end.
    virtual bool isReading() const { return false; }
};

// A stream over rows already read.
std::unique_ptr<RowStream> streamOf(db::ResultSet rows);
// A stream over a database cursor: one row held at a time. next() throws the cursor's
// db::DbError. The cursor's connection must outlive the stream.
std::unique_ptr<RowStream> streamOf(std::unique_ptr<db::Cursor> cursor);
// A stream over a procedure's rows (Connection::openCall).
std::unique_ptr<RowStream> streamOf(std::unique_ptr<db::ProcRows> rows);
// The same for a statement: opens the cursor on `connection` (its faults throw db::DbError
// here, named `name`), shared as `sharing` says and planned as `plan` says.
std::unique_ptr<RowStream> openStream(db::Connection &connection, const QString &sql,
                                      const db::Params &params, const QString &name,
                                      db::CursorSharing sharing = db::CursorSharing::Alone,
                                      db::CursorPlan plan = db::CursorPlan::FirstRows);

// For tests: every stream made above passes through `wrap` (a slow data source, a counter of
// rows read); an empty function takes it away. Returns the one before.
using StreamWrapper = std::function<std::unique_ptr<RowStream>(std::unique_ptr<RowStream>)>;
StreamWrapper setStreamWrapperForTests(StreamWrapper wrap);

} // namespace report
