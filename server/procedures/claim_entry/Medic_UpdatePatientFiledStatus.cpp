#include "platform/db/Procedures.h"

// The "Already Filed" mark of a claim: 1 filed, 0 not (any other number counts as filed).
// The mark is kept in both columns that read it (the filed flag and the transmittal tag), so
// every window that shows the box, and the ready list, agree.
// Only a stored claim has the mark; the result's affected count is 0 when the admission has
// no claim header yet, so the caller can say the click was not kept.
BENEVANT_PROCEDURE("Benevant..Medic_UpdatePatientFiledStatus", 2)
{
    const int filed = args.value(1).toInt() != 0 ? 1 : 0;
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET isFiled = ?, TagTransmittal = ? "
                       "WHERE IDNum = ?"),
        {filed, filed, args.value(0).toString().trimmed()}, source);
    return r;
}
