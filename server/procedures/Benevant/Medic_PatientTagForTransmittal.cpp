#include "platform/db/Procedures.h"

// The transmittal a claim is tagged to. Columns: IDNum, TransNum, TransDate.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_PatientTagForTransmittal", 1, R"SQL(
SELECT IDNum, TransNum, TransDate
FROM Benevant.tbMedPatient
WHERE IDNum = ?
)SQL");
