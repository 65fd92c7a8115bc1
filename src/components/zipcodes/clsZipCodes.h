#pragma once

#include "platform/db/Connection.h"

#include <QString>

#include <memory>

// The hospital system's zip codes: the town and province of a zip code. One program-wide
// instance, connected at start-up.
class clsZipCodes
{
public:
    clsZipCodes();
    ~clsZipCodes();
    clsZipCodes(const clsZipCodes &) = delete;
    clsZipCodes &operator=(const clsZipCodes &) = delete;

    // False when the databases cannot be reached or the zip-code table is missing; throws
    // db::DbError on a text that is no connection string or a table it cannot read.
    bool InitConnection(QString &connectionString);
    db::Connection *Connection() const { return m_conn.get(); }

    // "TOWN, PROVINCE" of the zip code; "" for an empty or unknown code.
    QString Location(const QString &zipCode);

private:
    std::shared_ptr<db::Connection>
        m_conn; // shared with the other components (ComponentConnection.h)
};
