#include "procedures/computation/StatementOfAccount.h"

// The insurer's share per charge item (admission number, employee code): the claim's
// compensable items, each at its amount.
BENEVANT_PROCEDURE("Benevant..Medic_SaveVLDASOA", 2)
{
    return procedures::saveStatementOfAccount(conn, args, false, source);
}
