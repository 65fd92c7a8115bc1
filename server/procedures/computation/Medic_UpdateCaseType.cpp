#include "platform/db/Procedures.h"

// Stores the case letter of the admission's computation (admission number, letter).
BENEVANT_PROCEDURE("Benevant..Medic_UpdateCaseType", 2)
{
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedActual SET CaseType = ? WHERE IDNum = ?"),
        {args.value(1).toString().trimmed(), args.value(0).toString().trimmed()}, source);
    return r;
}
