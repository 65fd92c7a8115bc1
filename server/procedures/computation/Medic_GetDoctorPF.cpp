#include "platform/db/Procedures.h"

// The computed claim's doctor lines in their order: DoctorID, DoctorName, Amount (the actual
// fee), Benevant (the insurer's fee) and DocType (role code).
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetDoctorPF", 1, R"SQL(
SELECT a.DoctorID AS DoctorID,
       COALESCE(TRIM(d.LastName), '') || CASE WHEN COALESCE(TRIM(d.FirstName), '') = '' THEN ''
                                             ELSE ', ' || TRIM(d.FirstName) END AS DoctorName,
       COALESCE(a.ActualPF, 0) AS Amount, COALESCE(a.BenevantPF, 0) AS Benevant,
       COALESCE(a.DocType, '') AS DocType
FROM Benevant.tbMedActualDoctor a
LEFT JOIN Build_File.tbcoDoctor d ON d.DoctorID = a.DoctorID
WHERE a.IDNum = TRIM(?)
ORDER BY a.SortOrder
)SQL");
