#pragma once

#include "platform/db/ResultSet.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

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
};

// A stream over rows already read.
std::unique_ptr<RowStream> streamOf(db::ResultSet rows);

} // namespace report
