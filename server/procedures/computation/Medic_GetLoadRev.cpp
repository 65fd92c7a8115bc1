#include "platform/db/Procedures.h"

// The items of one revenue centre of a claim that the manual allocation offers (admission
// number, employee code, revenue code, package ID), in the allocation grid's column order:
// item code, description, the insurer amount stored for the item (0 when none), location,
// charged amount, the base the senior citizen discount is taken from, a spare column, and the
// senior citizen flag now and as loaded ("True"/"False"). Without a package ("1") the items are
// the user's compensable deduction rows; with one, the user's charge items of the package.
BENEVANT_PROCEDURE("Benevant..Medic_GetLoadRev", 4)
{
    const QString id = args.value(0).toString().trimmed();
    const QString user = args.value(1).toString().trimmed();
    const QString revenue = args.value(2).toString().trimmed();
    const QString package = args.value(3).toString().trimmed();
    static const QString allocated =
        QStringLiteral("COALESCE((SELECT SUM(s.VLDAAmount) FROM Benevant.tbMedSOA s WHERE s.IDNum "
                       "= d.IDNum AND s.ItemID = %1 "
                       "AND COALESCE(s.LocationID, '') = COALESCE(d.LocationID, '')), 0)");
    db::ProcResult r;
    if (package.isEmpty() || package == QLatin1String("1")) {
        r.rows = conn.query(
            QStringLiteral(
                "SELECT d.Code AS ItemID, MAX(d.Description) AS Description, %1 AS VLDAAmount, "
                "d.LocationID AS LocationID, SUM(d.Amount) AS Amount, SUM(d.Amount) AS BaseAmount, "
                "'' AS Temp, 'False' AS isSenior, 'False' AS InitialSenior "
                "FROM Benevant.Medic_DumpCompensable d "
                "WHERE d.IDNum = ? AND d.UserID = ? AND d.RevenueID = ? AND "
                "COALESCE(d.isCompensable, 0) = 0 "
                "GROUP BY d.IDNum, d.Code, d.LocationID ORDER BY d.Code, d.LocationID")
                .arg(allocated.arg(QStringLiteral("d.Code"))),
            {id, user, revenue}, source);
        return r;
    }
    r.rows = conn.query(
        QStringLiteral(
            "SELECT d.ItemID AS ItemID, MAX(d.Description) AS Description, %1 AS VLDAAmount, "
            "d.LocationID AS LocationID, SUM(d.Amount) AS Amount, SUM(d.Amount) AS BaseAmount, "
            "'' AS Temp, CASE WHEN MAX(COALESCE(d.isSenior, 0)) = 1 THEN 'True' ELSE 'False' END "
            "AS isSenior, "
            "CASE WHEN MAX(COALESCE(d.isSenior, 0)) = 1 THEN 'True' ELSE 'False' END AS "
            "InitialSenior "
            "FROM Benevant.Medic_DumpTable d "
            "WHERE d.IDNum = ? AND d.UserID = ? AND d.RevenueID = ? "
            "GROUP BY d.IDNum, d.ItemID, d.LocationID ORDER BY d.ItemID, d.LocationID")
            .arg(allocated.arg(QStringLiteral("d.ItemID"))),
        {id, user, revenue}, source);
    return r;
}
