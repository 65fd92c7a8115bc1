#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"
#include "platform/db/Text.h"
#include "procedures/common/TransmittalSql.h"

// The transmitted and untransmitted claims of a period (arguments: from and to dates
// "mm/dd/yyyy", list code "1" to "5", member-type code or "" for every type).
//  - "1", "3": claims transmitted between the dates (their TransDate), six columns: IDNum,
//    PatientName, MemberName, MemberNumber, DateTransmitted, MemberType.
//  - "2", "4": claims filed for transmittal and not yet transmitted, discharged between the
//    dates; the same six columns, DateTransmitted empty.
//  - "5": the claims transmitted or refiled on the from date, with the insurer's received
//    date (the refiled one for a refiled claim) and a flag "1" when it is recorded; nine
//    columns, the first a blank under the list's marker.
// Two more arguments, the rows to skip and the rows to read, read a page of the list.

namespace {

QString typeFilter(const QString &code, QVariantList &params)
{
    if (code.trimmed().isEmpty())
        return QString();
    params << code.trimmed().toInt();
    return QStringLiteral(" AND p.MemberType = ?");
}

const char *kColumns =
    "SELECT p.IDNum, p.LastName, p.FirstName, p.MiddleName, p.MemberLastName, "
    "p.MemberFirstName, p.MemberMiddleName, p.MemberNumber, p.TransDate, t.Name, p.TagRefiled, "
    "p.VLDAReceived, p.VLDARefiledReceived, p.RefiledDate "
    "FROM Benevant.tbMedPatient p LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType ";

} // namespace

BENEVANT_PROCEDURE("Benevant..Medic_GetClaimsTransmitted", -1)
{
    if (args.size() != 4 && args.size() != 6)
        throw db::DbError(source, QStringLiteral("expects four arguments, or six for a page"));
    const QDate from =
        db::date::requireDate(args.value(0), source, QStringLiteral("the from date"));
    const QDate to = db::date::requireDate(args.value(1), source, QStringLiteral("the to date"));
    const QString code = args.value(2).toString().trimmed();
    const QString type = args.value(3).toString();
    const QDateTime start(from, QTime(0, 0));
    const QDateTime end(to.addDays(1), QTime(0, 0));

    QVariantList params;
    QString sql = QString::fromLatin1(kColumns);
    const bool tagging = code == QLatin1String("5");
    const bool transmitted = code == QLatin1String("1") || code == QLatin1String("3");
    const QString order = QStringLiteral(" ORDER BY 2, 3, 1");
    const bool paged = args.size() == 6;
    const int skip = paged ? qMax(0, args.value(4).toInt()) : 0;
    const int count = paged ? qMax(0, args.value(5).toInt()) : 0;
    if (tagging) {
        // Two reads along the day's indexes, each in the list's order: the claims first sent
        // that day, then those refiled that day that were not. A page reads no more of each
        // than the page's end, so only those rows are merged.
        // Each part appended in turn: its values are bound in the order of the text.
        const auto onDay = [&](const QString &column) {
            params << transmittalsql::dayText(from);
            return transmittalsql::dayOf(column);
        };
        const auto upToPageEnd = [&](const QString &arm) {
            if (!paged)
                return arm;
            params << qint64(skip) + count;
            return QStringLiteral("SELECT * FROM (") + arm + order + QStringLiteral(" LIMIT ?) a");
        };
        QString sent = sql + QStringLiteral("WHERE ") + onDay(QStringLiteral("p.TransDate"));
        sent += typeFilter(type, params);
        sql = upToPageEnd(sent);
        QString refiled = QString::fromLatin1(kColumns) + QStringLiteral("WHERE ");
        refiled += onDay(QStringLiteral("p.RefiledDate"));
        refiled += QStringLiteral(" AND NOT COALESCE(") + onDay(QStringLiteral("p.TransDate"));
        refiled += QStringLiteral(", 1 = 0)");
        refiled += typeFilter(type, params);
        sql += QStringLiteral(" UNION ALL ") + upToPageEnd(refiled) + order;
    } else if (transmitted) {
        params << start << end;
        sql += QStringLiteral("WHERE p.TransDate >= ? AND p.TransDate < ?") +
               typeFilter(type, params) + order;
    } else {
        params << start << end;
        sql += QStringLiteral("WHERE p.TransDate IS NULL AND p.isFiled = 1 AND "
                              "p.DischargeDate >= ? AND p.DischargeDate < ?") +
               typeFilter(type, params) + order;
    }
    if (paged) {
        sql += QStringLiteral(" LIMIT ? OFFSET ?");
        params << count << skip;
    }
    const db::ResultSet rs = conn.query(sql, db::Params(params), source);

    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &r : rs.rows()) {
        const QString patient =
            db::search::fullName(r[1].toString(), r[2].toString(), r[3].toString());
        const QString member =
            db::search::fullName(r[4].toString(), r[5].toString(), r[6].toString());
        if (!tagging) {
            rows.push_back({r[0].toString(), patient, member, r[7].toString(),
                            transmitted ? db::text::mdyOf(r[8]) : QString(), r[9].toString()});
            continue;
        }
        const bool refiled = r[10].toInt() == 1;
        const QString received = db::text::mdyOf(refiled ? r[12] : r[11]);
        rows.push_back({QString(), r[0].toString(), patient, member, r[7].toString(),
                        db::text::mdyOf(refiled && !r[13].isNull() ? r[13] : r[8]), r[9].toString(),
                        received, received.isEmpty() ? QStringLiteral("0") : QStringLiteral("1")});
    }
    QStringList columns = {QStringLiteral("IDNum"),           QStringLiteral("PatientName"),
                           QStringLiteral("MemberName"),      QStringLiteral("MemberNumber"),
                           QStringLiteral("DateTransmitted"), QStringLiteral("MemberType")};
    if (tagging) {
        columns.prepend(QStringLiteral("Mark"));
        columns << QStringLiteral("VLDAReceived") << QStringLiteral("Received");
    }
    db::ProcResult result;
    result.rows = db::ResultSet(columns, std::move(rows));
    return result;
}
