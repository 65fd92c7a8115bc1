#include "platform/db/Procedures.h"

#include "procedures/computation/BillCharges.h"

// Bill lines of an out-patient visit or direct filer into the charge work table (BillCharges.h).
BENEVANT_PROCEDURE("Benevant..Medic_ChargesPatientOP", 2)
{
    return procedures::chargesPatient(conn, args, QStringLiteral("Billing.tbBillOPDailyOut"),
                                      source);
}
