#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"

#include <QRegularExpression>
#include <QStringList>

#include <limits>

// The claim form 1 patient search, after the first `offset` rows, at most `count`. Mode "1"
// to "9": three per search field (Advanced, admission number, last name), one each for both
// patient kinds, in-patients, out-patients. Advanced takes "LASTNAME, FIRSTNAME" (last name in
// full, first name begun), a last name begun, or a hospital number begun when the text is
// digits only. The rows come by name (last, first, hospital number), by admission number or
// by hospital number, an in-patient admission before an out-patient one of the same patient,
// then by admission number.
// Columns: Hospnum, PatientName, IDNum, AdmDate, DcrDate, AccountNum, PatientType.

namespace {

// The statement of one patient kind: its rows in `order` (the same sort keys for each kind),
// read for no more rows than the page's end.
QString kindPart(const QString &table, const QString &kind, const QString &where,
                 const QStringList &order)
{
    QString keys;
    for (qsizetype k = 0; k < order.size(); ++k)
        keys += QStringLiteral(", %1 AS sk%2").arg(order[k]).arg(k);
    return QStringLiteral("SELECT * FROM (SELECT m.HospNum, m.LastName, m.FirstName, m.MiddleName, "
                          "p.IDNum, p.AdmDate, p.DcrDate, p.AccountNum, '%1' AS PatientType%2 "
                          "FROM Patient_Data.tbMaster m JOIN %3 p ON p.HospNum = m.HospNum%4 "
                          "ORDER BY %5 LIMIT ?) k%1")
        .arg(kind, keys, table, where, order.join(QStringLiteral(", ")));
}

} // namespace

BENEVANT_PROCEDURE("Benevant..Medic_GetPatientList", 4)
{
    const QString text = args.value(0).toString().trimmed();
    const int mode = args.value(1).toString().trimmed().toInt();
    if (mode < 1 || mode > 9)
        throw db::DbError(QStringLiteral("Benevant..Medic_GetPatientList"),
                          QStringLiteral("search mode must be 1 to 9"));
    const qint64 offset = qMax<qint64>(0, args.value(2).toLongLong());
    const qint64 count = qMax<qint64>(0, args.value(3).toLongLong());
    const int field = (mode - 1) / 3;
    const int kind = (mode - 1) % 3;

    QString where;
    db::Params filter;
    const auto range = [&](const QString &column, const QString &prefix) {
        if (prefix.isEmpty())
            return;
        where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                 db::search::prefixRange(column);
        db::search::addPrefix(filter, prefix);
    };
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    QStringList order;
    if (field == 1) {
        range(QStringLiteral("p.IDNum"), text);
        order = {QStringLiteral("p.IDNum")};
    } else if (field == 0 && digits.match(text).hasMatch()) {
        // The admission's own copy of the number (the join's key): its index ends in the
        // admission number, so a page is read in its order.
        range(QStringLiteral("p.HospNum"), text);
        order = {QStringLiteral("p.HospNum"), QStringLiteral("p.IDNum")};
    } else {
        if (field == 0 && text.contains(QLatin1Char(','))) {
            where = QStringLiteral(" WHERE m.LastName = ?");
            filter.add(text.section(QLatin1Char(','), 0, 0).trimmed());
            range(QStringLiteral("m.FirstName"), text.section(QLatin1Char(','), 1).trimmed());
        } else {
            range(QStringLiteral("m.LastName"), text);
        }
        order = {QStringLiteral("m.LastName"), QStringLiteral("m.FirstName"),
                 QStringLiteral("m.HospNum"), QStringLiteral("p.IDNum")};
    }
    // Neither kind needs more than the rows up to the page's end.
    const qint64 end = count > std::numeric_limits<qint64>::max() - offset
                           ? std::numeric_limits<qint64>::max()
                           : offset + count;
    QStringList parts;
    db::Params p;
    const auto addKind = [&](const char *table, const char *letter) {
        parts << kindPart(QLatin1String(table), QLatin1String(letter), where, order);
        for (const QVariant &v : filter.positional())
            p.add(v);
        p.add(end);
    };
    if (kind != 2)
        addKind("Patient_Data.tbPatient", "I");
    if (kind != 1)
        addKind("Patient_Data.tbOutPatient", "O");
    // The kinds merge on the patient's keys, an in-patient first, then the admission number.
    QStringList outer;
    for (qsizetype k = 0; k < order.size(); ++k)
        outer << QStringLiteral("sk%1").arg(k);
    outer.insert(order.size() > 1 ? outer.size() - 1 : outer.size(), QStringLiteral("PatientType"));
    p.add(count).add(offset);
    const db::ResultSet rs = conn.query(
        QStringLiteral("SELECT * FROM (%1) u ORDER BY %2 LIMIT ? OFFSET ?")
            .arg(parts.join(QStringLiteral(" UNION ALL ")), outer.join(QStringLiteral(", "))),
        p, source);

    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &r : rs.rows())
        rows.push_back({r[0].toString(),
                        db::search::fullName(r[1].toString(), r[2].toString(), r[3].toString()),
                        r[4].toString(), db::search::dateOnly(r[5]), db::search::dateOnly(r[6]),
                        r[7].toString(), r[8].toString()});
    db::ProcResult r;
    r.rows = db::ResultSet({QStringLiteral("Hospnum"), QStringLiteral("PatientName"),
                            QStringLiteral("IDNum"), QStringLiteral("AdmDate"),
                            QStringLiteral("DcrDate"), QStringLiteral("AccountNum"),
                            QStringLiteral("PatientType")},
                           std::move(rows));
    return r;
}
