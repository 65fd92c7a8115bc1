#include "platform/db/Procedures.h"

// The class of the room the admission lies in (column RoomClass); no row when the room has
// no class.
BENEVANT_SQL_PROCEDURE("Benevant..Fn_GetRoomClass", 1, R"SQL(
SELECT rc.RoomClass FROM Patient_Data.tbPatient p
JOIN Benevant.tbMedRoomClass rc ON rc.RoomID = p.RoomID
WHERE p.IDNum = ?
)SQL");
