#include "procedures/common/TransmittalSql.h"

#include "platform/db/KeyList.h"

// Takes claims out of their transmittal of one kind (IDNum or a list of them, refiled 0/1):
// each one's date, batch kind and number of that kind go (and for a first filing its letter,
// user and index number), so it leaves the transmitted lists and can be gathered again.
BENEVANT_PROCEDURE("Benevant..Medic_DeleteTransmittal", 2)
{
    const bool refiled = transmittalsql::flag(args.value(1));
    const QString sql =
        (refiled ? QStringLiteral(
                       "UPDATE Benevant.tbMedPatient SET RefiledDate = NULL, RefiledBatch = NULL, "
                       "RefiledNum = NULL WHERE IDNum IN (SELECT t.k FROM %1 t)")
                 : QStringLiteral(
                       "UPDATE Benevant.tbMedPatient SET TransDate = NULL, TransBatch = NULL, "
                       "TransmittalNum = NULL, IndexNumber = NULL, BatchType = NULL, "
                       "TransUserID = NULL WHERE IDNum IN (SELECT t.k FROM %1 t)"))
            .arg(db::keyTable(conn.dialect()));
    db::ProcResult r;
    r.affected = conn.execute(sql, {db::keyList(db::keysArgument(args.value(0)))}, source);
    return r;
}

// Removes a claim's log rows of one kind, whoever logged them (IDNum, EmployeeCode of the
// clerk who deletes, refiled 0/1); each removed row is kept in the list of deleted
// transmittals with the clerk who deleted it.
BENEVANT_PROCEDURE("Benevant..Medic_DeleteTransmittalLogs", 3)
{
    conn.execute(
        QStringLiteral("INSERT INTO Benevant.tbMedTransmittalDeleted (IDNum, isRefiled, TransDate, "
                       "TransBatch, SentBy, "
                       "DeletedBy, DateDeleted) SELECT IDNum, isRefiled, TransDate, TransBatch, "
                       "EmployeeCode, ?, {{NOW}} "
                       "FROM Benevant.tbMedTransmittalLog WHERE IDNum = ? AND isRefiled = ?"),
        {args.value(1).toString().trimmed(), args.value(0).toString().trimmed(),
         transmittalsql::flag(args.value(2)) ? 1 : 0},
        source);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "DELETE FROM Benevant.tbMedTransmittalLog WHERE IDNum = ? AND isRefiled = ?"),
        {args.value(0).toString().trimmed(), transmittalsql::flag(args.value(2)) ? 1 : 0}, source);
    return r;
}
