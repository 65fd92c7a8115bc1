#include "platform/db/DbError.h"
#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReceivableSql.h"

using namespace procedures::receivables;

// Month by month of a period: the claims transmitted and what they asked, the payments and
// what they brought: (start, end, member type).
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_MonthlySummary", 3)
{
    db::Params params = periodParams(args, source);
    db::Params params2 = params;
    QString claims =
        QStringLiteral(
            "SELECT SUBSTR(CAST(p.TransDate AS VARCHAR(30)), 1, 7) AS Period, COUNT(*) AS Claims, "
            "SUM(%1 + %2) AS Claimed, 0 AS Payments, 0 AS Paid FROM Benevant.tbMedPatient p "
            "WHERE p.TransDate >= ? AND p.TransDate < ?")
            .arg(kClaimSql, kFeeSql);
    memberTypeCondition(claims, params, args.value(2));
    claims += QStringLiteral(" GROUP BY SUBSTR(CAST(p.TransDate AS VARCHAR(30)), 1, 7)");
    QString paid = QStringLiteral("SELECT SUBSTR(CAST(y.DatePaid AS VARCHAR(30)), 1, 7) AS Period, "
                                  "0 AS Claims, 0 AS Claimed, COUNT(*) AS "
                                  "Payments, SUM(COALESCE(y.Amount, 0) + COALESCE(y.Tax, 0)) AS "
                                  "Paid FROM Benevant.tbMedPayment y "
                                  "JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum WHERE "
                                  "y.DatePaid >= ? AND y.DatePaid < ?");
    memberTypeCondition(paid, params2, args.value(2));
    paid += QStringLiteral(" GROUP BY SUBSTR(CAST(y.DatePaid AS VARCHAR(30)), 1, 7)");
    for (const QVariant &v : params2.positional())
        params.add(v);
    const QString sql =
        QStringLiteral("SELECT Period, SUM(Claims) AS Claims, SUM(Claimed) AS Claimed, "
                       "SUM(Payments) AS Payments, SUM(Paid) AS Paid FROM (%1 UNION ALL %2) m "
                       "GROUP BY Period ORDER BY Period")
            .arg(claims, paid);
    return db::RowQuery::of(sql, params);
}

// The payment register's lines: (receipt number, start, end, member type, kind). Kinds: BYOR
// (the payments of one receipt), BYDATE (the payments of a period), REFUNDABLE (the
// receipt's claims paid beyond what they asked), UNDERPAID (the receipt's claims still
// owed). An empty member type means every type.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_PaymentRegister", 5)
{
    const QString kind = args.value(4).toString().trimmed().toUpper();
    db::Params params;
    QString where;
    if (kind == QLatin1String("BYDATE")) {
        params = periodParams(QVariantList{args.value(1), args.value(2)}, source);
        where = QStringLiteral("y.DatePaid >= ? AND y.DatePaid < ?");
    } else if (kind == QLatin1String("BYOR") || kind == QLatin1String("REFUNDABLE") ||
               kind == QLatin1String("UNDERPAID")) {
        params.add(args.value(0).toString().trimmed());
        where = QStringLiteral("y.ORNumber = ?");
    } else {
        throw db::DbError(source, QStringLiteral("Unknown kind of register: %1").arg(kind));
    }
    QString sql =
        QStringLiteral(
            "SELECT y.DatePaid, y.ORNumber, p.IDNum, "
            "TRIM(COALESCE(p.LastName, '') || ', ' || COALESCE(p.FirstName, '')) AS PatientName, "
            "COALESCE(t.Name, '') AS MemberTypeName, p.DischargeDate, COALESCE(y.Amount, 0) AS "
            "Amount, "
            "COALESCE(y.Tax, 0) AS Tax, COALESCE(y.RoomBoardAmt, 0) AS RoomBoardAmt, "
            "COALESCE(y.DrugAmt, 0) AS DrugAmt, COALESCE(y.OthersAmt, 0) AS OthersAmt, "
            "COALESCE(y.ORAmt, 0) AS ORAmt, %1 AS HospitalClaim, %2 AS DoctorsFees, %3 AS "
            "TotalPaid, "
            "p.LastName AS SortLast, p.FirstName AS SortFirst, y.PaymentOrder AS SortOrder "
            "FROM Benevant.tbMedPayment y JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum "
            "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType WHERE ")
            .arg(kClaimSql, kFeeSql, kPaidSql) +
        where;
    memberTypeCondition(sql, params, args.value(3));
    // Each line's claim and payments are worked out once, in a materialised table: a plain
    // subquery is folded into the outer statement by both engines, which then look them up
    // again for the test and for each column that names them. A claim is over paid or still
    // owed by its balance in centavos, as the receivables lists judge it, so that payments
    // whose sum carries binary dust, or an amount of four decimals, settle it as the server's
    // two-decimal amounts would.
    const QString balance = QStringLiteral(
        "ROUND(r.HospitalClaim, 2) + ROUND(r.DoctorsFees, 2) - ROUND(r.TotalPaid, 2)");
    sql = QStringLiteral(
              "WITH r AS MATERIALIZED (%1) SELECT r.DatePaid, r.ORNumber, r.IDNum, "
              "r.PatientName, r.MemberTypeName, r.DischargeDate, r.Amount, r.Tax, "
              "r.RoomBoardAmt, r.DrugAmt, r.OthersAmt, r.ORAmt, "
              "r.HospitalClaim + r.DoctorsFees AS TotalClaim, r.TotalPaid, "
              "r.HospitalClaim + r.DoctorsFees - r.TotalPaid AS Balance FROM r%2 ORDER BY "
              "r.ORNumber, r.MemberTypeName, r.SortLast, r.SortFirst, r.IDNum, r.SortOrder")
              .arg(sql, kind == QLatin1String("REFUNDABLE")
                            ? QStringLiteral(" WHERE %1 < -0.005").arg(balance)
                        : kind == QLatin1String("UNDERPAID")
                            ? QStringLiteral(" WHERE %1 > 0.005").arg(balance)
                            : QString());
    return db::RowQuery::of(sql, params);
}
