#include "platform/db/Procedures.h"

// The doctor lines of one role stored beside a claim (role 'C': the cardiologists), in
// grid order. The entry window stores its blank grid rows too, without a code or services:
// those come back empty, since the claim-form roles refuse a null column.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_DoctorInfo", 2, R"SQL(
SELECT COALESCE(DocCode, '') AS DocCode, DocName AS DoctorName, COALESCE(ServicePerformed, '') AS ServicePerformed,
       DatePerformed, ActualPF, BenevantPF, PatientPF, TinNumber, VLDANumber
FROM Benevant.tbMedDoctors WHERE IDNum = ? AND DocType = ? AND GridRow IS NOT NULL ORDER BY GridRow
)SQL");
