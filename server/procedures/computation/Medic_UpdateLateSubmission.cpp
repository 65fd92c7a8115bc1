#include "platform/db/Procedures.h"

// Stores the late-submission mark: the text "1" marks the claim late, anything else clears
// the mark.
BENEVANT_PROCEDURE("Benevant..Medic_UpdateLateSubmission", 2)
{
    const int late = args.value(1).toString().trimmed() == QLatin1String("1") ? 1 : 0;
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET LateSubmission = ? WHERE IDNum = ?"),
        {late, args.value(0).toString()}, source);
    return r;
}
