#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// One of the insurer members' logbooks for a period: "A" the admissions, "E" the
// emergency-room visits, by date. Arguments: the logbook, start, end. Columns: IDNum,
// HospNum, PatientName, LogDate, MemberTypeName, MemberNumber, ERNum, Diagnosis, AttendingDr.
BENEVANT_ROWS_PROCEDURE("REPORTS..sp_VLDALogbook", 3)
{
    const QDate from = db::date::requireDate(args.value(1), source, QStringLiteral("start date"));
    const QDate to = db::date::requireDate(args.value(2), source, QStringLiteral("end date"));
    return db::RowQuery::of(
        QStringLiteral(
            "SELECT l.IDNum, l.HospNum, COALESCE(l.PatientName, '') AS PatientName, l.LogDate, "
            "COALESCE(t.Name, '') AS MemberTypeName, COALESCE(l.MemberNumber, '') AS MemberNumber, "
            "COALESCE(l.ERNum, '') AS ERNum, COALESCE(l.Diagnosis, '') AS Diagnosis, "
            "COALESCE(l.AttendingDr, '') AS AttendingDr "
            "FROM REPORTS.tbVLDALogbook l LEFT JOIN Benevant.tbMedType t ON t.code = l.MemberType "
            "WHERE l.LogType = ? AND l.LogDate >= ? AND l.LogDate < ? ORDER BY l.LogDate, l.IDNum"),
        {args.value(0).toString().trimmed(), QDateTime(from, QTime(0, 0)),
         QDateTime(to.addDays(1), QTime(0, 0))});
}
