#include "procedures/reports/ReportPeriod.h"

#include "platform/db/Procedures.h"

// The insurer logbook's lines. With a user whose logbook the preparation (MedicRep_LogBook)
// has numbered, that user's lines; otherwise the claims discharged in the period, numbered
// the same way. The period comes from either pair of dates (the hospitals' templates name
// them two ways); without either, only the user's lines. Arguments: user, start, end, second start,
// second end. Columns: SeqNo, IDNum, HospNum, PatientName, MemberTypeName, AdmissionDate,
// DischargeDate, TransmittalNum.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_LogBookList", 5)
{
    const QString user = args.value(0).toString().trimmed();
    const bool firstPair = !args.value(1).isNull() && !args.value(1).toString().isEmpty();
    const QString select =
        QStringLiteral("SELECT %1 AS SeqNo, p.IDNum, p.HospNum, %2 AS PatientName, "
                       "COALESCE(t.Name, '') AS MemberTypeName, p.AdmissionDate, p.DischargeDate, "
                       "COALESCE(p.TransmittalNum, '') AS TransmittalNum ");
    const QString userLines =
        QStringLiteral("FROM Benevant.tbMedRepLogBook l "
                       "JOIN Benevant.tbMedPatient p ON p.IDNum = l.IDNum "
                       "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType "
                       "WHERE l.UserID = ?");
    if (!user.isEmpty() &&
        !conn.query(QStringLiteral("SELECT 1 AS Found ") + userLines + QStringLiteral(" LIMIT 1"),
                    {user}, source)
             .isEmpty())
        return db::RowQuery::of(
            select.arg(QStringLiteral("l.SeqNo"), QStringLiteral("l.PatientName")) + userLines +
                QStringLiteral(" ORDER BY l.SeqNo"),
            {user});
    // Without a period there is nothing but the user's prepared logbook to list.
    const bool secondPair = !args.value(3).isNull() && !args.value(3).toString().isEmpty();
    if (!firstPair && !secondPair)
        return db::RowQuery::of(
            select.arg(QStringLiteral("0"), procedures::claimPatientName(QStringLiteral("p"))) +
            QStringLiteral("FROM Benevant.tbMedPatient p LEFT JOIN Benevant.tbMedType t "
                           "ON t.code = p.MemberType WHERE 1 = 0"));
    const procedures::Period p = firstPair
                                     ? procedures::periodOf(args.value(1), args.value(2), source)
                                     : procedures::periodOf(args.value(3), args.value(4), source);
    db::RowQuery q = db::RowQuery::of(
        select.arg(QStringLiteral("0"), procedures::claimPatientName(QStringLiteral("p"))) +
            QStringLiteral("FROM Benevant.tbMedPatient p "
                           "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType "
                           "WHERE p.DischargeDate >= ? AND p.DischargeDate < ? "
                           "ORDER BY p.DischargeDate, p.IDNum"),
        {p.from, p.until});
    // Numbered as they are read, as the preparation numbers its lines.
    q.shape = [seq = 0](QVector<QVariant> &row) mutable {
        row[0] = ++seq;
        return true;
    };
    return q;
}

// The claims discharged in a period by member type, for the logbook's summary. Arguments:
// start and end. Columns: MemberType, MemberTypeName, Claims.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_LogBookSummary", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return db::RowQuery::of(
        QStringLiteral("SELECT p.MemberType, COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, "
                       "COUNT(*) AS Claims FROM Benevant.tbMedPatient p "
                       "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType "
                       "WHERE p.DischargeDate >= ? AND p.DischargeDate < ? "
                       "GROUP BY p.MemberType, t.Name ORDER BY p.MemberType"),
        {p.from, p.until});
}
