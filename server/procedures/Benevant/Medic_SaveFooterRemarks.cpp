#include "platform/db/Procedures.h"

// The footer remarks of a claim; one text per admission, replaced on each save.
BENEVANT_PROCEDURE("Benevant..Medic_SaveFooterRemarks", 2)
{
    const QString idNum = args.value(0).toString().trimmed();
    conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedFooterRemarks WHERE IDNum = ?"), {idNum},
                 QStringLiteral("Medic_SaveFooterRemarks"));
    conn.execute(QStringLiteral("INSERT INTO Benevant.tbMedFooterRemarks (IDNum, FooterRemarks) VALUES (?, ?)"),
                 {idNum, args.value(1).toString()}, QStringLiteral("Medic_SaveFooterRemarks"));
    return {};
}
