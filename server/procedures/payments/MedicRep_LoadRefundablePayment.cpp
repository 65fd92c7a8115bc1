#include "procedures/common/PaymentStatusSql.h"

#include "platform/db/Money.h"
#include "platform/db/Procedures.h"

// What may be refunded of a claim's over-payment: Payments (amount plus tax of its payments),
// Deductions (the hospital claim the insurer owed), TotalRefunded (what was paid beyond it,
// 0 when nothing was) and refund (the over-payment entries already recorded). No row for a
// claim without payments.
BENEVANT_PROCEDURE("Benevant..MedicRep_LoadRefundablePayment", 1)
{
    const QString id = args.value(0).toString().trimmed();
    const db::ResultSet rs = conn.query(
        QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM Benevant.tbMedPayment c WHERE c.IDNum = k.IDNum) AS N, "
            "%1 AS Payments, %2 AS Deductions, COALESCE((SELECT SUM(e.Refund) FROM "
            "Benevant.tbMedPettyCash e "
            "WHERE e.idnum = k.IDNum), 0) AS Refunded FROM (SELECT CAST(? AS VARCHAR(20)) AS "
            "IDNum) k")
            .arg(procedures::totalPaidSql(QStringLiteral("k.IDNum")),
                 procedures::hospitalClaimSql(QStringLiteral("k.IDNum"))),
        {id}, source);
    db::ProcResult r;
    if (rs.isEmpty() || rs.integer(QStringLiteral("N")) == 0)
        return r;
    const db::Money payments = rs.money(QStringLiteral("Payments"));
    const db::Money deductions = rs.money(QStringLiteral("Deductions"));
    const db::Money refundable = payments > deductions ? payments - deductions : db::Money();
    r.rows = db::ResultSet({QStringLiteral("Payments"), QStringLiteral("Deductions"),
                            QStringLiteral("TotalRefunded"), QStringLiteral("refund")},
                           {{payments.toVariant(), deductions.toVariant(), refundable.toVariant(),
                             rs.money(QStringLiteral("Refunded")).toVariant()}});
    return r;
}
