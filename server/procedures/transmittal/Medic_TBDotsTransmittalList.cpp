#include "procedures/common/TransmittalSql.h"

// The TB-DOTS claims transmitted on a day ("mm/dd/yyyy"). Columns: Adm. #, Patient Name,
// Member Name, Transmittal # (hidden by the window); by admission number.
BENEVANT_PROCEDURE("Benevant..Medic_TBDotsTransmittalList", 1)
{
    db::Params params;
    transmittalsql::addDay(params, args.value(0), source);
    return transmittalsql::rows(
        conn,
        QStringLiteral(
            "SELECT p.IDNum AS \"Adm. #\", %1 AS \"Patient Name\", %2 AS \"Member Name\", "
            "COALESCE(p.TransmittalNum, '') AS \"Transmittal #\" FROM Benevant.tbMedPatient p "
            "WHERE p.TransDate >= ? AND p.TransDate < ? AND p.isTBDotsPatient = 1 ORDER BY p.IDNum")
            .arg(transmittalsql::patientName(QStringLiteral("p")),
                 transmittalsql::memberName(QStringLiteral("p"))),
        params, source);
}
