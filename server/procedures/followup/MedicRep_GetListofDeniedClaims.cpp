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

struct DeniedRow
{
    QString idNum, patient, memberNumber, hospNum;
    QVariant transDate;
    db::Money claim, paid, room, drugs, others, orAmt;
};

std::vector<DeniedRow> deniedCandidates(db::Connection &conn, const QString &kind,
                                        const QString &source)
{
    const QDate cutoff(conn.serverNow().date().year() - 1, 1, 1);
    const db::ResultSet rs = conn.query(
        QStringLiteral(
            "SELECT p.IDNum, p.LastName, p.FirstName, p.MiddleName, p.MemberNumber, p.HospNum, "
            "p.TransDate, "
            "%1 AS Claim, "
            "COALESCE(m.Paid, 0), COALESCE(m.Room, 0), COALESCE(m.Drugs, 0), COALESCE(m.Others, "
            "0), "
            "COALESCE(m.ORAmt, 0) "
            "FROM Benevant.tbMedPatient p "
            "LEFT JOIN (SELECT IDNum, SUM(Amount) AS Paid, SUM(RoomBoardAmt) AS Room, SUM(DrugAmt) "
            "AS Drugs, "
            "SUM(OthersAmt) AS Others, SUM(ORAmt) AS ORAmt FROM Benevant.tbMedPayment GROUP BY "
            "IDNum) m "
            "ON m.IDNum = p.IDNum "
            "WHERE p.TransDate < ? AND COALESCE(p.PaymentDenied, 0) <> 1 AND "
            "COALESCE(p.isRefunded, 0) <> 1 "
            "ORDER BY p.LastName, p.FirstName, p.IDNum")
            .arg(procedures::hospitalClaimSql(QStringLiteral("p.IDNum"))),
        {QDateTime(cutoff, QTime(0, 0))}, source);
    std::vector<DeniedRow> out;
    for (const auto &r : rs.rows()) {
        DeniedRow d{r[0].toString(),
                    db::search::fullName(r[1].toString(), r[2].toString(), r[3].toString()),
                    r[4].toString(),
                    r[5].toString(),
                    r[6],
                    db::Money::fromVariant(r[7]),
                    db::Money::fromVariant(r[8]),
                    db::Money::fromVariant(r[9]),
                    db::Money::fromVariant(r[10]),
                    db::Money::fromVariant(r[11]),
                    db::Money::fromVariant(r[12])};
        const bool nothingPaid = d.paid == db::Money();
        const bool underpaid = !nothingPaid && d.paid < d.claim;
        const bool brokenDown = !(d.room == db::Money() && d.drugs == db::Money() &&
                                  d.others == db::Money() && d.orAmt == db::Money());
        const bool wanted = kind == QLatin1String("1")   ? nothingPaid && d.claim > db::Money()
                            : kind == QLatin1String("2") ? underpaid && brokenDown
                            : kind == QLatin1String("0") ? underpaid && !brokenDown
                                                         : false;
        if (wanted)
            out.push_back(std::move(d));
    }
    return out;
}

} // namespace

// Columns: a blank under the mark, patient, member number, hospital number (hidden),
// admission number, date transmitted, claim, paid, paid per category (room, drugs, others,
// operating room), balance, and the mark "0".
BENEVANT_PROCEDURE("Benevant..MedicRep_GetListofDeniedClaims", 1)
{
    const auto rows = deniedCandidates(conn, args.value(0).toString().trimmed(), source);
    QVector<QVector<QVariant>> out;
    out.reserve(int(rows.size()));
    for (const DeniedRow &d : rows)
        out.push_back(
            {QString(), d.patient, d.memberNumber, d.hospNum, d.idNum, db::text::mdyOf(d.transDate),
             db::text::grouped(d.claim), db::text::grouped(d.paid), db::text::grouped(d.room),
             db::text::grouped(d.drugs), db::text::grouped(d.others), db::text::grouped(d.orAmt),
             db::text::grouped(d.claim - d.paid), QStringLiteral("0")});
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

// One row: ctr (the number of claims of the list), Claim, Payments and Balance, summed.
BENEVANT_PROCEDURE("Benevant..MedicRep_GetTotalOfDeniedClaims", 1)
{
    const auto rows = deniedCandidates(conn, args.value(0).toString().trimmed(), source);
    db::Money claim, paid;
    for (const DeniedRow &d : rows) {
        claim = claim + d.claim;
        paid = paid + d.paid;
    }
    db::ProcResult r;
    r.rows = db::ResultSet(
        {QStringLiteral("ctr"), QStringLiteral("Claim"), QStringLiteral("Payments"),
         QStringLiteral("Balance")},
        {{int(rows.size()), claim.toVariant(), paid.toVariant(), (claim - paid).toVariant()}});
    return r;
}
