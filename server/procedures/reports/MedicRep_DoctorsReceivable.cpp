#include "platform/db/Procedures.h"
#include "procedures/common/PatientTypeSql.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReceivableSql.h"

using namespace procedures::receivables;

// The doctors' fees the insurer still owes on the claims transmitted in a period, doctor by
// doctor: (start, end, member type, patient type).
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_DoctorsReceivable", 4)
{
    db::Params params = periodParams(args, source);
    QString sql = QStringLiteral(
        "SELECT d.DocCode, COALESCE(NULLIF(TRIM(COALESCE(r.LastName, '') || ', ' || "
        "COALESCE(r.FirstName, '')), ','), "
        "d.DocName, d.DocCode) AS DoctorName, p.IDNum, "
        "TRIM(COALESCE(p.LastName, '') || ', ' || COALESCE(p.FirstName, '')) AS PatientName, "
        "p.DischargeDate, "
        "p.TransDate, COALESCE(d.BenevantPF, 0) AS BenevantPF, COALESCE(d.Payment, 0) AS Payment, "
        "COALESCE(d.BenevantPF, 0) - COALESCE(d.Payment, 0) AS Balance "
        "FROM Benevant.tbMedDoctors d JOIN Benevant.tbMedPatient p ON p.IDNum = d.IDNum "
        "LEFT JOIN Build_File.tbcoDoctor r ON r.DoctorID = d.DocCode "
        "WHERE p.TransDate >= ? AND p.TransDate < ? AND COALESCE(d.BenevantPF, 0) - "
        "COALESCE(d.Payment, 0) > 0");
    memberTypeCondition(sql, params, args.value(2));
    // 1 or empty: every claim; 2 in-patients; 3 out-patient visits; 4 direct filers.
    sql += procedures::patientKindCondition(
        procedures::patientKindAt(args.value(3).toString().trimmed().toInt(), 1));
    sql += QStringLiteral(" ORDER BY 2, d.DocCode, p.IDNum");
    return db::RowQuery::of(sql, params);
}

// The insurer's payments of a period, one line per payment: (start, end, member type).
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_PaymentLines", 3)
{
    db::Params params = periodParams(args, source);
    QString sql = QStringLiteral(
        "SELECT y.DatePaid, y.ORNumber, p.IDNum, "
        "TRIM(COALESCE(p.LastName, '') || ', ' || COALESCE(p.FirstName, '')) AS PatientName, "
        "COALESCE(t.Name, '') AS MemberTypeName, COALESCE(y.Amount, 0) AS Amount, COALESCE(y.Tax, "
        "0) AS Tax, "
        "COALESCE(y.RoomBoardAmt, 0) AS RoomBoardAmt, COALESCE(y.DrugAmt, 0) AS DrugAmt, "
        "COALESCE(y.OthersAmt, 0) AS OthersAmt, COALESCE(y.ORAmt, 0) AS ORAmt "
        "FROM Benevant.tbMedPayment y JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum "
        "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType WHERE y.DatePaid >= ? AND "
        "y.DatePaid < ?");
    memberTypeCondition(sql, params, args.value(2));
    sql += QStringLiteral(" ORDER BY y.DatePaid, y.ORNumber, p.IDNum, y.PaymentOrder");
    return db::RowQuery::of(sql, params);
}

// A department's logbook of a period: every line billed under the revenue code (laboratory
// "LB", x-ray "XR", operating room "OR") with its patient, in billing order:
// (start, end, revenue code).
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_DepartmentLogBook", 3)
{
    db::Params params = periodParams(args, source);
    params.add(args.value(2).toString().trimmed().toUpper());
    const QString sql = QStringLiteral(
        "SELECT b.TransDate, b.IDNum, COALESCE(a.HospNum, o.HospNum, '') AS HospNum, "
        "TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || "
        "COALESCE(m.MiddleName, '')) "
        "AS PatientName, COALESCE(b.Description, b.ItemID, '') AS Examination, "
        "COALESCE(b.Quantity, 0) AS Quantity, "
        "COALESCE(b.Amount, 0) AS Amount, COALESCE(b.RefNum, '') AS RefNum "
        "FROM Billing.tbBillDailyBill b LEFT JOIN Patient_Data.tbPatient a ON a.IDNum = b.IDNum "
        "LEFT JOIN Patient_Data.tbOutPatient o ON o.IDNum = b.IDNum "
        "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(a.HospNum, o.HospNum) "
        "WHERE b.TransDate >= ? AND b.TransDate < ? AND UPPER(b.RevenueID) = ? "
        "ORDER BY b.TransDate, b.IDNum, b.LineID");
    return db::RowQuery::of(sql, params);
}
