#include "platform/db/Procedures.h"

// The insurer's totals of an admission's saved computation: its share of the hospital
// charges (TotalBenevant) and of the doctors' fees (TotalPF). No row without a computation.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetDeductionAndPF", 1, R"SQL(
SELECT COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) + COALESCE(a.MedOR, 0)
           AS TotalBenevant,
       COALESCE((SELECT SUM(d.BenevantPF) FROM Benevant.tbMedDoctors d WHERE d.IDNum = a.IDNum), 0) AS TotalPF
FROM Benevant.tbMedActual a
WHERE a.IDNum = TRIM(?)
)SQL");
