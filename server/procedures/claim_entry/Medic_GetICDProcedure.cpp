#include "platform/db/Procedures.h"

// Medical records' coded procedures of an admission, in their order. Columns: ProcedureCode,
// Description.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetICDProcedure", 1, R"SQL(
SELECT COALESCE(ProcedureCode, '') AS ProcedureCode, COALESCE(Description, '') AS Description
FROM Patient_Data.tbPatientICDProcedure WHERE IDNum = ? ORDER BY Seq
)SQL");
