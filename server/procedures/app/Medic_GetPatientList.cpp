#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"

#include <QRegularExpression>

#include <algorithm>

// The claim form 1 patient search. Mode "1" to "9": three per search field (Advanced,
// admission number, last name), one each for both patient kinds, in-patients, out-patients.
// Advanced takes "LASTNAME, FIRSTNAME" (last name in full, first name begun), a last name
// begun, or a hospital number begun when the text is digits only.
// Columns: Hospnum, PatientName, IDNum, AdmDate, DcrDate, AccountNum, PatientType.

namespace {

struct Found
{
    QString key; // the order of the list
    QVector<QVariant> row;
};

QVector<Found> searchTable(db::Connection &conn, const QString &table, const QString &kind,
                           int field, const QString &text)
{
    QString where;
    QString order;
    db::Params params;
    const auto range = [&](const QString &column, const QString &prefix) {
        if (prefix.isEmpty())
            return;
        where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                 db::search::prefixRange(column);
        db::search::addPrefix(params, prefix);
    };
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    QString keyColumn;
    if (field == 1) {
        range(QStringLiteral("p.IDNum"), text);
        order = QStringLiteral("p.IDNum");
        keyColumn = QStringLiteral("IDNum");
    } else if (field == 0 && digits.match(text).hasMatch()) {
        range(QStringLiteral("m.HospNum"), text);
        order = QStringLiteral("m.HospNum");
        keyColumn = QStringLiteral("Hospnum");
    } else if (field == 0 && text.contains(QLatin1Char(','))) {
        const QString last = text.section(QLatin1Char(','), 0, 0).trimmed();
        const QString first = text.section(QLatin1Char(','), 1).trimmed();
        where = QStringLiteral(" WHERE m.LastName = ?");
        params.add(last);
        range(QStringLiteral("m.FirstName"), first);
        order = QStringLiteral("m.LastName, m.FirstName");
        keyColumn = QStringLiteral("Name");
    } else {
        range(QStringLiteral("m.LastName"), text);
        order = QStringLiteral("m.LastName, m.FirstName");
        keyColumn = QStringLiteral("Name");
    }
    const db::ResultSet rs = conn.query(
        QStringLiteral(
            "SELECT m.HospNum, m.LastName, m.FirstName, m.MiddleName, p.IDNum, p.AdmDate, "
            "p.DcrDate, "
            "p.AccountNum FROM Patient_Data.tbMaster m JOIN %1 p ON p.HospNum = m.HospNum%2 "
            "ORDER BY %3 LIMIT %4")
            .arg(table, where, order)
            .arg(db::search::kRowLimit),
        params, QStringLiteral("Medic_GetPatientList"));
    QVector<Found> out;
    out.reserve(rs.rowCount());
    for (int i = 0; i < rs.rowCount(); ++i) {
        const auto &r = rs.rows()[i];
        const QString last = r[1].toString(), first = r[2].toString();
        Found f;
        f.row = {r[0].toString(),
                 db::search::fullName(last, first, r[3].toString()),
                 r[4].toString(),
                 db::search::dateOnly(r[5]),
                 db::search::dateOnly(r[6]),
                 r[7].toString(),
                 kind};
        f.key = keyColumn == QLatin1String("IDNum")     ? r[4].toString()
                : keyColumn == QLatin1String("Hospnum") ? r[0].toString()
                                                        : last + QChar(1) + first;
        out.push_back(std::move(f));
    }
    return out;
}

} // namespace

BENEVANT_PROCEDURE("Benevant..Medic_GetPatientList", 2)
{
    const QString text = args.value(0).toString().trimmed();
    const int mode = args.value(1).toString().trimmed().toInt();
    if (mode < 1 || mode > 9)
        throw db::DbError(QStringLiteral("Benevant..Medic_GetPatientList"),
                          QStringLiteral("search mode must be 1 to 9"));
    const int field = (mode - 1) / 3;
    const int kind = (mode - 1) % 3;

    QVector<Found> found;
    if (kind != 2)
        found += searchTable(conn, QStringLiteral("Patient_Data.tbPatient"), QStringLiteral("I"),
                             field, text);
    if (kind != 1)
        found += searchTable(conn, QStringLiteral("Patient_Data.tbOutPatient"), QStringLiteral("O"),
                             field, text);
    // Two lists each in order: merged and cut to one page.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found &a, const Found &b) { return a.key < b.key; });
    if (found.size() > db::search::kRowLimit)
        found.resize(db::search::kRowLimit);

    QVector<QVector<QVariant>> rows;
    rows.reserve(found.size());
    for (Found &f : found)
        rows.push_back(std::move(f.row));
    db::ProcResult r;
    r.rows = db::ResultSet({QStringLiteral("Hospnum"), QStringLiteral("PatientName"),
                            QStringLiteral("IDNum"), QStringLiteral("AdmDate"),
                            QStringLiteral("DcrDate"), QStringLiteral("AccountNum"),
                            QStringLiteral("PatientType")},
                           std::move(rows));
    return r;
}
