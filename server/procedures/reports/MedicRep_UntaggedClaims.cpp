#include "platform/db/Procedures.h"
#include "procedures/reports/ClaimListSql.h"
#include "procedures/reports/ReportPeriod.h"

using namespace procedures::claim_lists;

// The claims discharged in a period not yet filed for a transmittal. Arguments: start, end.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_UntaggedClaims", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return claims(QStringLiteral(
                      "p.DischargeDate >= ? AND p.DischargeDate < ? AND COALESCE(p.isFiled, 0) = 0 "
                      "AND p.TransmittalNum IS NULL"),
                  {p.from, p.until});
}

// The claims discharged in a period not transmitted yet. Arguments: start, end, kind.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_UntransmittedClaims", 3)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return claims(
        QStringLiteral(
            "p.DischargeDate >= ? AND p.DischargeDate < ? AND p.TransmittalNum IS NULL ") +
            kindCondition(args.value(2)),
        {p.from, p.until});
}

// The claims discharged in a period whose claim form has not been printed. Arguments: start,
// end, kind.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_UnprintedClaims", 3)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return claims(
        QStringLiteral(
            "p.DischargeDate >= ? AND p.DischargeDate < ? AND COALESCE(p.isForm2Printed, 0) = 0 ") +
            kindCondition(args.value(2)),
        {p.from, p.until});
}
