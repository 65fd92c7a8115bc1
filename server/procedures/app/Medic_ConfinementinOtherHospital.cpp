#include "platform/db/Procedures.h"

// The confinements in other hospitals of the member of a claim (admission number), in list
// order: claim form 1 keeps them per member. Columns: MemberNumber, ConfinementPeriod
// ("mm/dd/yyyy-mm/dd/yyyy"), HospitalName, RoomBoard, Drugs, Others, ORFee.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_ConfinementinOtherHospital", 1, R"SQL(
SELECT o.MemberNumber, o.ConfinementPeriod, o.HospitalName, o.RoomAndBoard AS RoomBoard, o.Drugs, o.Others, o.ORFee
FROM Benevant.tbMedPatient p
JOIN Benevant.tbVLDAOtherHospital o ON o.MemberNumber = p.MemberNumber
WHERE p.IDNum = TRIM(?)
ORDER BY o.OrderNum
)SQL");
