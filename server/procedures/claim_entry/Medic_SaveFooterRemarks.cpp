#include "platform/db/Procedures.h"

// The footer remarks of a claim; one text per admission, replaced on each save.
BENEVANT_PROCEDURE("Benevant..Medic_SaveFooterRemarks", 2)
{
    const QString idNum = args.value(0).toString().trimmed();
    conn.execute(QStringLiteral(
                     "INSERT INTO Benevant.tbMedFooterRemarks (IDNum, FooterRemarks) VALUES (?, ?) "
                     "ON CONFLICT (IDNum) DO UPDATE SET FooterRemarks = excluded.FooterRemarks"),
                 {idNum, args.value(1).toString()}, source);
    return {};
}
