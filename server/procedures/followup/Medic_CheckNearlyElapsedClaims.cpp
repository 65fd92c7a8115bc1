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
BENEVANT_PROCEDURE("Benevant..Medic_CheckNearlyElapsedClaims", -1)
{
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
    const db::ResultSet rs = conn.query(sql, params, source);
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    int n = 0;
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
