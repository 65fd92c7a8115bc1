#include "procedures/reports/ReportPeriod.h"

#include "platform/db/Procedures.h"

// The claims discharged in a period with what the insurer is charged for each: its share of
// the hospital's items and of the doctors' fees. Arguments: start, end. Columns: IDNum,
// PatientName, MemberTypeName, DischargeDate, HospitalShare, DoctorsShare, Total.
BENEVANT_PROCEDURE("Benevant..MedicRep_DailyBenevantClaims", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral(
            "SELECT p.IDNum, %1 AS PatientName, COALESCE(t.Name, 'UNCLASSIFIED') AS "
            "MemberTypeName, "
            "p.DischargeDate, COALESCE(s.Amount, 0) AS HospitalShare, COALESCE(d.Amount, 0) AS "
            "DoctorsShare, "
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
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral(
            "SELECT p.MemberType, COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, COUNT(*) AS "
            "Claims, "
            "SUM(COALESCE(s.Amount, 0)) AS HospitalShare, SUM(COALESCE(d.Amount, 0)) AS "
            "DoctorsShare, "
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

namespace {

bool given(const QVariant &v) { return !v.isNull() && !v.toString().trimmed().isEmpty(); }

// The user's rows of the daily deductions work table discharged in the period, ordered as
// the claims lists are; `select` names their columns.
db::ResultSet preparedRows(db::Connection &conn, const QString &user, const procedures::Period &p,
                           const QString &select, const QString &tail, const QString &source)
{
    return conn.query(
        QStringLiteral("SELECT %1 FROM Benevant.tbMedRepDailyBenevant w "
                       "WHERE w.UserID = ? AND w.DischargeDate >= ? AND w.DischargeDate < ? %2")
            .arg(select, tail),
        {user, p.from, p.until}, source);
}

} // namespace

// What the daily deductions report prints: the rows the user's dialog prepared for the period
// (in-patients, out-patients or both) when there are any, else every claim discharged in it.
// Arguments: user (first viewer), user (second viewer), start, end, start 2, end 2; the
// first user and the first period given count. Columns as MedicRep_DailyBenevantClaims.
BENEVANT_PROCEDURE("Benevant..MedicRep_DailyBenevantPrinted", 6)
{
    const QString user = given(args.value(0)) ? args.value(0).toString().trimmed()
                                              : args.value(1).toString().trimmed();
    const bool first = given(args.value(2)) || given(args.value(3));
    const QVariant start = first ? args.value(2) : args.value(4),
                   end = first ? args.value(3) : args.value(5);
    if (!user.isEmpty()) {
        const procedures::Period p = procedures::periodOf(start, end, source);
        db::ProcResult r;
        r.rows = preparedRows(
            conn, user, p,
            QStringLiteral(
                "w.IDNum, w.PatientName, w.MemberTypeName, w.DischargeDate, w.HospitalShare, "
                "w.DoctorsShare, w.Total"),
            QStringLiteral("ORDER BY w.MemberType, w.DischargeDate, w.IDNum"), source);
        if (!r.rows.isEmpty())
            return r;
    }
    return conn.call(QStringLiteral("Benevant..MedicRep_DailyBenevantClaims"), {start, end});
}

// The same by member type: the user's prepared rows of the period counted and totalled, else
// every claim of the period. Arguments: user, start, end. Columns as
// MedicRep_DailyBenevantSummary.
BENEVANT_PROCEDURE("Benevant..MedicRep_DailyBenevantSummaryOf", 3)
{
    const QString user = args.value(0).toString().trimmed();
    if (!user.isEmpty()) {
        const procedures::Period p = procedures::periodOf(args.value(1), args.value(2), source);
        db::ProcResult r;
        r.rows = preparedRows(
            conn, user, p,
            QStringLiteral(
                "w.MemberType, COALESCE(MAX(w.MemberTypeName), 'UNCLASSIFIED') AS MemberTypeName, "
                "COUNT(*) AS Claims, SUM(COALESCE(w.HospitalShare, 0)) AS HospitalShare, "
                "SUM(COALESCE(w.DoctorsShare, 0)) AS DoctorsShare, "
                "SUM(COALESCE(w.Total, 0)) AS Total"),
            QStringLiteral("GROUP BY w.MemberType ORDER BY w.MemberType"), source);
        if (!r.rows.isEmpty())
            return r;
    }
    return conn.call(QStringLiteral("Benevant..MedicRep_DailyBenevantSummary"),
                     {args.value(1), args.value(2)});
}
