#pragma once

#include "platform/db/DateText.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"

namespace procedures {

// Writes the split of one insurer payment (arguments 1 to 11 of the posting procedures:
// admission, receipt, room and board, drugs, others, operating room, tax, date paid
// "MM/dd/yyyy", employee, payment order, APV number) into the payment row the payment
// window wrote before. Payment order "0" or empty means the admission's payment of that
// receipt whatever its order. Raises when there is no such payment or a value is unreadable.
inline void postPaymentSplit(db::Connection &conn, const db::ProcArgs &args, const QString &source)
{
    const QString idNum = args.value(0).toString().trimmed();
    const QString orNumber = args.value(1).toString().trimmed();
    const auto paid = db::date::fromMdy(args.value(7).toString());
    if (!paid)
        throw db::DbError(source, QStringLiteral("the date paid is not a date"));
    bool orderOk = true;
    const QString orderText = args.value(9).toString().trimmed();
    const int order = orderText.isEmpty() ? 0 : orderText.toInt(&orderOk);
    if (!orderOk)
        throw db::DbError(source, QStringLiteral("the payment order is not a number"));

    QVariantList values;
    for (int i = 2; i <= 6; ++i)
        values << QVariant::fromValue(db::Money::fromVariant(args.value(i)).rounded());
    values << *paid << args.value(8).toString().trimmed() << args.value(10).toString().trimmed()
           << idNum << orNumber;
    QString where = QStringLiteral("IDNum = ? AND ORNumber = ?");
    if (order != 0) {
        where += QStringLiteral(" AND PaymentOrder = ?");
        values << order;
    }
    const int n = conn.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedPayment SET RoomBoardAmt = ?, DrugAmt = ?, OthersAmt = ?, "
            "ORAmt = ?, Tax = ?, DatePaid = ?, UserID = ?, APVNum = ?, "
            "DatePosted = {{NOW}} WHERE %1")
            .arg(where),
        db::Params(values), source);
    if (n == 0)
        throw db::DbError(source,
                          QStringLiteral("there is no payment of this receipt for the admission"));
}

} // namespace procedures
