#pragma once

#include "platform/db/Connection.h"

#include <QString>

class QWidget;

#include <memory>

// Doctor pick list of the hospital system.
// One program-wide instance, connected at start-up with the login's connection string.
class clsDoctorList
{
public:
    clsDoctorList();
    ~clsDoctorList();
    clsDoctorList(const clsDoctorList &) = delete;
    clsDoctorList &operator=(const clsDoctorList &) = delete;

    // False when the databases cannot be reached or the component's tables are missing;
    // throws db::DbError on a text that is no connection string or tables it cannot read.
    bool InitConnection(QString &connectionString);
    // The component's connection, shared with the other components; nullptr before a successful
    // InitConnection.
    db::Connection *Connection() const { return m_conn.get(); }

    // Shows the doctors whose last name or code starts with `filter` (all when empty), in
    // name order, modally; the clerk may search again. The chosen doctor's code, or an empty
    // text when the list was closed without a choice. Throws db::DbError when not connected.
    QString ShowList(const QString &filter, QWidget *parent = nullptr);

private:
    std::shared_ptr<db::Connection>
        m_conn; // shared with the other components (ComponentConnection.h)
};
