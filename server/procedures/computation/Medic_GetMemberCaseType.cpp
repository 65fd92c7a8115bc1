#include "platform/db/Procedures.h"

// The case letter ("O", "I", "C", "D") of the admission's stored computation, its
// credit-memo number and its operation size ("1" to "3"), each empty when none. No row
// while no case type is stored.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetMemberCaseType", 1, R"SQL(
SELECT a.CaseType AS CaseType, COALESCE(m.CMNumber, '') AS CMNumber,
       COALESCE(a.OperationType, '') AS OperationType
FROM Benevant.tbMedActual a
LEFT JOIN Benevant.tbMedCM m ON m.IDNum = a.IDNum
WHERE a.IDNum = TRIM(?) AND COALESCE(a.CaseType, '') <> ''
)SQL");
