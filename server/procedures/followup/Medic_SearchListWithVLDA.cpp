#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"
#include "platform/db/Text.h"

// The claims with a claim form 1, by patient name (argument: the start of the patient's last
// name, "" for all). Columns: a blank, member number, admission number, patient name, member
// name, date the claim form 1 was entered, cancellation remarks, cancelled flag ("1" or "0").
BENEVANT_PROCEDURE("Benevant..Medic_SearchListWithVLDA", 1)
{
    QString sql = QStringLiteral(
        "SELECT f.MemberNumber, f.IDNum, p.LastName, p.FirstName, p.MiddleName, p.MemberLastName, "
        "p.MemberFirstName, p.MemberMiddleName, f.DateEntered, f.CancelledRemarks, f.Cancelled "
        "FROM Benevant.tbMedForm1 f LEFT JOIN Benevant.tbMedPatient p ON p.IDNum = f.IDNum");
    db::Params params;
    const QString prefix = db::search::searchKey(args.value(0).toString());
    // A range on the patients' name index (names are kept in capitals).
    if (!prefix.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + db::search::prefixRange(QStringLiteral("p.LastName"));
        db::search::addPrefix(params, prefix);
    }
    sql += QStringLiteral(" ORDER BY p.LastName, p.FirstName, f.IDNum");
    const db::ResultSet rs = conn.query(sql, params, source);
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &r : rs.rows())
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
