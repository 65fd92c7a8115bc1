#include "platform/db/Procedures.h"

namespace procedures {
db::ProcResult computedClaimsList(db::Connection &conn, const QVariantList &args, bool filedOnly);
}

// The claims of the filed-claims printing of parts 3 and 4: computed claims whose form 2
// was printed; arguments and columns as Medic_GetComputedClaims.
BENEVANT_PROCEDURE("Benevant..Medic_GetComputedFiledClaims", 4)
{
    return procedures::computedClaimsList(conn, args, true);
}
