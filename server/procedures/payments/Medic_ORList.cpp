#include "procedures/payments/ReceiptListSql.h"

#include "platform/db/Procedures.h"

// Arguments: member type, search text, the rows to skip, the rows to read; the rows of
// procedures::receiptList.
BENEVANT_PROCEDURE("Benevant..Medic_ORList", 4)
{
    db::ProcResult r;
    r.rows = procedures::receiptList(conn, args.value(0).toString(), args.value(1).toString(),
                                     args.value(2).toInt(), args.value(3).toInt(), source);
    return r;
}
