#pragma once

#include "platform/db/DateText.h"

#include <QDateTime>
#include <QVariant>

namespace procedures {

// A report period's bounds as the reports read them: from the first day's midnight up to,
// not including, the midnight after the last day.
struct Period
{
    QDateTime from, until;
};

inline Period periodOf(const QVariant &start, const QVariant &end, const QString &source)
{
    const QDate a = db::date::requireDate(start, source, QStringLiteral("start date"));
    const QDate b = db::date::requireDate(end, source, QStringLiteral("end date"));
    return {QDateTime(a, QTime(0, 0)), QDateTime(b.addDays(1), QTime(0, 0))};
}

// The patient's name as the reports print it: "LAST, FIRST MIDDLE" from the claim header `p`.
inline QString claimPatientName(const QString &p)
{
    return QStringLiteral(
               "TRIM(COALESCE(%1.LastName, '') || ', ' || COALESCE(%1.FirstName, '') || ' ' || "
               "COALESCE(%1.MiddleName, ''))")
        .arg(p);
}

} // namespace procedures
