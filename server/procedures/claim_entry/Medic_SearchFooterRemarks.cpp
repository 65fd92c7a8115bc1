/*
 * Looks up the footer remarks by admission number; no row means none stored.
 */
#include "platform/db/Procedures.h"

BENEVANT_SQL_PROCEDURE("Benevant..Medic_SearchFooterRemarks", 1,
                       "SELECT FooterRemarks FROM Benevant.tbMedFooterRemarks WHERE IDNum = ?");
