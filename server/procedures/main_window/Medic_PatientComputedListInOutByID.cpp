#include "platform/db/Procedures.h"

#include "procedures/main_window/MainListSql.h"

// The main window's computed-claims list, searched by admission number.
BENEVANT_PROCEDURE("Benevant..Medic_PatientComputedListInOutByID", 6)
{
    return mainlists::computedList(conn, args, true);
}
