#pragma once

// The statements the deduction procedures share: where an admission's charge lines are, how
// a line reads as a slashing item, and the one rule of the insurer amount of a line.

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "procedures/common/ChargeCategory.h"

#include <QString>

namespace procedures::deductions {

// The bill of the admission: in-patient lines for an all-digit number, else the visit's.
inline QString billTable(const QString &idNum)
{
    return db::isNumericIDNum(idNum) ? QStringLiteral("Billing.tbBillDailyBill")
                                     : QStringLiteral("Billing.tbBillOPDailyOut");
}

inline QString pharmacyLocation() { return QStringLiteral("20"); }

// The slashing lists' columns from the bill lines `b` of one admission (the doctors' fees and
// the insurer's credits are no items): a leading empty column (the grid's mark column), then
// Code, Description, Amount, RevenueID, Quantity, Position, Tag, ChargeDate, QtyAllowed,
// LocationID, RefNum, AmountAllowed and, `withLineUser`, LineUser. The tag is what a work row of
// the line holds: `tagUser` restricts it to one user's rows (a "?" bound after the admission
// number), else any user's tag counts, as the tag statements change every user's rows.
// Column 8 carries the charge date into the work rows, 9 and 12 the allowed quantity and
// amount, 13 the user who posted a drugs line.
inline QString chargeItemsSql(const QString &idNum, bool tagUser, bool withLineUser,
                              const QString &extraCondition = {})
{
    const QString category = chargeCategoryExpression(QStringLiteral("b.RevenueID"));
    return QStringLiteral("SELECT '' AS \" \", b.ItemID AS Code, b.Description AS Description, "
                          "COALESCE(b.Amount, 0) - COALESCE(b.Discount, 0) AS Amount, b.RevenueID "
                          "AS RevenueID, "
                          "b.Quantity AS Quantity, %1 AS Position, "
                          "CASE WHEN EXISTS (SELECT 1 FROM Benevant.Medic_DumpCompensable d WHERE "
                          "d.IDNum = b.IDNum "
                          "AND d.Code = b.ItemID AND d.RevenueID = b.RevenueID AND d.RefNum = "
                          "COALESCE(b.RefNum, '') "
                          "AND d.isCompensable = 1%3) THEN '1' ELSE '0' END AS Tag, "
                          "b.TransDate AS ChargeDate, b.Quantity AS QtyAllowed, "
                          "COALESCE(b.LocationID, '') AS LocationID, "
                          "COALESCE(b.RefNum, '') AS RefNum, COALESCE(b.Amount, 0) - "
                          "COALESCE(b.Discount, 0) AS AmountAllowed%5 "
                          "FROM %2 b WHERE b.IDNum = ? AND %1 <> ''%4 "
                          "ORDER BY Position, b.TransDate, b.LineID")
        .arg(category, billTable(idNum), tagUser ? QStringLiteral(" AND d.UserID = ?") : QString(),
             extraCondition,
             withLineUser
                 ? QStringLiteral(
                       ", CASE WHEN %1 = '2' THEN COALESCE(b.UserID, '') ELSE '' END AS LineUser")
                       .arg(category)
                 : QString());
}

// The same columns from work rows `d` (one row per work row).
inline QString workRowColumns(bool withLineUser)
{
    return QStringLiteral("'' AS \" \", d.Code AS Code, d.Description AS Description, d.Amount AS "
                          "Amount, d.RevenueID AS RevenueID, "
                          "d.Quantity AS Quantity, d.Position AS Position, "
                          "CASE WHEN d.isCompensable = 1 THEN '1' ELSE '0' END AS Tag, "
                          "d.ChargeDate AS ChargeDate, "
                          "d.QtyAllowed AS QtyAllowed, COALESCE(d.LocationID, '') AS LocationID, "
                          "COALESCE(d.RefNum, '') AS RefNum, "
                          "d.AmountAllowed AS AmountAllowed") +
           (withLineUser ? QStringLiteral(", d.UserID AS LineUser") : QString());
}

// The insurer amount of a charge line, the one rule every amount of the dump follows: a line
// tagged non-compensable gives the insurer nothing; any other line its allowed amount (the
// full amount until an allowed quantity caps it). Over the line's work rows `g` grouped by
// line (several users may hold the same line; the tags and caps change all of them alike).
inline QString insurerAmountExpression()
{
    return QStringLiteral("CASE WHEN MAX(COALESCE(g.isCompensable, 0)) = 1 THEN 0 "
                          "ELSE COALESCE(MIN(g.AmountAllowed), MAX(g.Amount), 0) END");
}

// One row per charge line of the admission's work rows (every user's), with its insurer
// amount as VLDA, in the columns the charge dump and the compensable table take.
inline QString workLinesSql(bool oneUser)
{
    return QStringLiteral(
               "SELECT g.IDNum AS IDNum, g.Code AS Code, g.RevenueID AS RevenueID, "
               "COALESCE(g.RefNum, '') AS RefNum, "
               "MAX(g.Position) AS Position, MAX(g.Description) AS Description, MAX(g.Quantity) AS "
               "Quantity, "
               "MAX(COALESCE(g.Amount, 0)) AS Amount, MAX(COALESCE(g.isCompensable, 0)) AS Tag, "
               "MAX(COALESCE(g.LocationID, '')) AS LocationID, MIN(g.UserID) AS UserID, %1 AS VLDA "
               "FROM Benevant.Medic_DumpCompensable g WHERE g.IDNum = ?%2 "
               "GROUP BY g.IDNum, g.Code, g.RevenueID, COALESCE(g.RefNum, '')")
        .arg(insurerAmountExpression(), oneUser ? QStringLiteral(" AND g.UserID = ?") : QString());
}

// The 22 fields of the charge dump (Medic_GetDumpChargesNew) from the admission's work lines.
inline QString dumpChargesSql()
{
    return QStringLiteral(
               "SELECT l.Code AS code, l.Description AS Description, l.Quantity AS Quantity, "
               "l.Amount AS Amount, "
               "l.RevenueID AS RevenueID, l.Position AS Position, l.IDNum AS IDNum, l.UserID AS "
               "UserID, "
               "CASE WHEN l.Position = '2' THEN l.Amount ELSE 0 END AS ActualDrug, "
               "CASE WHEN l.Position = '3' THEN l.Amount ELSE 0 END AS ActualOthers, "
               "CASE WHEN l.Position = '2' THEN l.Amount - l.VLDA ELSE 0 END AS PatDrug, "
               "CASE WHEN l.Position = '3' THEN l.Amount - l.VLDA ELSE 0 END AS PatOthers, "
               "CASE WHEN l.Position = '2' THEN l.VLDA ELSE 0 END AS MedDrug, "
               "CASE WHEN l.Position = '3' THEN l.VLDA ELSE 0 END AS MedOthers, "
               "l.Amount - l.VLDA AS TotalActualDed, "
               "CASE WHEN l.Position = '2' THEN l.VLDA ELSE 0 END AS ClaimMedDrug, "
               "CASE WHEN l.Position = '3' THEN l.VLDA ELSE 0 END AS ClaimMedOthers, "
               "CASE l.Position WHEN '1' THEN 'ROOM AND BOARD' WHEN '2' THEN 'DRUGS AND MEDICINES' "
               "WHEN '3' THEN 'XRAY/LAB/OTHERS' WHEN '4' THEN 'OPERATING ROOM' ELSE '' END AS "
               "Category, "
               "ROW_NUMBER() OVER (ORDER BY l.Position, l.Code, l.RevenueID, l.RefNum) AS counter, "
               "l.Amount AS TotalAmount, l.VLDA AS \"VLDA AMount\", "
               // Only drugs and others are posted into the computation window.
               "CASE WHEN l.Position IN ('2', '3') THEN l.VLDA END AS \"VLDA Amount2\" "
               "FROM (%1) l ORDER BY counter")
        .arg(workLinesSql(false));
}

// Argument `i` of a call as trimmed text.
inline QString arg(const db::ProcArgs &args, int i) { return args.value(i).toString().trimmed(); }

} // namespace procedures::deductions
