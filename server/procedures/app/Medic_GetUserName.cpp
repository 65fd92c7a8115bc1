#include "platform/db/Procedures.h"

// The display name of an employee: first name, middle initial, last name.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetUserName", 1, R"SQL(
SELECT TRIM(COALESCE(FirstName, '') ||
            CASE WHEN COALESCE(MiddleName, '') = '' THEN '' ELSE ' ' || SUBSTR(MiddleName, 1, 1) || '.' END ||
            ' ' || COALESCE(LastName, '')) AS UserName
FROM Password.tbpasswordmaster
WHERE EmployeeID = ?
)SQL");
