#include "platform/db/Procedures.h"

#include "procedures/computation/BillCharges.h"

// Bill lines of an in-patient admission into the charge work table (BillCharges.h).
BENEVANT_PROCEDURE("Benevant..Medic_ChargesPatient", 2)
{
    return procedures::chargesPatient(conn, args, QStringLiteral("Billing.tbBillDailyBill"),
                                      source);
}
