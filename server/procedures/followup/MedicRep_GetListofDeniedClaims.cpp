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

// The candidates of a kind as a statement: the claim, what was paid and its breakdown of
// each claim worked out by the claim's own keys, the kind's rule in the WHERE, so the
// engine hands back only the claims listed. `tail` ends the statement (order and page).
QString candidatesSql(const QString &kind, const QString &select, const QString &tail)
{
    const auto paid = [](const char *column) {
        return QStringLiteral("COALESCE((SELECT SUM(y.%1) FROM Benevant.tbMedPayment y "
                              "WHERE y.IDNum = p.IDNum), 0)")
            .arg(QLatin1String(column));
    };
    // Amounts are compared to the cent, as the amounts the list shows. The claim, a sum over
    // the bill, is compared last: the payments' tests rule most claims out first.
    const QString rule = kind == QLatin1String("1")
                             ? QStringLiteral("ROUND(Paid, 2) = 0 AND ROUND(Claim, 2) > 0")
                         : kind == QLatin1String("2")
                             ? QStringLiteral("ROUND(Paid, 2) <> 0 AND "
                                              "NOT (ROUND(Room, 2) = 0 AND ROUND(Drugs, 2) = 0 AND "
                                              "ROUND(Others, 2) = 0 AND ROUND(ORAmt, 2) = 0) AND "
                                              "ROUND(Paid, 2) < ROUND(Claim, 2)")
                         : kind == QLatin1String("0")
                             ? QStringLiteral("ROUND(Paid, 2) <> 0 AND "
                                              "ROUND(Room, 2) = 0 AND ROUND(Drugs, 2) = 0 AND "
                                              "ROUND(Others, 2) = 0 AND ROUND(ORAmt, 2) = 0 AND "
                                              "ROUND(Paid, 2) < ROUND(Claim, 2)")
                             : QStringLiteral("1 = 0");
    return QStringLiteral(
               "SELECT %1 FROM (SELECT p.IDNum, p.LastName, p.FirstName, p.MiddleName, "
               "p.MemberNumber, p.HospNum, p.TransDate, %2 AS Claim, %3 AS Paid, %4 AS Room, "
               "%5 AS Drugs, %6 AS Others, %7 AS ORAmt "
               "FROM Benevant.tbMedPatient p "
               "WHERE p.TransDate < ? AND COALESCE(p.PaymentDenied, 0) <> 1 AND "
               "COALESCE(p.isRefunded, 0) <> 1) c WHERE %8%9")
        .arg(select, procedures::hospitalClaimSql(QStringLiteral("p.IDNum")), paid("Amount"),
             paid("RoomBoardAmt"), paid("DrugAmt"), paid("OthersAmt"), paid("ORAmt"), rule, tail);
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
        candidatesSql(args.value(0).toString().trimmed(),
                      QStringLiteral("IDNum, LastName, FirstName, MiddleName, MemberNumber, "
                                     "HospNum, TransDate, Claim, Paid, Room, Drugs, Others, ORAmt"),
                      QStringLiteral(" ORDER BY LastName, FirstName, IDNum LIMIT ? OFFSET ?")),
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
        conn.query(candidatesSql(args.value(0).toString().trimmed(),
                                 QStringLiteral("COUNT(*), COALESCE(SUM(Claim), 0), "
                                                "COALESCE(SUM(Paid), 0)"),
                                 QString()),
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
