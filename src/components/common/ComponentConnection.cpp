/*
 * Keeps a registry of connections by connection string, so that components naming the same
 * database set share one. shareConnection stores an entry; connectShared reuses or opens a
 * connection, then checks tables and probe. What the checks learn is kept beside the connection
 * and dropped when it is replaced.
 */
#include "components/common/ComponentConnection.h"

#include "platform/db/Dialect.h"

#include <QHash>
#include <QSet>

namespace components {

namespace {

// What is known of one shared connection.
struct Shared
{
    // Weak, so the registry itself never keeps a connection open; once the last holder lets go,
    // lock() gives null.
    std::weak_ptr<db::Connection> conn;
    bool catalogueRead = false;
    QSet<QString> tables; // "database.table", lower-cased
    QSet<QString> probes; // probe texts that ran
};

QHash<QString, Shared> &registry()
{
    static QHash<QString, Shared> r;
    return r;
}

// "Patient_Data.tbZipCode" (or "Patient_Data..tbZipCode"; unprefixed: Benevant) as the
// catalogue spells it; empty when the database is not one of the eight.
QString tableKey(const QString &qualified)
{
    QString name = qualified.trimmed();
    name.replace(QStringLiteral(".."), QStringLiteral("."));
    const int dot = name.indexOf(QLatin1Char('.'));
    // "Patient_Data..tbZipCode" becomes "patient_data.tbzipcode", and a bare "tbMedPatient"
    // becomes "benevant.tbmedpatient".
    const QString database =
        dot > 0 ? db::canonicalDatabase(name.left(dot)) : QStringLiteral("Benevant");
    if (database.isEmpty())
        return {};
    return (database + QLatin1Char('.') + name.mid(dot + 1)).toLower();
}

// The tables and views of the eight databases, in one statement.
void readCatalogue(db::Connection &conn, Shared &shared)
{
    QString sql;
    // SQLite keeps a separate sqlite_master in each attached database, so one SELECT per database
    // is joined with UNION ALL; otherwise a single information_schema query covers them.
    if (conn.backend() == db::Backend::Sqlite) {
        QStringList parts;
        for (const QString &name : db::databaseNames())
            parts << QStringLiteral("SELECT '%1' AS db, name FROM %1.sqlite_master WHERE type IN "
                                    "('table','view')")
                         .arg(name);
        sql = parts.join(QStringLiteral(" UNION ALL "));
    } else {
        QStringList schemas;
        for (const QString &name : db::databaseNames())
            schemas << QLatin1Char('\'') + name.toLower() + QLatin1Char('\'');
        sql = QStringLiteral(
                  "SELECT table_schema AS db, table_name AS name FROM information_schema.tables "
                  "WHERE table_schema IN (%1)")
                  .arg(schemas.join(QStringLiteral(", ")));
    }
    const db::ResultSet rs = conn.query(sql, {}, QStringLiteral("component tables"));
    // Lower-cased like the result of tableKey, since the set compares exactly.
    for (const auto &row : rs.rows())
        shared.tables.insert((row[0].toString() + QLatin1Char('.') + row[1].toString()).toLower());
    shared.catalogueRead = true;
}

} // namespace

void shareConnection(const SharedConnection &conn)
{
    if (!conn)
        return;
    Shared &shared = registry()[conn->connectionString()];
    // Clears the table names and probes learned on the connection held before.
    shared = Shared();
    shared.conn = conn;
}

SharedConnection connectShared(const QString &connectionString, const QStringList &tables,
                               const QString &probe)
{
    // Parsed outside the try block, so an error for malformed text reaches the caller instead of
    // becoming nullptr.
    const db::ConnectionInfo info = db::ConnectionInfo::fromConnectionString(connectionString);
    const QString key = info.toConnectionString();
    Shared &shared = registry()[key];
    SharedConnection conn = shared.conn.lock();
    if (!conn || !conn->isOpen()) {
        try {
            conn = db::Connection::open(info);
        } catch (const db::DbError &) {
            return nullptr; // the server or a database file is not there
        }
        // The old entry's findings belonged to a connection that is gone or closed, so the new one
        // is checked afresh.
        shared = Shared();
        shared.conn = conn;
    }
    if (!tables.isEmpty() && !shared.catalogueRead)
        readCatalogue(*conn, shared);
    for (const QString &table : tables) {
        if (!shared.tables.contains(tableKey(table)))
            return nullptr;
    }
    if (!probe.isEmpty() && !shared.probes.contains(probe)) {
        // A probe that throws is not recorded, so the next call runs it again.
        conn->query(probe, {}, QStringLiteral("component check"));
        shared.probes.insert(probe);
    }
    return conn;
}

} // namespace components
