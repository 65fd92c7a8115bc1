#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"
#include "platform/db/Text.h"

// The claims the continuous printing of parts 3 and 4 lists: computed claims (kind "1" by
// the beginning of the patient's last name, in name and admission number order, "2" by the
// beginning of the admission number, in number order), or for the filed-claims window those
// whose form 2 was printed; after the first `offset` (third argument), at most `count`
// (fourth). Columns, in the order the lists show them: Mark (blank), IDNum, PatientName,
// ConfinementPeriod, MemberNumber, ComputedBy, UserID, DateComputed, Printed ("1" when parts 3
// and 4 were printed once), PackageID. Indexed reads: the admission key or the name index
// (ix_tbMedPatient_Name, which ends in the admission number), a page at a time.
namespace procedures {

db::ProcResult computedClaimsList(db::Connection &conn, const QVariantList &args, bool filedOnly)
{
    const QString name = filedOnly ? QStringLiteral("Medic_GetComputedFiledClaims")
                                   : QStringLiteral("Medic_GetComputedClaims");
    const QString text = db::search::searchKey(args.value(0).toString());
    const bool byNumber = args.value(1).toString().trimmed() == QLatin1String("2");
    const qint64 offset = qMax<qint64>(0, args.value(2).toLongLong());
    const qint64 count = qMax<qint64>(0, args.value(3).toLongLong());
    QString sql = QStringLiteral(
        "SELECT p.IDNum, p.LastName, p.FirstName, p.MiddleName, p.AdmissionDate, p.DischargeDate, "
        "p.MemberNumber, "
        "a.UserID, a.DateComputed, a.CountPrinting, a.PackageID, u.LastName AS ULast, u.FirstName "
        "AS UFirst, "
        "u.MiddleName AS UMiddle "
        "FROM Benevant.tbMedPatient p JOIN Benevant.tbMedActual a ON a.IDNum = p.IDNum "
        "LEFT JOIN Password.tbpasswordmaster u ON u.EmployeeID = a.UserID WHERE ");
    db::Params params;
    sql += db::search::prefixRange(byNumber ? QStringLiteral("p.IDNum")
                                            : QStringLiteral("p.LastName"));
    db::search::addPrefix(params, text);
    if (filedOnly)
        sql += QStringLiteral(" AND p.isForm2Printed = 1");
    sql += byNumber ? QStringLiteral(" ORDER BY p.IDNum")
                    : QStringLiteral(" ORDER BY p.LastName, p.FirstName, p.IDNum");
    sql += QStringLiteral(" LIMIT ? OFFSET ?");
    params.add(count).add(offset);
    const db::ResultSet rs = conn.query(sql, params, name);
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &row : rs.rows()) {
        const QString computedBy =
            row[11].isNull()
                ? QString()
                : db::search::fullName(row[11].toString(), row[12].toString(), row[13].toString());
        rows.push_back(
            {QString(), row[0].toString(),
             db::search::fullName(row[1].toString(), row[2].toString(), row[3].toString()),
             db::text::mdyOf(row[4]) + QStringLiteral(" - ") + db::text::mdyOf(row[5]),
             row[6].toString(), computedBy, row[7].toString(), db::text::mdyOf(row[8]),
             row[9].toInt() == 1 ? QStringLiteral("1") : QStringLiteral("0"), row[10].toString()});
    }
    db::ProcResult r;
    r.rows = db::ResultSet({QStringLiteral("Mark"), QStringLiteral("IDNum"),
                            QStringLiteral("PatientName"), QStringLiteral("ConfinementPeriod"),
                            QStringLiteral("MemberNumber"), QStringLiteral("ComputedBy"),
                            QStringLiteral("UserID"), QStringLiteral("DateComputed"),
                            QStringLiteral("Printed"), QStringLiteral("PackageID")},
                           std::move(rows));
    return r;
}

} // namespace procedures

BENEVANT_PROCEDURE("Benevant..Medic_GetComputedClaims", 4)
{
    return procedures::computedClaimsList(conn, args, false);
}
