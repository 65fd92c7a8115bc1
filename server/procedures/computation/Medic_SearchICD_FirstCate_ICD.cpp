#include "procedures/computation/CaseRateSearch.h"

// Active first case rates by an ICD code they cover that begins with the pattern; the code
// column holds the ICD code and the description its own title.
BENEVANT_PROCEDURE("Benevant..Medic_SearchICD_FirstCate_ICD", 1)
{
    return procedures::searchCaseRates(conn, args.value(0).toString(),
                                       procedures::CaseRateSearch::Icd, false, source);
}
