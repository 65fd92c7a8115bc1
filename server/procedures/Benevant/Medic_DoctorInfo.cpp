#include "platform/db/Procedures.h"

// The doctor lines of one role stored beside a claim (role 'C': the cardiologists), in
// grid order.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_DoctorInfo", 2, R"SQL(
SELECT DocCode, DocName AS DoctorName, ServicePerformed, DatePerformed, ActualPF, BenevantPF, PatientPF,
       TinNumber, VLDANumber
FROM Benevant.tbMedDoctors WHERE IDNum = ? AND DocType = ? AND GridRow IS NOT NULL ORDER BY GridRow
)SQL");
