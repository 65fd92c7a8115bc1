#include "procedures/payments/ReceiptListSql.h"

#include "platform/db/Procedures.h"

// Arguments: search text; the rows of procedures::receiptList.
BENEVANT_PROCEDURE("Benevant..Medic_ORListAll", 1)
{
    db::ProcResult r;
    r.rows = procedures::receiptList(conn, QString(), args.value(0).toString(), source);
    return r;
}
