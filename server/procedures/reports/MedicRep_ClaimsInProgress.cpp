#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ClaimProgressSql.h"
#include "procedures/reports/ReportPeriod.h"

#include <algorithm>

using namespace procedures::claim_progress;

namespace {

// Positions in claimColumns(), which every statement here starts with.
constexpr int kDischargeDateAt = 6;
constexpr int kTransDateAt = 7;
constexpr int kClaimAt = 11;
constexpr int kPaidAt = 12;

// The amounts to the fourth decimal, as the money type reads them.
const QString kClaimed = QStringLiteral("ROUND(c.TotalClaim, 4)");
const QString kPaid = QStringLiteral("ROUND(c.Paid, 4)");

// The rows of `select` that `where` keeps (over its columns as c.*; empty: every row), in the
// order `order`, with Balance (claim less paid) after the columns and DaysOut from the date at
// `sinceAt` to `to` (0 when the date is empty). `keep` says the same as `where` in the money
// type, the last word on each row.
template <typename Keep>
db::RowQuery withBalance(const QString &select, const db::Params &params, const QString &where,
                         const QString &order, int sinceAt, const QDate &to, Keep keep)
{
    db::RowQuery q;
    q.sql =
        QStringLiteral("SELECT c.* FROM (%1) c%2 ORDER BY %3")
            .arg(select, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where, order);
    q.params = params;
    q.added << QStringLiteral("Balance") << QStringLiteral("DaysOut");
    q.shape = [sinceAt, to, keep](QVector<QVariant> &row) {
        const db::Money claim = db::Money::fromVariant(row[kClaimAt]);
        const db::Money paid = db::Money::fromVariant(row[kPaidAt]);
        const db::Money balance = claim - paid;
        if (!keep(claim, paid, balance))
            return false;
        qint64 days = 0;
        if (const auto d = db::date::fromVariant(row[sinceAt]))
            days = std::max<qint64>(0, d->date().daysTo(to));
        row << balance.toVariant() << days;
        return true;
    };
    return q;
}

} // namespace

// Claims transmitted in the period whose receipt by the insurer is not recorded yet, aged from
// the transmittal to the period's end. Arguments: start, end.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_UnreceivedClaims", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return withBalance(
        QStringLiteral("SELECT ") + claimColumns() + QLatin1String(kFromClaims) +
            QStringLiteral("WHERE p.TransDate >= ? AND p.TransDate < ? AND p.VLDAReceived IS NULL"),
        {p.from, p.until}, QString(), QStringLiteral("c.TransDate, c.IDNum"), kTransDateAt,
        p.until.date().addDays(-1),
        [](const db::Money &, const db::Money &, const db::Money &) { return true; });
}

// Claims transmitted in the period that are neither denied nor returned and still owed,
// aged from the transmittal to the period's end. Arguments: start, end, member-type code,
// agency: the exact text "ALL" takes every member type, whatever the code.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_ClaimsInProgress", 4)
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
    return withBalance(
        sql, params, QStringLiteral("%1 - %2 > 0.00005").arg(kClaimed, kPaid),
        QStringLiteral("c.MemberTypeName, c.TransDate, c.IDNum"), kTransDateAt,
        p.until.date().addDays(-1),
        [](const db::Money &, const db::Money &, const db::Money &b) { return b > db::Money(); });
}

// Receivables by discharge date. Arguments: start, end, kind: UNPAID (discharged in the period,
// not denied, nothing paid yet) or UNDERPAID (paid in part, still owed). Aged from the
// discharge to the period's end.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_ReceivablesByDischarge", 3)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const QString kind = args.value(2).toString().trimmed().toUpper();
    const bool unpaid = kind == QLatin1String("UNPAID");
    if (!unpaid && kind != QLatin1String("UNDERPAID"))
        throw db::DbError(source, QStringLiteral("Unknown kind of list: %1").arg(kind));
    return withBalance(
        QStringLiteral("SELECT ") + claimColumns() + QLatin1String(kFromClaims) +
            QStringLiteral("WHERE p.DischargeDate >= ? AND p.DischargeDate < ? AND "
                           "COALESCE(p.PaymentDenied, 0) = 0"),
        {p.from, p.until},
        unpaid ? QStringLiteral("ABS(%1) < 0.00005 AND %2 > 0.00005").arg(kPaid, kClaimed)
               : QStringLiteral("ABS(%1) >= 0.00005 AND %2 - %1 > 0.00005").arg(kPaid, kClaimed),
        QStringLiteral("c.MemberTypeName, c.DischargeDate, c.IDNum"), kDischargeDateAt,
        p.until.date().addDays(-1),
        [unpaid](const db::Money &claim, const db::Money &paid, const db::Money &balance) {
            if (unpaid)
                return paid.isZero() && claim > db::Money();
            return !paid.isZero() && balance > db::Money();
        });
}
