#include "platform/db/Procedures.h"

// The admission's doctors with their role-and-rank codes, in the order set for them.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_ListActualDoctor", 1, R"SQL(
SELECT DocType, DoctorID FROM Benevant.tbMedActualDoctor WHERE IDNum = ? ORDER BY SortOrder
)SQL");
