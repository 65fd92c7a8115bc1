#include "platform/db/Procedures.h"

// The diagnosis lines stored with an admission's claim; callers test only for rows.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetDiagnosis", 1, R"SQL(
SELECT DiagID, Diagnosis, ICDCode FROM Benevant.tbMedDiagnosis
WHERE IDNum = ? AND (COALESCE(Diagnosis, '') <> '' OR COALESCE(ICDCode, '') <> '')
ORDER BY DiagID
)SQL");
