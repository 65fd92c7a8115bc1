#include "platform/db/Procedures.h"

// The medicines the insurer compensates: the pharmacy's drug items (not its supplies) whose
// classification is covered. Columns: item ID, description, medicine type, generic name.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_ViewCompensableMed", 0, R"SQL(
SELECT b.ItemID, b.ItemName AS Description, COALESCE(m.MedType, '') AS MedType,
       COALESCE(m.GenericName, '') AS GenericName
FROM Build_File.tbCoBuildItem b
LEFT JOIN Build_File.tbCoMedicine m ON m.ItemID = b.ItemID
WHERE b.DepartmentID = 'INV' AND COALESCE(b.IsSupply, 0) = 0 AND b.Covered = 'M'
ORDER BY b.ItemName, b.ItemID
)SQL");
