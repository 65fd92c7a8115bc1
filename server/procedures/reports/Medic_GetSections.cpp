#include "platform/db/Procedures.h"

// The sections of a department in the server's order. Argument: the department's revenue code.
BENEVANT_SQL_PROCEDURE(
    "Build_File..Medic_GetSections", 1,
    "SELECT SectionID, COALESCE(SectionName, '') AS SectionName FROM Build_File.tbCoSection "
    "WHERE RevenueID = ?");
