/*
 * Builds the SQL of two paged lists and turns the rows found into display columns. Both list
 * functions take a flag that makes the admission number or the last name the searched column, and
 * the sort follows it. Conditions are appended to the SQL while their values join the parameters,
 * so both must grow in the same order, with limit and offset last. The computed list queries
 * in-patients and out-patients separately and carries the unread rest of the page from one to the
 * other; the filed list is one query shaped by filedRows.
 */
#pragma once

// The computed and filed lists of the main window, a page at a time, on the shared prefix
// ranges and column shaping of platform/db/SearchText.h.

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"
#include "platform/db/SearchText.h"
#include "platform/db/Text.h"
#include "procedures/common/PatientTypeSql.h"

#include <QString>
#include <QVariant>

#include <utility>

namespace mainlists {

// Null, or text that is no number, converts to 0 and so reads "False".
inline QString flagText(const QVariant &v)
{
    return v.toInt() != 0 ? QStringLiteral("True") : QStringLiteral("False");
}

// Computed claims (the main window's fourth list): the transmittal tag and the filed flag of each
// claim come joined in, so the list is painted without a query per row.
// args: search text, sex (1 all, 2 male, 3 female), 1 in-patients / 2 out-patients,
// computed today (1) or not, the rows to skip, the rows to read.
inline db::ProcResult computedList(db::Connection &conn, const db::ProcArgs &args, bool byId)
{
    const QString key = db::search::searchKey(args.value(0).toString());
    const int sex = args.value(1).toString().toInt();
    // 0, which empty text also converts to, takes both kinds; a value other than 0, 1 or 2 matches
    // neither and leaves the list without rows.
    const int inOut = args.value(2).toString().toInt();
    const bool today = args.value(3).toString().toInt() == 1;

    // In-patients come before out-patients: a page that starts past the in-patients counts
    // them once (only a clerk who scrolled through all of them gets there).
    qint64 skip = qMax(0, args.value(4).toInt());
    qint64 wanted = qMax(0, args.value(5).toInt());
    QStringList columns;
    QVector<QVector<QVariant>> rows;
    // skip and wanted hold what is left of the page as the loop moves on. With 50 in-patients,
    // skip 40 and wanted 20 read the last 10 in-patients, then the first 10 out-patients. Skip 60
    // finds no in-patient, so the 50 are taken off and the out-patients start after their first
    // 10.
    for (int kind : {1, 2}) {
        // Once the in-patients have filled the page, wanted is 0 and the out-patients are not
        // queried.
        if ((inOut != 0 && inOut != kind) || wanted == 0)
            continue;
        const QString admissions = kind == 1 ? QStringLiteral("Patient_Data.tbPatient")
                                             : QStringLiteral("Patient_Data.tbOutPatient");
        // The inner join to the admissions table separates the kinds: a claim comes out where its
        // number is found. The left joins keep a claim that has no tag row or whose user is
        // unknown. ULast and UFirst keep the user's names apart from the patient's, since columns
        // are read by name further down. WHERE 1 = 1 lets the filters below begin with AND.
        QString sql =
            QStringLiteral(
                "SELECT m.LastName, m.FirstName, m.MiddleName, a.IDNum, p.AccountNum, "
                "a.DateComputed, "
                "u.LastName AS ULast, u.FirstName AS UFirst, p.HospNum, a.HasCreditMemo, "
                "c.TransDate AS TagTransDate, c.isFiled "
                "FROM Benevant.tbMedActual a "
                "JOIN %1 p ON p.IDNum = a.IDNum "
                "JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
                "LEFT JOIN Benevant.tbMedPatient c ON c.IDNum = a.IDNum "
                "LEFT JOIN Password.tbpasswordmaster u ON u.EmployeeID = a.UserID WHERE 1 = 1")
                .arg(admissions);
        db::Params params;
        if (!key.isEmpty()) {
            sql += QStringLiteral(" AND ") +
                   db::search::prefixRange(byId ? QStringLiteral("a.IDNum")
                                                : QStringLiteral("m.LastName"));
            db::search::addPrefix(params, key);
        }
        // Any other value adds no condition, so patients whose sex is not recorded appear there
        // too.
        if (sex == 2 || sex == 3) {
            sql += QStringLiteral(" AND m.Sex = ?");
            params.add(sex == 2 ? QStringLiteral("M") : QStringLiteral("F"));
        }
        if (today) {
            // The day is the server's, and the range runs from its midnight up to, but not
            // including, the next one. A claim computed at 23:59 is in, one at 00:00 the next day
            // is out.
            const QDate d = conn.serverNow().date();
            sql += QStringLiteral(" AND a.DateComputed >= ? AND a.DateComputed < ?");
            params.add(QDateTime(d, QTime(0, 0))).add(QDateTime(d.addDays(1), QTime(0, 0)));
        }
        // The sort follows the searched column; without a search text the last name search shows
        // the latest computed first. The admission number settles ties, so that successive pages
        // cut the same sequence.
        const QString order = byId ? QStringLiteral(" ORDER BY a.IDNum")
                              : !key.isEmpty()
                                  ? QStringLiteral(" ORDER BY m.LastName, m.FirstName, a.IDNum")
                                  : QStringLiteral(" ORDER BY a.DateComputed DESC, a.IDNum DESC");
        // A copy, because the count below runs the same SQL without LIMIT and OFFSET and must be
        // given the parameters without these two values.
        db::Params paged = params;
        paged.add(wanted).add(skip);
        const db::ResultSet part = conn.query(sql + order + QStringLiteral(" LIMIT ? OFFSET ?"),
                                              paged, QStringLiteral("computed list"));
        // Both kinds select the same columns, so the names from the last query run fit the rows of
        // both.
        columns = part.columns();
        rows += part.rows();
        wanted -= part.rowCount();
        // Rows found mean the page began within this kind, so the next kind is read from its first
        // row. No rows with some still to skip mean the page starts past this kind: its full count
        // comes off skip, which never falls below 0.
        if (!part.isEmpty())
            skip = 0;
        else if (skip > 0)
            skip = qMax<qint64>(
                0, skip - conn.query(QStringLiteral("SELECT COUNT(*) FROM (%1) t").arg(sql), params,
                                     QStringLiteral("computed list"))
                              .value(0)
                              .toLongLong());
    }
    db::ResultSet all(columns, std::move(rows));
    db::ProcResult r;
    // The functions fetch values by the column names and aliases of the SELECT above, so renaming
    // one there means renaming it here.
    r.rows = db::search::shape(std::move(all), {
                                                   {QStringLiteral("Patient Name"),
                                                    [](const db::ResultSet &s) {
                                                        return QVariant(db::search::fullName(s));
                                                    }},
                                                   {QStringLiteral("Admission #"),
                                                    [](const db::ResultSet &s) {
                                                        return s.value(QStringLiteral("IDNum"));
                                                    }},
                                                   {QStringLiteral("Account #"),
                                                    [](const db::ResultSet &s) {
                                                        return QVariant(
                                                            s.text(QStringLiteral("AccountNum")));
                                                    }},
                                                   {QStringLiteral("Date Computed"),
                                                    [](const db::ResultSet &s) {
                                                        return QVariant(db::text::mdyOf(s.value(
                                                            QStringLiteral("DateComputed"))));
                                                    }},
                                                   {QStringLiteral("Computed by"),
                                                    [](const db::ResultSet &s) {
                                                        const QString last =
                                                            s.text(QStringLiteral("ULast"));
                                                        // The last name decides: without it the cell is
                                                        // blank even if a first name is present. "Reyes" and
                                                        // "Ana" give "Reyes , Ana".
                                                        return QVariant(
                                                            last.isEmpty()
                                                                ? QString()
                                                                : last + QStringLiteral(" , ") +
                                                                      s.text(QStringLiteral(
                                                                          "UFirst")));
                                                    }},
                                                   {QStringLiteral("Hospital #"),
                                                    [](const db::ResultSet &s) {
                                                        return QVariant(
                                                            s.text(QStringLiteral("HospNum")));
                                                    }},
                                                   {QStringLiteral("CM"),
                                                    [](const db::ResultSet &s) {
                                                        return QVariant(flagText(s.value(
                                                            QStringLiteral("HasCreditMemo"))));
                                                    }},
                                                   {QStringLiteral("TagTransDate"),
                                                    [](const db::ResultSet &s) {
                                                        return QVariant(db::text::mdyOf(s.value(
                                                            QStringLiteral("TagTransDate"))));
                                                    }},
                                                   {QStringLiteral("ClaimFiled"),
                                                    [](const db::ResultSet &s) {
                                                        return QVariant(
                                                            s.integer(QStringLiteral("isFiled")));
                                                    }},
                                               });
    return r;
}

// The filed list's rows as shown. Each value is taken by the position of its column, found
// once for the result: shaping a row costs no more than reading it.
inline db::ResultSet filedRows(const db::ResultSet &rs)
{
    // The order of these titles is the order in which the values are pushed for a row below; the
    // two must change together.
    const QStringList names = {QStringLiteral("Patient Name"), QStringLiteral("Member Number"),
                               QStringLiteral("Admitted"),     QStringLiteral("Discharged"),
                               QStringLiteral("Admission #"),  QStringLiteral("Transmittal"),
                               QStringLiteral("Refiled"),      QStringLiteral("TagTransDate"),
                               QStringLiteral("ClaimFiled")};
    QVector<QVector<QVariant>> rows;
    // An empty result keeps its titles and returns before any column is looked up.
    if (rs.isEmpty())
        return db::ResultSet(names, rows);
    // Stops with an error that names the absent column; otherwise the negative position would be
    // used to index the rows.
    const auto at = [&rs](const char *column) {
        const int i = rs.columnIndex(QLatin1String(column));
        if (i < 0)
            throw db::DbError(QStringLiteral("filed list"),
                              QStringLiteral("no column named %1").arg(QLatin1String(column)));
        return i;
    };
    const int last = at("LastName"), first = at("FirstName"), middle = at("MiddleName");
    const int member = at("MemberNumber"), admitted = at("AdmissionDate"),
              discharged = at("DischargeDate");
    const int id = at("IDNum"), transmittal = at("TransmittalNum"), refiled = at("isRefiled");
    const int tag = at("TagTransDate"), filed = at("isFiled");
    rows.reserve(rs.rowCount());
    for (const QVector<QVariant> &v : rs.rows()) {
        namespace f = db::field;
        // The admission number is passed on as the query gave it, while the other values are
        // turned into text, dates or numbers for display.
        rows.push_back(
            {db::search::fullName(f::text(v[last]), f::text(v[first]), f::text(v[middle])),
             f::text(v[member]), db::text::mdyOf(v[admitted]), db::text::mdyOf(v[discharged]),
             v[id], f::text(v[transmittal]),
             f::integer(v[refiled]) != 0 ? QStringLiteral("Refiled") : QString(),
             db::text::mdyOf(v[tag]), f::integer(v[filed])});
    }
    return db::ResultSet(names, std::move(rows));
}

// Filed claims (the main window's fifth list). args: search text, member-type mode (1 all,
// 2 one type), the member type's code as text, patient type (1 in-patient, 2 out-patient,
// 3 direct filer), with posted payments (1) or not, the rows to skip, the rows to read.
inline db::ProcResult postedList(db::Connection &conn, const db::ProcArgs &args, bool byId)
{
    const QString key = db::search::searchKey(args.value(0).toString());
    const int mode = args.value(1).toInt();
    const QString memberType = args.value(2).toString().trimmed();
    const int patientType = args.value(3).toString().toInt();
    const bool withPayments = args.value(4).toInt() == 1;

    // The left join keeps a claim with no relationship row; its member number is then null.
    QString sql = QStringLiteral(
        "SELECT c.LastName, c.FirstName, c.MiddleName, r.MemberNumber, c.AdmissionDate, "
        "c.DischargeDate, "
        "c.IDNum, c.TransmittalNum, c.isRefiled, c.TransDate AS TagTransDate, c.isFiled "
        "FROM Benevant.tbMedPatient c "
        "LEFT JOIN Benevant.tbMedRelationship r ON r.IDNum = c.IDNum WHERE 1 = 1");
    db::Params params;
    if (!key.isEmpty()) {
        sql +=
            QStringLiteral(" AND ") + db::search::prefixRange(byId ? QStringLiteral("c.IDNum")
                                                                   : QStringLiteral("c.LastName"));
        db::search::addPrefix(params, key);
    }
    // Modes other than 2 ignore the type code. In mode 2, a code that is no number converts to 0
    // and is searched as type 0.
    if (mode == 2) {
        sql += QStringLiteral(" AND c.MemberType = ?");
        params.add(memberType.toInt());
    }
    // This condition arrives as finished text and adds no parameter, so it does not disturb the
    // order of the bound values.
    sql += procedures::patientKindCondition(procedures::patientKindAt(patientType, 0),
                                            QStringLiteral("c.IDNum"));
    // EXISTS tests for a payment without joining the payments, so a claim with three of them is
    // still listed once.
    if (withPayments)
        sql += QStringLiteral(
            " AND EXISTS (SELECT 1 FROM Benevant.tbMedPayment y WHERE y.IDNum = c.IDNum)");
    // As in the computed list, the sort goes with the searched column; an empty last name search
    // shows the highest admission numbers first.
    if (byId)
        sql += QStringLiteral(" ORDER BY c.IDNum");
    else if (!key.isEmpty())
        sql += QStringLiteral(" ORDER BY c.LastName, c.FirstName, c.IDNum");
    else
        sql += QStringLiteral(" ORDER BY c.IDNum DESC");
    sql += QStringLiteral(" LIMIT ? OFFSET ?");
    // LIMIT comes before OFFSET in the SQL, so the arguments are taken in reverse: skip 40
    // (argument 5) and read 20 (argument 6) become LIMIT 20 OFFSET 40. Negative values count as 0,
    // and a limit of 0 gives a list with titles and no rows.
    params.add(qint64(qMax(0, args.value(6).toInt()))).add(qint64(qMax(0, args.value(5).toInt())));

    db::ProcResult r;
    r.rows = filedRows(conn.query(sql, params, QStringLiteral("filed list")));
    return r;
}

} // namespace mainlists
