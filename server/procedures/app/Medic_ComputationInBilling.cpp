#include "platform/db/Procedures.h"

// The insurer's share that the billing has already taken into the patient's bill: a row
// means the computation is in billing and may no longer be marked late.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_ComputationInBilling", 1, R"SQL(
SELECT IDNum, DateComputed
FROM Billing.tbBillVLDAComputation
WHERE IDNum = ?
)SQL");
