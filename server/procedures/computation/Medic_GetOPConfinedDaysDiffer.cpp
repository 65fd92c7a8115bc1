#include "platform/db/Procedures.h"

#include "procedures/computation/BenefitHistory.h"

// Days from the patient's latest earlier out-patient visit with an insurer benefit to this
// visit (hospital number, admission number). Column DaysDiffer; no row when the patient has
// no such earlier visit.
BENEVANT_PROCEDURE("Benevant..Medic_GetOPConfinedDaysDiffer", 2)
{
    return procedures::daysSinceEarlierBenefit(
        conn, args, {QStringLiteral("Patient_Data.tbOutPatient")},
        QStringLiteral(
            "SELECT MAX(o.AdmDate) AS AdmDate FROM Patient_Data.tbOutPatient o "
            "JOIN Benevant.tbMedActual a ON a.IDNum = o.IDNum "
            "WHERE o.HospNum = ? AND o.IDNum <> ? AND o.AdmDate < ? "
            "AND COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) + COALESCE(a.MedOR, 0) > 0"),
        source);
}
