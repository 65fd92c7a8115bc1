#include "platform/db/Procedures.h"

#include "procedures/computation/BillCharges.h"

// Charge totals per category of an in-patient admission (BillCharges.h).
BENEVANT_PROCEDURE("Benevant..Medic_AutoComputeCharges", 2)
{
    return procedures::autoComputeCharges(conn, args, QStringLiteral("Billing.tbBillDailyBill"),
                                          source);
}
