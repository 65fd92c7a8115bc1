#include "platform/db/Procedures.h"

// Days from the patient's latest earlier out-patient visit with an insurer benefit to this
// visit (hospital number, admission number). Column DaysDiffer; no row when the patient has
// no such earlier visit.
BENEVANT_PROCEDURE("Benevant..Medic_GetOPConfinedDaysDiffer", 2)
{
    const QString hospNum = args.value(0).toString().trimmed();
    const QString id = args.value(1).toString().trimmed();
    db::ProcResult out;
    const db::ResultSet current =
        conn.query(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                   {id}, source);
    if (current.isEmpty())
        return out;
    const QDateTime admitted = current.dateTime(QStringLiteral("AdmDate"));
    const db::ResultSet earlier = conn.query(
        QStringLiteral(
            "SELECT MAX(o.AdmDate) AS AdmDate FROM Patient_Data.tbOutPatient o "
            "JOIN Benevant.tbMedActual a ON a.IDNum = o.IDNum "
            "WHERE o.HospNum = ? AND o.IDNum <> ? AND o.AdmDate < ? "
            "AND COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) + COALESCE(a.MedOR, 0) > 0"),
        {hospNum, id, admitted}, source);
    if (earlier.isEmpty() || earlier.isNull(QStringLiteral("AdmDate")))
        return out;
    const qint64 days = earlier.dateTime(QStringLiteral("AdmDate")).date().daysTo(admitted.date());
    out.rows = db::ResultSet({QStringLiteral("DaysDiffer")}, {{days}});
    return out;
}
