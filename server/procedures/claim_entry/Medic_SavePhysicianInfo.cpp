#include "platform/db/Procedures.h"

#include "procedures/claim_entry/DoctorRowSave.h"

// Physician 3 or 4 of a claim (grid row 9 or 13).
BENEVANT_PROCEDURE("Benevant..Medic_SavePhysicianInfo", 8)
{
    procedures::saveDoctorRow(conn, QStringLiteral("P"), args, source);
    return {};
}
