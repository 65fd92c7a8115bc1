#include "platform/db/Procedures.h"

// Records one date on which a doctor served an admission (admission number, doctor code,
// date); a date already recorded for that doctor is not recorded twice.
BENEVANT_PROCEDURE("Benevant..Medic_SaveOPServices", 3)
{
    const QString idNum = args.value(0).toString().trimmed();
    const QString code = args.value(1).toString().trimmed();
    const QVariant day = args.value(2);
    db::ProcResult r;
    const bool known =
        !conn.query(QStringLiteral("SELECT 1 AS Found FROM Benevant.tbMedicOutDischarges "
                                   "WHERE IDNum = ? AND DocCode = ? AND DateDischarges = ?"),
                    {idNum, code, day}, source)
             .isEmpty();
    if (!known)
        r.affected = conn.execute(
            QStringLiteral("INSERT INTO Benevant.tbMedicOutDischarges (IDNum, DocCode, "
                           "DateDischarges) VALUES (?, ?, ?)"),
            {idNum, code, day}, source);
    return r;
}
