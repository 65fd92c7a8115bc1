#include "platform/db/Procedures.h"

// The insurer's totals of an admission's saved computation: its share of the hospital
// charges (TotalBenevant) and of the doctors' fees (TotalPF) as the computation stored them
// per doctor; a claim whose computation kept no doctor's fee gives its own doctor lines'. No
// row without a computation.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetDeductionAndPF", 1, R"SQL(
SELECT COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) + COALESCE(a.MedOR, 0)
           AS TotalBenevant,
       CASE WHEN EXISTS (SELECT 1 FROM Benevant.tbMedActualDoctor c WHERE c.IDNum = a.IDNum
                         AND (c.ActualPF IS NOT NULL OR c.BenevantPF IS NOT NULL))
            THEN (SELECT COALESCE(SUM(c.BenevantPF), 0) FROM Benevant.tbMedActualDoctor c
                  WHERE c.IDNum = a.IDNum)
            ELSE COALESCE((SELECT SUM(d.BenevantPF) FROM Benevant.tbMedDoctors d
                           WHERE d.IDNum = a.IDNum), 0)
       END AS TotalPF
FROM Benevant.tbMedActual a
WHERE a.IDNum = TRIM(?)
)SQL");
