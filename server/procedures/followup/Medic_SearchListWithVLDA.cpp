#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"
#include "platform/db/Text.h"

// The claims with a claim form 1, by patient name, a page at a time (arguments: the start of
// the patient's last name, "" for all; the rows to skip; the rows to read). Columns: a blank,
// member number, admission number, patient name, member name, date the claim form 1 was
// entered, cancellation remarks, cancelled flag ("1" or "0"). A claim form 1 of an admission
// with no claim yet has no name: the whole list shows those after the named ones, by number.
//
// Each part comes along an index in the list's order (the claims' names end in their number),
// so a page reads only its own rows. The part without names starts after the last named row:
// a page that starts past the named rows counts them once (only a clerk who scrolled through
// every claim gets there).
BENEVANT_PROCEDURE("Benevant..Medic_SearchListWithVLDA", 3)
{
    const QString prefix = db::search::searchKey(args.value(0).toString());
    const qint64 offset = qMax(0, args.value(1).toInt());
    const qint64 count = qMax(0, args.value(2).toInt());

    const QString named = QStringLiteral(
        "FROM Benevant.tbMedPatient p JOIN Benevant.tbMedForm1 f ON f.IDNum = p.IDNum");
    db::Params where;
    QString filter;
    // A range on the patients' name index (names are kept in capitals).
    if (!prefix.isEmpty()) {
        filter = QStringLiteral(" WHERE ") + db::search::prefixRange(QStringLiteral("p.LastName"));
        db::search::addPrefix(where, prefix);
    }
    db::Params params = where;
    params.add(count).add(offset);
    db::ResultSet rs = conn.query(
        QStringLiteral("SELECT f.MemberNumber, p.IDNum, p.LastName, p.FirstName, p.MiddleName, "
                       "p.MemberLastName, p.MemberFirstName, p.MemberMiddleName, f.DateEntered, "
                       "f.CancelledRemarks, f.Cancelled ") +
            named + filter +
            QStringLiteral(" ORDER BY p.LastName, p.FirstName, p.IDNum LIMIT ? OFFSET ?"),
        params, source);
    QVector<QVector<QVariant>> found = rs.rows();
    if (prefix.isEmpty() && found.size() < count) {
        const qint64 namedRows =
            !found.isEmpty() || offset == 0
                ? offset + found.size()
                : conn.query(QStringLiteral("SELECT COUNT(*) ") + named, {}, source)
                      .value(0)
                      .toLongLong();
        const qint64 skip = qMax<qint64>(0, offset - namedRows);
        const qint64 wanted = count - found.size();
        const db::ResultSet rest = conn.query(
            QStringLiteral("SELECT f.MemberNumber, f.IDNum, NULL, NULL, NULL, NULL, NULL, NULL, "
                           "f.DateEntered, f.CancelledRemarks, f.Cancelled "
                           "FROM Benevant.tbMedForm1 f WHERE NOT EXISTS "
                           "(SELECT 1 FROM Benevant.tbMedPatient q WHERE q.IDNum = f.IDNum) "
                           "ORDER BY f.IDNum LIMIT ? OFFSET ?"),
            {wanted, skip}, source);
        found += rest.rows();
    }
    QVector<QVector<QVariant>> rows;
    rows.reserve(found.size());
    for (const auto &r : found)
        rows.push_back({QString(), r[0].toString(), r[1].toString(),
                        db::search::fullName(r[2].toString(), r[3].toString(), r[4].toString()),
                        db::search::fullName(r[5].toString(), r[6].toString(), r[7].toString()),
                        db::text::mdyOf(r[8]), r[9].toString(),
                        r[10].toString().trimmed() == QLatin1String("1") ? QStringLiteral("1")
                                                                         : QStringLiteral("0")});
    db::ProcResult result;
    result.rows = db::ResultSet({QString(), QStringLiteral("MemberNumber"), QStringLiteral("IDNum"),
                                 QStringLiteral("PatientName"), QStringLiteral("MemberName"),
                                 QStringLiteral("SubmittedDate"), QStringLiteral("Remarks"),
                                 QStringLiteral("Cancelled")},
                                std::move(rows));
    return result;
}
