#include "platform/db/Procedures.h"

// Takes back the claim form 1 of an admission: the form and the patient's relationship for
// it. The member, the employer and the member's confinements elsewhere stay: other claims
// share them.
BENEVANT_PROCEDURE("Benevant..Medic_DeleteForm1Entry", 1)
{
    const QString idNum = args.value(0).toString().trimmed();
    db::Transaction tx(conn);
    db::ProcResult r;
    r.affected = conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedForm1 WHERE IDNum = ?"),
                              {idNum}, source);
    conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedRelationship WHERE IDNum = ?"), {idNum},
                 source);
    tx.commit();
    return r;
}
