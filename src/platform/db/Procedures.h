#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QVariantList>

#include <functional>

namespace db {

using ProcArgs = QVariantList;
using ProcFunction = std::function<ProcResult(Connection &, const ProcArgs &)>;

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

    bool contains(const QString &name) const;
    QStringList names() const;
    // Throws DbError naming the procedure when it is not registered or the argument count
    // is wrong; errors raised inside carry the procedure's name.
    ProcResult call(Connection &c, const QString &name, const ProcArgs &args) const;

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
    };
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
