#include "platform/db/Procedures.h"
#include "procedures/deductions/DeductionsSql.h"

// The procedures of the slashing windows. The item lists return the slashing grids' columns
// in order: a leading empty column (the mark), Code, Description, Amount, RevenueID,
// Quantity, Position, Tag ("1" tagged non-compensable), ChargeDate, QtyAllowed, LocationID
// ("20" the pharmacy), RefNum, AmountAllowed and, for the lists of the slashing window with
// the charge dump, LineUser (the user of a drugs line).

using namespace procedures::deductions;

// Charge items freshly from the bill (admission number; department "1" billing: every line,
// "2" pharmacy: the pharmacy's lines only).
BENEVANT_PROCEDURE("Benevant..Medic_GetNewCompensable", 2)
{
    const QString id = arg(args, 0);
    const bool pharmacy = arg(args, 1) == QLatin1String("2");
    db::ProcResult r;
    r.rows = conn.query(
        chargeItemsSql(id, false, true,
                       pharmacy ? QStringLiteral(" AND b.LocationID = '20'") : QString()),
        {id}, source);
    return r;
}

// The admission's charge items as they stand, each with the tag its work rows hold.
BENEVANT_PROCEDURE("Benevant..Medic_GetCompensableNew", 1)
{
    const QString id = arg(args, 0);
    db::ProcResult r;
    r.rows = conn.query(chargeItemsSql(id, false, true), {id}, source);
    return r;
}

// The admission's charge items with the tags of one user's work rows (admission number, user).
BENEVANT_PROCEDURE("Benevant..Medic_GetCompensable", 2)
{
    const QString id = arg(args, 0);
    db::ProcResult r;
    r.rows = conn.query(chargeItemsSql(id, true, false), {arg(args, 1), id}, source);
    return r;
}
