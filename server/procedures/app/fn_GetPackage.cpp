#include "platform/db/Procedures.h"

// The name of a package code. Column: Package (no row for an unknown code).
BENEVANT_SQL_PROCEDURE("Patient_Data..fn_GetPackage", 1, R"SQL(
SELECT Package
FROM Benevant.tbMedPackage
WHERE PackageID = ?
)SQL");
