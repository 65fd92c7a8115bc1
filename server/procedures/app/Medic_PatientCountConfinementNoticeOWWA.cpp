#include "platform/db/Procedures.h"

#include "procedures/app/ConfinementDays.h"

// Arguments: hospital number, date text. The patient's days of confinement in the year as
// an OWWA member (admissions of the member type whose name holds "OWWA").
BENEVANT_PROCEDURE("Benevant..Medic_PatientCountConfinementNoticeOWWA", 2)
{
    return procedures::countConfinementDays(
        conn,
        QStringLiteral(
            "FROM Patient_Data.tbPatient p JOIN Benevant.tbMedType t ON t.code = p.MemberType "
            "WHERE p.HospNum = ? AND UPPER(t.Name) LIKE '%OWWA%'"),
        {args.value(0).toString().trimmed()}, args.value(1).toString(), source);
}
