#pragma once

#include "procedures/common/PaymentStatusSql.h"

#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/Text.h"

namespace procedures {

// The payments applied under one receipt, one row per payment in admission order: Adm #,
// Patient Name, Confinement, Date Paid, Amount, Claim (the hospital claim) and Status
// ("Under paid", "Fully paid", "Over paid"). `filter`, when not empty, keeps the claims whose
// admission number or patient's last name begins with it.
inline db::ResultSet receiptPaymentList(db::Connection &conn, const QString &orNumber,
                                        const QString &filter, const QString &source)
{
    QString sql = QStringLiteral(
                      "SELECT y.IDNum, p.LastName, p.FirstName, p.MiddleName, p.AdmissionDate, "
                      "p.DischargeDate, "
                      "y.DatePaid, y.Amount, %1 AS Claim, %2 AS Paid FROM Benevant.tbMedPayment y "
                      "LEFT JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum WHERE y.ORNumber = ?")
                      .arg(hospitalClaimSql(QStringLiteral("y.IDNum")),
                           totalPaidSql(QStringLiteral("y.IDNum")));
    db::Params params{orNumber.trimmed()};
    const QString key = filter.trimmed().toUpper();
    if (!key.isEmpty()) {
        sql += QStringLiteral(" AND (y.IDNum LIKE ? OR UPPER(p.LastName) LIKE ?)");
        params.add(key + QLatin1Char('%'));
        params.add(key + QLatin1Char('%'));
    }
    sql += QStringLiteral(" ORDER BY y.IDNum, y.PaymentOrder");
    const db::ResultSet rs = conn.query(sql, params, source);
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &row : rs.rows()) {
        const db::Money claim = db::Money::fromVariant(row[8]);
        const db::Money paid = db::Money::fromVariant(row[9]);
        const QString status = claim > paid   ? QStringLiteral("Under paid")
                               : claim < paid ? QStringLiteral("Over paid")
                                              : QStringLiteral("Fully paid");
        const auto datePaid = db::date::fromVariant(row[6]);
        rows.push_back(
            {row[0], patientNameText(row[1], row[2], row[3]), confinementText(row[4], row[5]),
             datePaid ? db::date::toMdy(*datePaid) : QString(),
             db::text::plain(db::Money::fromVariant(row[7])), db::text::plain(claim), status});
    }
    return db::ResultSet({QStringLiteral("Adm #"), QStringLiteral("Patient Name"),
                          QStringLiteral("Confinement"), QStringLiteral("Date Paid"),
                          QStringLiteral("Amount"), QStringLiteral("Claim"),
                          QStringLiteral("Status")},
                         rows);
}

} // namespace procedures
