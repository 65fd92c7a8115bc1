#include "platform/db/Procedures.h"

#include "procedures/computation/BenefitHistory.h"

// The patient's other visits and confinements with an insurer benefit (hospital number,
// admission number), latest first: IDNum, Confinement ("mm/dd/yyyy - mm/dd/yyyy"), Room,
// Drugs, Others, OR (the insurer's shares), Days and Type ("OUT" or "IN").
BENEVANT_PROCEDURE("Benevant..Medic_GetBenefitsListOP", 2)
{
    return procedures::benefitsList(
        conn, args,
        QStringLiteral(
            "SELECT x.IDNum, x.AdmDate, x.DcrDate, a.MedRoomBoard, a.MedDrug, a.MedOthers, "
            "a.MedOR, x.Kind "
            "FROM (SELECT IDNum, HospNum, AdmDate, DcrDate, 'OUT' AS Kind FROM "
            "Patient_Data.tbOutPatient "
            "UNION ALL SELECT IDNum, HospNum, AdmDate, DcrDate, 'IN' AS Kind FROM "
            "Patient_Data.tbPatient) x "
            "JOIN Benevant.tbMedActual a ON a.IDNum = x.IDNum "
            "WHERE x.HospNum = ? AND x.IDNum <> ? "
            "AND COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) "
            "+ COALESCE(a.MedOR, 0) > 0 ORDER BY x.AdmDate DESC"),
        procedures::WithType::Yes, source);
}
