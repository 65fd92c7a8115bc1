/*
 * Puts a materialised result, a database cursor and a procedure's rows behind the one RowStream
 * interface. Each streamOf() takes ownership of its source, builds the matching adapter and passes
 * it through the test wrapper before the caller gets it. A reader calls next() before the first
 * row().
 */
#include "platform/report/RowStream.h"

#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"

#include <utility>

namespace report {

namespace {

class ResultStream final : public RowStream
{
public:
    explicit ResultStream(db::ResultSet rows)
        : m_rows(std::move(rows))
    {}
    const QStringList &columns() const override { return m_rows.columns(); }
    bool next() override { return ++m_pos < m_rows.rowCount(); }
    const QVector<QVariant> &row() const override { return m_rows.rows()[m_pos]; }
    int sizeHint() const override { return m_rows.rowCount(); }

private:
    db::ResultSet m_rows;
    // Starts before the first row, so the first next() moves to index 0; with no rows it returns
    // false at once.
    int m_pos = -1;
};

class CursorStream final : public RowStream
{
public:
    explicit CursorStream(std::unique_ptr<db::Cursor> cursor)
        : m_cursor(std::move(cursor))
    {}
    const QStringList &columns() const override { return m_cursor->columns(); }
    bool next() override { return m_cursor->next(); }
    const QVector<QVariant> &row() const override { return m_cursor->row(); }
    bool isReading() const override { return m_cursor->isStreaming(); }

private:
    std::unique_ptr<db::Cursor> m_cursor;
};

class ProcStream final : public RowStream
{
public:
    explicit ProcStream(std::unique_ptr<db::ProcRows> rows)
        : m_rows(std::move(rows))
    {}
    const QStringList &columns() const override { return m_rows->columns(); }
    bool next() override { return m_rows->next(); }
    const QVector<QVariant> &row() const override { return m_rows->row(); }
    int sizeHint() const override { return m_rows->sizeHint(); }
    // Rows that come without a cursor are not being read from the database, hence the null test.
    bool isReading() const override { return m_rows->cursor() && m_rows->cursor()->isStreaming(); }

private:
    std::unique_ptr<db::ProcRows> m_rows;
};

// A local static is built on first use, so it is ready even for a caller that runs during static
// initialisation.
StreamWrapper &wrapper()
{
    static StreamWrapper w;
    return w;
}

// With no wrapper set the stream passes through as it is.
std::unique_ptr<RowStream> wrapped(std::unique_ptr<RowStream> stream)
{
    return wrapper() ? wrapper()(std::move(stream)) : std::move(stream);
}

} // namespace

std::unique_ptr<RowStream> streamOf(db::ResultSet rows)
{
    return wrapped(std::make_unique<ResultStream>(std::move(rows)));
}

std::unique_ptr<RowStream> streamOf(std::unique_ptr<db::Cursor> cursor)
{
    return wrapped(std::make_unique<CursorStream>(std::move(cursor)));
}

std::unique_ptr<RowStream> streamOf(std::unique_ptr<db::ProcRows> rows)
{
    return wrapped(std::make_unique<ProcStream>(std::move(rows)));
}

// Affects streams made from now on. A test keeps the returned function and sets it again when
// done.
StreamWrapper setStreamWrapperForTests(StreamWrapper wrap)
{
    return std::exchange(wrapper(), std::move(wrap));
}

// Goes through the cursor overload of streamOf(), so these streams are wrapped too.
std::unique_ptr<RowStream> openStream(db::Connection &connection, const QString &sql,
                                      const db::Params &params, const QString &name,
                                      db::CursorSharing sharing, db::CursorPlan plan)
{
    return streamOf(connection.openCursor(sql, params, name, sharing, plan));
}

} // namespace report
