#include "procedures/common/TransmittalSql.h"

// Records one claim of a reprinted letter; tags nothing: (IDNum, EmployeeCode, date
// "mm/dd/yyyy", refiled 0/1, batch kind).
BENEVANT_PROCEDURE("Benevant..Medic_InsertTransmittal_Reprint", 5)
{
    const QDate day =
        db::date::requireDate(args.value(2), source, QStringLiteral("the transmittal date"));
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedTransmittalReprint (IDNum, EmployeeCode, "
            "TransDate, isRefiled, TransBatch, DatePrinted) VALUES (?, ?, ?, ?, ?, {{NOW}})"),
        {args.value(0).toString().trimmed(), args.value(1).toString().trimmed(),
         QDateTime(day, QTime(0, 0)), transmittalsql::flag(args.value(3)) ? 1 : 0,
         args.value(4).toInt()},
        source);
    return r;
}
