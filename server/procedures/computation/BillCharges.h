#pragma once

// The bill-line procedures written once for both bills: the in-patient bill
// (Billing.tbBillDailyBill) and the out-patient one (Billing.tbBillOPDailyOut), which hold
// the same columns. `billTable` is one of those two names, never an argument's text.

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"

#include "procedures/common/ChargeCategory.h"

namespace procedures {

// The charge totals per category of an admission for one user, from its bill lines (the
// user's earlier totals of the admission are replaced). Arguments: admission number, user.
inline db::ProcResult autoComputeCharges(db::Connection &conn, const db::ProcArgs &args,
                                         const QString &billTable, const QString &source)
{
    const QString id = args.value(0).toString().trimmed();
    const QString user = args.value(1).toString().trimmed();
    db::Transaction t(conn);
    conn.execute(
        QStringLiteral("DELETE FROM Benevant.tbMedTempActual WHERE IDNum = ? AND UserID = ?"),
        {id, user}, source);
    const QString category = chargeCategoryExpression(QStringLiteral("b.RevenueID"));
    const db::ResultSet sums = conn.query(
        QStringLiteral("SELECT x.Category, SUM(x.Amount) AS Amount FROM ("
                       "SELECT %1 AS Category, COALESCE(b.Amount, 0) - COALESCE(b.Discount, 0) "
                       "AS Amount FROM %2 b WHERE b.IDNum = ?) x "
                       "WHERE x.Category <> '' GROUP BY x.Category ORDER BY x.Category")
            .arg(category, billTable),
        {id}, source);
    // A category's sum the amount columns cannot hold is told by name before anything is
    // written, alike on both databases.
    for (const auto &row : sums.rows()) {
        const QString name = chargeCategoryName(row[0].toString());
        if (const QString why =
                db::Money::sumRefusal(QStringLiteral("The sum of the bill's %1 charges").arg(name),
                                      db::Money::fromVariant(row[1]));
            !why.isEmpty())
            throw db::DbError(source, why);
    }
    for (const auto &row : sums.rows())
        conn.execute(
            QStringLiteral("INSERT INTO Benevant.tbMedTempActual (IDNum, UserID, "
                           "Category, Amount) VALUES (?, ?, ?, ?)"),
            {id, user, row[0].toString(), QVariant::fromValue(db::Money::fromVariant(row[1]))},
            source);
    t.commit();
    return {};
}

// Gathers the bill lines of an admission into the user's charge work table for the
// statement of charges (the hospital claim's 'SS' lines are no charge). Arguments: admission
// number, employee code.
inline db::ProcResult chargesPatient(db::Connection &conn, const db::ProcArgs &args,
                                     const QString &billTable, const QString &source)
{
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedChargesWork "
            "(IDNum, UserID, RevenueID, ItemID, Description, Quantity, Amount, ChargeDate) "
            "SELECT b.IDNum, ?, b.RevenueID, b.ItemID, b.Description, b.Quantity, "
            "COALESCE(b.Amount, 0) - COALESCE(b.Discount, 0), b.TransDate "
            "FROM %1 b WHERE b.IDNum = ? AND COALESCE(b.RevenueID, '') <> 'SS'")
            .arg(billTable),
        {args.value(1).toString(), args.value(0).toString()}, source);
    return r;
}

} // namespace procedures
