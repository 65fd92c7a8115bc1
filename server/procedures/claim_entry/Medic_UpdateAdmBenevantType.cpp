/*
 * Keeps a single member type per admission by deleting the stored row and inserting the new one,
 * so an admission without a row is handled alike.
 */
#include "platform/db/Procedures.h"

// Records the admitting member type of an admission.
BENEVANT_PROCEDURE("Benevant..Medic_UpdateAdmBenevantType", 2)
{
    const QString idNum = args.value(0).toString().trimmed();
    conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedAdmBenevantType WHERE IDNum = ?"),
                 {idNum}, source);
    conn.execute(
        QStringLiteral("INSERT INTO Benevant.tbMedAdmBenevantType (IDNum, VLDACode) VALUES (?, ?)"),
        {idNum, args.value(1).toString()}, source);
    return {};
}
