#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReportPeriod.h"

// Payments dated in the period that are not placed in full: the receipt's amount and tax
// against its split over room and board, drugs, others and operating room plus the doctors'
// fees paid on the claim under the same receipt. Arguments: start, end.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_UnallocatedPayments", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return db::RowQuery::of(
        QStringLiteral(
            "SELECT x.*, x.Received - x.Allocated AS Unallocated FROM (SELECT y.IDNum, y.ORNumber, "
            "y.DatePaid, y.PaymentID, "
            "%1 AS PatientName, "
            "COALESCE(y.Amount, 0) + COALESCE(y.Tax, 0) AS Received, "
            "COALESCE(y.RoomBoardAmt, 0) + COALESCE(y.DrugAmt, 0) + COALESCE(y.OthersAmt, 0) + "
            "COALESCE(y.ORAmt, 0) + COALESCE((SELECT SUM(COALESCE(f.Payment, 0)) FROM "
            "Benevant.tbMedDoctors f "
            "WHERE f.IDNum = y.IDNum AND f.ORNumber = y.ORNumber), 0) AS Allocated "
            "FROM Benevant.tbMedPayment y LEFT JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum "
            "WHERE y.DatePaid >= ? AND y.DatePaid < ?) x WHERE x.Received <> x.Allocated "
            "ORDER BY x.DatePaid, x.ORNumber, x.IDNum, x.PaymentID")
            .arg(procedures::claimPatientName(QStringLiteral("p"))),
        {p.from, p.until});
}

// The doctors' professional fees the insurer paid in the period, by doctor (the claim's name
// for the doctor, else the doctor master's), with the claim's case-rate package when it has
// one. Arguments: start, end.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_PFCollection", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return db::RowQuery::of(
        QStringLiteral(
            "SELECT COALESCE(d.DocCode, '') AS DocCode, "
            "COALESCE(NULLIF(TRIM(d.DocName), ''), TRIM(COALESCE(m.LastName, '') || ', ' || "
            "COALESCE(m.FirstName, '')), '') AS DocName, d.IDNum, "
            "%1 AS PatientName, d.ORNumber, d.DatePaid, COALESCE(d.BenevantPF, 0) AS BenevantPF, "
            "COALESCE(d.Payment, 0) AS Payment, COALESCE(d.WTax, 0) AS WTax, COALESCE(d.Net, 0) AS "
            "Net, "
            "CASE WHEN a.PackageID IS NULL THEN '' ELSE CAST(a.PackageID AS VARCHAR(20)) END AS "
            "Package "
            "FROM Benevant.tbMedDoctors d LEFT JOIN Benevant.tbMedPatient p ON p.IDNum = d.IDNum "
            "LEFT JOIN Benevant.tbMedActual a ON a.IDNum = d.IDNum "
            "LEFT JOIN Build_File.tbcoDoctor m ON m.DoctorID = d.DocCode "
            "WHERE d.DatePaid >= ? AND d.DatePaid < ? "
            "ORDER BY COALESCE(d.DocCode, ''), d.DatePaid, d.IDNum, d.DocType, d.LineNo")
            .arg(procedures::claimPatientName(QStringLiteral("p"))),
        {p.from, p.until});
}
