#include "procedures/reports/ReportPeriod.h"

#include "platform/db/Procedures.h"

namespace {

// The claims discharged in a period (its two bounds bound) with the insurer's share of the
// hospital's items and of the doctors' fees, each summed through the claim's index.
QString sharesOfClaims()
{
    return QStringLiteral(
               "SELECT p.IDNum, %1 AS PatientName, p.MemberType, COALESCE(t.Name, "
               "'UNCLASSIFIED') AS MemberTypeName, p.DischargeDate, "
               "COALESCE((SELECT SUM(COALESCE(s.VLDAAmount, s.BenevantAmount, 0)) "
               "FROM Benevant.tbMedSOA s WHERE s.IDNum = p.IDNum), 0) AS HospitalShare, "
               "COALESCE((SELECT SUM(COALESCE(d.BenevantPF, 0)) "
               "FROM Benevant.tbMedDoctors d WHERE d.IDNum = p.IDNum), 0) AS DoctorsShare "
               "FROM Benevant.tbMedPatient p LEFT JOIN Benevant.tbMedType t ON t.code = "
               "p.MemberType WHERE p.DischargeDate >= ? AND p.DischargeDate < ?")
        .arg(procedures::claimPatientName(QStringLiteral("p")));
}

// The claims of the period one by one, and by member type.
db::RowQuery claimsOf(const procedures::Period &p)
{
    return db::RowQuery::of(
        QStringLiteral(
            "SELECT c.IDNum, c.PatientName, c.MemberTypeName, c.DischargeDate, c.HospitalShare, "
            "c.DoctorsShare, c.HospitalShare + c.DoctorsShare AS Total FROM (%1) c "
            "ORDER BY c.MemberType, c.DischargeDate, c.IDNum")
            .arg(sharesOfClaims()),
        {p.from, p.until});
}

db::RowQuery summaryOf(const procedures::Period &p)
{
    return db::RowQuery::of(
        QStringLiteral(
            "SELECT c.MemberType, c.MemberTypeName, COUNT(*) AS Claims, "
            "SUM(c.HospitalShare) AS HospitalShare, SUM(c.DoctorsShare) AS DoctorsShare, "
            "SUM(c.HospitalShare + c.DoctorsShare) AS Total FROM (%1) c "
            "GROUP BY c.MemberType, c.MemberTypeName ORDER BY c.MemberType")
            .arg(sharesOfClaims()),
        {p.from, p.until});
}

} // namespace

// The claims discharged in a period with what the insurer is charged for each: its share of
// the hospital's items and of the doctors' fees. Arguments: start, end. Columns: IDNum,
// PatientName, MemberTypeName, DischargeDate, HospitalShare, DoctorsShare, Total.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_DailyBenevantClaims", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return claimsOf(p);
}

// The same claims counted and totalled by member type. Arguments: start, end. Columns:
// MemberType, MemberTypeName, Claims, HospitalShare, DoctorsShare, Total.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_DailyBenevantSummary", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return summaryOf(p);
}

namespace {

bool given(const QVariant &v) { return !v.isNull() && !v.toString().trimmed().isEmpty(); }

// The user's rows of the daily deductions work table discharged in the period, ordered as
// the claims lists are; `select` names their columns.
db::RowQuery preparedRows(const QString &user, const procedures::Period &p, const QString &select,
                          const QString &tail)
{
    return db::RowQuery::of(
        QStringLiteral("SELECT %1 FROM Benevant.tbMedRepDailyBenevant w "
                       "WHERE w.UserID = ? AND w.DischargeDate >= ? AND w.DischargeDate < ? %2")
            .arg(select, tail),
        {user, p.from, p.until});
}

// Has the user's dialog prepared rows for the period?
bool hasPreparedRows(db::Connection &conn, const QString &user, const procedures::Period &p,
                     const QString &source)
{
    return !user.isEmpty() &&
           !conn.query(QStringLiteral("SELECT 1 AS Found FROM Benevant.tbMedRepDailyBenevant w "
                                      "WHERE w.UserID = ? AND w.DischargeDate >= ? AND "
                                      "w.DischargeDate < ? LIMIT 1"),
                       {user, p.from, p.until}, source)
                .isEmpty();
}

} // namespace

// What the daily deductions report prints: the rows the user's dialog prepared for the period
// (in-patients, out-patients or both) when there are any, else every claim discharged in it.
// Arguments: user (first viewer), user (second viewer), start, end, start 2, end 2; the
// first user and the first period given count. Columns as MedicRep_DailyBenevantClaims.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_DailyBenevantPrinted", 6)
{
    const QString user = given(args.value(0)) ? args.value(0).toString().trimmed()
                                              : args.value(1).toString().trimmed();
    const bool first = given(args.value(2)) || given(args.value(3));
    const QVariant start = first ? args.value(2) : args.value(4),
                   end = first ? args.value(3) : args.value(5);
    const procedures::Period p = procedures::periodOf(start, end, source);
    if (hasPreparedRows(conn, user, p, source))
        return preparedRows(
            user, p,
            QStringLiteral(
                "w.IDNum, w.PatientName, w.MemberTypeName, w.DischargeDate, w.HospitalShare, "
                "w.DoctorsShare, w.Total"),
            QStringLiteral("ORDER BY w.MemberType, w.DischargeDate, w.IDNum"));
    return claimsOf(p);
}

// The same by member type: the user's prepared rows of the period counted and totalled, else
// every claim of the period. Arguments: user, start, end. Columns as
// MedicRep_DailyBenevantSummary.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_DailyBenevantSummaryOf", 3)
{
    const QString user = args.value(0).toString().trimmed();
    const procedures::Period p = procedures::periodOf(args.value(1), args.value(2), source);
    if (hasPreparedRows(conn, user, p, source))
        return preparedRows(
            user, p,
            QStringLiteral(
                "w.MemberType, COALESCE(MAX(w.MemberTypeName), 'UNCLASSIFIED') AS MemberTypeName, "
                "COUNT(*) AS Claims, SUM(COALESCE(w.HospitalShare, 0)) AS HospitalShare, "
                "SUM(COALESCE(w.DoctorsShare, 0)) AS DoctorsShare, "
                "SUM(COALESCE(w.Total, 0)) AS Total"),
            QStringLiteral("GROUP BY w.MemberType ORDER BY w.MemberType"));
    return summaryOf(p);
}
