#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReportPeriod.h"
#include "procedures/reports/ThirdViewerSql.h"

using namespace procedures::third_viewer;

// Claims transmitted in the period that are not denied and have no payment yet, aged from
// the transmittal to the period's end. Arguments: start, end, member-type code ("0": every
// type). Columns: MemberTypeName, IDNum, PatientName, DischargeDate, TransDate,
// TransmittalNum, Claim.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_UnpaidNewFormat", 3)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const std::optional<int> type = memberTypeOf(args.value(2), source);
    db::Params params{p.from, p.until};
    QString typeCondition;
    if (type) {
        typeCondition = QStringLiteral(" AND p.MemberType = ?");
        params.add(*type);
    }
    return rows(
        QStringLiteral(
            "SELECT %1 AS MemberTypeName, p.IDNum, %2 AS PatientName, p.DischargeDate, "
            "p.TransDate, "
            "COALESCE(p.TransmittalNum, '') AS TransmittalNum, %3 AS Claim FROM "
            "Benevant.tbMedPatient p "
            "WHERE p.TransDate >= ? AND p.TransDate < ?%4 AND COALESCE(p.PaymentDenied, 0) = 0 "
            "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedPayment y WHERE y.IDNum = p.IDNum) "
            "ORDER BY 1, p.TransDate, p.IDNum")
            .arg(QLatin1String(kTypeName), kName, claimSql(), typeCondition),
        params);
}

// One patient's claims admitted on or after a day, with what was claimed, paid and owed.
// Arguments: start, hospital number. Columns: IDNum, PatientName, MemberTypeName,
// AdmissionDate, DischargeDate, Claim, Paid, Balance.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_PatientAccount", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(0), source);
    return rows(
        QStringLiteral(
            "SELECT c.*, c.Claim - c.Paid AS Balance FROM (SELECT p.IDNum, %1 AS PatientName, "
            "%2 AS MemberTypeName, p.AdmissionDate, p.DischargeDate, %3 AS Claim, %4 AS Paid "
            "FROM Benevant.tbMedPatient p WHERE p.HospNum = ? AND p.AdmissionDate >= ?) c "
            "ORDER BY c.AdmissionDate, c.IDNum")
            .arg(kName, QLatin1String(kTypeName), claimSql(), paidSql()),
        {args.value(1).toString().trimmed(), p.from});
}
