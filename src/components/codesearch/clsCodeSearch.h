#pragma once

namespace db {
class Connection;
}

// The account search of the hospital system. Start-up sets its search mode, sets up its
// classes and hands it the login's connection, which it keeps (an unlock does not renew it).
class clsCodeSearch
{
public:
    bool SearchMode = false;

    // Prepares the search classes; called once, before the connection is set.
    void Initialize_Classes() { m_initialized = true; }
    bool ClassesInitialized() const { return m_initialized; }

    void setConnection(db::Connection *connection) { m_connection = connection; }
    db::Connection *Connection() const { return m_connection; }

private:
    bool m_initialized = false;
    db::Connection *m_connection = nullptr;
};
