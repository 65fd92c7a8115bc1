#include "platform/db/Procedures.h"

// Clears one user's charge lines of an admission in the charge work table.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_ChargesClearTable", 2, R"SQL(
DELETE FROM Benevant.tbMedChargesWork WHERE IDNum = ? AND UserID = ?
)SQL");
