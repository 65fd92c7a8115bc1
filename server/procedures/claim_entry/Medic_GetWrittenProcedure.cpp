#include "platform/db/Procedures.h"

// Medical records' written procedures of an admission. Column: Procedures.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetWrittenProcedure", 1, R"SQL(
SELECT COALESCE(WrittenProcedure, '') AS Procedures FROM Patient_Data.tbPatientHistory WHERE IDNum = ?
)SQL");
