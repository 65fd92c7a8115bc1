#include "procedures/computation/CaseRateAmounts.h"

// Two case rates together (first code, second code, first multiplier, second multiplier),
// the second by its percentage rule; the first code "1" stands for none, so (1, code, 1, n)
// gives the second case rate alone. The same columns as Medic_CaseRateComputation_New.
BENEVANT_PROCEDURE("Benevant..Medic_CaseRateComputation_New_SecondCase", 4)
{
    return procedures::caseRateComputation(conn, args.value(0).toString(), args.value(2),
                                           args.value(1).toString(), args.value(3), source);
}
