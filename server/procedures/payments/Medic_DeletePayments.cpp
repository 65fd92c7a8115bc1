#include "platform/db/Procedures.h"

// Removes the claim's payments under one receipt: admission, receipt.
BENEVANT_SQL_PROCEDURE(
    "Benevant..Medic_DeletePayments", 2,
    "DELETE FROM Benevant.tbMedPayment WHERE IDNum = TRIM(?) AND ORNumber = TRIM(?)");
