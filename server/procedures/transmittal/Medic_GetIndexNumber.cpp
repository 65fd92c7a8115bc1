#include "procedures/common/TransmittalSql.h"

// The index number of the next batch of a day ("MM/dd/yyyy"): one more than the index
// numbers the day's transmitted claims already carry. Column: IndexNumber.
BENEVANT_PROCEDURE("Benevant..Medic_GetIndexNumber", 1)
{
    db::Params params;
    transmittalsql::addDay(params, args.value(0), source);
    const db::ResultSet used = conn.query(
        QStringLiteral("SELECT COUNT(DISTINCT IndexNumber) AS n FROM Benevant.tbMedPatient "
                       "WHERE TransDate >= ? AND TransDate < ? AND "
                       "COALESCE(IndexNumber, '') <> ''"),
        params, source);
    db::ProcResult r;
    r.rows = db::ResultSet({QStringLiteral("IndexNumber")},
                           {{QString::number(used.integer(QStringLiteral("n")) + 1)}});
    return r;
}
