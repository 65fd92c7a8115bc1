#pragma once

// The claims transmitted on a day, as the transmittal window lists a stored transmittal.
// Arguments: date "mm/dd/yyyy", member-type code (case-type code for the _New lists),
// "0" to order by patient name ("1" by admission number), view code (1 all, 2 in-patients,
// 3 out-patients, 4 case rate), category letter and, for one client, the SSS/GSIS sub-type
// letter; then, for a page of the list, the rows to skip and the rows to read. A claim is
// listed when its batch kind (null read as 1) is the list's and its letter (null read as "O")
// the one given. Columns: Adm. #, Patient Name, Member Name, the
// claim's number of that filing (empty when none), Transmittal Date, Batch.

#include "procedures/common/TransmittalSql.h"

namespace procedures::transmitted_list {

enum class Kind { View, All, In, Out, FeeService };

inline db::ProcResult transmittedList(db::Connection &conn, const db::ProcArgs &args, Kind kind,
                                      bool refiled, bool caseTypes, const QString &name)
{
    if (args.size() < 5 || args.size() > 8)
        throw db::DbError(name, QStringLiteral("expects five arguments or six, and a page"));
    // Five or six arguments read the whole list; two more read a page of it.
    const bool paged = args.size() >= 7;
    const qsizetype given = paged ? args.size() - 2 : args.size();
    const QString date = refiled ? QStringLiteral("p.RefiledDate") : QStringLiteral("p.TransDate");
    const QString batch =
        refiled ? QStringLiteral("p.RefiledBatch") : QStringLiteral("p.TransBatch");
    const QString number =
        refiled ? QStringLiteral("p.RefiledNum") : QStringLiteral("p.TransmittalNum");
    const QString code = args.value(1).toString().trimmed();
    int batchKind = args.value(3).toInt();
    switch (kind) {
    case Kind::All:
    case Kind::FeeService:
        batchKind = 1;
        break;
    case Kind::In:
        batchKind = 2;
        break;
    case Kind::Out:
        batchKind = 3;
        break;
    case Kind::View:
        break;
    }
    QString sql =
        QStringLiteral(
            "SELECT p.IDNum AS \"Adm. #\", %1 AS \"Patient Name\", %2 AS \"Member Name\", "
            "COALESCE(%3, '') AS \"Transmittal #\", %4 AS \"Transmittal Date\", "
            "COALESCE(%5, 1) AS \"Batch\" FROM Benevant.tbMedPatient p WHERE %6")
            .arg(transmittalsql::patientName(QStringLiteral("p")),
                 transmittalsql::memberName(QStringLiteral("p")), number, date, batch,
                 transmittalsql::dayOf(date));
    db::Params params;
    transmittalsql::addDayOf(params, args.value(0), name);
    // A batch kind unset is 1, a letter unset "O", a member type unset 1.
    sql += QStringLiteral(" AND ") + transmittalsql::equalsOrNull(batch, batchKind, 1, params);
    sql += QStringLiteral(" AND ") +
           transmittalsql::equalsOrNull(QStringLiteral("p.BatchType"),
                                        transmittalsql::text(args.value(4)).left(1),
                                        QStringLiteral("O"), params);
    if (caseTypes) {
        sql +=
            QStringLiteral(" AND ") + transmittalsql::caseTypeCondition(QStringLiteral("p"), code);
    } else {
        sql +=
            QStringLiteral(" AND ") +
            transmittalsql::equalsOrNull(QStringLiteral("p.MemberType"), code.toInt(), 1, params);
    }
    if (kind == Kind::FeeService)
        sql += QStringLiteral(" AND ") + transmittalsql::packageOf(QStringLiteral("p")) +
               QStringLiteral(" = '1'");
    if (given > 5) {
        sql += QStringLiteral(" AND COALESCE(p.TransMemberType, '') = ?");
        params.add(transmittalsql::text(args.value(5)));
    }
    sql += args.value(2).toString().trimmed() == QLatin1String("0")
               ? QStringLiteral(" ORDER BY p.LastName, p.FirstName, p.IDNum")
               : QStringLiteral(" ORDER BY p.IDNum");
    if (paged) {
        sql += QStringLiteral(" LIMIT ? OFFSET ?");
        params.add(qMax(0, args.value(given + 1).toInt())).add(qMax(0, args.value(given).toInt()));
    }
    return transmittalsql::rows(conn, sql, params, name);
}

} // namespace procedures::transmitted_list
