#include "procedures/payments/ReceiptPaymentList.h"

// The payments of a receipt for the batch window's list: receipt, the window's payment date
// ("MM/dd/yyyy"; the list is the receipt's whatever day its payments carry).
BENEVANT_PROCEDURE("Benevant..Medic_LoadListORPayment", 2)
{
    db::ProcResult r;
    r.rows = procedures::receiptPaymentList(conn, args.value(0).toString(), QString(), source);
    return r;
}
