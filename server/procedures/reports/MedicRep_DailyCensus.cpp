#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReportPeriod.h"

// The insurer's patients admitted in a period, in-patients ("I") or out-patients (any other
// kind), by member type. Arguments: start, end, kind. Columns: MemberType, MemberTypeName,
// IDNum, HospNum, PatientName, AdmissionDate, DischargeDate, RoomID, DoctorName, Diagnosis.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_DailyCensus", 3)
{
    const procedures::Period period = procedures::periodOf(args.value(0), args.value(1), source);
    const bool inPatients = args.value(2).toString().trimmed().toUpper() == QLatin1String("I");
    return db::RowQuery::of(
        QStringLiteral("SELECT p.MemberType, COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, "
                       "p.IDNum, p.HospNum, "
                       "%1 AS PatientName, p.AdmissionDate, p.DischargeDate, %2 AS RoomID, "
                       "COALESCE(NULLIF(TRIM(COALESCE(dr.LastName, '') || ', ' || "
                       "COALESCE(dr.FirstName, '')), ','), '') "
                       "AS DoctorName, COALESCE(%3, '') AS Diagnosis "
                       "FROM Benevant.tbMedPatient p "
                       "JOIN %4 a ON a.IDNum = p.IDNum "
                       "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType "
                       "LEFT JOIN Build_File.tbcoDoctor dr ON dr.DoctorID = a.AttendingDr "
                       "WHERE p.AdmissionDate >= ? AND p.AdmissionDate < ? "
                       "ORDER BY p.MemberType, p.AdmissionDate, p.IDNum")
            .arg(procedures::claimPatientName(QStringLiteral("p")),
                 inPatients ? QStringLiteral("COALESCE(a.RoomID, '')") : QStringLiteral("''"),
                 inPatients ? QStringLiteral("a.AdmittingDiagnosis")
                            : QStringLiteral("a.Diagnosis"),
                 inPatients ? QStringLiteral("Patient_Data.tbPatient")
                            : QStringLiteral("Patient_Data.tbOutPatient")),
        {period.from, period.until});
}

// The insurer's patients' charge lines of one revenue (the laboratory's "LB") posted in a
// period: in-patients' bills (option 1) or out-patients' (any other), in posting order.
// Arguments: start, end, revenue, option. Columns: TransDate, IDNum, HospNum, PatientName,
// MemberTypeName, ItemID, Description, Quantity, Amount, RefNum.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_RevenueLogbook", 4)
{
    const procedures::Period period = procedures::periodOf(args.value(0), args.value(1), source);
    const bool inPatients = args.value(3).toInt() == 1;
    return db::RowQuery::of(
        QStringLiteral("SELECT b.TransDate, b.IDNum, p.HospNum, %1 AS PatientName, "
                       "COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, "
                       "b.ItemID, COALESCE(NULLIF(TRIM(COALESCE(b.Description, '')), "
                       "''), x.Description, b.ItemID) AS Description, "
                       "COALESCE(b.Quantity, 0) AS Quantity, COALESCE(b.Amount, 0) AS "
                       "Amount, COALESCE(b.RefNum, '') AS RefNum "
                       "FROM %2 b JOIN Benevant.tbMedPatient p ON p.IDNum = b.IDNum "
                       "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType "
                       "LEFT JOIN Build_File.tbCoLabExam x ON x.LabExamID = b.ItemID "
                       "WHERE b.RevenueID = ? AND b.TransDate >= ? AND b.TransDate < ? "
                       "ORDER BY b.TransDate, b.IDNum, b.LineID")
            .arg(procedures::claimPatientName(QStringLiteral("p")),
                 inPatients ? QStringLiteral("Billing.tbBillDailyBill")
                            : QStringLiteral("Billing.tbBillOPDailyOut")),
        {args.value(2).toString().trimmed(), period.from, period.until});
}
