#include "platform/db/Procedures.h"

#include "procedures/computation/HospitalClaimLines.h"

// Posts the hospital claim the computation saved as the admission's 'SS' bill lines, in place
// of its earlier ones (admission number, employee code). The computation's save calls it
// when it stores no statement of account, whose save posts them itself.
BENEVANT_PROCEDURE("Benevant..Medic_PostHospitalClaim", 2)
{
    db::Transaction tx(conn);
    procedures::postHospitalClaim(conn, args.value(0).toString().trimmed(),
                                  args.value(1).toString().trimmed(), source);
    tx.commit();
    return {};
}
