#include "procedures/reports/ReportPeriod.h"

#include "platform/db/Procedures.h"

// The doctors' patients with the insurer: each doctor line (with a doctor's code) of the
// claims discharged in a period, by doctor code; one doctor's when a code is given (an
// empty code: every doctor). Arguments: start, end, doctor code. Columns: DocCode, DocName,
// IDNum, PatientName, DischargeDate, DocType, ActualPF, BenevantPF.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_DoctorsPatients", 3)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const QString doctor = args.value(2).toString().trimmed();
    return db::RowQuery::of(
        QStringLiteral(
            "SELECT COALESCE(d.DocCode, '') AS DocCode, COALESCE(d.DocName, '') AS DocName, "
            "p.IDNum, %1 AS PatientName, p.DischargeDate, d.DocType, "
            "COALESCE(d.ActualPF, 0) AS ActualPF, COALESCE(d.BenevantPF, 0) AS BenevantPF "
            "FROM Benevant.tbMedDoctors d JOIN Benevant.tbMedPatient p ON p.IDNum = d.IDNum "
            "WHERE p.DischargeDate >= ? AND p.DischargeDate < ? AND COALESCE(d.DocCode, '') <> '' "
            "%2"
            "ORDER BY d.DocCode, p.DischargeDate, p.IDNum, d.DocType, d.LineNo")
            .arg(procedures::claimPatientName(QStringLiteral("p")),
                 doctor.isEmpty() ? QString() : QStringLiteral("AND d.DocCode = ? ")),
        doctor.isEmpty() ? db::Params{p.from, p.until} : db::Params{p.from, p.until, doctor});
}
