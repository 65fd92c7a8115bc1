#include "procedures/computation/ActualComputation.h"

// The money amount of a relative unit value: the units times the hospital's PCF, to the
// cent (halves away from zero), the units read exactly. Column Amount; no row for a text that
// is no number of units.
BENEVANT_PROCEDURE("Benevant..Medic_GetNewRVUPts", 1)
{
    return procedures::rvuAmount(conn, args.value(0), source);
}
