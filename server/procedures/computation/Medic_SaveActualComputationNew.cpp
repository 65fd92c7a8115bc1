#include "procedures/computation/ActualComputation.h"

// The computation of a claim that is not a hospital claim (admission number, hospital
// number, the twelve amounts, employee code, RUV, RVS code). The filing code stored by an
// earlier hospital-claim save stays.
BENEVANT_PROCEDURE("Benevant..Medic_SaveActualComputationNew", 17)
{
    return procedures::saveActualComputation(conn, args, QVariant(), 15, source);
}
