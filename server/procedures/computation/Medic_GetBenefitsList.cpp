#include "platform/db/Procedures.h"

#include "procedures/computation/BenefitHistory.h"

// The patient's other confinements with an insurer benefit (hospital number, admission
// number), latest first: IDNum, Confinement ("mm/dd/yyyy - mm/dd/yyyy"), Room, Drugs, Others,
// OR (the insurer's shares) and Days.
BENEVANT_PROCEDURE("Benevant..Medic_GetBenefitsList", 2)
{
    return procedures::benefitsList(
        conn, args,
        QStringLiteral(
            "SELECT p.IDNum, p.AdmDate, p.DcrDate, a.MedRoomBoard, a.MedDrug, a.MedOthers, a.MedOR "
            "FROM Patient_Data.tbPatient p JOIN Benevant.tbMedActual a ON a.IDNum = p.IDNum "
            "WHERE p.HospNum = ? AND p.IDNum <> ? "
            "AND COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) "
            "+ COALESCE(a.MedOR, 0) > 0 ORDER BY p.AdmDate DESC"),
        procedures::WithType::No, source);
}
