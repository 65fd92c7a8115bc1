#include "platform/db/Procedures.h"
#include "procedures/reports/ReportPeriod.h"
#include "procedures/statistics/MandatoryReportSql.h"

using namespace procedures::mandatory;

namespace {

// The principal (first coded) diagnosis of each admission discharged in the period, with
// `only` narrowing the admissions; ranked by admissions, then by the diagnosis text.
QString rankedDiagnoses(const QString &only, int limit)
{
    return QStringLiteral(
               "SELECT t.ICDDiagnosis, SUM(t.Member) AS VLDA, SUM(1 - t.Member) AS NONVLDA FROM ("
               "SELECT p.IDNum, TRIM(COALESCE(NULLIF(TRIM(i.Description), ''), d.ICDCode)) AS "
               "ICDDiagnosis, "
               "%1 AS Member "
               "FROM Patient_Data.tbPatient p "
               "JOIN Patient_Data.tbPatientICDDiagnosis d ON d.IDNum = p.IDNum AND d.Seq = "
               "(SELECT MIN(x.Seq) FROM Patient_Data.tbPatientICDDiagnosis x WHERE x.IDNum = "
               "p.IDNum) "
               "LEFT JOIN Benevant.tbMedICD10 i ON i.ICDCode = d.ICDCode "
               "WHERE p.DcrDate >= ? AND p.DcrDate < ?%2) t "
               "WHERE COALESCE(t.ICDDiagnosis, '') <> '' "
               "GROUP BY t.ICDDiagnosis ORDER BY COUNT(*) DESC, t.ICDDiagnosis LIMIT %3")
        .arg(kMember, only)
        .arg(limit);
}

db::ProcResult ranked(db::Connection &conn, const db::ProcArgs &args, const QString &source,
                      const QString &only, int limit)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    db::ProcResult r;
    r.rows = conn.query(rankedDiagnoses(only, limit), {p.from, p.until}, source);
    return r;
}

} // namespace

// The ten commonest principal diagnoses of the admissions discharged in the period.
// Arguments: start, end ("mm/dd/yyyy"). Columns: ICDDiagnosis, VLDA, NONVLDA.
BENEVANT_PROCEDURE("Benevant..Medic_GetCausesOfConfinement", 2)
{
    return ranked(conn, args, source, QString(), 10);
}

// The five commonest principal diagnoses of the patients who died (discharge condition
// "4") among the admissions discharged in the period. Columns as the causes of confinement.
BENEVANT_PROCEDURE("Benevant..Medic_GetMortalityCensus", 2)
{
    return ranked(conn, args, source,
                  QStringLiteral(" AND COALESCE(p.DischargeCondition, '') = '4'"), 5);
}
