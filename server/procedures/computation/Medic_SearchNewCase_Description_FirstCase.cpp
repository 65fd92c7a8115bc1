#include "procedures/computation/CaseRateSearch.h"

// Active first case rates whose name begins with the pattern ("text%"), in the picker's seven
// columns.
BENEVANT_PROCEDURE("Benevant..Medic_SearchNewCase_Description_FirstCase", 1)
{
    return procedures::searchCaseRates(conn, args.value(0).toString(),
                                       procedures::CaseRateSearch::Description, false, source);
}
