#include "procedures/computation/CaseRateSearch.h"

// Active case rates allowed as a second case rate whose name begins with the pattern, with
// the second case rate's shares.
BENEVANT_PROCEDURE("Benevant..Medic_SearchNewCase_Description_SecondCase", 1)
{
    return procedures::searchCaseRates(conn, args.value(0).toString(),
                                       procedures::CaseRateSearch::Description, true, source);
}
