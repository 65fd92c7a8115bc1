#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QVariantList>

#include <functional>

namespace db {

using ProcArgs = QVariantList;
using ProcFunction = std::function<ProcResult(Connection &, const ProcArgs &)>;

// A procedure whose rows are one read: its statement, and what each row read becomes on its
// way out. So its rows can be read through a cursor (a report's first page waits for its
// first rows only) as well as whole.
struct RowQuery
{
    QString sql;
    Params params;
    // Columns `shape` appends to the statement's.
    QStringList added;
    // When set, the shaped rows' columns in place of the statement's and `added` (a shape
    // that lays each row out anew).
    QStringList columns;
    // Makes the row what the procedure gives (changes values, appends `added`); false drops
    // it. Empty: the statement's rows as they are.
    std::function<bool(QVector<QVariant> &row)> shape;

    // A statement's rows as they are.
    static RowQuery of(QString sql, Params params = {})
    {
        RowQuery q;
        q.sql = std::move(sql);
        q.params = std::move(params);
        return q;
    }
};
using RowQueryFunction = std::function<RowQuery(Connection &, const ProcArgs &)>;

// A procedure's rows as they are read: through a cursor (a RowQuery procedure), or over the
// rows another procedure handed whole.
class ProcRows
{
public:
    explicit ProcRows(ResultSet rows);
    ProcRows(std::unique_ptr<Cursor> cursor, const RowQuery &query);
    const QStringList &columns() const { return m_columns; }
    // Moves to the next row; false after the last. Throws DbError.
    bool next();
    // The current row, valid after next() returned true.
    const QVector<QVariant> &row() const { return m_row; }
    // Rows in all when known ahead (rows handed whole), else -1.
    int sizeHint() const { return m_cursor ? -1 : m_rows.rowCount(); }
    const Cursor *cursor() const { return m_cursor.get(); }

private:
    ResultSet m_rows;
    int m_pos = -1;
    std::unique_ptr<Cursor> m_cursor;
    std::function<bool(QVector<QVariant> &row)> m_shape;
    QStringList m_columns;
    QVector<QVariant> m_row;
};

// The stored procedures and server functions, called by qualified name
// ("Benevant..Medic_GetMemberType", "Benevant.Medic_GetMemberType" or, in Benevant,
// "Medic_GetMemberType"; case-insensitive). Each is registered once, by the file that
// defines it, with the number of arguments it takes.
class ProcedureRegistry
{
public:
    static ProcedureRegistry &instance();

    // A procedure with logic: a C++ body on the connection layer.
    void add(const QString &qualifiedName, int argCount, ProcFunction body);
    // A procedure that is one statement: its portable SQL text with "?" for each argument
    // in order. A statement that starts with SELECT (or WITH) returns its rows.
    void addSql(const QString &qualifiedName, int argCount, const QString &sql);
    // A procedure that is one read with its rows shaped (RowQuery): call() reads it whole,
    // open() through a cursor.
    void addRows(const QString &qualifiedName, int argCount, RowQueryFunction body);

    bool contains(const QString &name) const;
    QStringList names() const;
    // Throws DbError naming the procedure when it is not registered or the argument count
    // is wrong; errors raised inside carry the procedure's name.
    ProcResult call(Connection &c, const QString &name, const ProcArgs &args) const;
    // The procedure's rows as they are read (Connection::openCall). Checks and errors as call().
    std::unique_ptr<ProcRows> open(Connection &c, const QString &name, const ProcArgs &args,
                                   CursorSharing sharing) const;

    // "Benevant..X" -> "benevant.x"; unprefixed names resolve in Benevant.
    static QString normalise(const QString &name);
    // "Benevant..X" -> "X": the name without its database, as written.
    static QString shortName(const QString &qualifiedName);

private:
    struct Entry
    {
        QString displayName;
        int argCount;
        ProcFunction body;
        RowQueryFunction rows; // set for a RowQuery procedure
    };
    const Entry &entry(const QString &name, const ProcArgs &args) const;
    QHash<QString, Entry> m_entries;
};

namespace detail {
struct ProcRegistrar
{
    ProcRegistrar(const char *name, int argCount, ProcFunction body)
    {
        ProcedureRegistry::instance().add(QString::fromLatin1(name), argCount, std::move(body));
    }
    // A body that is handed its own short name ("X" of "Benevant..X"), the source its
    // errors carry.
    using NamedBody = ProcResult (*)(Connection &, const ProcArgs &, const QString &source);
    ProcRegistrar(const char *name, int argCount, NamedBody body)
    {
        const QString qualified = QString::fromLatin1(name);
        const QString source = ProcedureRegistry::shortName(qualified);
        ProcedureRegistry::instance().add(
            qualified, argCount,
            [body, source](Connection &c, const ProcArgs &args) { return body(c, args, source); });
    }
    using RowsBody = RowQuery (*)(Connection &, const ProcArgs &, const QString &source);
    ProcRegistrar(const char *name, int argCount, RowsBody body)
    {
        const QString qualified = QString::fromLatin1(name);
        const QString source = ProcedureRegistry::shortName(qualified);
        ProcedureRegistry::instance().addRows(
            qualified, argCount,
            [body, source](Connection &c, const ProcArgs &args) { return body(c, args, source); });
    }
    ProcRegistrar(const char *name, int argCount, const char *sql)
    {
        ProcedureRegistry::instance().addSql(QString::fromLatin1(name), argCount,
                                             QString::fromUtf8(sql));
    }
};
} // namespace detail

} // namespace db

#define BNV_CONCAT_(a, b) a##b
#define BNV_CONCAT(a, b) BNV_CONCAT_(a, b)

// Registers a one-statement procedure: BENEVANT_SQL_PROCEDURE("Benevant..Medic_X", 2, "SELECT
// ...");
#define BENEVANT_SQL_PROCEDURE(name, argc, sql)                                                    \
    static const ::db::detail::ProcRegistrar BNV_CONCAT(bnv_proc_, __LINE__)(name, argc, sql)

// Registers a procedure with a C++ body:
//   BENEVANT_PROCEDURE("Benevant..Medic_X", 2) { ... return result; }
// The body sees `db::Connection &conn`, `const db::ProcArgs &args` and its own short name
// `const QString &source` ("Medic_X"), the source of the errors it raises.
#define BENEVANT_PROCEDURE(name, argc)                                                             \
    static ::db::ProcResult BNV_CONCAT(bnv_proc_fn_, __LINE__)(                                    \
        ::db::Connection &, const ::db::ProcArgs &, const QString &);                              \
    static const ::db::detail::ProcRegistrar BNV_CONCAT(bnv_proc_, __LINE__)(                      \
        name, argc, &BNV_CONCAT(bnv_proc_fn_, __LINE__));                                          \
    static ::db::ProcResult BNV_CONCAT(bnv_proc_fn_, __LINE__)(                                    \
        [[maybe_unused]] ::db::Connection & conn, [[maybe_unused]] const ::db::ProcArgs &args,     \
        [[maybe_unused]] const QString &source)

// Registers a procedure that is one read, its rows shaped in C++ (db::RowQuery):
//   BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_X", 2) { ... return query; }
// with the same names in the body as BENEVANT_PROCEDURE's.
#define BENEVANT_ROWS_PROCEDURE(name, argc)                                                        \
    static ::db::RowQuery BNV_CONCAT(bnv_proc_fn_, __LINE__)(                                      \
        ::db::Connection &, const ::db::ProcArgs &, const QString &);                              \
    static const ::db::detail::ProcRegistrar BNV_CONCAT(bnv_proc_, __LINE__)(                      \
        name, argc, &BNV_CONCAT(bnv_proc_fn_, __LINE__));                                          \
    static ::db::RowQuery BNV_CONCAT(bnv_proc_fn_, __LINE__)(                                      \
        [[maybe_unused]] ::db::Connection & conn, [[maybe_unused]] const ::db::ProcArgs &args,     \
        [[maybe_unused]] const QString &source)
