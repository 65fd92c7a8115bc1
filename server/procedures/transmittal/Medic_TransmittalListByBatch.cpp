#include "procedures/common/TransmittalSql.h"

#include "platform/db/SearchText.h"
#include "platform/db/Text.h"

// The claims of one batch (transmittal number) of a day, as the batch window lists them.
// Arguments: date "mm/dd/yyyy", member-type code (case-type code for _New), batch kind (0
// any), category letter (empty any), the number (empty: the day's claims still without one,
// those that are to be given a number), refiled 0/1 and, for one client, the sub-type
// letter. The refiled list reads the refiled date of claims tagged for refiling.
// Columns: Mark (empty), Adm. #, Patient Name, Confinement, Member #, Member Name, Case
// Type ("1" without package, else the package), Tracking Number, Voluntary (member-type
// code); by patient name.

namespace {

db::ProcResult batchList(db::Connection &conn, const db::ProcArgs &args, bool refiled,
                         bool caseTypes, const QString &name)
{
    if (args.size() < 6)
        throw db::DbError(name, QStringLiteral("expects six arguments or seven"));
    const QString date = refiled ? QStringLiteral("p.RefiledDate") : QStringLiteral("p.TransDate");
    QString sql =
        QStringLiteral(
            "SELECT p.IDNum, p.LastName, p.FirstName, p.MiddleName, p.AdmissionDate, "
            "p.DischargeDate, "
            "COALESCE(p.MemberNumber, r.MemberNumber, '') AS MemberNumber, %1 AS MemberName, "
            "%2 AS Package, COALESCE(p.TrackingNumber, '') AS TrackingNumber, "
            "COALESCE(p.MemberType, 1) AS MemberType "
            "FROM Benevant.tbMedPatient p LEFT JOIN Benevant.tbMedRelationship r ON r.IDNum = "
            "p.IDNum "
            "WHERE %3 >= ? AND %3 < ? AND COALESCE(p.TransmittalNum, '') = ?")
            .arg(transmittalsql::memberName(QStringLiteral("p")),
                 transmittalsql::packageOf(QStringLiteral("p")), date);
    db::Params params;
    transmittalsql::addDay(params, args.value(0), name);
    params.add(transmittalsql::text(args.value(4)));
    if (refiled)
        sql += QStringLiteral(" AND p.TagRefiled = 1");
    const QString code = args.value(1).toString().trimmed();
    if (caseTypes) {
        sql +=
            QStringLiteral(" AND ") + transmittalsql::caseTypeCondition(QStringLiteral("p"), code);
    } else {
        sql += QStringLiteral(" AND COALESCE(p.MemberType, 1) = ?");
        params.add(code.toInt());
    }
    const int kind = args.value(2).toInt();
    if (kind != 0) {
        sql += refiled ? QStringLiteral(" AND COALESCE(p.RefiledBatch, 1) = ?")
                       : QStringLiteral(" AND COALESCE(p.TransBatch, 1) = ?");
        params.add(kind);
    }
    const QString letter = args.value(3).toString().trimmed();
    if (!letter.isEmpty()) {
        sql += QStringLiteral(" AND COALESCE(p.BatchType, 'O') = ?");
        params.add(letter.left(1));
    }
    if (args.size() > 6 && !args.value(6).toString().trimmed().isEmpty()) {
        sql += QStringLiteral(" AND COALESCE(p.TransMemberType, '') = ?");
        params.add(args.value(6).toString().trimmed());
    }
    sql += QStringLiteral(" ORDER BY p.LastName, p.FirstName, p.IDNum");
    const db::ResultSet rs = conn.query(sql, params, name);
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &row : rs.rows())
        rows.push_back(
            {QString(), row[0].toString(),
             db::search::fullName(row[1].toString(), row[2].toString(), row[3].toString()),
             db::text::mdyOf(row[4]) + QStringLiteral(" - ") + db::text::mdyOf(row[5]),
             row[6].toString(), row[7].toString(), row[8].toString(), row[9].toString(),
             row[10].toString()});
    db::ProcResult r;
    r.rows = db::ResultSet({QStringLiteral("Mark"), QStringLiteral("Adm. #"),
                            QStringLiteral("Patient Name"), QStringLiteral("Confinement"),
                            QStringLiteral("Member #"), QStringLiteral("Member Name"),
                            QStringLiteral("Case Type"), QStringLiteral("Tracking Number"),
                            QStringLiteral("Voluntary")},
                           std::move(rows));
    return r;
}

} // namespace

BENEVANT_PROCEDURE("Benevant..Medic_TransmittalListByBatch", -1)
{
    return batchList(conn, args, false, false, source);
}
BENEVANT_PROCEDURE("Benevant..Medic_TransmittalListByBatch_Refile", -1)
{
    return batchList(conn, args, true, false, source);
}
BENEVANT_PROCEDURE("Benevant..Medic_TransmittalListByBatch_New", -1)
{
    return batchList(conn, args, false, true, source);
}
