#include "platform/db/Procedures.h"

// The claim form 2 confinement details of an admission; no row when none were stored.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetConfinementInfo", 1,
                       "SELECT * FROM Benevant.tbMedConfinementInfo WHERE IDNum = ?");
