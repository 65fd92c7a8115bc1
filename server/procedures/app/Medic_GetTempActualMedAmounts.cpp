#include "platform/db/Procedures.h"

// Arguments: charge-category code, admission number, employee. The total of one charge
// category that a computation prepared under the employee. Column: Total; no row when none.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetTempActualMedAmounts", 3, R"SQL(
SELECT SUM(COALESCE(Amount, 0)) AS Total
FROM Benevant.tbMedTempActual
WHERE Category = ? AND IDNum = ? AND UserID = ?
GROUP BY IDNum
)SQL");
