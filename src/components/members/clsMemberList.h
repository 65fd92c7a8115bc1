#pragma once

#include "platform/db/Connection.h"

#include "platform/db/ResultSet.h"

#include <QString>

class QWidget;

#include <memory>

// Pick list of the insurer's members.
// One program-wide instance, connected at start-up with the login's connection string.
class clsMemberList
{
public:
    clsMemberList();
    ~clsMemberList();
    clsMemberList(const clsMemberList &) = delete;
    clsMemberList &operator=(const clsMemberList &) = delete;

    // False when the databases cannot be reached or the component's tables are missing;
    // throws db::DbError on a text that is no connection string or tables it cannot read.
    bool InitConnection(QString &connectionString);
    // The component's connection, shared with the other components; nullptr before a successful
    // InitConnection.
    db::Connection *Connection() const { return m_conn.get(); }

    // The members whose number, last or first name begins with the typed text, of the member
    // type `typeId` when it is a number ("" or another text: every type); number and name.
    // Those found by number come first, by number; then by last name (last and first name,
    // number), then by first name (first name, number). The rows after the first `offset`, at
    // most `count`.
    db::ResultSet Members(const QString &typed, const QString &typeId, qint64 offset,
                          qint64 count) const;
    // The pick list with `filter` typed in; the chosen member number, empty when none.
    QString ShowList(const QString &filter, const QString &typeId, QWidget *parent = nullptr) const;

private:
    std::shared_ptr<db::Connection>
        m_conn; // shared with the other components (ComponentConnection.h)
};
