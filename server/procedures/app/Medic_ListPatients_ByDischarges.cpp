#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"
#include "platform/db/Text.h"

// The payment windows' list of discharged claims: (search text, first day, last day as
// "mm/dd/yyyy", 0 = only claims without a posted payment, 1 = all). The text is the start
// of the member's last name or of the admission number. Columns: IDNum, MemberName,
// Confinement ("mm/dd/yyyy - mm/dd/yyyy").
BENEVANT_PROCEDURE("Benevant..Medic_ListPatients_ByDischarges", 4)
{
    const QString text = args.value(0).toString().trimmed();
    const auto from = db::date::fromMdy(args.value(1).toString().trimmed());
    const auto to = db::date::fromMdy(args.value(2).toString().trimmed());
    const bool withoutPayment = args.value(3).toString().trimmed() == QLatin1String("0");
    db::ProcResult r;
    r.rows = db::ResultSet(
        {QStringLiteral("IDNum"), QStringLiteral("MemberName"), QStringLiteral("Confinement")}, {});
    if (!from || !to)
        return r;

    QString sql = QStringLiteral(
        "SELECT p.IDNum, p.LastName, p.FirstName, p.MiddleName, p.AdmissionDate, p.DischargeDate "
        "FROM Benevant.tbMedPatient p WHERE p.DischargeDate >= ? AND p.DischargeDate < ?");
    db::Params params{*from, to->addDays(1)};
    if (!text.isEmpty()) {
        sql += QStringLiteral(" AND ((%1) OR (%2))")
                   .arg(db::search::prefixRange(QStringLiteral("p.LastName")),
                        db::search::prefixRange(QStringLiteral("p.IDNum")));
        db::search::addPrefix(params, text);
        db::search::addPrefix(params, text);
    }
    if (withoutPayment)
        sql += QStringLiteral(
            " AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedPayment pay WHERE pay.IDNum = p.IDNum)");
    sql += QStringLiteral(" ORDER BY p.LastName, p.FirstName, p.IDNum LIMIT %1")
               .arg(db::search::kRowLimit);

    const db::ResultSet rs = conn.query(sql, params, source);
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
