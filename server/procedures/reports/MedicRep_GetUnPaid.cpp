// The unpaid-claims work rows of the receivables reports, kept per user in Medic_Underpaid
// under the user's employee code (the payments-by-patient lists share the table: one user
// has one set of rows at a time, whichever list made them).
//
//   MedicRep_GetUnPaid(start, end, memberType, employeeCode)         dates "mm/dd/yyyy"
//   MedicRep_GetUnPaidAll(start, end, memberType, employeeCode)      every member type
//   MedicRep_GetUnPaidUpdated(start, end, memberType, employeeCode)
//   MedicRep_DeleteUnderPaid(employeeCode)
//
// An unpaid claim was discharged in the period, transmitted, not denied, has a hospital claim
// and no payment. The plain and "All" fills count the payments dated up to the period's end
// (the receivable as it stood then); the "Updated" fill counts every payment recorded so far.
// A fill first removes the user's earlier rows and writes the new ones in one statement, both
// in one transaction; no call reads or writes another user's rows.
#include "procedures/common/PaymentStatusSql.h"

#include "platform/db/DateText.h"
#include "platform/db/DbError.h"
#include "platform/db/Procedures.h"

namespace {

enum class Scope { OneType, AllTypes, Updated };

QString employeeOf(const QVariant &arg, const QString &source)
{
    const QString code = arg.toString().trimmed();
    if (code.isEmpty())
        throw db::DbError(source, QStringLiteral("No employee code to keep the work rows under."));
    return code;
}

// "mm/dd/yyyy" of a date column, empty when it is null.
QString mdySql(db::Backend backend, const QString &column)
{
    return backend == db::Backend::Postgres
               ? QStringLiteral("COALESCE(TO_CHAR(%1, 'MM/DD/YYYY'), '')").arg(column)
               : QStringLiteral("COALESCE(STRFTIME('%m/%d/%Y', %1), '')").arg(column);
}

db::ProcResult fill(db::Connection &conn, const db::ProcArgs &args, Scope scope,
                    const QString &source)
{
    const QDate start = db::date::requireDate(args.value(0), source, QStringLiteral("start date"));
    const QDate end = db::date::requireDate(args.value(1), source, QStringLiteral("end date"));
    const QString employee = employeeOf(args.value(3), source);
    const QDateTime from(start, QTime(0, 0)), to(end.addDays(1), QTime(0, 0));

    db::Params params{employee, from, to};
    QString typeCondition;
    if (scope != Scope::AllTypes) {
        bool ok = false;
        const int type = args.value(2).toString().trimmed().toInt(&ok);
        if (!ok)
            throw db::DbError(source,
                              QStringLiteral("The member type is not a member-type code: %1")
                                  .arg(args.value(2).toString()));
        typeCondition = QStringLiteral(" AND p.MemberType = ?");
        params.add(type);
    }
    QString paidBy;
    if (scope != Scope::Updated) {
        // A payment without a date is taken as made by then.
        paidBy = QStringLiteral(" AND (y.DatePaid IS NULL OR y.DatePaid < ?)");
        params.add(to);
    }

    const QString name = QStringLiteral(
        "TRIM(COALESCE(p.LastName, '')) || ', ' || TRIM(COALESCE(p.FirstName, '')) || "
        "CASE WHEN TRIM(COALESCE(p.MiddleName, '')) <> '' THEN ' ' || TRIM(p.MiddleName) ELSE '' "
        "END");
    const QString confinement = mdySql(conn.backend(), QStringLiteral("p.AdmissionDate")) +
                                QStringLiteral(" || '-' || ") +
                                mdySql(conn.backend(), QStringLiteral("p.DischargeDate"));
    const QString sql =
        QStringLiteral(
            "INSERT INTO Benevant.Medic_Underpaid (EmployeeCode, IDnum, PatientName, "
            "HospitalClaim, Payments, "
            "Balance, Confinement, MemberNumber, MemberType, DischargeDate, TransmittalNum, "
            "TransDate) "
            "SELECT ?, c.IDNum, c.PatientName, c.Claim, 0, c.Claim, c.Confinement, c.MemberNumber, "
            "c.MemberType, "
            "c.DischargeDate, c.TransmittalNum, c.TransDate FROM ("
            "SELECT p.IDNum, %1 AS PatientName, %2 AS Claim, %3 AS Confinement, p.MemberNumber, "
            "p.MemberType, "
            "p.DischargeDate, p.TransmittalNum, p.TransDate FROM Benevant.tbMedPatient p "
            "WHERE p.DischargeDate >= ? AND p.DischargeDate < ?%4 "
            "AND COALESCE(p.TransmittalNum, '') <> '' AND COALESCE(p.PaymentDenied, 0) = 0 "
            "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedPayment y WHERE y.IDNum = p.IDNum%5)) c "
            "WHERE c.Claim > 0")
            .arg(name, procedures::hospitalClaimSql(QStringLiteral("p.IDNum")), confinement,
                 typeCondition, paidBy);

    db::Transaction tx(conn);
    conn.execute(QStringLiteral("DELETE FROM Benevant.Medic_Underpaid WHERE EmployeeCode = ?"),
                 {employee}, source);
    db::ProcResult r;
    r.affected = conn.execute(sql, params, source);
    tx.commit();
    return r;
}

struct Fill
{
    const char *name;
    Scope scope;
};

// clang-format off
constexpr Fill kFills[] = {
    {"Benevant..MedicRep_GetUnPaid", Scope::OneType},
    {"Benevant..MedicRep_GetUnPaidAll", Scope::AllTypes},
    {"Benevant..MedicRep_GetUnPaidUpdated", Scope::Updated},
};
// clang-format on

const bool kRegistered = [] {
    for (const Fill &f : kFills) {
        const QString name = QString::fromLatin1(f.name);
        db::ProcedureRegistry::instance().add(name, 4,
                                              [f, name](db::Connection &c, const db::ProcArgs &a) {
                                                  return fill(c, a, f.scope, name);
                                              });
    }
    return true;
}();

} // namespace

BENEVANT_PROCEDURE("Benevant..MedicRep_DeleteUnderPaid", 1)
{
    // Its errors have always named the procedure in full.
    const QString qualified = QStringLiteral("Benevant..MedicRep_DeleteUnderPaid");
    db::ProcResult r;
    r.affected =
        conn.execute(QStringLiteral("DELETE FROM Benevant.Medic_Underpaid WHERE EmployeeCode = ?"),
                     {employeeOf(args.value(0), qualified)}, qualified);
    return r;
}
