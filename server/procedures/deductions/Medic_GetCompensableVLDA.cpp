#include "platform/db/Procedures.h"

// The compensable items of a claim for the distribution of the insurer's amount (admission
// number, category filter, mode): mode "1" with filter "" lists every compensable item, the
// modes "2" to "4" the items of the filter's category ("2" drugs, "3" x-ray, laboratory and
// others, "4" operating room). A leading empty column for the row numbers, then RevenueID,
// Code, Description, Quantity, Amount, RefNum, Position, VLDAAmount (0 before a
// distribution), Type (empty: the window names the categories) and LocationID, in the order
// of the charge lines.
BENEVANT_PROCEDURE("Benevant..Medic_GetCompensableVLDA", 3)
{
    const QString id = args.value(0).toString().trimmed();
    const QString filter = args.value(1).toString().trimmed();
    const bool all = args.value(2).toString().trimmed() == QLatin1String("1") || filter.isEmpty();
    db::Params params{id};
    if (!all)
        params.add(filter);
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral(
            "SELECT '' AS \"#\", RevenueID, ItemID AS Code, Description, Quantity, Amount, RefNum, "
            "Position, "
            "COALESCE(VLDAAmount, 0) AS VLDAAmount, '' AS Type, LocationID "
            "FROM Benevant.Medic_Compensable WHERE IDNum = ? AND COALESCE(isCompensable, 0) = 0%1 "
            "ORDER BY Position, RefNum, ItemID, RevenueID")
            .arg(all ? QString() : QStringLiteral(" AND Position = ?")),
        params, source);
    return r;
}
