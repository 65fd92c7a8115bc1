#pragma once

#include "platform/db/Connection.h"

#include <QString>

#include <memory>

// Relative value scale search.
// One program-wide instance, connected at start-up with the login's connection string.
class clsRVS
{
public:
    clsRVS();
    ~clsRVS();
    clsRVS(const clsRVS &) = delete;
    clsRVS &operator=(const clsRVS &) = delete;

    // False when the databases cannot be reached or the component's tables are missing;
    // throws db::DbError on a text that is no connection string or tables it cannot read.
    bool InitConnection(QString &connectionString);
    // The component's connection, shared with the other components; nullptr before a successful
    // InitConnection.
    db::Connection *Connection() const { return m_conn.get(); }

private:
    std::shared_ptr<db::Connection>
        m_conn; // shared with the other components (ComponentConnection.h)
};
