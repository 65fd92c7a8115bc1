#include "platform/db/AdmissionNumber.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"

#include "procedures/common/ChargeCategory.h"

// A package claim's charge items for the manual allocation (admission number, employee
// code): the user's earlier items of the admission make way for one row per item, centre and
// location of the admission's bill, with its charge position ("1" to "4") and its charged
// amount net of discounts. Lines in no category (doctors' fees, the insurer's credit, the
// hospital claim) are no items.
BENEVANT_PROCEDURE("Benevant..Medic_DumpPackageItems", 2)
{
    const QString id = args.value(0).toString().trimmed();
    const QString user = args.value(1).toString().trimmed();
    const QString bill = db::isNumericIDNum(id) ? QStringLiteral("Billing.tbBillDailyBill")
                                                : QStringLiteral("Billing.tbBillOPDailyOut");
    const QString lines =
        QStringLiteral("SELECT b.IDNum AS IDNum, b.ItemID AS ItemID, b.RevenueID AS RevenueID, "
                       "COALESCE(b.LocationID, '') AS LocationID, b.Description AS Description, "
                       "%1 AS Position, COALESCE(b.Amount, 0) - COALESCE(b.Discount, 0) AS Amount "
                       "FROM %2 b WHERE b.IDNum = ? AND b.ItemID IS NOT NULL")
            .arg(procedures::chargeCategoryExpression(QStringLiteral("b.RevenueID")), bill);
    const QString grouping =
        QStringLiteral(" WHERE x.Position <> '' GROUP BY x.IDNum, x.ItemID, x.RevenueID, "
                       "x.LocationID");
    db::Transaction tx(conn);
    // An item's sum the amount columns cannot hold is told by name before anything is
    // written, alike on both databases.
    const db::ResultSet sums =
        conn.query(QStringLiteral("SELECT x.ItemID, SUM(x.Amount) AS Amount FROM (") + lines +
                       QStringLiteral(") x") + grouping,
                   {id}, source);
    for (const auto &row : sums.rows())
        if (const QString why = db::Money::sumRefusal(
                QStringLiteral("The sum of the bill's lines of item %1").arg(row[0].toString()),
                db::Money::fromVariant(row[1]));
            !why.isEmpty())
            throw db::DbError(source, why);
    conn.execute(
        QStringLiteral("DELETE FROM Benevant.Medic_DumpTable WHERE IDNum = ? AND UserID = ?"),
        {id, user}, source);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.Medic_DumpTable (IDNum, UserID, ItemID, RevenueID, LocationID, "
            "Description, Position, Amount, isSenior) "
            "SELECT x.IDNum, ?, x.ItemID, x.RevenueID, x.LocationID, MAX(x.Description), "
            "MAX(x.Position), SUM(x.Amount), 0 FROM (") +
            lines + QStringLiteral(") x") + grouping,
        {user, id}, source);
    tx.commit();
    return r;
}
