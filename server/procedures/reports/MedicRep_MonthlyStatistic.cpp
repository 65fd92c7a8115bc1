/*
 * Runs two statements over the claims discharged in a period: one groups them by month and member
 * type, the other lists them singly. Both take their share columns and joins from the same SQL
 * pieces, so the amounts rest on one definition. Each statement returns its columns in its own
 * order, and a shape function then rewrites the row to fit the column names set on the query. The
 * select list, those names and the indexes used in shape therefore have to change together.
 */
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "platform/db/Text.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ClaimStatisticsSql.h"
#include "procedures/reports/ReportPeriod.h"

using namespace procedures::claim_statistics;

// The claims discharged in a period counted by month and member type. Arguments: start,
// end. Columns: Month ("yyyy-MM"), MonthName, MemberType, MemberTypeName, Claims,
// InPatients, OutPatients, PatientDays, HospitalShare, DoctorsShare.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_MonthlyStatistic", 2)
{
    // The bounds are used as from <= DischargeDate < until, so a discharge exactly at until falls
    // outside, and a claim without a discharge date is not counted.
    const procedures::Period period = procedures::periodOf(args.value(0), args.value(1), source);
    // Days between the calendar days of admission and discharge.
    const QString days =
        conn.backend() == db::Backend::Postgres
            ? QStringLiteral("(CAST(p.DischargeDate AS DATE) - CAST(p.AdmissionDate AS DATE))")
            : QStringLiteral("CAST(julianday(date(p.DischargeDate)) - "
                             "julianday(date(p.AdmissionDate)) AS INTEGER)");
    // Counted and summed by month and member type in the statement; a same-day stay counts
    // one day, a stay without an admission date none.
    db::RowQuery q = db::RowQuery::of(
        QStringLiteral(
            "SELECT c.Month, MIN(c.DischargeDate) AS DischargeDate, c.MemberType, "
            "MAX(c.MemberTypeName) AS MemberTypeName, COUNT(*) AS Claims, "
            "SUM(c.InPatient) AS InPatients, COUNT(*) - SUM(c.InPatient) AS OutPatients, "
            "SUM(c.Days) AS PatientDays, SUM(c.HospitalShare) AS HospitalShare, "
            "SUM(c.DoctorsShare) AS DoctorsShare FROM ("
            "SELECT SUBSTR(CAST(p.DischargeDate AS VARCHAR(30)), 1, 7) AS Month, "
            "p.DischargeDate, COALESCE(p.MemberType, 0) AS MemberType, "
            "COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, "
            "CASE WHEN SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) = 'B' THEN 0 ELSE 1 END AS InPatient, "
            "CASE WHEN p.AdmissionDate IS NULL THEN 0 WHEN %3 < 1 THEN 1 ELSE %3 END AS Days, "
            "%1 FROM Benevant.tbMedPatient p %2"
            "WHERE p.DischargeDate >= ? AND p.DischargeDate < ?) c "
            "GROUP BY c.Month, c.MemberType ORDER BY c.Month, c.MemberType")
            .arg(kClaimColumns, QLatin1String(kClaimJoins), days),
        {period.from, period.until});
    // These names describe the row after shaping. MonthName takes the place of the statement's
    // DischargeDate, which is the earliest discharge of the group and serves only to give shape a
    // date within the month.
    q.columns = QStringList{QStringLiteral("Month"),         QStringLiteral("MonthName"),
                            QStringLiteral("MemberType"),    QStringLiteral("MemberTypeName"),
                            QStringLiteral("Claims"),        QStringLiteral("InPatients"),
                            QStringLiteral("OutPatients"),   QStringLiteral("PatientDays"),
                            QStringLiteral("HospitalShare"), QStringLiteral("DoctorsShare")};
    q.shape = [](QVector<QVariant> &row) {
        const auto discharged = db::date::fromVariant(row[1]);
        // An unreadable date gives an invalid QDate, whose text is empty, instead of dereferencing
        // an empty value.
        const QDate day = discharged ? discharged->date() : QDate();
        // The new row is built in full before it is assigned, so each index still refers to the
        // statement's columns. row[7] is the sum of days: a stay from 5 to 8 March adds 3 to it,
        // one within 5 March adds 1.
        row = QVector<QVariant>{day.toString(QStringLiteral("yyyy-MM")),
                                db::text::monthYear(day),
                                row[2].toInt(),
                                row[3].toString(),
                                row[4].toInt(),
                                row[5].toInt(),
                                row[6].toInt(),
                                row[7].toLongLong(),
                                db::Money::fromVariant(row[8]).toVariant(),
                                db::Money::fromVariant(row[9]).toVariant()};
        return true;
    };
    return q;
}

// The claims discharged in a period by member type and case type. Arguments: start, end.
// Columns: MemberType, MemberTypeName, CaseType, IDNum, PatientName, PatientKind,
// DischargeDate, HospitalShare, DoctorsShare.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_ClaimsClassification", 2)
{
    const procedures::Period period = procedures::periodOf(args.value(0), args.value(1), source);
    // Only a null p.CaseType falls back to a.CaseType; an empty or blank one becomes "-". The 3 in
    // ORDER BY means the third selected column, CaseType, so a column added before it would change
    // the sorting. WHERE follows the joins directly, so their text has to end in white space.
    db::RowQuery q = db::RowQuery::of(
        QStringLiteral("SELECT p.MemberType, COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, "
                       "COALESCE(NULLIF(TRIM(COALESCE(p.CaseType, a.CaseType, '')), ''), '-') AS "
                       "CaseType, p.IDNum, "
                       "%1 AS PatientName, p.DischargeDate, %2 FROM Benevant.tbMedPatient p %3"
                       "WHERE p.DischargeDate >= ? AND p.DischargeDate < ? "
                       "ORDER BY p.MemberType, 3, p.IDNum")
            .arg(procedures::claimPatientName(QStringLiteral("p")), kClaimColumns,
                 QLatin1String(kClaimJoins)),
        {period.from, period.until});
    q.columns = QStringList{QStringLiteral("MemberType"),    QStringLiteral("MemberTypeName"),
                            QStringLiteral("CaseType"),      QStringLiteral("IDNum"),
                            QStringLiteral("PatientName"),   QStringLiteral("PatientKind"),
                            QStringLiteral("DischargeDate"), QStringLiteral("HospitalShare"),
                            QStringLiteral("DoctorsShare")};
    // The statement has no PatientKind. It is worked out from the IDNum in row[3] and inserted at
    // index 5, between PatientName and DischargeDate, which moves the date and both shares one
    // place on to match the nine names.
    q.shape = [](QVector<QVariant> &row) {
        row.insert(5, patientKind(row[3].toString()));
        return true;
    };
    return q;
}
