#include "platform/db/Procedures.h"

// Empties the user's charge totals of an admission before they are computed again.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_CreateTempTable", 2, R"SQL(
DELETE FROM Benevant.tbMedTempActual WHERE IDNum = TRIM(?) AND UserID = TRIM(?)
)SQL");
