#include "components/common/ComponentConnection.h"

namespace components {

std::unique_ptr<db::Connection> connectOwn(const QString &connectionString,
                                           const QStringList &tables, const QString &probe)
{
    const db::ConnectionInfo info = db::ConnectionInfo::fromConnectionString(connectionString);
    std::unique_ptr<db::Connection> conn;
    try {
        conn = db::Connection::open(info);
    } catch (const db::DbError &) {
        return nullptr; // the server or a database file is not there
    }
    for (const QString &table : tables) {
        if (!conn->tableExists(table))
            return nullptr;
    }
    if (!probe.isEmpty())
        conn->query(probe, {}, QStringLiteral("component check"));
    return conn;
}

} // namespace components
