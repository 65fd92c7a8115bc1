#include "platform/db/Procedures.h"

// The title of an ICD-10 code of the code table. Column: Description.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetICDDescription", 1, R"SQL(
SELECT COALESCE(Description, '') AS Description FROM Benevant.tbMedICD10 WHERE UPPER(ICDCode) = UPPER(?)
)SQL");
