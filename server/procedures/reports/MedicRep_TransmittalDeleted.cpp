#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReportPeriod.h"

// The transmittals deleted in a period: each claim taken back out of a transmittal, with who
// sent it and who deleted it. Arguments: start, end. Columns: DateDeleted, DeletedBy, IDNum,
// PatientName, MemberTypeName, TransDate, TransBatch, isRefiled, SentBy.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_TransmittalDeleted", 2)
{
    const procedures::Period period = procedures::periodOf(args.value(0), args.value(1), source);
    return db::RowQuery::of(
        QStringLiteral("SELECT x.DateDeleted, x.DeletedBy, x.IDNum, %1 AS PatientName, "
                       "COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, "
                       "x.TransDate, x.TransBatch, x.isRefiled, x.SentBy FROM "
                       "Benevant.tbMedTransmittalDeleted x "
                       "LEFT JOIN Benevant.tbMedPatient p ON p.IDNum = x.IDNum LEFT "
                       "JOIN Benevant.tbMedType t ON t.code = p.MemberType "
                       "WHERE x.DateDeleted >= ? AND x.DateDeleted < ? ORDER BY "
                       "x.DateDeleted, x.IDNum, x.DeletedID")
            .arg(procedures::claimPatientName(QStringLiteral("p"))),
        {period.from, period.until});
}
