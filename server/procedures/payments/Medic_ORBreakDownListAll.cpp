/*
 * Lists what one receipt paid, across member types.
 */
#include "procedures/payments/ReceiptListSql.h"

#include "platform/db/Procedures.h"

// Arguments: receipt; the rows of procedures::receiptBreakdown.
BENEVANT_PROCEDURE("Benevant..Medic_ORBreakDownListAll", 1)
{
    db::ProcResult r;
    // The empty member type adds no filter, so payments without a claim row stay listed.
    r.rows = procedures::receiptBreakdown(conn, args.value(0).toString(), QString(), source);
    return r;
}
