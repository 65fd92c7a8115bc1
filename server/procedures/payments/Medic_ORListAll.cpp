#include "procedures/payments/ReceiptListSql.h"

#include "platform/db/Procedures.h"

// Arguments: search text, the rows to skip, the rows to read; the rows of
// procedures::receiptList.
BENEVANT_PROCEDURE("Benevant..Medic_ORListAll", 3)
{
    db::ProcResult r;
    r.rows = procedures::receiptList(conn, QString(), args.value(0).toString(),
                                     args.value(1).toInt(), args.value(2).toInt(), source);
    return r;
}
