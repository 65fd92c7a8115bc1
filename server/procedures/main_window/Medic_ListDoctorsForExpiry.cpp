#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// The doctors (not deleted) whose insurer accreditation expires on a day from StartDate to
// EndDate, both included, whatever time of day the expiry carries; soonest first. The main
// window's "Expiring VLDA Licenses" notice counts these rows for its day and report 40
// lists them, so the two always agree. Columns: DoctorID, DoctorName, Specialization,
// VLDAAccreditationNo, AccreditationExpiry.
BENEVANT_PROCEDURE("Benevant..Medic_ListDoctorsForExpiry", 2)
{
    const QDate start =
        db::date::requireDate(args.value(0), source, QStringLiteral("the start date"));
    const QDate end = db::date::requireDate(args.value(1), source, QStringLiteral("the end date"));
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral("SELECT DoctorID, "
                       "COALESCE(LastName, '') || ', ' || COALESCE(FirstName, '') || ' ' || "
                       "COALESCE(MiddleName, '') "
                       "AS DoctorName, Specialization, VLDAAccreditationNo, AccreditationExpiry "
                       "FROM Build_File.tbcoDoctor "
                       "WHERE COALESCE(Deleted, 0) = 0 AND AccreditationExpiry >= ? AND "
                       "AccreditationExpiry < ? "
                       "ORDER BY AccreditationExpiry, LastName, FirstName, DoctorID"),
        {QDateTime(start, QTime(0, 0)), QDateTime(end.addDays(1), QTime(0, 0))}, source);
    return r;
}
