#include "platform/db/Procedures.h"
#include "procedures/reports/ReportPeriod.h"
#include "procedures/statistics/MandatoryReportSql.h"

using namespace procedures::mandatory;

// The ten commonest procedures done on the admissions discharged in the period, each
// admission counted once per procedure. Columns: SurgicalDesc, VLDA, NONVLDA.
BENEVANT_PROCEDURE("Benevant..Medic_GetSurgicalOutput", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral(
            "SELECT t.SurgicalDesc, SUM(t.Member) AS VLDA, SUM(1 - t.Member) AS NONVLDA FROM ("
            "SELECT DISTINCT p.IDNum, "
            "TRIM(COALESCE(NULLIF(TRIM(s.Description), ''), s.ProcedureCode)) AS SurgicalDesc, "
            "%1 AS Member "
            "FROM Patient_Data.tbPatient p JOIN Patient_Data.tbPatientICDProcedure s ON s.IDNum = "
            "p.IDNum "
            "WHERE p.DcrDate >= ? AND p.DcrDate < ?) t "
            "WHERE COALESCE(t.SurgicalDesc, '') <> '' "
            "GROUP BY t.SurgicalDesc ORDER BY COUNT(*) DESC, t.SurgicalDesc LIMIT 10")
            .arg(kMember),
        {p.from, p.until}, source);
    return r;
}

// The newborns of the period: patients born in it and admitted in it. One row, always.
// Columns: NHIP, NONNHIP.
BENEVANT_PROCEDURE("Benevant..Medic_GetMandatoryNewBorn", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral(
            "SELECT COALESCE(SUM(%1), 0) AS NHIP, COALESCE(SUM(1 - %1), 0) AS NONNHIP "
            "FROM Patient_Data.tbPatient p JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
            "WHERE p.AdmDate >= ? AND p.AdmDate < ? AND m.BirthDate >= ? AND m.BirthDate < ?")
            .arg(kMember),
        {p.from, p.until, p.from, p.until}, source);
    return r;
}
