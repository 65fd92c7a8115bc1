#include "procedures/payments/ReceiptListSql.h"

#include "platform/db/Procedures.h"

// Arguments: member type, search text; the rows of procedures::receiptList.
BENEVANT_PROCEDURE("Benevant..Medic_ORList", 2)
{
    db::ProcResult r;
    r.rows =
        procedures::receiptList(conn, args.value(0).toString(), args.value(1).toString(), source);
    return r;
}
