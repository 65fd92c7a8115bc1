#include "platform/db/Procedures.h"
#include "procedures/reports/ClaimListSql.h"
#include "procedures/reports/ReportPeriod.h"

using namespace procedures::claim_lists;

// The claims discharged in a period with their transmittal, payment and denial. Arguments:
// start, end. Columns: the claim columns, Status, Paid.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_ClaimStatus", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    // Each claim's payments through the claim's index, not every payment of the hospital
    // summed first.
    const QString paid = QStringLiteral("(SELECT SUM(COALESCE(y.Amount, 0)) FROM "
                                        "Benevant.tbMedPayment y WHERE y.IDNum = p.IDNum)");
    return db::RowQuery::of(
        QStringLiteral("SELECT ") + claimColumns() +
            QStringLiteral(", CASE WHEN COALESCE(p.PaymentDenied, 0) <> 0 THEN 'DENIED' "
                           "WHEN %1 IS NOT NULL THEN 'PAID' "
                           "WHEN p.TransmittalNum IS NOT NULL THEN 'TRANSMITTED' ELSE "
                           "'NOT TRANSMITTED' END AS Status, "
                           "COALESCE(%1, 0) AS Paid ")
                .arg(paid) +
            claimFrom() +
            QStringLiteral("WHERE p.DischargeDate >= ? AND p.DischargeDate < ? ORDER BY "
                           "p.DischargeDate, p.IDNum"),
        {p.from, p.until});
}

// The claims filed with the insurer on one day. Arguments: the day, the kind.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_FiledClaims", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(0), source);
    return claims(
        QStringLiteral("COALESCE(p.isFiled, 0) <> 0 AND p.TransDate >= ? AND p.TransDate < ? ") +
            kindCondition(args.value(1)),
        {p.from, p.until}, QStringLiteral("p.TransDate, p.IDNum"));
}
