#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"
#include "platform/db/Text.h"

#include "procedures/common/PaymentStatusSql.h"

// The old claims the hospital may give up as self-pay: transmitted before the first of
// January of last year (by the server's date), neither denied nor refunded, and
//  - kind "1": nothing paid;
//  - kind "2": paid in part, with the payments broken down by charge category;
//  - kind "0": paid in part in one sum (no breakdown).
// The claim is the hospital claim (hospitalClaimSql), the figure every list shows.

namespace {

// What a candidate must be: `paid` tests the payments alone, `claim` needs the claim too.
// Amounts are compared to the cent, as the amounts the list shows.
struct Rule
{
    QString paid, claim;
};

Rule ruleOf(const QString &kind)
{
    const QString noBreakdown = QStringLiteral("ROUND(Room, 2) = 0 AND ROUND(Drugs, 2) = 0 AND "
                                               "ROUND(Others, 2) = 0 AND ROUND(ORAmt, 2) = 0");
    const QString underPaid = QStringLiteral("ROUND(Paid, 2) < ROUND(Claim, 2)");
    if (kind == QLatin1String("1"))
        return {QStringLiteral("ROUND(Paid, 2) = 0"), QStringLiteral("ROUND(Claim, 2) > 0")};
    if (kind == QLatin1String("2"))
        return {QStringLiteral("ROUND(Paid, 2) <> 0 AND NOT (%1)").arg(noBreakdown), underPaid};
    if (kind == QLatin1String("0"))
        return {QStringLiteral("ROUND(Paid, 2) <> 0 AND %1").arg(noBreakdown), underPaid};
    return {QStringLiteral("1 = 0"), QStringLiteral("1 = 0")};
}

// The candidates of a kind as a statement, the kind's rule in the WHERE, so the engine hands
// back only the claims listed; `select` is what it returns of them (a page: IDNum, LastName,
// FirstName, MiddleName, MemberNumber, HospNum, TransDate, Claim, Paid, Room, Drugs, Others,
// ORAmt; `whole`, a count or a sum of every candidate: Claim and Paid), `tail` ends it (order
// and page). The claim (a sum over the bill) is worked out only for the claims the payments
// leave.
//
// The payments are read one of two ways. A page of the claims unpaid or paid with a breakdown
// looks each claim's payments up by its key in name order, and stops at the page's end: most
// old claims are such candidates. Claims paid in one sum are few, and a count or a sum takes
// every candidate: there each admission's payments are summed in one pass over the payments
// (a claim paid something has a payment, so those kinds join only the admissions paid). The
// unpaid are most of the old claims without a payment: SQLite finds that by the payments' own
// index faster than in the summed rows, PostgreSQL, whose look-ups cost more, by hashing them.
QString candidatesSql(db::Backend backend, const QString &kind, const QString &select,
                      const QString &tail, bool whole)
{
    const Rule rule = ruleOf(kind);
    const QString claim = procedures::hospitalClaimSql(QStringLiteral("q.IDNum"));
    const QString base = QStringLiteral(
        "p.TransDate < ? AND COALESCE(p.PaymentDenied, 0) <> 1 AND COALESCE(p.isRefunded, 0) <> 1");
    const QString columns =
        whole ? QStringLiteral("p.IDNum")
              : QStringLiteral("p.IDNum, p.LastName, p.FirstName, p.MiddleName, p.MemberNumber, "
                               "p.HospNum, p.TransDate");
    const bool summedOnce =
        kind == QLatin1String("0") ||
        (whole && (kind == QLatin1String("2") || backend == db::Backend::Postgres));
    QString payments;
    if (!summedOnce) {
        const auto paid = [](const char *column) {
            return QStringLiteral("COALESCE((SELECT SUM(y.%1) FROM Benevant.tbMedPayment y "
                                  "WHERE y.IDNum = p.IDNum), 0)")
                .arg(QLatin1String(column));
        };
        // A count or a sum of the unpaid (the one kind looked up whole) tests the amount only.
        payments = whole
                       ? QStringLiteral("SELECT %1, %2 AS Paid FROM Benevant.tbMedPatient p "
                                        "WHERE %3")
                             .arg(columns, paid("Amount"), base)
                       : QStringLiteral("SELECT %1, %2 AS Paid, %3 AS Room, %4 AS Drugs, %5 AS "
                                        "Others, %6 AS ORAmt FROM Benevant.tbMedPatient p WHERE %7")
                             .arg(columns, paid("Amount"), paid("RoomBoardAmt"), paid("DrugAmt"),
                                  paid("OthersAmt"), paid("ORAmt"), base);
    } else {
        payments =
            QStringLiteral(
                "SELECT %1, COALESCE(y.Paid, 0) AS Paid, COALESCE(y.Room, 0) AS Room, "
                "COALESCE(y.Drugs, 0) AS Drugs, COALESCE(y.Others, 0) AS Others, "
                "COALESCE(y.ORAmt, 0) AS ORAmt FROM Benevant.tbMedPatient p %2 (SELECT y.IDNum, "
                "SUM(y.Amount) AS Paid, SUM(y.RoomBoardAmt) AS Room, SUM(y.DrugAmt) AS Drugs, "
                "SUM(y.OthersAmt) AS Others, SUM(y.ORAmt) AS ORAmt FROM Benevant.tbMedPayment y "
                "GROUP BY y.IDNum) y ON y.IDNum = p.IDNum WHERE %3")
                .arg(columns,
                     kind == QLatin1String("1") ? QStringLiteral("LEFT JOIN")
                                                : QStringLiteral("JOIN"),
                     base);
    }
    // A count or a sum names the claim twice, in its test and in its sum: the claims are
    // worked out once each in a materialised table (a plain subquery is folded into the
    // outer query, which would then sum each claim's bill twice). The payments looked up
    // claim by claim are named twice too, in the kind's test and in the sum: they are summed
    // once each in a table of their own.
    if (whole && !summedOnce)
        return QStringLiteral("WITH q AS MATERIALIZED (%1), c AS MATERIALIZED (SELECT q.Paid, %2 "
                              "AS Claim FROM q WHERE %3) SELECT %4 FROM c WHERE %5%6")
            .arg(payments, claim, rule.paid, select, rule.claim, tail);
    const QString withClaim = QStringLiteral("SELECT %1, %2 AS Claim FROM (%3) q WHERE %4")
                                  .arg(whole ? QStringLiteral("q.Paid") : QStringLiteral("q.*"),
                                       claim, payments, rule.paid);
    if (whole)
        return QStringLiteral("WITH c AS MATERIALIZED (%1) SELECT %2 FROM c WHERE %3%4")
            .arg(withClaim, select, rule.claim, tail);
    return QStringLiteral("SELECT %1 FROM (%2) c WHERE %3%4")
        .arg(select, withClaim, rule.claim, tail);
}

// Claims transmitted before the first of January of last year, by the server's date.
QDateTime cutoff(db::Connection &conn)
{
    return QDateTime(QDate(conn.serverNow().date().year() - 1, 1, 1), QTime(0, 0));
}

} // namespace

// Columns: a blank under the mark, patient, member number, hospital number (hidden),
// admission number, date transmitted, claim, paid, paid per category (room, drugs, others,
// operating room), balance, and the mark "0". Arguments: the kind; the rows to skip and the
// rows to read (a page of the list, in patient-name order).
BENEVANT_PROCEDURE("Benevant..MedicRep_GetListofDeniedClaims", 3)
{
    const db::ResultSet rs = conn.query(
        candidatesSql(conn.backend(), args.value(0).toString().trimmed(),
                      QStringLiteral("IDNum, LastName, FirstName, MiddleName, MemberNumber, "
                                     "HospNum, TransDate, Claim, Paid, Room, Drugs, Others, ORAmt"),
                      QStringLiteral(" ORDER BY LastName, FirstName, IDNum LIMIT ? OFFSET ?"),
                      false),
        {cutoff(conn), qMax(0, args.value(2).toInt()), qMax(0, args.value(1).toInt())}, source);
    QVector<QVector<QVariant>> out;
    out.reserve(rs.rowCount());
    for (const auto &r : rs.rows()) {
        const db::Money claim = db::Money::fromVariant(r[7]), paid = db::Money::fromVariant(r[8]);
        out.push_back({QString(),
                       db::search::fullName(r[1].toString(), r[2].toString(), r[3].toString()),
                       r[4].toString(), r[5].toString(), r[0].toString(), db::text::mdyOf(r[6]),
                       db::text::grouped(claim), db::text::grouped(paid),
                       db::text::grouped(db::Money::fromVariant(r[9])),
                       db::text::grouped(db::Money::fromVariant(r[10])),
                       db::text::grouped(db::Money::fromVariant(r[11])),
                       db::text::grouped(db::Money::fromVariant(r[12])),
                       db::text::grouped(claim - paid), QStringLiteral("0")});
    }
    db::ProcResult r;
    r.rows = db::ResultSet({QStringLiteral(" "), QStringLiteral("Patient Name"),
                            QStringLiteral("Member #"), QStringLiteral("Hosp. #"),
                            QStringLiteral("Adm. #"), QStringLiteral("Transmitted"),
                            QStringLiteral("Claim"), QStringLiteral("Paid"), QStringLiteral("Room"),
                            QStringLiteral("Drugs"), QStringLiteral("Others"), QStringLiteral("OR"),
                            QStringLiteral("Balance"), QStringLiteral("Mark")},
                           std::move(out));
    return r;
}

// One row: ctr (the number of claims of the list), Claim, Payments and Balance, summed by
// the engine.
BENEVANT_PROCEDURE("Benevant..MedicRep_GetTotalOfDeniedClaims", 1)
{
    const db::ResultSet rs =
        conn.query(candidatesSql(conn.backend(), args.value(0).toString().trimmed(),
                                 QStringLiteral("COUNT(*), COALESCE(SUM(Claim), 0), "
                                                "COALESCE(SUM(Paid), 0)"),
                                 QString(), true),
                   {cutoff(conn)}, source);
    const db::Money claim = db::Money::fromVariant(rs.value(1));
    const db::Money paid = db::Money::fromVariant(rs.value(2));
    db::ProcResult r;
    r.rows = db::ResultSet(
        {QStringLiteral("ctr"), QStringLiteral("Claim"), QStringLiteral("Payments"),
         QStringLiteral("Balance")},
        {{rs.value(0).toInt(), claim.toVariant(), paid.toVariant(), (claim - paid).toVariant()}});
    return r;
}
