#include "platform/db/Procedures.h"

#include "procedures/app/ConfinementDays.h"

// Arguments: hospital number, date text. The patient's days of confinement in the year.
BENEVANT_PROCEDURE("Benevant..Medic_PatientCountConfinementNotice", 2)
{
    return procedures::countConfinementDays(
        conn, QStringLiteral("FROM Patient_Data.tbPatient p WHERE p.HospNum = ?"),
        {args.value(0).toString().trimmed()}, args.value(1).toString(), source);
}
