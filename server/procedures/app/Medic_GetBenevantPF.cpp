#include "platform/db/Procedures.h"

// The insurer's share of the doctor's fee on an admission (all the doctor's lines).
// Column: Amount.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetBenevantPF", 2, R"SQL(
SELECT COALESCE(SUM(BenevantPF), 0) AS Amount
FROM Benevant.tbMedDoctors
WHERE IDNum = ? AND DocCode = ?
GROUP BY IDNum
)SQL");
