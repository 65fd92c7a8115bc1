#include "platform/db/Procedures.h"

// Gathers the bill lines of an out-patient visit or direct filer into the user's charge work table for
// the statement of charges. Arguments: admission number, employee code.
BENEVANT_PROCEDURE("Benevant..Medic_ChargesPatientOP", 2)
{
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral("INSERT INTO Benevant.tbMedChargesWork "
                       "(IDNum, UserID, RevenueID, ItemID, Description, Quantity, Amount, ChargeDate) "
                       "SELECT b.IDNum, ?, b.RevenueID, b.ItemID, b.Description, b.Quantity, "
                       "COALESCE(b.Amount, 0) - COALESCE(b.Discount, 0), b.TransDate "
                       "FROM Billing.tbBillOPDailyOut b WHERE b.IDNum = ?"),
        {args.value(1).toString(), args.value(0).toString()}, QStringLiteral("Medic_ChargesPatientOP"));
    return r;
}
