#include "platform/db/Procedures.h"
#include "procedures/reports/ClaimListSql.h"
#include "procedures/reports/ReportPeriod.h"

using namespace procedures::claim_lists;

// The claims discharged in a period with their transmittal, payment and denial. Arguments:
// start, end. Columns: the claim columns, Status, Paid.
BENEVANT_PROCEDURE("Benevant..MedicRep_ClaimStatus", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    db::ProcResult r;
    r.rows =
        conn.query(QStringLiteral("SELECT ") + claimColumns() +
                       QStringLiteral(", CASE WHEN COALESCE(p.PaymentDenied, 0) <> 0 THEN 'DENIED' "
                                      "WHEN y.Paid IS NOT NULL THEN 'PAID' "
                                      "WHEN p.TransmittalNum IS NOT NULL THEN 'TRANSMITTED' ELSE "
                                      "'NOT TRANSMITTED' END AS Status, "
                                      "COALESCE(y.Paid, 0) AS Paid ") +
                       claimFrom() +
                       QStringLiteral("LEFT JOIN (SELECT IDNum, SUM(COALESCE(Amount, 0)) AS Paid "
                                      "FROM Benevant.tbMedPayment "
                                      "GROUP BY IDNum) y ON y.IDNum = p.IDNum "
                                      "WHERE p.DischargeDate >= ? AND p.DischargeDate < ? ORDER BY "
                                      "p.DischargeDate, p.IDNum"),
                   {p.from, p.until}, source);
    return r;
}

// The claims filed with the insurer on one day. Arguments: the day, the kind.
BENEVANT_PROCEDURE("Benevant..MedicRep_FiledClaims", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(0), source);
    return claims(
        conn,
        QStringLiteral("COALESCE(p.isFiled, 0) <> 0 AND p.TransDate >= ? AND p.TransDate < ? ") +
            kindCondition(args.value(1)),
        {p.from, p.until}, source, QStringLiteral("p.TransDate, p.IDNum"));
}
