#include "procedures/reports/ReportPeriod.h"

#include "platform/db/Procedures.h"

// The doctors' services of the claims discharged in a period, by the doctor's role, for the
// licensing report. Arguments: start, end. Columns: DocType, Role, Services, BenevantPF.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_LicensingServices", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return db::RowQuery::of(
        QStringLiteral(
            "SELECT d.DocType, CASE d.DocType WHEN 'P' THEN 'PHYSICIAN' WHEN 'S' THEN 'SURGEON' "
            "WHEN 'A' THEN 'ANESTHESIOLOGIST' ELSE 'OTHERS' END AS Role, COUNT(*) AS Services, "
            "SUM(COALESCE(d.BenevantPF, 0)) AS BenevantPF "
            "FROM Benevant.tbMedDoctors d JOIN Benevant.tbMedPatient p ON p.IDNum = d.IDNum "
            "WHERE p.DischargeDate >= ? AND p.DischargeDate < ? "
            "GROUP BY d.DocType ORDER BY d.DocType"),
        {p.from, p.until});
}

// The insurer's payments posted in a period, receipt by receipt. Arguments: start, end.
// Columns: DatePaid, ORNumber, Claims, Amount, Tax.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_PaymentSummaryByReceipt", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return db::RowQuery::of(
        QStringLiteral(
            "SELECT MIN(DatePaid) AS DatePaid, ORNumber, COUNT(DISTINCT IDNum) AS Claims, "
            "SUM(COALESCE(Amount, 0)) AS Amount, SUM(COALESCE(Tax, 0)) AS Tax "
            "FROM Benevant.tbMedPayment WHERE DatePaid >= ? AND DatePaid < ? "
            "GROUP BY ORNumber ORDER BY MIN(DatePaid), ORNumber"),
        {p.from, p.until});
}

// The quality-objective steps recorded in a period, claim by claim. Arguments: start, end.
// Columns: IDNum, PatientName, DischargeDate, Step, UserName, StepDate.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_QualityObjective", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return db::RowQuery::of(
        QStringLiteral("SELECT q.IDNum, %1 AS PatientName, c.DischargeDate, q.Step, "
                       "COALESCE(q.UserName, '') AS UserName, q.StepDate "
                       "FROM Benevant.tbMedQualityObjective q "
                       "LEFT JOIN Benevant.tbMedPatient c ON c.IDNum = q.IDNum "
                       "WHERE q.StepDate >= ? AND q.StepDate < ? "
                       "ORDER BY q.IDNum, q.StepDate, q.Step")
            .arg(procedures::claimPatientName(QStringLiteral("c"))),
        {p.from, p.until});
}

// The in-patients admitted in a period in admission order, numbered from 1, for the daily
// admission logbook. Arguments: start, end. Columns: SeqNo, IDNum, HospNum, PatientName,
// AdmDate, RoomID, AttendingDr, Member, AdmittingDiagnosis.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_AdmissionLogbook", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    db::RowQuery q = db::RowQuery::of(
        QStringLiteral(
            "SELECT 0 AS SeqNo, a.IDNum, a.HospNum, TRIM(COALESCE(m.LastName, '') || ', ' || "
            "COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')) AS PatientName, "
            "a.AdmDate, "
            "COALESCE(a.RoomID, '') AS RoomID, COALESCE(a.AttendingDr, '') AS AttendingDr, "
            "CASE WHEN COALESCE(a.IsVLDA, 0) <> 0 THEN 'YES' ELSE 'NO' END AS Member, "
            "COALESCE(a.AdmittingDiagnosis, '') AS AdmittingDiagnosis "
            "FROM Patient_Data.tbPatient a LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = "
            "a.HospNum "
            "WHERE a.AdmDate >= ? AND a.AdmDate < ? ORDER BY a.AdmDate, a.IDNum"),
        {p.from, p.until});
    // Numbered as they are read: each reading of the procedure counts from 1.
    q.shape = [seq = 0](QVector<QVariant> &row) mutable {
        row[0] = ++seq;
        return true;
    };
    return q;
}
