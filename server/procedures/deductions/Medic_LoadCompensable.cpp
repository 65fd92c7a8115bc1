#include "platform/db/Procedures.h"
#include "procedures/deductions/DeductionsSql.h"

// The procedures of the slashing windows. The item lists return the slashing grids' columns
// in order: a leading empty column (the mark), Code, Description, Amount, RevenueID,
// Quantity, Position, Tag ("1" tagged non-compensable), ChargeDate, QtyAllowed, LocationID
// ("20" the pharmacy), RefNum, AmountAllowed and, for the lists of the slashing window with
// the charge dump, LineUser (the user of a drugs line).

using namespace procedures::deductions;

// The admission's work rows (admission number[, user]): with a user that user's rows; without
// one every user's, a line held by several users once.
BENEVANT_PROCEDURE("Benevant..Medic_GetLoadCompensable", -1)
{
    const QString id = arg(args, 0);
    db::ProcResult r;
    if (args.size() >= 2) {
        r.rows = conn.query(
            QStringLiteral("SELECT %1 FROM Benevant.Medic_DumpCompensable d WHERE d.IDNum = ? "
                           "AND d.UserID = ? ORDER BY d.Position, d.Description, d.RefNum")
                .arg(workRowColumns(false)),
            {id, arg(args, 1)}, source);
        return r;
    }
    r.rows = conn.query(
        QStringLiteral(
            "SELECT '' AS \" \", d.Code AS Code, MAX(d.Description) AS Description, MAX(d.Amount) "
            "AS Amount, d.RevenueID AS RevenueID, "
            "MAX(d.Quantity) AS Quantity, MAX(d.Position) AS Position, "
            "CASE WHEN MAX(COALESCE(d.isCompensable, 0)) = 1 THEN '1' ELSE '0' END AS Tag, "
            "MAX(d.ChargeDate) AS ChargeDate, MIN(d.QtyAllowed) AS QtyAllowed, "
            "MAX(COALESCE(d.LocationID, '')) AS LocationID, "
            "COALESCE(d.RefNum, '') AS RefNum, MIN(d.AmountAllowed) AS AmountAllowed, "
            "MIN(d.UserID) AS LineUser "
            "FROM Benevant.Medic_DumpCompensable d WHERE d.IDNum = ? "
            "GROUP BY d.Code, d.RevenueID, COALESCE(d.RefNum, '') "
            "ORDER BY MAX(d.Position), MAX(d.Description), COALESCE(d.RefNum, '')"),
        {id}, source);
    return r;
}

// One user's work rows of a category (admission number, user, "2" drugs, "3" others, "4"
// operating room, "5" all).
BENEVANT_PROCEDURE("Benevant..Medic_GetSearchCompensable", 3)
{
    const QString category = arg(args, 2);
    const bool all = category == QLatin1String("5");
    db::Params p{arg(args, 0), arg(args, 1)};
    if (!all)
        p.add(category);
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral("SELECT %1 FROM Benevant.Medic_DumpCompensable d WHERE d.IDNum = ? "
                       "AND d.UserID = ?%2 ORDER BY d.Position, d.Description, d.RefNum")
            .arg(workRowColumns(true), all ? QString() : QStringLiteral(" AND d.Position = ?")),
        p, source);
    return r;
}

// The allowed-quantity list (admission number[, user, category]): one row per work row with
// RevenueID, Code, Description, Quantity, Amount, MedType, QtyAllowed, AmountAllowed,
// LocationID and the HMO mark ("Y" marked). With a user, that user's rows of the category ("0"
// all); without, every user's rows, a line held by several users once.
BENEVANT_PROCEDURE("Benevant..Medic_LoadCompensable", -1)
{
    const QString id = arg(args, 0);
    db::ProcResult r;
    if (args.size() >= 3) {
        const QString category = arg(args, 2);
        const bool all = category == QLatin1String("0") || category.isEmpty();
        db::Params p{id, arg(args, 1)};
        if (!all)
            p.add(category);
        r.rows = conn.query(
            QStringLiteral(
                "SELECT d.RevenueID AS RevenueID, d.Code AS Code, d.Description AS Description, "
                "d.Quantity AS Quantity, d.Amount AS Amount, d.MedType AS MedType, d.QtyAllowed AS "
                "QtyAllowed, "
                "d.AmountAllowed AS AmountAllowed, COALESCE(d.LocationID, '') AS LocationID, "
                "CASE WHEN d.isHMO = 1 THEN 'Y' ELSE 'N' END AS HMO "
                "FROM Benevant.Medic_DumpCompensable d WHERE d.IDNum = ? AND d.UserID = ?%1 "
                "AND COALESCE(d.isCompensable, 0) = 0 ORDER BY d.Position, d.Description, d.RefNum")
                .arg(all ? QString() : QStringLiteral(" AND d.Position = ?")),
            p, source);
        return r;
    }
    r.rows = conn.query(
        QStringLiteral(
            "SELECT d.RevenueID AS RevenueID, d.Code AS Code, MAX(d.Description) AS Description, "
            "MAX(d.Quantity) AS Quantity, MAX(d.Amount) AS Amount, MAX(d.MedType) AS MedType, "
            "MIN(d.QtyAllowed) AS QtyAllowed, MIN(d.AmountAllowed) AS AmountAllowed, "
            "COALESCE(d.LocationID, '') AS LocationID, "
            "CASE WHEN MAX(COALESCE(d.isHMO, 0)) = 1 THEN 'Y' ELSE 'N' END AS HMO "
            "FROM Benevant.Medic_DumpCompensable d WHERE d.IDNum = ? AND COALESCE(d.isCompensable, "
            "0) = 0 "
            "GROUP BY d.RevenueID, d.Code, COALESCE(d.LocationID, ''), COALESCE(d.RefNum, '') "
            "ORDER BY MAX(d.Position), MAX(d.Description), COALESCE(d.RefNum, '')"),
        {id}, source);
    return r;
}
