#include "procedures/common/PaymentStatusSql.h"

#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"
#include "platform/db/Text.h"

// The claims the insurer returned to the hospital (isTagRTH set), newest transmittal first.
// Columns: IDNum, PatientName, MemberNumber, ConfinementDate ("mm/dd/yyyy - mm/dd/yyyy"),
// Claims (the hospital claim, hospitalClaimSql), Days (days
// since the claim was transmitted, as of the server's date).

namespace {

// `keys` picks the returned claims (their IDNum, in list order); the amounts are summed for
// those rows only.
db::ResultSet returnedClaims(db::Connection &conn, const QString &keys, const db::Params &params)
{
    const db::ResultSet rs = conn.query(
        QStringLiteral("SELECT p.IDNum, p.LastName, p.FirstName, p.MiddleName, r.MemberNumber, "
                       "p.AdmissionDate, "
                       "p.DischargeDate, p.TransDate, "
                       "%2 AS Claims "
                       "FROM (%1) k JOIN Benevant.tbMedPatient p ON p.IDNum = k.IDNum "
                       "LEFT JOIN Benevant.tbMedRelationship r ON r.IDNum = p.IDNum "
                       "ORDER BY p.TransDate DESC, p.IDNum")
            .arg(keys, procedures::hospitalClaimSql(QStringLiteral("p.IDNum"))),
        params, QStringLiteral("Medic_CheckRTHClaims"));
    const QDate today = conn.serverNow().date();
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &row : rs.rows()) {
        const auto trans = db::date::fromVariant(row[7]);
        rows.push_back(
            {row[0].toString(),
             db::search::fullName(row[1].toString(), row[2].toString(), row[3].toString()),
             row[4].toString(),
             db::text::mdyOf(row[5]) + QStringLiteral(" - ") + db::text::mdyOf(row[6]),
             db::text::grouped(db::Money::fromVariant(row[8])),
             trans ? QVariant(int(trans->date().daysTo(today))) : QVariant()});
    }
    return db::ResultSet({QStringLiteral("IDNum"), QStringLiteral("PatientName"),
                          QStringLiteral("MemberNumber"), QStringLiteral("ConfinementDate"),
                          QStringLiteral("Claims"), QStringLiteral("Days")},
                         std::move(rows));
}

} // namespace

BENEVANT_PROCEDURE("Benevant..Medic_CheckRTHClaims", 0)
{
    db::ProcResult r;
    r.rows = returnedClaims(
        conn, QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE istagrth = 1"), {});
    return r;
}

// One page of the same list for a window that shows it as the clerk scrolls: the rows after
// the first `offset` (first argument), at most `count` (second argument).
BENEVANT_PROCEDURE("Benevant..Medic_CheckRTHClaimsPage", 2)
{
    db::ProcResult r;
    r.rows =
        returnedClaims(conn,
                       QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE istagrth = 1 "
                                      "ORDER BY TransDate DESC, IDNum LIMIT ? OFFSET ?"),
                       {qMax(0, args.value(1).toInt()), qMax(0, args.value(0).toInt())});
    return r;
}
