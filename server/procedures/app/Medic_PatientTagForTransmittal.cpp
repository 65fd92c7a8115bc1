#include "platform/db/Procedures.h"

// The transmittal a claim is tagged to. Columns: IDNum, TransmittalNum, TransDate.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_PatientTagForTransmittal", 1, R"SQL(
SELECT IDNum, TransmittalNum, TransDate
FROM Benevant.tbMedPatient
WHERE IDNum = ?
)SQL");
