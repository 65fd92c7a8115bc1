#include "platform/db/Procedures.h"
#include "procedures/reports/ReportPeriod.h"

// The doctors' services of one claim, one doctor's when a code is given. Arguments:
// admission number, doctor code. Columns: DocType, DocCode, DocName, ServicePerformed,
// DatePerformed.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_ClaimServices", 2)
{
    const QString doctor = args.value(1).toString().trimmed();
    db::Params params{args.value(0).toString().trimmed()};
    if (!doctor.isEmpty())
        params.add(doctor);
    return db::RowQuery::of(
        QStringLiteral(
            "SELECT DocType, COALESCE(DocCode, '') AS DocCode, COALESCE(DocName, '') AS DocName, "
            "COALESCE(ServicePerformed, '') AS ServicePerformed, DatePerformed "
            "FROM Benevant.tbMedDoctors WHERE IDNum = ? %1ORDER BY LineNo, DocType")
            .arg(doctor.isEmpty() ? QString() : QStringLiteral("AND DocCode = ? ")),
        params);
}
