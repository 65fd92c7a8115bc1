#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// Gives one date ("mm/dd/yyyy") to every payment of a receipt: date, receipt.
BENEVANT_PROCEDURE("Benevant..Medic_UpdateAllPaymentsWithOR", 2)
{
    const QDate paid = db::date::requireDate(args.value(0), source, QStringLiteral("date paid"));
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedPayment SET DatePaid = ? WHERE ORNumber = ?"),
        {QDateTime(paid, QTime(0, 0)), args.value(1).toString().trimmed()}, source);
    return r;
}
