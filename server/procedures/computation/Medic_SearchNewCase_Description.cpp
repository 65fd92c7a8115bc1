#include "procedures/computation/CaseRateSearch.h"

// The older description search, for either case rate: active case rates whose name begins
// with the pattern, with the first case rate's shares.
BENEVANT_PROCEDURE("Benevant..Medic_SearchNewCase_Description", 1)
{
    return procedures::searchCaseRates(conn, args.value(0).toString(),
                                       procedures::CaseRateSearch::Description, false, source);
}
