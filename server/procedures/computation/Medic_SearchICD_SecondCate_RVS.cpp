#include "procedures/computation/CaseRateSearch.h"

// The RVS search for a second case rate, with the second case rate's shares.
BENEVANT_PROCEDURE("Benevant..Medic_SearchICD_SecondCate_RVS", 1)
{
    return procedures::searchCaseRates(conn, args.value(0).toString(),
                                       procedures::CaseRateSearch::Rvs, true, source);
}
