#include "procedures/computation/CaseRateSearch.h"

// Active first case rates by an RVS code they cover that begins with the pattern.
BENEVANT_PROCEDURE("Benevant..Medic_SearchICD_FirstCate_RVS", 1)
{
    return procedures::searchCaseRates(conn, args.value(0).toString(),
                                       procedures::CaseRateSearch::Rvs, false, source);
}
