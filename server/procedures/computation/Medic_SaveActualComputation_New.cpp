#include "procedures/computation/ActualComputation.h"

// The computation of a hospital claim (admission number, hospital number, the twelve
// amounts, employee code, filing code "1" or "2", patient kind "1" in-patient or "2" ER
// visit, RUV, RVS code), amounts as text or numbers. The filing code is kept as the claim's
// HospitalClaim; the patient kind is the caller's choice of record and is not stored.
BENEVANT_PROCEDURE("Benevant..Medic_SaveActualComputation_New", 19)
{
    return procedures::saveActualComputation(
        conn, args, args.value(15).toString().trimmed().toInt(), 17, source);
}
