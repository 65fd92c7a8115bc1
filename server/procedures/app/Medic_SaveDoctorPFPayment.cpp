#include "platform/db/Procedures.h"

// The professional-fee ledger that two client hospitals keep beside the doctors' rows of a
// claim: admission, doctor, clerk, amount, receipt.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_SaveDoctorPFPayment", 5, R"SQL(
INSERT INTO Benevant.tbMedDoctorPFPayment (IDNum, DocCode, UserID, Amount, ORNumber, DateEntered)
VALUES (?, ?, ?, ?, ?, {{NOW}})
)SQL");
