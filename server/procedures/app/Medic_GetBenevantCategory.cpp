#include "platform/db/Procedures.h"

// The insurer's membership category of a claim: the name of its member type.
// Column: Category.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetBenevantCategory", 1, R"SQL(
SELECT t.Name AS Category
FROM Benevant.tbMedPatient p
LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType
WHERE p.IDNum = ?
)SQL");
