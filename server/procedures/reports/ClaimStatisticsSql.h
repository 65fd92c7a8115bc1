#pragma once

// The period lists of the first viewer's statistics reports: the monthly statistic, the
// monthly classification and the lists of claims not yet transmitted. One statement per call,
// whatever the number of claims; dates are the screens' "mm/dd/yyyy".

#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReportPeriod.h"

namespace procedures::claim_statistics {

// The claim's insurer share: the hospital claim and the doctors' fees. Both are summed claim
// by claim through their indexes: a join to the fees summed by claim would sum every claim's
// fees first, whatever the period.
inline const QString kClaimColumns =
    QStringLiteral("%1 AS HospitalShare, %2 AS DoctorsShare")
        .arg(procedures::hospitalClaimSql(QStringLiteral("p.IDNum")),
             procedures::doctorsFeesSql(QStringLiteral("p.IDNum")));
inline const char *const kClaimJoins = "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType "
                                       "LEFT JOIN Benevant.tbMedActual a ON a.IDNum = p.IDNum ";

// In-patient or out-patient by the admission number's ending.
inline QString patientKind(const QString &idNum)
{
    return idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("OUT-PATIENT")
                                            : QStringLiteral("IN-PATIENT");
}

} // namespace procedures::claim_statistics
