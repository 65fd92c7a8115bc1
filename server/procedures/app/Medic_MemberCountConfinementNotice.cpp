#include "platform/db/Procedures.h"

#include "procedures/app/ConfinementDays.h"

// Arguments: member number, date text. The days of confinement in the year of the
// admissions claimed under the member (the member and the dependants).
BENEVANT_PROCEDURE("Benevant..Medic_MemberCountConfinementNotice", 2)
{
    return procedures::countConfinementDays(
        conn,
        QStringLiteral(
            "FROM Benevant.tbMedRelationship r JOIN Patient_Data.tbPatient p ON p.IDNum = r.IDNum "
            "WHERE r.MemberNumber = ?"),
        {args.value(0).toString().trimmed()}, args.value(1).toString(), source);
}
