#pragma once

// The lists' patient-type choice as a condition on the claim's admission number, whose last
// letter tells the kind: "B" an out-patient visit, "D" a direct filer, an in-patient neither.

#include <QString>

namespace procedures {

enum class PatientKind { Every, InPatients, OutPatients, DirectFilers };

// The kind at `position` of a list whose every-patient choice stands at `every`, followed by
// in-patients, out-patients and direct filers; any other position is every patient.
inline PatientKind patientKindAt(int position, int every)
{
    const int k = position - every;
    return k >= 1 && k <= 3 ? static_cast<PatientKind>(k) : PatientKind::Every;
}

// " AND ..." keeping the claims of `kind` by the admission number column `idNum`; empty for
// every patient.
inline QString patientKindCondition(PatientKind kind,
                                    const QString &idNum = QStringLiteral("p.IDNum"))
{
    const QString last = QStringLiteral("SUBSTR(%1, LENGTH(%1), 1)").arg(idNum);
    switch (kind) {
    case PatientKind::InPatients:
        return QStringLiteral(" AND %1 NOT IN ('B', 'D')").arg(last);
    case PatientKind::OutPatients:
        return QStringLiteral(" AND %1 = 'B'").arg(last);
    case PatientKind::DirectFilers:
        return QStringLiteral(" AND %1 = 'D'").arg(last);
    case PatientKind::Every:
        break;
    }
    return QString();
}

} // namespace procedures
