#include "platform/db/Procedures.h"

// The insurer's share of the doctor's fee as the admission's saved computation granted it
// (the computed claim's doctor line). Column: Amount.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetBenevantPF", 2, R"SQL(
SELECT COALESCE(SUM(BenevantPF), 0) AS Amount
FROM Benevant.tbMedActualDoctor
WHERE IDNum = TRIM(?) AND DoctorID = TRIM(?)
GROUP BY IDNum
)SQL");
