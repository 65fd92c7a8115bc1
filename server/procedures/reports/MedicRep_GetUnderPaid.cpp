// The receivables status lists' rows: the claims discharged in a period that the insurer paid
// in part (under paid), beyond the claim (over paid) or exactly (fully paid), put in the
// calling user's rows of the work table Medic_Underpaid, which the payment-status template
// reads by employee code. Each call first removes that user's earlier rows, then fills them
// with one statement, in one transaction; no other user's rows are touched.
//
//   MedicRep_Get<Status>(start, end, memberType, employee)          payments up to the end
//   MedicRep_Get<Status>All(start, end, memberType, employee)       the same, every member type
//   MedicRep_Get<Status>Updated(start, end, memberType, employee)   every payment to date
//
// The plain and "All" forms judge a claim by what had been paid by the end of the period (the
// status the period closed with; an undated payment counts as made by then); the "Updated"
// form by every payment posted so far. The claim is the payment lists' hospital claim. Dates are
// "mm/dd/yyyy"; the "All" form takes the member type and leaves it aside.
#include "procedures/common/PaymentStatusSql.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/DbError.h"
#include "platform/db/Procedures.h"

namespace {

enum class Status { Under, Over, Fully };
enum class Form { OneType, AllTypes, Updated };

struct Variant
{
    const char *name;
    Status status;
    Form form;
};

// "mm/dd/yyyy" of a date column, "" for none (both backends keep dates as ISO text when cast).
QString mdySql(const QString &column)
{
    const QString text = QStringLiteral("CAST(%1 AS VARCHAR(30))").arg(column);
    return QStringLiteral("COALESCE(SUBSTR(%1, 6, 2) || '/' || SUBSTR(%1, 9, 2) || '/' || "
                          "SUBSTR(%1, 1, 4), '')")
        .arg(text);
}

// "LAST, FIRST MIDDLE", as the payment lists write a name.
QString nameSql()
{
    return QStringLiteral(
        "(CASE WHEN TRIM(COALESCE(p.LastName, '')) = '' AND TRIM(COALESCE(p.FirstName, '')) = '' "
        "AND TRIM(COALESCE(p.MiddleName, '')) = '' THEN '' ELSE "
        "TRIM(COALESCE(p.LastName, '')) || ', ' || TRIM(COALESCE(p.FirstName, '')) || "
        "CASE WHEN TRIM(COALESCE(p.MiddleName, '')) = '' THEN '' ELSE ' ' || TRIM(p.MiddleName) "
        "END END)");
}

db::ProcResult run(db::Connection &conn, const db::ProcArgs &args, const Variant &v)
{
    const QString source = QString::fromLatin1(v.name);
    const QDate start = db::date::requireDate(args.value(0), source, QStringLiteral("start date"));
    const QDate end = db::date::requireDate(args.value(1), source, QStringLiteral("end date"));
    const QString employee = args.value(3).toString().trimmed();
    if (employee.isEmpty())
        throw db::DbError(source, QStringLiteral("No employee code to keep the work rows under."));
    bool numeric = false;
    const int memberType = args.value(2).toString().trimmed().toInt(&numeric);
    if (!numeric && v.form != Form::AllTypes)
        throw db::DbError(source, QStringLiteral("The member type is not a member-type code: %1")
                                      .arg(args.value(2).toString()));
    const QDateTime periodEnd(end.addDays(1), QTime(0, 0));

    const QString paid =
        QStringLiteral("COALESCE((SELECT SUM(COALESCE(tp.Amount, 0) + COALESCE(tp.Tax, 0)) "
                       "FROM Benevant.tbMedPayment tp WHERE tp.IDNum = p.IDNum%1), 0)")
            .arg(v.form == Form::Updated
                     ? QString()
                     // an undated payment counts as made by then
                     : QStringLiteral(" AND (tp.DatePaid IS NULL OR tp.DatePaid < ?)"));
    // The period's claims and what was paid on each.
    QString paidClaims = QStringLiteral("SELECT p.IDNum, %1 AS Paid FROM Benevant.tbMedPatient p "
                                        "WHERE p.DischargeDate >= ? AND p.DischargeDate < ?")
                             .arg(paid);
    db::Params params;
    if (v.form != Form::Updated)
        params.add(periodEnd);
    params.add(QDateTime(start, QTime(0, 0)));
    params.add(periodEnd);
    if (v.form != Form::AllTypes) {
        paidClaims += QStringLiteral(" AND p.MemberType = ?");
        params.add(memberType);
    }
    params.add(employee); // the work rows' owner, after the claims' tables
    const QString balance = QStringLiteral("ROUND(s.Claim - s.Paid, 2)");
    const QString keep =
        v.status == Status::Under  ? QStringLiteral("s.Paid > 0 AND %1 > 0").arg(balance)
        : v.status == Status::Over ? QStringLiteral("%1 < 0").arg(balance)
                                   : QStringLiteral("s.Paid > 0 AND %1 = 0").arg(balance);

    // Each claim's payments and hospital claim are worked out once, in materialised tables (a
    // plain subquery is folded into the outer statement by both engines, which then look them
    // up again for the test and for each column that names them); the hospital claim only of
    // the claims paid something when the status needs it, and the row's texts only for the
    // claims kept.
    db::Transaction tx(conn);
    conn.execute(QStringLiteral("DELETE FROM Benevant.Medic_Underpaid WHERE EmployeeCode = ?"),
                 {employee}, source);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.Medic_Underpaid (EmployeeCode, IDnum, PatientName, "
            "HospitalClaim, Payments, Balance, Confinement, MemberNumber, MemberType, "
            "DischargeDate, TransmittalNum, TransDate) "
            "WITH a AS MATERIALIZED (%1), "
            "s AS MATERIALIZED (SELECT a.IDNum, %2 AS Claim, a.Paid FROM a%3) "
            "SELECT CAST(? AS VARCHAR(20)), p.IDNum, %4, s.Claim, s.Paid, %5, %6 || '-' || %7, "
            "p.MemberNumber, p.MemberType, p.DischargeDate, p.TransmittalNum, p.TransDate "
            "FROM s JOIN Benevant.tbMedPatient p ON p.IDNum = s.IDNum WHERE %8")
            .arg(paidClaims, procedures::hospitalClaimSql(QStringLiteral("a.IDNum")),
                 v.status == Status::Over ? QString() : QStringLiteral(" WHERE a.Paid > 0"),
                 nameSql(), balance, mdySql(QStringLiteral("p.AdmissionDate")),
                 mdySql(QStringLiteral("p.DischargeDate")), keep),
        params, source);
    tx.commit();
    return r;
}

// clang-format off
constexpr Variant kVariants[] = {
    {"Benevant..MedicRep_GetUnderPaid", Status::Under, Form::OneType},
    {"Benevant..MedicRep_GetUnderPaidAll", Status::Under, Form::AllTypes},
    {"Benevant..MedicRep_GetUnderPaidUpdated", Status::Under, Form::Updated},
    {"Benevant..MedicRep_GetOverPaid", Status::Over, Form::OneType},
    {"Benevant..MedicRep_GetOverPaidAll", Status::Over, Form::AllTypes},
    {"Benevant..MedicRep_GetOverPaidUpdated", Status::Over, Form::Updated},
    {"Benevant..MedicRep_GetFullyPaid", Status::Fully, Form::OneType},
    {"Benevant..MedicRep_GetFullyPaidAll", Status::Fully, Form::AllTypes},
    {"Benevant..MedicRep_GetFullyPaidUpdated", Status::Fully, Form::Updated},
};
// clang-format on

const bool kRegistered = [] {
    for (const Variant &v : kVariants)
        db::ProcedureRegistry::instance().add(
            QString::fromLatin1(v.name), 4,
            [v](db::Connection &c, const db::ProcArgs &a) { return run(c, a, v); });
    return true;
}();

} // namespace
