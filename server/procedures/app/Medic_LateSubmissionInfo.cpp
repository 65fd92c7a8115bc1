#include "platform/db/Procedures.h"

// The claim's late-submission mark (1 late, 0 or null not).
BENEVANT_SQL_PROCEDURE("Benevant..Medic_LateSubmissionInfo", 1, R"SQL(
SELECT IDNum, LateSubmission
FROM Benevant.tbMedPatient
WHERE IDNum = ?
)SQL");
