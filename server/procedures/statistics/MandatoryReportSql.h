#pragma once

// The mandatory monthly hospital report and the monthly summary of activities, counted from
// the hospital's in-patient admissions (Patient_Data.tbPatient) and medical records' coded
// diagnoses and procedures. A patient is NHIP when the admission is under the insurer's
// programme (IsVLDA set), NONNHIP otherwise. A period's admissions are found through the
// indexes on their admission and discharge dates; counts come back as whole numbers and
// no column a window reads is ever null (docs/monthly-statistics.md).

#include "platform/db/Procedures.h"
#include "procedures/reports/ReportPeriod.h"

namespace procedures::mandatory {

inline const QString kMember =
    QStringLiteral("CASE WHEN COALESCE(p.IsVLDA, 0) <> 0 THEN 1 ELSE 0 END");

} // namespace procedures::mandatory
