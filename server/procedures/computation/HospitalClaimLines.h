#pragma once

// The hospital claim of a computed admission as its bill's 'SS' lines: the insurer's share of
// the hospital charges, one line per charge category of the saved computation
// (Benevant.tbMedActual), which the payment list's hospital claim sums (PaymentStatusSql.h).
// They are no charge of the patient: the charge categories and the statements leave them out.

#include "platform/db/Connection.h"

#include <QDateTime>

namespace procedures {

// The bill whose 'SS' lines are the hospital claim of `id`, as the hospital claim reads it:
// the out-patient bill for a number ending in "B", none for a direct filer (whose claim is
// its own record), the in-patient bill for any other.
inline QString hospitalClaimBill(const QString &id)
{
    const QString t = id.trimmed();
    if (t.endsWith(QLatin1Char('D')))
        return QString();
    return t.endsWith(QLatin1Char('B')) ? QStringLiteral("Billing.tbBillOPDailyOut")
                                        : QStringLiteral("Billing.tbBillDailyBill");
}

// Inserts into `bill` the 'SS' lines of the computations that `filter` (a condition over
// tbMedActual's columns, its "?" bound by `params`) selects: one per category with a share.
inline void insertHospitalClaimLines(db::Connection &conn, const QString &bill,
                                     const QString &filter, const QVariantList &params,
                                     const QString &user, const QDateTime &when,
                                     const QString &source)
{
    struct Category
    {
        const char *item, *description, *column;
    };
    static const Category kCategories[] = {{"1", "ROOM AND BOARD", "MedRoomBoard"},
                                           {"2", "DRUGS AND MEDICINES", "MedDrug"},
                                           {"3", "X-RAY, LABORATORY AND OTHERS", "MedOthers"},
                                           {"4", "OPERATING ROOM", "MedOR"}};
    QStringList parts;
    QVariantList bound{when, user};
    for (const Category &k : kCategories) {
        parts << QStringLiteral("SELECT IDNum, '%1' AS ItemID, '%2' AS Description, %3 AS Amount "
                                "FROM Benevant.tbMedActual WHERE (%4) AND COALESCE(%3, 0) <> 0")
                     .arg(QLatin1String(k.item), QLatin1String(k.description),
                          QLatin1String(k.column), filter);
        bound += params;
    }
    conn.execute(
        QStringLiteral(
            "INSERT INTO %1 (IDNum, TransDate, RevenueID, ItemID, Description, Quantity, "
            "Amount, Discount, UserID) SELECT s.IDNum, ?, 'SS', s.ItemID, s.Description, 1, "
            "s.Amount, 0, ? FROM (%2) s")
            .arg(bill, parts.join(QStringLiteral(" UNION ALL "))),
        db::Params(bound), source);
}

// Replaces the 'SS' lines of the admission `id` with those of its saved computation (none
// when it has none).
inline void postHospitalClaim(db::Connection &conn, const QString &id, const QString &user,
                              const QString &source)
{
    const QString bill = hospitalClaimBill(id);
    if (bill.isEmpty())
        return;
    conn.execute(QStringLiteral("DELETE FROM %1 WHERE IDNum = ? AND RevenueID = 'SS'").arg(bill),
                 {id.trimmed()}, source);
    insertHospitalClaimLines(conn, bill, QStringLiteral("IDNum = ?"), {id.trimmed()}, user,
                             conn.serverNow(), source);
}

} // namespace procedures
