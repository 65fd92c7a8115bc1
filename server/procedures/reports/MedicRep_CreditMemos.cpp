#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReportPeriod.h"
#include "procedures/reports/ThirdViewerSql.h"

using namespace procedures::third_viewer;

// Credit memos made in the period. Columns: CMNumber, IDNum, PatientName, DateCreated,
// RoomBoard, Drugs, Others, ORAmt, Total.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_CreditMemos", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return rows(
        QStringLiteral(
            "SELECT m.CMNumber, m.IDNum, %1 AS PatientName, m.DateCreated, COALESCE(m.RoomBoard, "
            "0) AS RoomBoard, "
            "COALESCE(m.Drugs, 0) AS Drugs, COALESCE(m.Others, 0) AS Others, COALESCE(m.ORAmt, 0) "
            "AS ORAmt, "
            "COALESCE(m.RoomBoard, 0) + COALESCE(m.Drugs, 0) + COALESCE(m.Others, 0) + "
            "COALESCE(m.ORAmt, 0) "
            "AS Total FROM Benevant.tbMedCM m LEFT JOIN Benevant.tbMedPatient p ON p.IDNum = "
            "m.IDNum "
            "WHERE m.DateCreated >= ? AND m.DateCreated < ? ORDER BY m.DateCreated, m.CMNumber")
            .arg(kName),
        {p.from, p.until});
}

// The claims discharged in the period: the insurer's share computed on the charges and the
// doctors' fees, what was paid and what is still owed. Columns: IDNum, PatientName,
// DischargeDate, Deduction, ProfessionalFee, Paid, Balance.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_DeductionsAndPayments", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return rows(
        QStringLiteral(
            "SELECT c.*, c.Deduction + c.ProfessionalFee - c.Paid AS Balance FROM ("
            "SELECT p.IDNum, %1 AS PatientName, p.DischargeDate, "
            "%3 AS Deduction, %4 AS ProfessionalFee, %2 AS Paid "
            "FROM Benevant.tbMedPatient p WHERE p.DischargeDate >= ? AND p.DischargeDate < ?) c "
            "ORDER BY c.DischargeDate, c.IDNum")
            .arg(kName, paidSql(), procedures::hospitalClaimSql(QStringLiteral("p.IDNum")),
                 procedures::doctorsFeesSql(QStringLiteral("p.IDNum"))),
        {p.from, p.until});
}

// Claims paid in the period for more or less than the hospital claimed: the insurer's
// adjustment is what it paid less the claim. Columns: IDNum, PatientName, LastPaid, Claim,
// Paid, Adjustment.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_Adjustments", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return rows(
        QStringLiteral("SELECT c.*, c.Paid - c.Claim AS Adjustment FROM ("
                       "SELECT p.IDNum, %1 AS PatientName, (SELECT MAX(y.DatePaid) FROM "
                       "Benevant.tbMedPayment y "
                       "WHERE y.IDNum = p.IDNum) AS LastPaid, %2 AS Claim, %3 AS Paid FROM "
                       "Benevant.tbMedPatient p "
                       "WHERE p.IDNum IN (SELECT e.IDNum FROM Benevant.tbMedPayment e "
                       "WHERE e.DatePaid >= ? AND e.DatePaid < ?)) c WHERE c.Paid <> c.Claim "
                       "ORDER BY c.LastPaid, c.IDNum")
            .arg(kName, claimSql(), paidSql()),
        {p.from, p.until});
}
