#include "platform/db/Procedures.h"

// The claim whose deductions may be recomputed, found by its admission number as typed
// (blanks around it ignored): IDNum and the patient's names; no row when there is no claim.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_SearchRecomputePatient", 1, R"SQL(
SELECT p.IDNum AS IDNum, COALESCE(p.LastName, '') AS LastName, COALESCE(p.MiddleName, '') AS MiddleName,
       COALESCE(p.FirstName, '') AS FirstName
FROM Benevant.tbMedPatient p
WHERE p.IDNum = TRIM(?)
)SQL");
