#pragma once

// The follow-up lists of the second viewer: claims not yet received by the insurer, claims in
// progress, how long the insurer took to pay, receivables by discharge date, payments not yet
// split, the claims register by month, the tracking-number list and the doctors' fee
// collections. Each is one statement whatever the number of claims; amounts stay the
// server's exact decimals (the templates add them up exactly).
//
// What a claim asks of the insurer is its computed charges plus the doctors' fees; what the
// insurer paid is every payment's amount plus its tax.

#include "platform/db/DbError.h"
#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReportPeriod.h"

#include <algorithm>

namespace procedures::claim_progress {

inline const QString kClaimSql = procedures::computedClaimSql(QStringLiteral("p.IDNum"));
inline const QString kPaidSql = procedures::totalPaidSql(QStringLiteral("p.IDNum"));

// The columns every claim list carries, over the claim header `p` joined to its member type `t`.
inline QString claimColumns()
{
    return QStringLiteral(
               "p.IDNum, p.HospNum, %1 AS PatientName, p.MemberType, COALESCE(t.Name, '') AS "
               "MemberTypeName, "
               "p.AdmissionDate, p.DischargeDate, p.TransDate, p.TransmittalNum, p.VLDAReceived, "
               "COALESCE(p.TrackingNumber, '') AS TrackingNumber, %2 AS TotalClaim, %3 AS Paid")
        .arg(procedures::claimPatientName(QStringLiteral("p")), kClaimSql, kPaidSql);
}

inline const char *const kFromClaims =
    " FROM Benevant.tbMedPatient p LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType ";

// The member type as a number; nothing for an empty text (every type).
inline std::optional<int> memberTypeOf(const QVariant &v, const QString &source)
{
    const QString text = v.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int code = text.toInt(&ok);
    if (!ok)
        throw db::DbError(
            source, QStringLiteral("the member type \"%1\" is not a member-type code").arg(text));
    return code;
}

} // namespace procedures::claim_progress
