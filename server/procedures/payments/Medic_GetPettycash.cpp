#include "platform/db/Procedures.h"

// The over-payment entries of an admission, first recorded first.
BENEVANT_SQL_PROCEDURE(
    "Benevant..Medic_GetPettycash", 1,
    "SELECT DatePaid, ORNumber, paymentfor, Entry, Refund, Payments FROM Benevant.tbMedPettyCash "
    "WHERE idnum = TRIM(?) ORDER BY EntryID");
