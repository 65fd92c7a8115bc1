#include "platform/db/Procedures.h"

// Stores the member type of the admission's computation (admission number, code as text).
BENEVANT_PROCEDURE("Benevant..Medic_UpdateMemberType", 2)
{
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedActual SET MemberType = ? WHERE IDNum = ?"),
        {args.value(1).toString().trimmed(), args.value(0).toString().trimmed()}, source);
    return r;
}
