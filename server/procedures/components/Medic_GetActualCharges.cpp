#include "platform/db/Procedures.h"

#include "procedures/common/ChargeCategory.h"

// Arguments: admission number, patient type (1 in-patient: the in-patient bill; any other:
// the out-patient bill). The admission's billed charges net of discounts per charge
// category ("1" to "4", ChargeCategory.h). Columns: Category, Amount; no row without charges.
BENEVANT_PROCEDURE("Benevant..Medic_GetActualCharges", 2)
{
    const QString idNum = args.value(0).toString().trimmed();
    const QString bill = args.value(1).toInt() == 1 ? QStringLiteral("Billing.tbBillDailyBill")
                                                    : QStringLiteral("Billing.tbBillOPDailyOut");
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral(
            "SELECT x.Category, SUM(x.Amount) AS Amount FROM ("
            "SELECT %1 AS Category, COALESCE(b.Amount, 0) - COALESCE(b.Discount, 0) AS Amount "
            "FROM %2 b WHERE b.IDNum = ?) x "
            "WHERE x.Category <> '' GROUP BY x.Category ORDER BY x.Category")
            .arg(procedures::chargeCategoryExpression(QStringLiteral("b.RevenueID")), bill),
        {idNum}, source);
    return r;
}
