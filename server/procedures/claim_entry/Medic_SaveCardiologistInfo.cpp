#include "platform/db/Procedures.h"

#include "procedures/claim_entry/DoctorRowSave.h"

// Cardiologist 1 to 4 of a claim (grid rows 3, 7, 11, 15).
BENEVANT_PROCEDURE("Benevant..Medic_SaveCardiologistInfo", 8)
{
    procedures::saveDoctorRow(conn, QStringLiteral("C"), args, source);
    return {};
}
