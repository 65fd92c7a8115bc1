#include "procedures/common/TransmittalSql.h"

#include "platform/db/KeyList.h"

// Records the claims of a reprinted letter, one row a claim in list order; tags nothing:
// (IDNum or a list of them, EmployeeCode, date "mm/dd/yyyy", refiled 0/1, batch kind).
BENEVANT_PROCEDURE("Benevant..Medic_InsertTransmittal_Reprint", 5)
{
    const QDate day =
        db::date::requireDate(args.value(2), source, QStringLiteral("the transmittal date"));
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral("INSERT INTO Benevant.tbMedTransmittalReprint (IDNum, EmployeeCode, "
                       "TransDate, isRefiled, TransBatch, DatePrinted) "
                       "SELECT t.k, ?, ?, ?, ?, {{NOW}} FROM %1 t ORDER BY t.pos")
            .arg(db::keyTable(conn.dialect())),
        {args.value(1).toString().trimmed(), QDateTime(day, QTime(0, 0)),
         transmittalsql::flag(args.value(3)) ? 1 : 0, args.value(4).toInt(),
         db::keyList(db::keysArgument(args.value(0)))},
        source);
    return r;
}
