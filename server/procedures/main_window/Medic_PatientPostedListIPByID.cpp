#include "platform/db/Procedures.h"

#include "procedures/main_window/MainListSql.h"

// The main window's filed-claims list, searched by admission number.
BENEVANT_PROCEDURE("Benevant..Medic_PatientPostedListIPByID", 7)
{
    return mainlists::postedList(conn, args, true);
}
