#pragma once

#include "platform/db/Connection.h"

#include "platform/db/ResultSet.h"

#include <QString>

class QWidget;

#include <memory>

// Zip-code pick list of the hospital system.
// One program-wide instance, connected at start-up with the login's connection string.
class clsZipCodeList
{
public:
    clsZipCodeList();
    ~clsZipCodeList();
    clsZipCodeList(const clsZipCodeList &) = delete;
    clsZipCodeList &operator=(const clsZipCodeList &) = delete;

    // False when the databases cannot be reached or the component's tables are missing;
    // throws db::DbError on a text that is no connection string or tables it cannot read.
    bool InitConnection(QString &connectionString);
    // The component's connection, shared with the other components; nullptr before a successful
    // InitConnection.
    db::Connection *Connection() const { return m_conn.get(); }

    // The zip codes whose code or town begins with the typed text; code and place. Those
    // found by code come first, by code, then by town (town, code). The rows after the first
    // `offset`, at most `count`.
    db::ResultSet ZipCodes(const QString &typed, qint64 offset, qint64 count) const;
    // The pick list with `filter` typed in; the chosen zip code, empty when none.
    QString ShowList(const QString &filter, QWidget *parent = nullptr) const;

private:
    std::shared_ptr<db::Connection>
        m_conn; // shared with the other components (ComponentConnection.h)
};
