#include "platform/db/Procedures.h"

// The admitting member type recorded for an admission, with its description.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetAdmBenevantType", 1, R"SQL(
SELECT a.VLDACode AS code, v.VLDADescription AS Description
FROM Benevant.tbMedAdmBenevantType a LEFT JOIN Benevant.tbAdmVLDATable v ON v.VLDACode = a.VLDACode
WHERE a.IDNum = ?
)SQL");
