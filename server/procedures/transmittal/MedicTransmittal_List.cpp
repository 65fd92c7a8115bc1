/*
 * Four procedures share one transmittedList call with both flags false, so the procedure name
 * alone picks the Kind: View, All, In or Out. The arguments go through unread, leaving their
 * checks to the shared function.
 */
#include "procedures/common/TransmittalSql.h"
#include "procedures/transmittal/TransmittedList.h"

using namespace procedures::transmitted_list;

BENEVANT_PROCEDURE("Benevant..MedicTransmittal_List", -1)
{
    return transmittedList(conn, args, Kind::View, false, false, source);
}
BENEVANT_PROCEDURE("Benevant..MedicTransmittal_List_All", -1)
{
    return transmittedList(conn, args, Kind::All, false, false, source);
}
BENEVANT_PROCEDURE("Benevant..MedicTransmittal_List_IN", -1)
{
    return transmittedList(conn, args, Kind::In, false, false, source);
}
BENEVANT_PROCEDURE("Benevant..MedicTransmittal_List_Out", -1)
{
    return transmittedList(conn, args, Kind::Out, false, false, source);
}
