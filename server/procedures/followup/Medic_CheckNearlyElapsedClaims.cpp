#include "procedures/common/PaymentStatusSql.h"

#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"

#include "platform/db/Money.h"
#include "platform/db/Text.h"

// Claims not yet transmitted whose filing deadline, 60 days after discharge, is at most 15
// days away (as of the server's date); optionally of one member type (its code as text,
// empty for all). Columns: #, IDNum, PatientName, MemberNumber, ConfinementDate, Claims,
// Days (days left before the deadline). Claims is the hospital claim (hospitalClaimSql).
// Two more arguments after the member type, the rows to skip and the rows to read, read a page
// of the list (numbered on from the rows skipped).
BENEVANT_PROCEDURE("Benevant..Medic_CheckNearlyElapsedClaims", -1)
{
    if (args.size() > 3 || args.size() == 2)
        throw db::DbError(source, QStringLiteral("expects a member type, and a page after it"));
    const QDate today = conn.serverNow().date();
    QString sql =
        QStringLiteral("SELECT p.IDNum, p.LastName, p.FirstName, p.MiddleName, r.MemberNumber, "
                       "p.AdmissionDate, "
                       "p.DischargeDate, %1 AS Claims "
                       "FROM Benevant.tbMedPatient p "
                       "LEFT JOIN Benevant.tbMedRelationship r ON r.IDNum = p.IDNum "
                       "WHERE p.DischargeDate >= ? AND p.DischargeDate < ? AND p.TransDate IS NULL")
            .arg(procedures::hospitalClaimSql(QStringLiteral("p.IDNum")));
    db::Params params;
    params.add(QDateTime(today.addDays(-60), QTime(0, 0)))
        .add(QDateTime(today.addDays(-44), QTime(0, 0)));
    const QString memberType = args.isEmpty() ? QString() : args.value(0).toString().trimmed();
    if (!memberType.isEmpty()) {
        sql += QStringLiteral(" AND p.MemberType = ?");
        params.add(memberType.toInt());
    }
    sql += QStringLiteral(" ORDER BY p.DischargeDate, p.IDNum");
    const int skipped = args.size() == 3 ? qMax(0, args.value(1).toInt()) : 0;
    if (args.size() == 3) {
        sql += QStringLiteral(" LIMIT ? OFFSET ?");
        params.add(qMax(0, args.value(2).toInt())).add(skipped);
    }
    const db::ResultSet rs = conn.query(sql, params, source);
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    int n = skipped;
    for (const auto &row : rs.rows()) {
        const auto discharged = db::date::fromVariant(row[6]);
        const int daysLeft = discharged ? int(today.daysTo(discharged->date().addDays(60))) : 0;
        rows.push_back(
            {++n, row[0].toString(),
             db::search::fullName(row[1].toString(), row[2].toString(), row[3].toString()),
             row[4].toString(),
             db::text::mdyOf(row[5]) + QStringLiteral(" - ") + db::text::mdyOf(row[6]),
             db::text::grouped(db::Money::fromVariant(row[7])), daysLeft});
    }
    db::ProcResult r;
    r.rows =
        db::ResultSet({QStringLiteral("#"), QStringLiteral("IDNum"), QStringLiteral("PatientName"),
                       QStringLiteral("MemberNumber"), QStringLiteral("ConfinementDate"),
                       QStringLiteral("Claims"), QStringLiteral("Days")},
                      std::move(rows));
    return r;
}
