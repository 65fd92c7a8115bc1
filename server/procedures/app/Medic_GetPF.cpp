#include "platform/db/Procedures.h"

// The doctor's actual fee as the admission's saved computation granted it (the computed
// claim's doctor line). Column: Amount. The claim's own lines are its entry's, not the
// computation's, and are empty until the claim is first stored.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetPF", 2, R"SQL(
SELECT COALESCE(SUM(ActualPF), 0) AS Amount
FROM Benevant.tbMedActualDoctor
WHERE IDNum = TRIM(?) AND DoctorID = TRIM(?)
GROUP BY IDNum
)SQL");
