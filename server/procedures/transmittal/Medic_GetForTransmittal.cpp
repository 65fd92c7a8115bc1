/*
 * Each procedure copies its leading arguments into a fresh Ready, has pageOf take the paging from
 * the rest, and returns what readyList finds for it.
 */
#include "procedures/common/TransmittalSql.h"
#include "procedures/transmittal/ReadyForTransmittal.h"

using namespace procedures::ready_list;

// (member-type code, sub-type letter)
BENEVANT_PROCEDURE("Benevant..Medic_GetForTransmittal", 4)
{
    Ready w;
    // The 2 is the index just past the two filter arguments; of the four declared, arguments 2 and
    // 3 are left for paging.
    pageOf(w, args, 2);
    w.memberCode = args.value(0).toString();
    w.subType = args.value(1).toString().trimmed();
    return readyList(conn, w, source);
}
// (member type's name)
BENEVANT_PROCEDURE("Benevant..Medic_GetForTransmittal_Refiled", 3)
{
    Ready w;
    pageOf(w, args, 1);
    w.refiled = true;
    w.memberName = args.value(0).toString();
    return readyList(conn, w, source);
}
BENEVANT_PROCEDURE("Benevant..Medic_GetForTransmittal_CaseService", 3)
{
    Ready w;
    pageOf(w, args, 1);
    w.memberName = args.value(0).toString();
    // Set here by the procedure itself, so callers cannot choose the package.
    w.package = Package::CaseRate;
    return readyList(conn, w, source);
}
BENEVANT_PROCEDURE("Benevant..Medic_GetForTransmittal_FeeService", 3)
{
    Ready w;
    pageOf(w, args, 1);
    w.memberName = args.value(0).toString();
    w.package = Package::FeeService;
    return readyList(conn, w, source);
}
