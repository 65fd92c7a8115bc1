#pragma once

// The receivables reports' rows: the insurer's claims of a period (or of a year) with what the
// hospital claimed, what the insurer paid and what is still owed, chosen by kind. One
// statement per call, whatever the number of claims. An empty member type means every type.
//
//   MedicRep_ClaimReceivables(start, end, memberType, kind)     dates "mm/dd/yyyy"
//   MedicRep_ClaimReceivablesByYear(year, memberType, kind)
//
// Kinds: AGING (transmitted in the period, still owed, aged from the transmittal to the
// period's end), LEDGER (transmitted in the period), RECEIVABLE (transmitted in the period, still
// owed), DENIED (denied, discharged in the period), DENIEDALL (denied or returned to the hospital),
// RTH (returned to the hospital), REFUND (refunded in the period), YEAR (discharged in the year,
// still owed, aged to the year's end), TRANSYEAR (the same by the transmittal's year), DISCHARGED
// (every claim discharged in the period).

#include "platform/db/DateText.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"

#include <algorithm>
#include <cmath>

namespace procedures::receivables {

// The insurer's share the claim asked for: the hospital claim and the doctors' fees.
inline const QString kClaimSql = procedures::hospitalClaimSql(QStringLiteral("p.IDNum"));
inline const QString kFeeSql = procedures::doctorsFeesSql(QStringLiteral("p.IDNum"));
inline const QString kPaidSql = procedures::totalPaidSql(QStringLiteral("p.IDNum"));

inline QString agingRange(qint64 days)
{
    if (days <= 30)
        return QStringLiteral("0 - 30 days");
    if (days <= 60)
        return QStringLiteral("31 - 60 days");
    if (days <= 90)
        return QStringLiteral("61 - 90 days");
    if (days <= 180)
        return QStringLiteral("91 - 180 days");
    return QStringLiteral("Over 180 days");
}

// The statement of a kind and what each of its rows becomes. The claims paid in full (or not
// over paid) are left out by the statement itself, so a report's first page waits for its
// first rows only.
inline db::RowQuery query(const QString &source, const QDate &from, const QDate &to,
                          const QString &memberType, const QString &kindText,
                          const QString &account = QString(), const QString &hospNum = QString())
{
    const QString kind = kindText.trimmed().toUpper();
    QString dateColumn = QStringLiteral("p.DischargeDate");
    QString condition;
    bool owedOnly = false;
    bool overOnly = false;
    if (kind == QLatin1String("AGING") || kind == QLatin1String("RECEIVABLE") ||
        kind == QLatin1String("TRANSYEAR")) {
        dateColumn = QStringLiteral("p.TransDate");
        owedOnly = true;
    } else if (kind == QLatin1String("DISCHARGED")) {
    } else if (kind == QLatin1String("UNDERPAID")) {
        owedOnly = true;
        condition = QStringLiteral(
            " AND EXISTS (SELECT 1 FROM Benevant.tbMedPayment e WHERE e.IDNum = p.IDNum)");
    } else if (kind == QLatin1String("REFUNDABLE")) {
        overOnly = true;
        condition = QStringLiteral(" AND COALESCE(p.isRefunded, 0) = 0");
    } else if (kind == QLatin1String("REFUNDED")) {
        dateColumn = QStringLiteral("p.RefundDate");
        condition = QStringLiteral(" AND COALESCE(p.isRefunded, 0) = 1");
    } else if (kind == QLatin1String("LEDGER")) {
        dateColumn = QStringLiteral("p.TransDate");
    } else if (kind == QLatin1String("YEAR")) {
        owedOnly = true;
    } else if (kind == QLatin1String("DENIED")) {
        condition = QStringLiteral(" AND COALESCE(p.PaymentDenied, 0) = 1");
    } else if (kind == QLatin1String("DENIEDALL")) {
        condition = QStringLiteral(
            " AND (COALESCE(p.PaymentDenied, 0) = 1 OR COALESCE(p.istagrth, 0) = 1)");
    } else if (kind == QLatin1String("RTH")) {
        condition = QStringLiteral(" AND COALESCE(p.istagrth, 0) = 1");
    } else if (kind == QLatin1String("REFUND")) {
        dateColumn = QStringLiteral("p.RefundDate");
        condition = QStringLiteral(" AND COALESCE(p.isRefunded, 0) = 1");
    } else {
        throw db::DbError(source, QStringLiteral("Unknown kind of list: %1").arg(kindText));
    }
    QString sql =
        QStringLiteral(
            "SELECT p.IDNum, p.HospNum, p.LastName, p.FirstName, p.MiddleName, p.MemberType, "
            "COALESCE(t.Name, '') AS MemberTypeName, p.AdmissionDate, p.DischargeDate, "
            "p.TransDate, "
            "p.TransmittalNum, p.RefundDate, COALESCE(p.TotalRefunded, 0) AS TotalRefunded, "
            "COALESCE(p.PaymentDenied, 0) AS PaymentDenied, COALESCE(p.istagrth, 0) AS istagrth, "
            "%1 AS HospitalClaim, %2 AS ProfessionalFee, %3 AS Paid "
            "FROM Benevant.tbMedPatient p LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType "
            "WHERE %4 >= ? AND %4 < ?%5")
            .arg(kClaimSql, kFeeSql, kPaidSql, dateColumn, condition);
    db::Params params{QDateTime(from, QTime(0, 0)), QDateTime(to.addDays(1), QTime(0, 0))};
    if (!memberType.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND p.MemberType = ?");
        params.add(memberType.trimmed().toInt());
    }
    if (!account.trimmed().isEmpty()) {
        sql += QStringLiteral(
            " AND EXISTS (SELECT 1 FROM Patient_Data.tbPatient ac WHERE ac.IDNum = p.IDNum "
            "AND ac.AccountNum = ?)");
        params.add(account.trimmed());
    }
    if (!hospNum.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND p.HospNum = ?");
        params.add(hospNum.trimmed());
    }
    // The balance as the rows carry it: each amount rounded to the centavo half away from
    // zero, as the money type rounds it (SQLite's ROUND, like the money type, rounds a double's
    // decimal form, not its binary dust), so it is a whole number of centavos and half a
    // centavo tells owed from settled. This test is the only one the rows pass. The claims are
    // worked out once each in a materialised table: a plain subquery is folded into its outer
    // query by both engines, which then look each claim's hospital claim, fees and payments
    // up twice, for the test and for the row.
    const QString order =
        QStringLiteral(" ORDER BY c.MemberTypeName, c.LastName, c.FirstName, c.IDNum");
    if (owedOnly || overOnly)
        sql =
            QStringLiteral("WITH c AS MATERIALIZED (%1) SELECT c.* FROM c WHERE "
                           "ROUND(c.HospitalClaim, 2) + ROUND(c.ProfessionalFee, 2) - "
                           "ROUND(c.Paid, 2) %2%3")
                .arg(sql, owedOnly ? QStringLiteral("> 0.005") : QStringLiteral("< -0.005"), order);
    else
        sql = QStringLiteral("SELECT c.* FROM (%1) c%2").arg(sql, order);

    db::RowQuery q;
    q.sql = sql;
    q.params = params;
    q.added << QStringLiteral("PatientName") << QStringLiteral("TotalClaim")
            << QStringLiteral("Balance") << QStringLiteral("DaysOut")
            << QStringLiteral("AgingRange") << QStringLiteral("Status");
    const bool byTransmittal = dateColumn == QLatin1String("p.TransDate");
    q.shape = [byTransmittal, agedTo = to](QVector<QVariant> &r) {
        // Sums in the money type; the rows carry them as numbers, as the templates format them.
        const db::Money hospital = db::Money::fromVariant(r[15]).rounded();
        const db::Money doctors = db::Money::fromVariant(r[16]).rounded();
        const db::Money paid = db::Money::fromVariant(r[17]).rounded();
        const db::Money claim = hospital + doctors;
        const db::Money balance = claim - paid;
        QString name = r[2].toString().trimmed() + QStringLiteral(", ") + r[3].toString().trimmed();
        if (!r[4].toString().trimmed().isEmpty())
            name += QLatin1Char(' ') + r[4].toString().trimmed();
        const auto since = db::date::fromVariant(byTransmittal ? r[9] : r[8]);
        const qint64 days = since ? std::max<qint64>(0, since->date().daysTo(agedTo)) : 0;
        const QString status = r[13].toInt() == 1      ? QStringLiteral("Denied")
                               : r[14].toInt() == 1    ? QStringLiteral("Returned to hospital")
                               : balance > db::Money() ? QStringLiteral("Under paid")
                               : balance < db::Money() ? QStringLiteral("Over paid")
                                                       : QStringLiteral("Fully paid");
        r[15] = QVariant::fromValue(hospital);
        r[16] = QVariant::fromValue(doctors);
        r[17] = QVariant::fromValue(paid);
        r << name << QVariant::fromValue(claim) << QVariant::fromValue(balance) << days
          << agingRange(days) << status;
        return true;
    };
    return q;
}

inline QDate requireMdy(const QVariant &v, const QString &source, const QString &what)
{
    return db::date::requireDate(v, source, what);
}

// The year argument of the by-year lists.
inline int yearOf(const QVariant &v, const QString &source)
{
    bool ok = false;
    const int year = v.toString().trimmed().toInt(&ok);
    if (!ok || year < 1900 || year > 9999)
        throw db::DbError(source, QStringLiteral("The year is not a year."));
    return year;
}

inline db::Params periodParams(const db::ProcArgs &args, const QString &source)
{
    const QDate from = requireMdy(args.value(0), source, QStringLiteral("start date"));
    const QDate to = requireMdy(args.value(1), source, QStringLiteral("end date"));
    return db::Params{QDateTime(from, QTime(0, 0)), QDateTime(to.addDays(1), QTime(0, 0))};
}

inline void memberTypeCondition(QString &sql, db::Params &params, const QVariant &memberType)
{
    const QString t = memberType.toString().trimmed();
    if (t.isEmpty())
        return;
    sql += QStringLiteral(" AND p.MemberType = ?");
    params.add(t.toInt());
}

} // namespace procedures::receivables
