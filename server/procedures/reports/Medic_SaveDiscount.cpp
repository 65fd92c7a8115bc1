/*
 * Totals an admission's discount or HMO share from the billing tables and saves it in that
 * figure's own table. Both procedures only choose the table, column and sum query; one shared
 * helper reads, deletes and inserts.
 */
#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"

// The discount and the HMO's share of an admission's bill, stored for the statement of
// accounts (IDNum). Each replaces the admission's row, so a statement shown twice stores the
// same figures once.
namespace {

// The table and column names are pasted into the SQL text, so they must stay fixed literals;
// sumSql needs exactly two placeholders, both bound to the admission number.
db::ProcResult store(db::Connection &conn, const QString &id, const QString &table,
                     const QString &column, const QString &sumSql, const QString &source)
{
    const db::ResultSet total = conn.query(sumSql, {id, id}, source);
    // SUM over no rows yields one row holding NULL, so an admission without charges is stored as
    // 0.
    const QVariant amount = total.isEmpty() || total.rows().front().value(0).isNull()
                                ? QVariant(0)
                                : total.rows().front().value(0);
    db::Transaction tx(conn);
    conn.execute(QStringLiteral("DELETE FROM %1 WHERE IDNum = ?").arg(table), {id}, source);
    db::ProcResult r;
    // The result counts the inserted row only, not those deleted before it.
    r.affected =
        conn.execute(QStringLiteral("INSERT INTO %1 (IDNum, %2, DateSaved) VALUES (?, ?, {{NOW}})")
                         .arg(table, column),
                     {id, amount}, source);
    tx.commit();
    return r;
}

} // namespace

BENEVANT_PROCEDURE("Benevant..Medic_SaveDiscount", 1)
{
    return store(conn, args.value(0).toString().trimmed(), QStringLiteral("Benevant.tbMedDiscount"),
                 QStringLiteral("Discount"),
                 QStringLiteral(
                     "SELECT SUM(COALESCE(Discount, 0)) FROM (SELECT Discount FROM "
                     "Billing.tbBillDailyBill WHERE IDNum = ? "
                     "UNION ALL SELECT Discount FROM Billing.tbBillOPDailyOut WHERE IDNum = ?) d"),
                 source);
}

BENEVANT_PROCEDURE("Benevant..Medic_SaveHMO", 1)
{
    // The repeated IDNum test takes up the second value that store binds.
    return store(conn, args.value(0).toString().trimmed(), QStringLiteral("Benevant.tbMedHMO"),
                 QStringLiteral("HMO"),
                 QStringLiteral("SELECT SUM(COALESCE(HMO, 0)) FROM "
                                "Billing.tbBillHMOChargesDetailed WHERE IDNum = ? AND IDNum = ?"),
                 source);
}
