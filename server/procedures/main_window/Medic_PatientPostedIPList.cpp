#include "platform/db/Procedures.h"

#include "procedures/main_window/MainListSql.h"

// The main window's filed-claims list, searched by last name.
BENEVANT_PROCEDURE("Benevant..Medic_PatientPostedIPList", 7)
{
    return mainlists::postedList(conn, args, false);
}
