#include "procedures/common/TransmittalSql.h"

#include "platform/db/KeyList.h"

// Tags claims as sent in a transmittal: (IDNum or a list of them, EmployeeCode, date
// "mm/dd/yyyy", refiled True/False, batch kind 1-4, category letter). A refiled batch sets the
// refiled date and kind; either sets the letter and the transmitting user. One statement for
// the whole list.
BENEVANT_PROCEDURE("Benevant..Medic_UpdateTransmittal", 6)
{
    const QDate day =
        db::date::requireDate(args.value(2), source, QStringLiteral("the transmittal date"));
    const bool refiled = transmittalsql::flag(args.value(3));
    const QString sql =
        (refiled ? QStringLiteral("UPDATE Benevant.tbMedPatient SET RefiledDate = ?, "
                                  "RefiledBatch = ?, BatchType = ?, TransUserID = ? "
                                  "WHERE IDNum IN (SELECT t.k FROM %1 t)")
                 : QStringLiteral("UPDATE Benevant.tbMedPatient SET TransDate = ?, TransBatch = ?, "
                                  "BatchType = ?, TransUserID = ? "
                                  "WHERE IDNum IN (SELECT t.k FROM %1 t)"))
            .arg(db::keyTable(conn.dialect()));
    db::ProcResult r;
    r.affected = conn.execute(sql,
                              {QDateTime(day, QTime(0, 0)), args.value(4).toInt(),
                               args.value(5).toString().trimmed().left(1),
                               args.value(1).toString().trimmed(),
                               db::keyList(db::keysArgument(args.value(0)))},
                              source);
    return r;
}
