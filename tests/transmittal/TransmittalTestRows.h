#pragma once

// The fixture claims and the generation plan the transmittal data tests start from.

#include "transmittal/TransmittalDb.h"

#include "platform/db/Connection.h"

#include <QDate>
#include <QStringList>

namespace transmittalrows {

// The first n fixture claims not transmitted yet, but those ending in B or D (refiled, direct).
inline QStringList untransmittedClaims(db::Connection &c, int n)
{
    QStringList ids;
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE TransDate IS NULL AND "
                       "SUBSTR(IDNum, LENGTH(IDNum), 1) NOT IN ('B', 'D') ORDER BY IDNum LIMIT %1")
            .arg(n));
    for (const auto &row : rs.rows())
        ids << row[0].toString();
    return ids;
}

// A new batch of the ids by the employee on 2 December 2026, numbered by the default scheme.
inline transmittal::GenerationPlan plan(const QStringList &ids, const QString &employee)
{
    transmittal::GenerationPlan p;
    p.ids = ids;
    p.employee = employee;
    p.date = QDate(2026, 12, 2);
    p.numberRequest = {transmittal::rules::Scheme::Default, false, 1, 2026};
    return p;
}

} // namespace transmittalrows
