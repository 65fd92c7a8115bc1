#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReportPeriod.h"
#include "procedures/reports/ThirdViewerSql.h"

using namespace procedures::third_viewer;

// Direct filers discharged in the period and not yet transmitted, by discharge date (the
// last day of submission follows from it). Columns: IDNum, PatientName, MemberTypeName,
// AdmissionDate, DischargeDate.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_DirectFilerUntransmitted", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return rows(QStringLiteral(
                    "SELECT p.IDNum, %1 AS PatientName, %2 AS MemberTypeName, p.AdmissionDate, "
                    "p.DischargeDate "
                    "FROM Benevant.tbMedPatient p WHERE SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) = 'D' "
                    "AND p.DischargeDate >= ? AND p.DischargeDate < ? AND "
                    "COALESCE(p.TransmittalNum, '') = '' "
                    "ORDER BY p.DischargeDate, p.IDNum")
                    .arg(kName, QLatin1String(kTypeName)),
                {p.from, p.until});
}

// The claims the insurer paid on one day. Columns: IDNum, PatientName, MemberTypeName,
// ORNumber, Amount.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_ServicePatients", 1)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(0), source);
    return rows(
        QStringLiteral(
            "SELECT p.IDNum, %1 AS PatientName, %2 AS MemberTypeName, COALESCE(y.ORNumber, '') AS "
            "ORNumber, "
            "COALESCE(y.Amount, 0) + COALESCE(y.Tax, 0) AS Amount FROM Benevant.tbMedPayment y "
            "JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum WHERE y.DatePaid >= ? AND "
            "y.DatePaid < ? "
            "ORDER BY PatientName, p.IDNum, y.PaymentOrder")
            .arg(kName, QLatin1String(kTypeName)),
        {p.from, p.until});
}
