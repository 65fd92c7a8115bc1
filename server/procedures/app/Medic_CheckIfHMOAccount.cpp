#include "platform/db/Procedures.h"

// A row when an HMO takes over part of the admission's charges.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_CheckIfHMOAccount", 1, R"SQL(
SELECT IDNum, SUM(HMO) AS HMO
FROM Billing.tbBillHMOChargesDetailed
WHERE IDNum = ?
GROUP BY IDNum
HAVING SUM(COALESCE(HMO, 0)) <> 0
)SQL");
