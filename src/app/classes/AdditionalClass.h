#pragma once

#include "platform/db/Money.h"

#include <QString>

#include <functional>

namespace db {
class Connection;
}

namespace app {

// Three writes that windows of other areas need: an over-payment refund, the purge of a
// claim marked for purging, and the payment of a doctor's professional fee.
class AdditionalClass
{
public:
    // Without a connection the login component's one is used; without an employee-code
    // source the login component's EmployeeCode.
    explicit AdditionalClass(db::Connection *conn = nullptr,
                             std::function<QString()> employeeCode = {})
        : m_conn(conn)
        , m_employeeCode(std::move(employeeCode))
    {}

    // The program-wide instance.
    static AdditionalClass &instance();

    // Adds one over-payment entry; texts trimmed. A failure reaches the caller.
    void InsertPettycash(const QString &idNum, const QString &orNumber, const QString &datePaid,
                         const QString &paymentFor, const QString &entry, db::Money refund,
                         db::Money payment, const QString &patientName, const QString &userId);
    // Removes the claim for good, recording the current user. A failure reaches the caller.
    void PurgeData(const QString &idNum);
    // Records the payment on the doctor's row of the claim and, for the clients that keep
    // a professional-fee ledger, in that ledger, in one transaction. False, with nothing
    // written, when no doctor row matches or a write fails.
    bool SavePaymentDoctor(const QString &idNum, const QString &orNumber, const QString &docCode,
                           db::Money amount, const QString &datePaid, db::Money tax, db::Money net,
                           const QString &userId);

private:
    db::Connection &conn() const;
    db::Connection *m_conn;
    std::function<QString()> m_employeeCode;
};

} // namespace app
