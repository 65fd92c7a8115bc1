#include "platform/db/Procedures.h"

// Stores the late-submission mark: the text "1" marks the claim late, anything else clears
// the mark. Kept on the claim form's row and on the computed claim's, so that an admission
// computed before its claim form is entered keeps it.
BENEVANT_PROCEDURE("Benevant..Medic_UpdateLateSubmission", 2)
{
    const int late = args.value(1).toString().trimmed() == QLatin1String("1") ? 1 : 0;
    const QString id = args.value(0).toString().trimmed();
    db::Transaction tx(conn);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET LateSubmission = ? WHERE IDNum = ?"),
        {late, id}, source);
    r.affected += conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedActual SET LateSubmission = ? WHERE IDNum = ?"),
        {late, id}, source);
    tx.commit();
    return r;
}
