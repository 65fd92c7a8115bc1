#pragma once

// The claims ready for transmittal, as the transmittal window's picker lists them. A claim
// is ready for a first filing when the claim entry filed it (isFiled 1: the "Already Filed"
// box, or the store of a window without the box) and it has no transmittal date; ready for refiling
// when it is tagged for refiling, was returned to the hospital and has no refiled date. The lists
// narrow it by member type (code, or the member type's name), SSS/GSIS sub-type, package (fee for
// service: none), case type and discharge period. Columns: Mark (empty), Adm #, Patient Name,
// Confinement Date
// ("MM/dd/yyyy - MM/dd/yyyy"), Member Number; by patient name and number, a page at a time
// (each procedure's last two arguments: the rows to skip, the rows to read).

#include "platform/db/SearchText.h"
#include "platform/db/Text.h"
#include "procedures/common/TransmittalSql.h"

namespace procedures::ready_list {

enum class Package { Any, FeeService, CaseRate };

struct Ready
{
    bool refiled = false;
    QString memberCode; // member-type code
    QString memberName; // or the member type's name
    QString subType;    // QRV's letter, empty for any
    QString caseType;   // case-type code (two clients)
    Package package = Package::Any;
    QVariant from, to; // discharge period, "mm/dd/yyyy"
    qint64 offset = 0, count = 0;
};

// The page asked for by the procedure's arguments at `at` and after.
inline void pageOf(Ready &w, const db::ProcArgs &args, int at)
{
    w.offset = qMax(0, args.value(at).toInt());
    w.count = qMax(0, args.value(at + 1).toInt());
}

inline db::ProcResult readyList(db::Connection &conn, const Ready &w, const QString &name)
{
    QString sql = QStringLiteral(
        "SELECT p.IDNum, p.LastName, p.FirstName, p.MiddleName, p.AdmissionDate, p.DischargeDate, "
        "COALESCE(p.MemberNumber, r.MemberNumber, '') AS MemberNumber "
        "FROM Benevant.tbMedPatient p LEFT JOIN Benevant.tbMedRelationship r ON r.IDNum = "
        "p.IDNum ");
    if (w.package != Package::Any)
        sql += QStringLiteral("LEFT JOIN Benevant.tbMedActual d ON d.IDNum = p.IDNum ");
    sql += QStringLiteral("WHERE ");
    db::Params params;
    sql += w.refiled
               ? QStringLiteral("p.TagRefiled = 1 AND p.istagrth = 1 AND p.RefiledDate IS NULL")
               : QStringLiteral("p.isFiled = 1 AND p.TransDate IS NULL");
    if (!w.caseType.isEmpty()) {
        sql += QStringLiteral(" AND ") +
               transmittalsql::caseTypeCondition(QStringLiteral("p"), w.caseType);
    } else if (!w.memberName.isNull()) {
        sql += QStringLiteral(" AND p.MemberType = (SELECT t.code FROM Benevant.tbMedType t WHERE "
                              "UPPER(t.Name) = ?)");
        params.add(w.memberName.trimmed().toUpper());
    } else {
        const int code = w.memberCode.trimmed().toInt();
        sql += QStringLiteral(" AND (p.MemberType = ? OR (p.MemberType IS NULL AND ? = 1))");
        params.add(code).add(code);
    }
    if (!w.subType.isEmpty()) {
        sql += QStringLiteral(" AND COALESCE(p.TransMemberType, '') = ?");
        params.add(w.subType);
    }
    if (w.package != Package::Any)
        sql += QStringLiteral(" AND ") +
               transmittalsql::joinedPackageTest(w.package == Package::FeeService);
    if (w.from.isValid()) {
        const QDate from =
            db::date::requireDate(w.from, name, QStringLiteral("the start of the period"));
        const QDate to = db::date::requireDate(w.to, name, QStringLiteral("the end of the period"));
        sql += QStringLiteral(" AND p.DischargeDate >= ? AND p.DischargeDate < ?");
        params.add(QDateTime(from, QTime(0, 0))).add(QDateTime(to.addDays(1), QTime(0, 0)));
    }
    sql += QStringLiteral(" ORDER BY p.LastName, p.FirstName, p.IDNum LIMIT ? OFFSET ?");
    params.add(w.count).add(w.offset);
    const db::ResultSet rs = conn.query(sql, params, name);
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &row : rs.rows())
        rows.push_back(
            {QString(), row[0].toString(),
             db::search::fullName(row[1].toString(), row[2].toString(), row[3].toString()),
             db::text::mdyOf(row[4]) + QStringLiteral(" - ") + db::text::mdyOf(row[5]),
             row[6].toString()});
    db::ProcResult r;
    r.rows = db::ResultSet({QStringLiteral("Mark"), QStringLiteral("Adm #"),
                            QStringLiteral("Patient Name"), QStringLiteral("Confinement Date"),
                            QStringLiteral("Member Number")},
                           std::move(rows));
    return r;
}

} // namespace procedures::ready_list
