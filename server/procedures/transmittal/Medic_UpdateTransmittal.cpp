#include "procedures/common/TransmittalSql.h"

// Tags one claim as sent in a transmittal: (IDNum, EmployeeCode, date "mm/dd/yyyy", refiled
// True/False, batch kind 1-4, category letter). A refiled batch sets the refiled date and
// kind; either sets the letter and the transmitting user.
BENEVANT_PROCEDURE("Benevant..Medic_UpdateTransmittal", 6)
{
    const QDate day =
        db::date::requireDate(args.value(2), source, QStringLiteral("the transmittal date"));
    const bool refiled = transmittalsql::flag(args.value(3));
    const QString sql =
        refiled
            ? QStringLiteral("UPDATE Benevant.tbMedPatient SET RefiledDate = ?, RefiledBatch = ?, "
                             "BatchType = ?, TransUserID = ? WHERE IDNum = ?")
            : QStringLiteral("UPDATE Benevant.tbMedPatient SET TransDate = ?, TransBatch = ?, "
                             "BatchType = ?, TransUserID = ? WHERE IDNum = ?");
    db::ProcResult r;
    r.affected =
        conn.execute(sql,
                     {QDateTime(day, QTime(0, 0)), args.value(4).toInt(),
                      args.value(5).toString().trimmed().left(1),
                      args.value(1).toString().trimmed(), args.value(0).toString().trimmed()},
                     source);
    return r;
}
