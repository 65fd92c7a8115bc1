#pragma once

#include "platform/db/DateText.h"

#include <QString>
#include <QVariant>

namespace procedures {

// The hospital claim of the admission whose number is the SQL expression `id`: the in-patient
// bill's 'SS' lines for a number of digits, the "Hospital Claim" column the direct window
// stores with the claim (tbMedClaimCharges) for one ending in "D", the out-patient bill's
// 'SS' lines for any other; 0 when there is nothing. This is
// what a claim asks of the insurer wherever it is shown: the payment list's status rule, the
// payment procedures, the claims lists, the underpayment letter and the receivables reports.
inline QString hospitalClaimSql(const QString &id)
{
    return QStringLiteral(
               "(CASE WHEN SUBSTR(%1, LENGTH(%1), 1) = 'D' THEN "
               "COALESCE((SELECT COALESCE(hc.ClaimRoomBoard, 0) + COALESCE(hc.ClaimDrugs, 0) + "
               "COALESCE(hc.ClaimXrayLabOthers, 0) + COALESCE(hc.ClaimOR, 0) + "
               "COALESCE(hc.ClaimOutside, 0) "
               "FROM Benevant.tbMedClaimCharges hc WHERE hc.IDNum = %1), 0) "
               "WHEN SUBSTR(%1, LENGTH(%1), 1) = 'B' THEN "
               "COALESCE((SELECT SUM(ho.Amount) FROM Billing.tbBillOPDailyOut ho WHERE ho.IDNum = "
               "%1 "
               "AND ho.RevenueID = 'SS'), 0) "
               "ELSE COALESCE((SELECT SUM(hb.Amount) FROM Billing.tbBillDailyBill hb WHERE "
               "hb.IDNum = %1 "
               "AND hb.RevenueID = 'SS'), 0) END)")
        .arg(id);
}

// The doctors' insurer fees of the admission `id`: no part of the hospital claim; the reports
// that show the fees beside it, or add them to it, read them here.
inline QString doctorsFeesSql(const QString &id)
{
    return QStringLiteral(
               "(COALESCE((SELECT SUM(COALESCE(d.BenevantPF, 0)) FROM Benevant.tbMedDoctors d "
               "WHERE d.IDNum = %1), 0))")
        .arg(id);
}
// The hospital claim and the doctors' fees together.
inline QString computedClaimSql(const QString &id)
{
    return QStringLiteral("(%1 + %2)").arg(hospitalClaimSql(id), doctorsFeesSql(id));
}

// Amount plus tax of every payment of the admission `id`.
inline QString totalPaidSql(const QString &id)
{
    return QStringLiteral("COALESCE((SELECT SUM(COALESCE(tp.Amount, 0) + COALESCE(tp.Tax, 0)) "
                          "FROM Benevant.tbMedPayment tp WHERE tp.IDNum = %1), 0)")
        .arg(id);
}

// The status text of a claim from its hospital claim and total paid expressions.
inline QString statusSql(const QString &claim, const QString &paid)
{
    return QStringLiteral(
               "(CASE WHEN %1 - %2 > 0 THEN 'Under paid' WHEN %1 - %2 < 0 THEN 'Over paid' "
               "ELSE 'Fully paid' END)")
        .arg(claim, paid);
}

// "mm/dd/yyyy-mm/dd/yyyy": admission and discharge dates as the payment lists show them.
inline QString confinementText(const QVariant &admitted, const QVariant &discharged)
{
    const auto a = db::date::fromVariant(admitted);
    const auto d = db::date::fromVariant(discharged);
    return (a ? db::date::toMdy(*a) : QString()) + QLatin1Char('-') +
           (d ? db::date::toMdy(*d) : QString());
}

// "LAST, FIRST MIDDLE" of the name columns.
inline QString patientNameText(const QVariant &last, const QVariant &first, const QVariant &middle)
{
    QString name = last.toString().trimmed() + QStringLiteral(", ") + first.toString().trimmed();
    if (!middle.toString().trimmed().isEmpty())
        name += QLatin1Char(' ') + middle.toString().trimmed();
    return name == QLatin1String(", ") ? QString() : name;
}

} // namespace procedures
