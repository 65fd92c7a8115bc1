#pragma once

// The claim lists of the first viewer: claims by status, filed, untagged, untransmitted and
// unprinted claims, and the monthly transmittal report. "In-patient" claims are those whose
// admission number is an in-patient admission's; a kind "1" takes in-patients, "2"
// out-patients, anything else both.

#include "platform/db/Procedures.h"
#include "procedures/reports/ReportPeriod.h"

namespace procedures::claim_lists {

inline QString claimColumns()
{
    return QStringLiteral(
               "p.IDNum, %1 AS PatientName, COALESCE(t.Name, 'UNCLASSIFIED') AS MemberTypeName, "
               "p.AdmissionDate, p.DischargeDate, COALESCE(p.TransmittalNum, '') AS "
               "TransmittalNum, p.TransDate, "
               "CASE WHEN EXISTS (SELECT 1 FROM Patient_Data.tbPatient a WHERE a.IDNum = p.IDNum) "
               "THEN 'IN' ELSE 'OUT' END AS PatientType ")
        .arg(procedures::claimPatientName(QStringLiteral("p")));
}

inline QString claimFrom()
{
    return QStringLiteral(
        "FROM Benevant.tbMedPatient p LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType ");
}

inline QString kindCondition(const QVariant &kind)
{
    const QString k = kind.toString().trimmed();
    if (k == QLatin1String("1"))
        return QStringLiteral(
            "AND EXISTS (SELECT 1 FROM Patient_Data.tbPatient a WHERE a.IDNum = p.IDNum) ");
    if (k == QLatin1String("2"))
        return QStringLiteral(
            "AND NOT EXISTS (SELECT 1 FROM Patient_Data.tbPatient a WHERE a.IDNum = p.IDNum) ");
    return QString();
}

// The claims `where` chooses, in the order `order`: one read, so a report reads them row by
// row.
inline db::RowQuery claims(const QString &where, const db::Params &params,
                           const QString &order = QStringLiteral("p.DischargeDate, p.IDNum"))
{
    return db::RowQuery::of(QStringLiteral("SELECT ") + claimColumns() + claimFrom() +
                                QStringLiteral("WHERE ") + where + QStringLiteral(" ORDER BY ") +
                                order,
                            params);
}

} // namespace procedures::claim_lists
