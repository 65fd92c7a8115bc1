#include "platform/db/Procedures.h"

#include "procedures/common/ChargeCategory.h"

// The HMO's share of an admission's charges in one charge category ("1" to "4").
// Column: HMO (one row, 0 when nothing).
BENEVANT_PROCEDURE("Benevant..Medic_GetHMOAmount", 2)
{
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral("SELECT COALESCE(SUM(HMO), 0) AS HMO FROM Billing.tbBillHMOChargesDetailed "
                       "WHERE IDNum = ? AND %1 = ?")
            .arg(procedures::chargeCategoryExpression(QStringLiteral("RevenueID"))),
        {args.value(0).toString().trimmed(), args.value(1).toString().trimmed()}, source);
    return r;
}
