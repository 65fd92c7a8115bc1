#include "platform/db/Procedures.h"

// The admission's listed doctors for the doctor-order window, in their stored order, read by
// position: a blank, the doctor's code and name, the recorded fee and the insurer's share,
// the order number that the doctor's role code stands for (empty for a role without one,
// such as a cardiologist) and the role code itself.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetDoctorType", 1, R"SQL(
SELECT '' AS RowNo, a.DoctorID AS DoctorID,
       COALESCE(TRIM(d.LastName), '') || CASE WHEN COALESCE(TRIM(d.FirstName), '') = '' THEN ''
                                             ELSE ', ' || TRIM(d.FirstName) END AS DoctorName,
       COALESCE((SELECT SUM(m.ActualPF) FROM Benevant.tbMedDoctors m
                 WHERE m.IDNum = a.IDNum AND m.DocCode = a.DoctorID), 0) AS Amount,
       COALESCE((SELECT SUM(m.BenevantPF) FROM Benevant.tbMedDoctors m
                 WHERE m.IDNum = a.IDNum AND m.DocCode = a.DoctorID), 0) AS Benevant,
       CASE COALESCE(a.DocType, '')
            WHEN 'P' THEN '1' WHEN 'S' THEN '2' WHEN 'A' THEN '3'
            WHEN 'P2' THEN '4' WHEN 'S2' THEN '5' WHEN 'A2' THEN '6'
            WHEN 'P3' THEN '7' WHEN 'S3' THEN '8' WHEN 'A3' THEN '9'
            WHEN 'P4' THEN '10' WHEN 'S4' THEN '11' WHEN 'A4' THEN '12'
            ELSE '' END AS DoctorOrder,
       COALESCE(a.DocType, '') AS DocType
FROM Benevant.tbMedActualDoctor a
LEFT JOIN Build_File.tbcoDoctor d ON d.DoctorID = a.DoctorID
WHERE a.IDNum = ?
ORDER BY a.SortOrder
)SQL");
