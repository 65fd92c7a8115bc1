#include "platform/db/Procedures.h"

#include "procedures/main_window/MainListSql.h"

// The main window's computed-claims list, searched by last name.
BENEVANT_PROCEDURE("Benevant..Medic_PatientComputedInOutList", 6)
{
    return mainlists::computedList(conn, args, false);
}
