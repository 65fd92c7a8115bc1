#include "procedures/payments/ReceiptListSql.h"

#include "platform/db/Procedures.h"

// Arguments: receipt, member type; the rows of procedures::receiptBreakdown.
BENEVANT_PROCEDURE("Benevant..Medic_ORBreakDownList", 2)
{
    db::ProcResult r;
    r.rows = procedures::receiptBreakdown(conn, args.value(0).toString(), args.value(1).toString(),
                                          source);
    return r;
}
