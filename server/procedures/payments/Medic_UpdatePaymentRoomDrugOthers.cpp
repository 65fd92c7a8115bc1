#include "procedures/payments/PaymentSplit.h"

// Posts the split of one insurer payment over room and board, drugs, others, operating room
// and tax (arguments as procedures::postPaymentSplit).
BENEVANT_PROCEDURE("Benevant..Medic_UpdatePaymentRoomDrugOthers", 11)
{
    procedures::postPaymentSplit(conn, args, source);
    return {};
}
