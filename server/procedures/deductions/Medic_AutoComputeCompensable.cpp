#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "procedures/common/ChargeCategory.h"
#include "procedures/deductions/DeductionsSql.h"

using namespace procedures::deductions;

namespace {

// Rebuilds the admission's compensable items from its work rows (every user's, or one
// user's) and sets the computation's actual amount per category to what the insurer may be
// charged now.
db::ProcResult autoComputeCompensable(db::Connection &conn, const QString &id, const QString &user,
                                      const QString &source)
{
    const bool oneUser = !user.isNull();
    db::Transaction tx(conn);
    db::Params p{id};
    if (oneUser)
        p.add(user);
    // A category's insurer sum the amount column cannot hold is told by name before anything
    // is written, alike on both databases.
    db::Params s = p;
    s.add(id);
    const db::ResultSet sums = conn.query(
        QStringLiteral("SELECT l.Position, SUM(l.VLDA) AS Amount FROM (%1) l WHERE l.Position IN "
                       "(SELECT t.Category FROM Benevant.tbMedTempActual t WHERE t.IDNum = ?) "
                       "GROUP BY l.Position ORDER BY l.Position")
            .arg(workLinesSql(oneUser)),
        s, source);
    for (const auto &row : sums.rows())
        if (const QString why =
                db::Money::sumRefusal(QStringLiteral("The insurer's share of the %1 charges")
                                          .arg(procedures::chargeCategoryName(row[0].toString())),
                                      db::Money::fromVariant(row[1]));
            !why.isEmpty())
            throw db::DbError(source, why);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.Medic_Compensable (IDNum, ItemID, RevenueID, Description, "
            "Amount, "
            "Position, isCompensable, isDistribute, UserID, RefNum, LocationID, Quantity) "
            "SELECT l.IDNum, l.Code, l.RevenueID, l.Description, "
            "CASE WHEN l.Tag = 1 THEN l.Amount ELSE l.VLDA END, l.Position, l.Tag, 0, l.UserID, "
            "l.RefNum, l.LocationID, l.Quantity FROM (%1) l WHERE l.Position IN ('2', '3', '4')")
            .arg(workLinesSql(oneUser)),
        p, source);
    db::Params q{id};
    if (oneUser)
        q.add(user);
    q.add(id);
    conn.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedTempActual SET Amount = (SELECT COALESCE(SUM(l.VLDA), 0) "
            "FROM (%1) l WHERE l.Position = Benevant.tbMedTempActual.Category) "
            "WHERE IDNum = ? AND Category IN (SELECT DISTINCT d.Position "
            "FROM Benevant.Medic_DumpCompensable d WHERE d.IDNum = Benevant.tbMedTempActual.IDNum)")
            .arg(workLinesSql(oneUser)),
        q, source);
    tx.commit();
    return r;
}

} // namespace

// The admission's compensable items rebuilt from every user's tags (admission number).
BENEVANT_PROCEDURE("Benevant..Medic_AutoComputeCompensableNew", 1)
{
    return autoComputeCompensable(conn, arg(args, 0), QString(), source);
}

// The same from one user's tags (admission number, user).
BENEVANT_PROCEDURE("Benevant..Medic_AutoComputeCompensable", 2)
{
    QString user = arg(args, 1);
    if (user.isNull())
        user = QStringLiteral("");
    return autoComputeCompensable(conn, arg(args, 0), user, source);
}

// The whole rebuild of a claim's charge dump in one transaction on the server (admission
// number): the compensable items again from the tags, then the dump from the same rows
// Medic_GetDumpChargesNew gives, each stored as Medic_InsertDumpCharges stores it.
BENEVANT_PROCEDURE("Benevant..Medic_RebuildChargeDump", 1)
{
    const QString id = arg(args, 0);
    db::Transaction tx(conn);
    conn.execute(QStringLiteral("DELETE FROM Benevant.Medic_Compensable WHERE IDNum = ?"), {id},
                 source);
    autoComputeCompensable(conn, id, QString(), source);
    conn.execute(QStringLiteral("DELETE FROM Benevant.Medic_DumpCharges WHERE IDNum = ?"), {id},
                 source);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.Medic_DumpCharges (code, Description, Quantity, Amount, "
            "RevenueID, "
            "Position, IDNum, UserID, ActualDrug, ActualOthers, PatDrug, PatOthers, MedDrug, "
            "MedOthers, "
            "TotalActualDed, ClaimMedDrug, ClaimMedOthers, Category, counter, TotalAmount, "
            "VLDAAmount, "
            "VLDAAmount2) SELECT x.code, x.Description, x.Quantity, x.Amount, x.RevenueID, "
            "x.Position, "
            "x.IDNum, x.UserID, x.ActualDrug, x.ActualOthers, x.PatDrug, x.PatOthers, x.MedDrug, "
            "x.MedOthers, x.TotalActualDed, x.ClaimMedDrug, x.ClaimMedOthers, x.Category, "
            "x.counter, "
            "COALESCE(x.TotalAmount, 0), COALESCE(x.\"VLDA AMount\", 0), COALESCE(x.\"VLDA "
            "Amount2\", 0) "
            "FROM (%1) x")
            .arg(dumpChargesSql()),
        {id}, source);
    tx.commit();
    return r;
}
