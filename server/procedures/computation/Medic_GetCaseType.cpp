#include "platform/db/Procedures.h"

// The case type ("A" to "D") the claim record gives the admission. Column CaseType; no row
// without a claim record.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetCaseType", 1, R"SQL(
SELECT COALESCE(CaseType, '') AS CaseType FROM Benevant.tbMedPatient WHERE IDNum = TRIM(?)
)SQL");
