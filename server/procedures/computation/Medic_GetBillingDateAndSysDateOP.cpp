#include "platform/db/Procedures.h"

// The day billing closed the out-patient visit's bill (null while open) beside the server's
// date. Columns BillingDate, ServerDate; no row for an unknown visit.
BENEVANT_PROCEDURE("Benevant..Medic_GetBillingDateAndSysDateOP", 1)
{
    const QString id = args.value(0).toString().trimmed();
    db::ProcResult out;
    const db::ResultSet rs = conn.query(
        QStringLiteral("SELECT BillingDate FROM Patient_Data.tbOutPatient WHERE IDNum = ?"), {id},
        source);
    if (rs.isEmpty())
        return out;
    out.rows = db::ResultSet({QStringLiteral("BillingDate"), QStringLiteral("ServerDate")},
                             {{rs.value(0), conn.serverNow()}});
    return out;
}
