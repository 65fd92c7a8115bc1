#include "platform/db/Procedures.h"

// Removes the computed claim's doctor lines (admission number) before they are stored again.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_DeleteDoctor", 1, R"SQL(
DELETE FROM Benevant.tbMedActualDoctor WHERE IDNum = TRIM(?)
)SQL");
