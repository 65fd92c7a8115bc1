#include "platform/db/Procedures.h"

// Medical records' coded diagnoses of an admission, in their order. Column: ICDCode.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetDiagnosisNew", 1, R"SQL(
SELECT d.ICDCode, i.Description FROM Patient_Data.tbPatientICDDiagnosis d
LEFT JOIN Benevant.tbMedICD10 i ON i.ICDCode = d.ICDCode
WHERE d.IDNum = ? ORDER BY d.Seq
)SQL");
