#include "platform/db/Procedures.h"

#include "procedures/computation/BenefitHistory.h"

// Days from the patient's latest earlier confinement with an insurer benefit to this
// admission or visit (hospital number, admission number). Column DaysDiffer; no row when the
// patient has no such earlier confinement.
BENEVANT_PROCEDURE("Benevant..Medic_GetConfinedDaysDiffer", 2)
{
    return procedures::daysSinceEarlierBenefit(
        conn, args,
        {QStringLiteral("Patient_Data.tbPatient"), QStringLiteral("Patient_Data.tbOutPatient")},
        QStringLiteral(
            "SELECT MAX(p.AdmDate) AS AdmDate FROM Patient_Data.tbPatient p "
            "JOIN Benevant.tbMedActual a ON a.IDNum = p.IDNum "
            "WHERE p.HospNum = ? AND p.IDNum <> ? AND p.AdmDate < ? "
            "AND COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) "
            "+ COALESCE(a.MedOR, 0) > 0"),
        source);
}
