#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace app {

// Whether a claim is marked as submitted late, and whether the billing already holds a
// computation for the admission. The mark lives behind three stored procedures.
class LateSubmission
{
public:
    // Without a connection the login component's one is used at each call.
    explicit LateSubmission(db::Connection *conn = nullptr)
        : m_conn(conn)
    {}

    // The program-wide instance.
    static LateSubmission &instance();

    // True when the claim's mark reads 1. A failure is raised again as a db::DbError with
    // the source "LateSubmission.LateSubmission" and the failure's own message.
    bool IsLateSubmission(const QString &idNum);
    // True when the billing returns at least one row for the admission. A failure is
    // raised again with the source "LateSubmission".
    bool ComputationInBilling(const QString &idNum);
    // Stores the mark ("1" or "0"); a failure reaches the caller unchanged.
    void UpdateLateSubmission(const QString &idNum, bool late);

private:
    db::Connection &conn() const;
    db::Connection *m_conn;
};

} // namespace app
