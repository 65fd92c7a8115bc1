#include "platform/db/Procedures.h"

// The users of this program (those holding a right in it), by name, for the "prepared by"
// and "checked by" lists of the reports. Columns: EmployeeID, UserName.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetBenevantUser", 0, R"SQL(
SELECT m.EmployeeID,
       TRIM(COALESCE(m.FirstName, '') ||
            CASE WHEN COALESCE(m.MiddleName, '') = '' THEN '' ELSE ' ' || SUBSTR(m.MiddleName, 1, 1) || '.' END ||
            ' ' || COALESCE(m.LastName, '')) AS UserName
FROM Password.tbpasswordmaster m
WHERE EXISTS (SELECT 1 FROM Benevant.tbMedUserSetting s WHERE s.EmployeeID = m.EmployeeID AND s.Status = 1)
ORDER BY 2, 1
)SQL");
