#include "platform/db/Procedures.h"

#include "procedures/computation/HospitalClaimLines.h"

// The insurer's share per charge item per case-rate package (admission number, employee
// code): the claim's compensable items under its first package. The hospital claim the
// computation saved is posted with it.
BENEVANT_PROCEDURE("Benevant..Medic_SaveVLDASOA_Package", 2)
{
    const QString id = args.value(0).toString().trimmed();
    const QString user = args.value(1).toString().trimmed();
    db::Transaction tx(conn);
    conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedSOA_Package WHERE IDNum = ?"), {id},
                 source);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedSOA_Package (IDNum, PackageID, ItemID, RevenueID, Amount, "
            "BenevantAmount, UserID) SELECT c.IDNum, a.PackageID, c.ItemID, c.RevenueID, c.Amount, "
            "c.Amount, ? "
            "FROM Benevant.Medic_Compensable c LEFT JOIN Benevant.tbMedActual a ON a.IDNum = "
            "c.IDNum "
            "WHERE c.IDNum = ? AND COALESCE(c.isCompensable, 0) = 0"),
        {user, id}, source);
    procedures::postHospitalClaim(conn, id, user, source);
    tx.commit();
    return r;
}
