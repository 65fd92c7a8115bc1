/*
 * Lists the claims discharged in a period in two ways: one row per surgeon's line, or one row per
 * claim of a chosen kind of availment. Both procedures turn their first two arguments into a
 * period, put fixed SQL fragments into a statement and bind its two dates as parameters.
 */
#include "platform/db/DbError.h"
#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReportPeriod.h"
#include "procedures/reports/ThirdViewerSql.h"

using namespace procedures::third_viewer;

// The surgeons' services on the claims discharged in the period. Columns: IDNum,
// PatientName, DischargeDate, ServicePerformed, DatePerformed, DocName, BenevantPF.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_PatientsWithOperations", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    // The inner join gives a claim one row per surgeon's line, so two such lines repeat the claim
    // and a claim without one is left out. The end date is exclusive, and a claim with no
    // discharge date matches neither bound.
    return rows(
        QStringLiteral("SELECT p.IDNum, %1 AS PatientName, p.DischargeDate, "
                       "COALESCE(d.ServicePerformed, '') AS "
                       "ServicePerformed, d.DatePerformed, COALESCE(d.DocName, '') AS DocName, "
                       "COALESCE(d.BenevantPF, 0) AS BenevantPF FROM Benevant.tbMedDoctors d "
                       "JOIN Benevant.tbMedPatient p ON p.IDNum = d.IDNum WHERE d.DocType = 'S' "
                       "AND p.DischargeDate >= ? AND p.DischargeDate < ? ORDER BY p.DischargeDate, "
                       "p.IDNum, d.LineNo")
            .arg(kName),
        {p.from, p.until});
}

// The claims discharged in the period of one kind of availment: 1 case rates, 2 direct
// filers, 3 Z-benefit packages, 4 out-patient (emergency-room) visits, 5 hemodialysis.
// Columns: IDNum, PatientName, MemberTypeName, AdmissionDate, DischargeDate, Claim.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_Availments", 3)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    QString kind;
    // Text that is not a number converts to 0 and so ends in the error below, not in an empty
    // list.
    switch (args.value(2).toString().trimmed().toInt()) {
    case 1:
        // The last character of the number tells the kind: for "1234D", LENGTH is 5 and SUBSTR
        // takes the "D", so the claim is left out here and listed under 2.
        kind = QStringLiteral("SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) <> 'D' AND EXISTS (SELECT 1 "
                              "FROM Benevant.tbMedActual a "
                              "WHERE a.IDNum = p.IDNum AND a.PackageID IS NOT NULL)");
        break;
    case 2:
        kind = QStringLiteral("SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) = 'D'");
        break;
    case 3:
        kind = QStringLiteral(
            "EXISTS (SELECT 1 FROM Benevant.tbMedConfinementInfo ci WHERE ci.IDNum = p.IDNum "
            "AND COALESCE(ci.ZBPCode, '') <> '')");
        break;
    case 4:
        kind = QStringLiteral("SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) = 'B'");
        break;
    case 5:
        // EXISTS keeps one row per claim however many confinement rows match. The kinds can
        // overlap: a claim may be listed here and under 1 or 3 too.
        kind = QStringLiteral(
            "EXISTS (SELECT 1 FROM Benevant.tbMedConfinementInfo ci WHERE ci.IDNum = p.IDNum "
            "AND COALESCE(ci.isHemoProcedure, 0) = 1)");
        break;
    default:
        throw db::DbError(source,
                          QStringLiteral("No kind of availment %1").arg(args.value(2).toString()));
    }
    // Each condition names the claim as p, so that alias must stay.
    return rows(QStringLiteral("SELECT p.IDNum, %1 AS PatientName, %2 AS MemberTypeName, "
                               "p.AdmissionDate, p.DischargeDate, "
                               "%3 AS Claim FROM Benevant.tbMedPatient p WHERE p.DischargeDate >= "
                               "? AND p.DischargeDate < ? "
                               "AND %4 ORDER BY p.DischargeDate, p.IDNum")
                    .arg(kName, QLatin1String(kTypeName), claimSql(), kind),
                {p.from, p.until});
}
