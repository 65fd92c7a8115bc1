#include "platform/db/Procedures.h"

// An employee's display name, last name first ("DELA CRUZ, JUAN P."), so lists sorted and
// searched by last name read in that order. One row, column EmployeeName; none for an
// unknown ID.
BENEVANT_SQL_PROCEDURE("Patient_Data..fn_GetEmployeeName", 1, R"SQL(
SELECT TRIM(COALESCE(LastName, '') ||
            CASE WHEN COALESCE(FirstName, '') = '' THEN '' ELSE ', ' || FirstName END ||
            CASE WHEN COALESCE(MiddleName, '') = '' THEN '' ELSE ' ' || SUBSTR(MiddleName, 1, 1) || '.' END)
       AS EmployeeName
FROM Password.tbpasswordmaster
WHERE EmployeeID = ?
)SQL");
