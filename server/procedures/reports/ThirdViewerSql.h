#pragma once

// The rows of the period and summary reports of the third viewer: untransmitted direct
// filers, credit memos, deductions and payments, adjustments, operations, membership
// categories, payments per voucher, unpaid claims (new format), service patients, a
// patient's account, one receipt's payments and availments per patient type. Each is one
// statement, whatever the number of claims; dates arrive as "mm/dd/yyyy" texts.

#include "platform/db/DbError.h"
#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReportPeriod.h"

namespace procedures::third_viewer {

inline const QString kName = procedures::claimPatientName(QStringLiteral("p"));

// What the claim asks of the insurer, as the receivables reports count it.
inline QString claimSql() { return procedures::computedClaimSql(QStringLiteral("p.IDNum")); }

inline QString paidSql() { return procedures::totalPaidSql(QStringLiteral("p.IDNum")); }

inline const char *const kTypeName =
    "COALESCE((SELECT t.Name FROM Benevant.tbMedType t WHERE t.code = p.MemberType), '')";

// One read, so a report reads its rows one by one.
inline db::RowQuery rows(const QString &sql, const db::Params &params)
{
    return db::RowQuery::of(sql, params);
}

// A member-type code, or nothing for "0", an empty text or "ALL" (every type).
inline std::optional<int> memberTypeOf(const QVariant &arg, const QString &source)
{
    const QString text = arg.toString().trimmed();
    if (text.isEmpty() || text == QLatin1String("0") ||
        text.compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    bool ok = false;
    const int code = text.toInt(&ok);
    if (!ok)
        throw db::DbError(
            source, QStringLiteral("The member type is not a member-type code: %1").arg(text));
    return code;
}

} // namespace procedures::third_viewer
