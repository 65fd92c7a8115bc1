#include "procedures/computation/CaseRateAmounts.h"

// One case rate taken `multiplier` times (code, multiplier): Amount, PF, and its hospital
// share in MedRoomBoard (MedDrugs, MedOthers, MedOR 0). No row for a code that names no
// active case rate.
BENEVANT_PROCEDURE("Benevant..Medic_CaseRateComputation_New", 2)
{
    return procedures::caseRateComputation(conn, args.value(0).toString(), args.value(1), QString(),
                                           QVariant(), source);
}
