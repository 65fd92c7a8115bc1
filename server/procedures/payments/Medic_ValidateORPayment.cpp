#include "platform/db/Procedures.h"

// The receipt the batch window applies: its number and the date its payments carry (the
// latest), or, before any payment was applied, the day the cashier booked it. No row for a
// receipt that is neither.
BENEVANT_PROCEDURE("Benevant..Medic_ValidateORPayment", 1)
{
    const QString orNumber = args.value(0).toString().trimmed();
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral("SELECT ORNumber, MAX(DatePaid) AS DatePaid FROM Benevant.tbMedPayment "
                       "WHERE ORNumber = ? GROUP BY ORNumber"),
        {orNumber}, source);
    if (r.rows.isEmpty())
        r.rows = conn.query(
            QStringLiteral(
                "SELECT RefNum AS ORNumber, MAX(TransDate) AS DatePaid FROM ("
                "SELECT RefNum, TransDate FROM Billing.tbCashORMaster WHERE RefNum = ? "
                "UNION ALL SELECT RefNum, TransDate FROM Billing.tbCashLumpSum WHERE RefNum = ?"
                ") x GROUP BY RefNum"),
            {orNumber, orNumber}, source);
    return r;
}
