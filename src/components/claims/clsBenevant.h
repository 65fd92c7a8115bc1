#pragma once

#include "platform/db/Connection.h"

#include <QString>

#include <memory>

// The hospital system's claims component: one program-wide instance, connected at start-up.
// It holds the claim being edited or printed between its load and save, and serves the main
// window's patient lists, the hospital header and the print log. The claim tree and the
// list members are added by the areas that use them; they read and write through
// Connection().
class clsBenevant
{
public:
    clsBenevant();
    virtual ~clsBenevant();
    clsBenevant(const clsBenevant &) = delete;
    clsBenevant &operator=(const clsBenevant &) = delete;

    // Connects the component with the login's connection string. False when the databases
    // cannot be reached or the claims tables are missing; throws db::DbError on a text that
    // is no connection string or claims tables it cannot read.
    bool InitConnection(QString &connectionString);

    // The component's own connection; nullptr before a successful InitConnection.
    db::Connection *Connection() const { return m_conn.get(); }

protected:
    // Throws db::DbError when the component is not connected.
    db::Connection &conn() const;

private:
    std::unique_ptr<db::Connection> m_conn;
};
