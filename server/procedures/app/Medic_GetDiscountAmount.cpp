#include "platform/db/Procedures.h"

#include "platform/db/AdmissionNumber.h"
#include "procedures/common/ChargeCategory.h"

// The discounts on an admission's bill lines in one charge category ("1" to "4"), from the
// in-patient bill for an admission of digits, else from the out-patient bill.
// Column: Discount (one row, 0 when nothing).
BENEVANT_PROCEDURE("Benevant..Medic_GetDiscountAmount", 2)
{
    const QString idNum = args.value(0).toString().trimmed();
    const QString table = db::isNumericIDNum(idNum) ? QStringLiteral("Billing.tbBillDailyBill")
                                                    : QStringLiteral("Billing.tbBillOPDailyOut");
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral("SELECT COALESCE(SUM(Discount), 0) AS Discount FROM %1 "
                       "WHERE IDNum = ? AND %2 = ?")
            .arg(table, procedures::chargeCategoryExpression(QStringLiteral("RevenueID"))),
        {idNum, args.value(1).toString().trimmed()}, source);
    return r;
}
