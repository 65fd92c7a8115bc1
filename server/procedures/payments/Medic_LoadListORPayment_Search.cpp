#include "procedures/payments/ReceiptPaymentList.h"

// The payments of a receipt whose claim's admission number or last name begins with the
// filter: receipt, filter.
BENEVANT_PROCEDURE("Benevant..Medic_LoadListORPayment_Search", 2)
{
    db::ProcResult r;
    r.rows = procedures::receiptPaymentList(conn, args.value(0).toString(),
                                            args.value(1).toString(), source);
    return r;
}
