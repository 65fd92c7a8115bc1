#include "procedures/common/TransmittalSql.h"
#include "procedures/transmittal/ReadyForTransmittal.h"

using namespace procedures::ready_list;

// (member-type code, sub-type letter)
BENEVANT_PROCEDURE("Benevant..Medic_GetForTransmittal", 2)
{
    Ready w;
    w.memberCode = args.value(0).toString();
    w.subType = args.value(1).toString().trimmed();
    return readyList(conn, w, source);
}
// (member type's name)
BENEVANT_PROCEDURE("Benevant..Medic_GetForTransmittal_Refiled", 1)
{
    Ready w;
    w.refiled = true;
    w.memberName = args.value(0).toString();
    return readyList(conn, w, source);
}
BENEVANT_PROCEDURE("Benevant..Medic_GetForTransmittal_CaseService", 1)
{
    Ready w;
    w.memberName = args.value(0).toString();
    w.package = Package::CaseRate;
    return readyList(conn, w, source);
}
BENEVANT_PROCEDURE("Benevant..Medic_GetForTransmittal_FeeService", 1)
{
    Ready w;
    w.memberName = args.value(0).toString();
    w.package = Package::FeeService;
    return readyList(conn, w, source);
}
