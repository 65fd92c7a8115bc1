#include "platform/db/Procedures.h"

// After a save (admission number, employee code): the items the user tagged as not
// compensable become the claim's non-compensable items again.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_AutoComputeNonCompensable", 2, R"SQL(
INSERT INTO Benevant.Medic_Compensable (IDNum, ItemID, RevenueID, Description, Amount, Position, isCompensable,
                                        isDistribute, UserID, RefNum, LocationID, Quantity)
SELECT IDNum, Code, RevenueID, Description, Amount, Position, 1, 0, UserID, RefNum, LocationID, Quantity
FROM Benevant.Medic_DumpCompensable
WHERE IDNum = TRIM(?) AND UserID = TRIM(?) AND isCompensable = 1
)SQL");
