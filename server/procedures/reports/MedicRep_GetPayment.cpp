// The eighteen payments-by-patient procedures: by payment status (under, over, fully paid),
// for one member type or all, for every member or only individual or company members. Each
// empties the calling user's rows of the work table Medic_Underpaid and fills them again
// with the claims discharged in the period that have payments and stand at that status.
#include "procedures/common/PatientTypeSql.h"
#include "procedures/common/PaymentStatusSql.h"

#include "platform/db/DateText.h"
#include "platform/db/KeyList.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"

namespace {

enum class Status { Under, Over, Fully };
enum class Scope { Both, Individual, Company };

struct Variant
{
    const char *name;
    Status status;
    Scope scope;
    bool allTypes;
};

db::ProcResult run(db::Connection &conn, const db::ProcArgs &args, const Variant &v)
{
    const QString source = QString::fromLatin1(v.name);
    const QDate start = db::date::requireDate(args.value(0), source, QStringLiteral("start date"));
    const QDate end = db::date::requireDate(args.value(1), source, QStringLiteral("end date"));
    const QString memberType = v.allTypes ? QString() : args.value(2).toString().trimmed();
    const QString employee = args.value(3).toString().trimmed();
    // Patient types: 1 every claim, 2 in-patients, 3 out-patient visits, 4 direct filers.
    const int patientType = args.value(v.allTypes ? 2 : 4).toString().trimmed().toInt();

    QString sql =
        QStringLiteral(
            "SELECT p.IDNum, p.LastName, p.FirstName, p.MiddleName, p.AdmissionDate, "
            "p.DischargeDate, p.MemberNumber, %1 AS Claim, %2 AS Paid "
            "FROM Benevant.tbMedPatient p WHERE p.DischargeDate >= ? AND p.DischargeDate < ? "
            "AND EXISTS (SELECT 1 FROM Benevant.tbMedPayment e WHERE e.IDNum = p.IDNum)")
            .arg(procedures::hospitalClaimSql(QStringLiteral("p.IDNum")),
                 procedures::totalPaidSql(QStringLiteral("p.IDNum")));
    db::Params params{QDateTime(start, QTime(0, 0)), QDateTime(end.addDays(1), QTime(0, 0))};
    if (!memberType.isEmpty()) {
        sql += QStringLiteral(" AND p.MemberType = ?");
        params.add(memberType.toInt());
    }
    if (v.scope == Scope::Individual)
        sql += QStringLiteral(" AND COALESCE(p.EmployerNum, '') = ''");
    else if (v.scope == Scope::Company)
        sql += QStringLiteral(" AND COALESCE(p.EmployerNum, '') <> ''");
    sql += procedures::patientKindCondition(procedures::patientKindAt(patientType, 1));
    // Only the claims at the status asked for are read (the amounts to the fourth decimal, as
    // the money type reads them); the check below stays the last word on each. The claims are
    // worked out once each: a plain subquery is folded into its outer query by both engines,
    // which then run every claim's and payments' lookups twice, for the test and for the row.
    const QString balanceSql = QStringLiteral("ROUND(s.Claim, 4) - ROUND(s.Paid, 4)");
    sql = QStringLiteral("WITH s AS MATERIALIZED (%1) SELECT s.* FROM s WHERE %2 "
                         "ORDER BY s.LastName, s.FirstName, s.IDNum")
              .arg(sql, v.status == Status::Under ? balanceSql + QStringLiteral(" > 0.00005")
                        : v.status == Status::Over
                            ? balanceSql + QStringLiteral(" < -0.00005")
                            : QStringLiteral("ABS(%1) < 0.00005").arg(balanceSql));
    const db::ResultSet rs = conn.query(sql, params, source);

    // The claims at the status, stored with one statement however many they are.
    std::vector<QStringList> kept;
    for (const auto &row : rs.rows()) {
        const db::Money claim = db::Money::fromVariant(row[7]);
        const db::Money paid = db::Money::fromVariant(row[8]);
        const db::Money balance = claim - paid;
        const bool keep = v.status == Status::Under  ? balance > db::Money()
                          : v.status == Status::Over ? balance < db::Money()
                                                     : balance.isZero();
        if (!keep)
            continue;
        kept.push_back({row[0].toString(), procedures::patientNameText(row[1], row[2], row[3]),
                        claim.toDecimalText(), paid.toDecimalText(), balance.toDecimalText(),
                        procedures::confinementText(row[4], row[5]), row[6].toString()});
    }
    conn.execute(QStringLiteral("DELETE FROM Benevant.Medic_Underpaid WHERE EmployeeCode = ?"),
                 {employee}, source);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral("INSERT INTO Benevant.Medic_Underpaid (EmployeeCode, IDnum, PatientName, "
                       "HospitalClaim, Payments, Balance, Confinement, MemberNumber) "
                       "SELECT ?, t.id, t.name, CAST(t.claim AS NUMERIC(14,2)), "
                       "CAST(t.paid AS NUMERIC(14,2)), CAST(t.balance AS NUMERIC(14,2)), "
                       "t.stay, t.member FROM %1 t ORDER BY t.pos")
            .arg(db::rowTable(conn.dialect(), {QStringLiteral("id"), QStringLiteral("name"),
                                               QStringLiteral("claim"), QStringLiteral("paid"),
                                               QStringLiteral("balance"), QStringLiteral("stay"),
                                               QStringLiteral("member")})),
        {employee, db::rowList(kept)}, source);
    return r;
}

// clang-format off
constexpr Variant kVariants[] = {
    {"Benevant..MedicRep_GetPaymentUnderPaid", Status::Under, Scope::Both, false},
    {"Benevant..MedicRep_GetPaymentUnderPaidAll", Status::Under, Scope::Both, true},
    {"Benevant..MedicRep_GetPaymentOverPaid", Status::Over, Scope::Both, false},
    {"Benevant..MedicRep_GetPaymentOverPaidAll", Status::Over, Scope::Both, true},
    {"Benevant..MedicRep_GetPaymentFullyPaid", Status::Fully, Scope::Both, false},
    {"Benevant..MedicRep_GetPaymentFullyPaidAll", Status::Fully, Scope::Both, true},
    {"Benevant..MedicRep_GetPaymentUnderPaidByIndividual", Status::Under, Scope::Individual, false},
    {"Benevant..MedicRep_GetPaymentUnderPaidAllByIndividual", Status::Under, Scope::Individual,
     true},
    {"Benevant..MedicRep_GetPaymentOverPaidByIndividual", Status::Over, Scope::Individual, false},
    {"Benevant..MedicRep_GetPaymentOverPaidAllByIndividual", Status::Over, Scope::Individual, true},
    {"Benevant..MedicRep_GetPaymentFullyPaidByIndividual", Status::Fully, Scope::Individual, false},
    {"Benevant..MedicRep_GetPaymentFullyPaidAllByIndividual", Status::Fully, Scope::Individual,
     true},
    {"Benevant..MedicRep_GetPaymentUnderPaidByCompany", Status::Under, Scope::Company, false},
    {"Benevant..MedicRep_GetPaymentUnderPaidAllByCompany", Status::Under, Scope::Company, true},
    {"Benevant..MedicRep_GetPaymentOverPaidByCompany", Status::Over, Scope::Company, false},
    {"Benevant..MedicRep_GetPaymentOverPaidAllByCompany", Status::Over, Scope::Company, true},
    {"Benevant..MedicRep_GetPaymentFullyPaidByCompany", Status::Fully, Scope::Company, false},
    {"Benevant..MedicRep_GetPaymentFullyPaidAllByCompany", Status::Fully, Scope::Company, true},
};
// clang-format on

const bool kRegistered = [] {
    for (const Variant &v : kVariants)
        db::ProcedureRegistry::instance().add(
            QString::fromLatin1(v.name), v.allTypes ? 4 : 5,
            [v](db::Connection &c, const db::ProcArgs &a) { return run(c, a, v); });
    return true;
}();

} // namespace
