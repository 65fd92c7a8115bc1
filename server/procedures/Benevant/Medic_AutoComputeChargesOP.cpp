#include "platform/db/Procedures.h"

#include "ChargeCategory.h"

// The charge totals per category of an out-patient visit or direct filer for one user, from its bill lines
// (the user's earlier totals of the admission are replaced).
BENEVANT_PROCEDURE("Benevant..Medic_AutoComputeChargesOP", 2)
{
    const QString id = args.value(0).toString().trimmed();
    const QString user = args.value(1).toString().trimmed();
    db::Transaction t(conn);
    conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedTempActual WHERE IDNum = ? AND UserID = ?"), {id, user},
                 QStringLiteral("Medic_AutoComputeChargesOP"));
    const QString category = procedures::chargeCategoryExpression(QStringLiteral("b.RevenueID"));
    conn.execute(QStringLiteral("INSERT INTO Benevant.tbMedTempActual (IDNum, UserID, Category, Amount) "
                                "SELECT ?, ?, x.Category, SUM(x.Amount) FROM ("
                                "SELECT %1 AS Category, COALESCE(b.Amount, 0) - COALESCE(b.Discount, 0) AS Amount "
                                "FROM Billing.tbBillOPDailyOut b WHERE b.IDNum = ?) x "
                                "WHERE x.Category <> '' GROUP BY x.Category")
                     .arg(category),
                 {id, user, id}, QStringLiteral("Medic_AutoComputeChargesOP"));
    t.commit();
    return {};
}
