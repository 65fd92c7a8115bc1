#pragma once

// Posting of an insurer payment's split and discarding of an admission's item allocation.
// A posting runs in one transaction: when the server refuses it, nothing of it is kept,
// the error's description is shown titled "Error" and the result is false.

#include "app/AppState.h"

#include "platform/db/Money.h"

#include <QString>

namespace db {
class Connection;
}

namespace app::lookups {

bool UpdatePayment(db::Connection &c, const QString &IDNum, const QString &ORNumber,
                   db::Money roomBoard, db::Money drugs, db::Money others, db::Money orAmount,
                   db::Money tax, const QString &datePaid, const QString &employeeCode,
                   const QString &paymentOrder, const QString &APVNumber);
// As UpdatePayment, with the over-payment and the payment amount as typed (texts).
bool UpdatePaymentBatch(db::Connection &c, const QString &IDNum, const QString &ORNumber,
                        db::Money roomBoard, db::Money drugs, db::Money others, db::Money orAmount,
                        db::Money tax, const QString &datePaid, const QString &employeeCode,
                        const QString &paymentOrder, const QString &APVNumber,
                        const QString &overPayment, const QString &paymentAmount);
// Deletes the admission's statement-of-account lines; mode "2" tells the clerk first.
// Errors reach the caller.
void DeleteSOAIfOverPackage(db::Connection &c, const QString &IDNum, const QString &mode);

inline void DeleteSOAIfOverPackage(const QString &IDNum, const QString &mode)
{
    DeleteSOAIfOverPackage(Db(), IDNum, mode);
}

} // namespace app::lookups
