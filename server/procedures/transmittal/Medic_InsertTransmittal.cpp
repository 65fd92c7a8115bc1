#include "procedures/common/TransmittalSql.h"

// The transmittal log row of one claim: (IDNum, EmployeeCode, date "mm/dd/yyyy", refiled
// True/False, batch kind).
BENEVANT_PROCEDURE("Benevant..Medic_InsertTransmittal", 5)
{
    const QDate day =
        db::date::requireDate(args.value(2), source, QStringLiteral("the transmittal date"));
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral("INSERT INTO Benevant.tbMedTransmittalLog (IDNum, EmployeeCode, TransDate, "
                       "isRefiled, TransBatch, DateLogged) VALUES (?, ?, ?, ?, ?, {{NOW}})"),
        {args.value(0).toString().trimmed(), args.value(1).toString().trimmed(),
         QDateTime(day, QTime(0, 0)), transmittalsql::flag(args.value(3)) ? 1 : 0,
         args.value(4).toInt()},
        source);
    return r;
}
