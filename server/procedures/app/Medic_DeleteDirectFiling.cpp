#include "platform/db/Procedures.h"

// Deletes a direct-filing claim (an admission number ending in "D") with its satellite rows,
// in one transaction. Any other number is left alone.
BENEVANT_PROCEDURE("Benevant..Medic_DeleteDirectFiling", 1)
{
    const QString id = args.value(0).toString().trimmed();
    db::ProcResult r;
    if (!id.endsWith(QLatin1Char('D')))
        return r;
    db::Transaction t(conn);
    for (const char *table :
         {"Benevant.tbMedDoctors", "Benevant.tbMedDiagnosis", "Benevant.tbMedRelationship",
          "Benevant.tbMedActual", "Benevant.tbMedClaim", "Benevant.tbMedPayment",
          "Benevant.tbMedPatient"})
        r.affected +=
            conn.execute(QStringLiteral("DELETE FROM %1 WHERE IDNum = ?").arg(QLatin1String(table)),
                         {id}, source);
    t.commit();
    return r;
}
