/*
 * Two read-only report queries over the same claims, one giving a row per claim and the other a
 * row per member type. Each turns its two arguments into a period, then leaves the joining and
 * summing to a single SQL statement. The joins, share expressions and period filter are written
 * out in both, so a change to one must be made in the other or the summary stops adding up to the
 * list.
 */
#include "procedures/Benevant/ReportPeriod.h"

#include "platform/db/Procedures.h"

// The claims discharged in a period with what the insurer is charged for each: its share of
// the hospital's items and of the doctors' fees. Arguments: start, end. Columns: IDNum,
// PatientName, MemberTypeName, DischargeDate, HospitalShare, DoctorsShare, Total.
BENEVANT_PROCEDURE("Benevant..MedicRep_DailyBenevantClaims", 2)
{
    const QString source = QStringLiteral("MedicRep_DailyBenevantClaims");
    // The filter includes p.from but not p.until; a claim with a null DischargeDate matches
    // neither bound and is left out.
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    db::ProcResult r;
    // Items and fees are summed per IDNum before the join, because joining the raw rows would
    // multiply them: items of 100 and 200 with three doctors would give 900 instead of 300. A
    // stored VLDAAmount, even 0, wins over BenevantAmount. Claims without items or fees stay, with
    // 0.
    r.rows = conn.query(
        QStringLiteral("SELECT p.IDNum, %1 AS PatientName, COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, "
                       "p.DischargeDate, COALESCE(s.Amount, 0) AS HospitalShare, COALESCE(d.Amount, 0) AS DoctorsShare, "
                       "COALESCE(s.Amount, 0) + COALESCE(d.Amount, 0) AS Total "
                       "FROM Benevant.tbMedPatient p "
                       "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType "
                       "LEFT JOIN (SELECT IDNum, SUM(COALESCE(VLDAAmount, BenevantAmount, 0)) AS Amount "
                       "FROM Benevant.tbMedSOA GROUP BY IDNum) s ON s.IDNum = p.IDNum "
                       "LEFT JOIN (SELECT IDNum, SUM(COALESCE(BenevantPF, 0)) AS Amount "
                       "FROM Benevant.tbMedDoctors GROUP BY IDNum) d ON d.IDNum = p.IDNum "
                       "WHERE p.DischargeDate >= ? AND p.DischargeDate < ? "
                       "ORDER BY p.MemberType, p.DischargeDate, p.IDNum")
            .arg(procedures::claimPatientName(QStringLiteral("p"))),
        {p.from, p.until}, source);
    return r;
}

// The same claims counted and totalled by member type. Arguments: start, end. Columns:
// MemberType, MemberTypeName, Claims, HospitalShare, DoctorsShare, Total.
BENEVANT_PROCEDURE("Benevant..MedicRep_DailyBenevantSummary", 2)
{
    const QString source = QStringLiteral("MedicRep_DailyBenevantSummary");
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    db::ProcResult r;
    // Grouping is by code as well as name, so two codes missing from tbMedType give two
    // UNCLASSIFIED rows.
    r.rows = conn.query(
        QStringLiteral("SELECT p.MemberType, COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, COUNT(*) AS Claims, "
                       "SUM(COALESCE(s.Amount, 0)) AS HospitalShare, SUM(COALESCE(d.Amount, 0)) AS DoctorsShare, "
                       "SUM(COALESCE(s.Amount, 0) + COALESCE(d.Amount, 0)) AS Total "
                       "FROM Benevant.tbMedPatient p "
                       "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType "
                       "LEFT JOIN (SELECT IDNum, SUM(COALESCE(VLDAAmount, BenevantAmount, 0)) AS Amount "
                       "FROM Benevant.tbMedSOA GROUP BY IDNum) s ON s.IDNum = p.IDNum "
                       "LEFT JOIN (SELECT IDNum, SUM(COALESCE(BenevantPF, 0)) AS Amount "
                       "FROM Benevant.tbMedDoctors GROUP BY IDNum) d ON d.IDNum = p.IDNum "
                       "WHERE p.DischargeDate >= ? AND p.DischargeDate < ? "
                       "GROUP BY p.MemberType, t.Name ORDER BY p.MemberType"),
        {p.from, p.until}, source);
    return r;
}
