#include "platform/db/DbError.h"
#include "platform/db/Procedures.h"

// Reapplies a claim's stored deductions (admission number; from the computation windows also
// the employee code of the clerk whose deduction rows count, else the user who saved the
// computation): the compensable items are rebuilt from those rows, and a claim already in a
// transmittal batch leaves it, since what was transmitted no longer holds. One transaction.
BENEVANT_PROCEDURE("Benevant..Medic_ReSlashing", -1)
{
    if (args.isEmpty() || args.size() > 2)
        throw db::DbError(
            source,
            QStringLiteral("takes the admission number and, optionally, the employee code"));
    const QString id = args.value(0).toString().trimmed();
    QString user = args.size() > 1 ? args.value(1).toString().trimmed() : QString();
    db::Transaction tx(conn);
    if (user.isEmpty())
        user = conn.query(QStringLiteral("SELECT UserID FROM Benevant.tbMedActual WHERE IDNum = ?"),
                          {id}, source)
                   .text(QStringLiteral("UserID"))
                   .trimmed();
    conn.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedPatient SET TransDate = NULL, TransBatch = NULL, "
            "TransmittalNum = NULL, IndexNumber = NULL, BatchType = NULL, TransUserID = NULL "
            "WHERE IDNum = ? AND COALESCE(TransmittalNum, '') <> ''"),
        {id}, source);
    conn.execute(QStringLiteral("DELETE FROM Benevant.Medic_Compensable WHERE IDNum = ?"), {id},
                 source);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.Medic_Compensable (IDNum, ItemID, RevenueID, Description, "
            "Amount, "
            "Position, isCompensable, isDistribute, UserID, RefNum, LocationID, Quantity) "
            "SELECT IDNum, Code, RevenueID, Description, Amount, Position, COALESCE(isCompensable, "
            "0), 0, "
            "UserID, RefNum, LocationID, Quantity FROM Benevant.Medic_DumpCompensable "
            "WHERE IDNum = ? AND UserID = ?"),
        {id, user}, source);
    tx.commit();
    return r;
}
