#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ClaimProgressSql.h"
#include "procedures/reports/ReportPeriod.h"

#include <algorithm>

using namespace procedures::claim_progress;

namespace {

// Adds Balance (claim less paid) after the columns, and DaysOut from the date column `since`
// to `to` (0 when the date is empty), keeping the rows `keep` accepts.
template <typename Keep>
db::ProcResult withBalance(const db::ResultSet &rs, const QString &since, const QDate &to,
                           Keep keep)
{
    const int claimAt = rs.columnIndex(QStringLiteral("TotalClaim"));
    const int paidAt = rs.columnIndex(QStringLiteral("Paid"));
    const int sinceAt = since.isEmpty() ? -1 : rs.columnIndex(since);
    QStringList names = rs.columns();
    names << QStringLiteral("Balance") << QStringLiteral("DaysOut");
    QVector<QVector<QVariant>> kept;
    for (const auto &row : rs.rows()) {
        const db::Money claim = db::Money::fromVariant(row[claimAt]);
        const db::Money paid = db::Money::fromVariant(row[paidAt]);
        const db::Money balance = claim - paid;
        if (!keep(claim, paid, balance))
            continue;
        qint64 days = 0;
        if (sinceAt >= 0)
            if (const auto d = db::date::fromVariant(row[sinceAt]))
                days = std::max<qint64>(0, d->date().daysTo(to));
        QVector<QVariant> r = row;
        r << balance.toVariant() << days;
        kept << r;
    }
    db::ProcResult out;
    out.rows = db::ResultSet(names, kept);
    return out;
}

} // namespace

// Claims transmitted in the period whose receipt by the insurer is not recorded yet, aged from
// the transmittal to the period's end. Arguments: start, end.
BENEVANT_PROCEDURE("Benevant..MedicRep_UnreceivedClaims", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const db::ResultSet rs = conn.query(
        QStringLiteral("SELECT ") + claimColumns() + QLatin1String(kFromClaims) +
            QStringLiteral("WHERE p.TransDate >= ? AND p.TransDate < ? AND p.VLDAReceived IS NULL "
                           "ORDER BY p.TransDate, p.IDNum"),
        {p.from, p.until}, source);
    return withBalance(
        rs, QStringLiteral("TransDate"), p.until.date().addDays(-1),
        [](const db::Money &, const db::Money &, const db::Money &) { return true; });
}

// Claims transmitted in the period that are neither denied nor returned and still owed,
// aged from the transmittal to the period's end. Arguments: start, end, member-type code,
// agency: the exact text "ALL" takes every member type, whatever the code.
BENEVANT_PROCEDURE("Benevant..MedicRep_ClaimsInProgress", 4)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const bool all = args.value(3).toString() == QLatin1String("ALL");
    const std::optional<int> type = all ? std::nullopt : memberTypeOf(args.value(2), source);
    QString sql =
        QStringLiteral("SELECT ") + claimColumns() +
        QStringLiteral(", CASE WHEN p.VLDAReceived IS NULL THEN 'Not yet received' ELSE 'Received' "
                       "END AS Progress") +
        QLatin1String(kFromClaims) +
        QStringLiteral(
            "WHERE p.TransDate >= ? AND p.TransDate < ? AND COALESCE(p.PaymentDenied, 0) = 0 "
            "AND COALESCE(p.istagrth, 0) = 0");
    db::Params params{p.from, p.until};
    if (type) {
        sql += QStringLiteral(" AND p.MemberType = ?");
        params.add(*type);
    }
    sql += QStringLiteral(" ORDER BY COALESCE(t.Name, ''), p.TransDate, p.IDNum");
    return withBalance(
        conn.query(sql, params, source), QStringLiteral("TransDate"), p.until.date().addDays(-1),
        [](const db::Money &, const db::Money &, const db::Money &b) { return b > db::Money(); });
}

// Receivables by discharge date. Arguments: start, end, kind: UNPAID (discharged in the period,
// not denied, nothing paid yet) or UNDERPAID (paid in part, still owed). Aged from the
// discharge to the period's end.
BENEVANT_PROCEDURE("Benevant..MedicRep_ReceivablesByDischarge", 3)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const QString kind = args.value(2).toString().trimmed().toUpper();
    const bool unpaid = kind == QLatin1String("UNPAID");
    if (!unpaid && kind != QLatin1String("UNDERPAID"))
        throw db::DbError(source, QStringLiteral("Unknown kind of list: %1").arg(kind));
    const db::ResultSet rs =
        conn.query(QStringLiteral("SELECT ") + claimColumns() + QLatin1String(kFromClaims) +
                       QStringLiteral("WHERE p.DischargeDate >= ? AND p.DischargeDate < ? AND "
                                      "COALESCE(p.PaymentDenied, 0) = 0 "
                                      "ORDER BY COALESCE(t.Name, ''), p.DischargeDate, p.IDNum"),
                   {p.from, p.until}, source);
    return withBalance(
        rs, QStringLiteral("DischargeDate"), p.until.date().addDays(-1),
        [unpaid](const db::Money &claim, const db::Money &paid, const db::Money &balance) {
            if (unpaid)
                return paid.isZero() && claim > db::Money();
            return !paid.isZero() && balance > db::Money();
        });
}
