#include "platform/db/Procedures.h"

#include "procedures/computation/BillCharges.h"

// Charge totals per category of an out-patient visit or direct filer (BillCharges.h).
BENEVANT_PROCEDURE("Benevant..Medic_AutoComputeChargesOP", 2)
{
    return procedures::autoComputeCharges(conn, args, QStringLiteral("Billing.tbBillOPDailyOut"),
                                          source);
}
