#include "procedures/computation/ActualComputation.h"

// The money amount of the RUV caption as the computation windows show it beside the RUV
// (caption with its leading blank). Column Amount; no row for a caption that is no number.
BENEVANT_PROCEDURE("Benevant..Medic_GetRVUPts", 1)
{
    return procedures::rvuAmount(conn, args.value(0), source);
}
