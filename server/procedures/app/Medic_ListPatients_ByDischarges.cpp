#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"
#include "platform/db/Text.h"

// The payment windows' list of discharged claims: (search text, first day, last day as
// "mm/dd/yyyy", 0 = only claims without a posted payment, 1 = all, the rows to skip, the rows
// to read). The text is the start of the member's last name or of the admission number: the
// claims found by name come first (by last and first name and admission number), then those
// found by admission number only (by number); every claim of the days by name for an empty
// text. Columns: IDNum, MemberName, Confinement ("mm/dd/yyyy - mm/dd/yyyy").
BENEVANT_PROCEDURE("Benevant..Medic_ListPatients_ByDischarges", 6)
{
    const QString text = args.value(0).toString().trimmed();
    const auto from = db::date::fromMdy(args.value(1).toString().trimmed());
    const auto to = db::date::fromMdy(args.value(2).toString().trimmed());
    const bool withoutPayment = args.value(3).toString().trimmed() == QLatin1String("0");
    const qint64 offset = qMax<qint64>(0, args.value(4).toLongLong());
    const qint64 count = qMax<qint64>(0, args.value(5).toLongLong());
    db::ProcResult r;
    r.rows = db::ResultSet(
        {QStringLiteral("IDNum"), QStringLiteral("MemberName"), QStringLiteral("Confinement")}, {});
    if (!from || !to)
        return r;

    db::search::PrefixList list;
    list.columns = QStringLiteral(
        "p.IDNum, p.LastName, p.FirstName, p.MiddleName, p.AdmissionDate, p.DischargeDate");
    list.table = QStringLiteral("Benevant.tbMedPatient p");
    list.where = QStringLiteral("p.DischargeDate >= ? AND p.DischargeDate < ?");
    list.whereParams = {*from, to->addDays(1)};
    if (withoutPayment)
        list.where += QStringLiteral(
            " AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedPayment pay WHERE pay.IDNum = p.IDNum)");
    db::ResultSet rs;
    if (text.isEmpty()) {
        db::Params params(list.whereParams);
        params.add(count).add(offset);
        rs = conn.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY p.LastName, "
                                       "p.FirstName, p.IDNum LIMIT ? OFFSET ?")
                            .arg(list.columns, list.table, list.where),
                        params, source);
    } else {
        list.matches = {
            {QStringLiteral("p.LastName"), QStringLiteral("p.LastName, p.FirstName, p.IDNum")},
            {QStringLiteral("p.IDNum"), QStringLiteral("p.IDNum")}};
        rs = db::search::prefixPage(conn, list, text, offset, count, source);
    }
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &row : rs.rows())
        rows.push_back(
            {row[0].toString(),
             db::search::fullName(row[1].toString(), row[2].toString(), row[3].toString()),
             db::text::mdyOf(row[4]) + QStringLiteral(" - ") + db::text::mdyOf(row[5])});
    r.rows = db::ResultSet(r.rows.columns(), std::move(rows));
    return r;
}
