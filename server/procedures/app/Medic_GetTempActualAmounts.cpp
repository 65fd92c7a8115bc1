#include "platform/db/Procedures.h"

// Arguments: charge-category code, admission number, user. The charge totals a computation
// prepared under that user; code "5" (the claim form's total) adds every category.
// Column: Total; no row when the user prepared nothing for the admission.
BENEVANT_PROCEDURE("Benevant..Medic_GetTempActualAmounts", 3)
{
    const QString code = args.value(0).toString().trimmed();
    const QString idNum = args.value(1).toString().trimmed();
    const QString user = args.value(2).toString().trimmed();
    db::ProcResult r;
    if (code == QLatin1String("5")) {
        r.rows = conn.query(
            QStringLiteral("SELECT SUM(COALESCE(Amount, 0)) AS Total FROM Benevant.tbMedTempActual "
                           "WHERE IDNum = ? AND UserID = ? GROUP BY IDNum"),
            {idNum, user}, source);
    } else {
        r.rows = conn.query(
            QStringLiteral("SELECT SUM(COALESCE(Amount, 0)) AS Total FROM Benevant.tbMedTempActual "
                           "WHERE Category = ? AND IDNum = ? AND UserID = ? GROUP BY IDNum"),
            {code, idNum, user}, source);
    }
    return r;
}
