#pragma once

#include "procedures/common/PaymentStatusSql.h"

#include "platform/db/Connection.h"
#include "platform/db/SearchText.h"
#include "platform/db/Text.h"

namespace procedures {

// The receipts under which the insurer's payments were applied, one row per receipt in
// receipt order: ORNumber, Date (the latest date paid, "mm/dd/yyyy"), Amount (the payments'
// sum). `memberType` empty: claims of every member type. `search`: a prefix of the receipt
// number, answered as a range on the receipt index. A page of the list: the `count` receipts
// after the first `offset`.
inline db::ResultSet receiptList(db::Connection &conn, const QString &memberType,
                                 const QString &search, int offset, int count,
                                 const QString &source)
{
    QString sql =
        QStringLiteral("SELECT y.ORNumber, MAX(y.DatePaid) AS DatePaid, SUM(y.Amount) AS Amount "
                       "FROM Benevant.tbMedPayment y");
    db::Params params;
    QStringList where{QStringLiteral("y.ORNumber IS NOT NULL")};
    if (!memberType.trimmed().isEmpty()) {
        sql += QStringLiteral(" JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum");
        where << QStringLiteral("p.MemberType = ?");
        params.add(memberType.trimmed().toInt());
    }
    const QString key = db::search::searchKey(search);
    if (!key.isEmpty()) {
        where << db::search::prefixRange(QStringLiteral("y.ORNumber"));
        db::search::addPrefix(params, key);
    }
    sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")) +
           QStringLiteral(" GROUP BY y.ORNumber ORDER BY y.ORNumber LIMIT ? OFFSET ?");
    params.add(qMax(0, count)).add(qMax(0, offset));
    const db::ResultSet rs = conn.query(sql, params, source);
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &row : rs.rows())
        rows.push_back(
            {row[0], db::text::mdyOf(row[1]), db::text::plain(db::Money::fromVariant(row[2]))});
    return db::ResultSet(
        {QStringLiteral("ORNumber"), QStringLiteral("Date"), QStringLiteral("Amount")}, rows);
}

// The claims one receipt paid: Adm #, Patient Name, Amount, Confinement, Index # (the patient's
// hospital number), in admission order; `memberType` as for receiptList.
inline db::ResultSet receiptBreakdown(db::Connection &conn, const QString &orNumber,
                                      const QString &memberType, const QString &source)
{
    QString sql = QStringLiteral(
        "SELECT y.IDNum, p.LastName, p.FirstName, p.MiddleName, y.Amount, p.AdmissionDate, "
        "p.DischargeDate, p.HospNum FROM Benevant.tbMedPayment y "
        "LEFT JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum WHERE y.ORNumber = ?");
    db::Params params{orNumber.trimmed()};
    if (!memberType.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND p.MemberType = ?");
        params.add(memberType.trimmed().toInt());
    }
    sql += QStringLiteral(" ORDER BY y.IDNum, y.PaymentOrder");
    const db::ResultSet rs = conn.query(sql, params, source);
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &row : rs.rows())
        rows.push_back({row[0], patientNameText(row[1], row[2], row[3]),
                        db::text::plain(db::Money::fromVariant(row[4])),
                        confinementText(row[5], row[6]), row[7]});
    return db::ResultSet({QStringLiteral("Adm #"), QStringLiteral("Patient Name"),
                          QStringLiteral("Amount"), QStringLiteral("Confinement"),
                          QStringLiteral("Index #")},
                         rows);
}

} // namespace procedures
