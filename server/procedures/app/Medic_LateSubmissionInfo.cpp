#include "platform/db/Procedures.h"

// The claim's late-submission mark (1 late, 0 or null not): the claim form's, else, while
// the claim form's row holds none, the one saved with the computation. No row when the
// admission has neither.
BENEVANT_PROCEDURE("Benevant..Medic_LateSubmissionInfo", 1)
{
    const QString id = args.value(0).toString();
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral("SELECT p.IDNum AS IDNum, COALESCE(p.LateSubmission, (SELECT "
                       "a.LateSubmission FROM Benevant.tbMedActual a WHERE a.IDNum = p.IDNum)) "
                       "AS LateSubmission FROM Benevant.tbMedPatient p WHERE p.IDNum = ?"),
        {id}, source);
    if (r.rows.isEmpty())
        r.rows = conn.query(QStringLiteral("SELECT IDNum, LateSubmission FROM Benevant.tbMedActual "
                                           "WHERE IDNum = ?"),
                            {id}, source);
    return r;
}
