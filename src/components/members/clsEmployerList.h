#pragma once

#include "platform/db/Connection.h"

#include "platform/db/ResultSet.h"

#include <QString>

class QWidget;

#include <memory>

// Pick list of the members' employers.
// One program-wide instance, connected at start-up with the login's connection string.
class clsEmployerList
{
public:
    clsEmployerList();
    ~clsEmployerList();
    clsEmployerList(const clsEmployerList &) = delete;
    clsEmployerList &operator=(const clsEmployerList &) = delete;

    // False when the databases cannot be reached or the component's tables are missing;
    // throws db::DbError on a text that is no connection string or tables it cannot read.
    bool InitConnection(QString &connectionString);
    // The component's connection, shared with the other components; nullptr before a successful
    // InitConnection.
    db::Connection *Connection() const { return m_conn.get(); }

    // The employers whose number or name begins with the typed text; number and name. Those
    // found by number come first, by number, then by name (name, number). The rows after the
    // first `offset`, at most `count`.
    db::ResultSet Employers(const QString &typed, qint64 offset, qint64 count) const;
    // The pick list; the chosen employer number, empty when none.
    QString ShowList(QWidget *parent = nullptr) const;

private:
    std::shared_ptr<db::Connection>
        m_conn; // shared with the other components (ComponentConnection.h)
};
