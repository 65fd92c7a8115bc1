#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReportPeriod.h"
#include "procedures/reports/ThirdViewerSql.h"

using namespace procedures::third_viewer;

namespace {

// Membership category of the claim header `p`: employed members, members paying on their
// own, dependants.
const char *const kCategorySql =
    "CASE WHEN COALESCE(p.Relationship, '') NOT IN ('', 'M') THEN 'DEPENDANT' "
    "WHEN COALESCE(p.EmployerNum, '') <> '' THEN 'EMPLOYED' ELSE 'INDIVIDUAL' END";

} // namespace

// The claims of one member type discharged in the period, by membership category.
// Arguments: start, end, member-type code. Columns: Category, IDNum, PatientName,
// MemberNumber, DischargeDate, Claim.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_Membership", 3)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const int type = args.value(2).toString().trimmed().toInt();
    return rows(
        QStringLiteral(
            "SELECT %1 AS Category, p.IDNum, %2 AS PatientName, COALESCE(p.MemberNumber, '') AS "
            "MemberNumber, "
            "p.DischargeDate, %3 AS Claim FROM Benevant.tbMedPatient p WHERE p.DischargeDate >= ? "
            "AND p.DischargeDate < ? AND p.MemberType = ? ORDER BY 1, p.DischargeDate, p.IDNum")
            .arg(QLatin1String(kCategorySql), kName, claimSql()),
        {p.from, p.until, type});
}

// The same claims counted and summed by category. Columns: Category, Patients, Claim.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_MembershipSummary", 3)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const int type = args.value(2).toString().trimmed().toInt();
    return rows(QStringLiteral("SELECT c.Category, COUNT(*) AS Patients, SUM(c.Claim) AS Claim "
                               "FROM (SELECT %1 AS Category, "
                               "%2 AS Claim FROM Benevant.tbMedPatient p WHERE p.DischargeDate >= "
                               "? AND p.DischargeDate < ? "
                               "AND p.MemberType = ?) c GROUP BY c.Category ORDER BY c.Category")
                    .arg(QLatin1String(kCategorySql), claimSql()),
                {p.from, p.until, type});
}
