#include "platform/db/Procedures.h"

// The doctor's fee recorded on an admission (all the doctor's lines). Column: Amount.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetPF", 2, R"SQL(
SELECT COALESCE(SUM(ActualPF), 0) AS Amount
FROM Benevant.tbMedDoctors
WHERE IDNum = ? AND DocCode = ?
GROUP BY IDNum
)SQL");
