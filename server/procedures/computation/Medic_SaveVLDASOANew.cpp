#include "procedures/computation/StatementOfAccount.h"

// The insurer's share per charge item after the insurer's amount was spread over the items
// (admission number, employee code): only the items it was spread over.
BENEVANT_PROCEDURE("Benevant..Medic_SaveVLDASOANew", 2)
{
    return procedures::saveStatementOfAccount(conn, args, true, source);
}
