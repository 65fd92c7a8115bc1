#include "platform/db/Procedures.h"

// Appends a row to the computation log (admission number, employee code, remark).
BENEVANT_PROCEDURE("Benevant..Medic_SaveComputedLog", 3)
{
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral("INSERT INTO Benevant.tbMedComputedLog (IDNum, UserID, Remarks, DateLogged) "
                       "VALUES (?, ?, ?, ?)"),
        {args.value(0).toString().trimmed(), args.value(1).toString().trimmed(),
         args.value(2).toString(), conn.serverNow()},
        source);
    return r;
}
