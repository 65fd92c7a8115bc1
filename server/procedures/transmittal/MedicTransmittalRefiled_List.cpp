/*
 * Both procedures pass their arguments untouched to transmittedList with Kind::View and the first
 * flag true; only the second flag differs.
 */
#include "procedures/common/TransmittalSql.h"
#include "procedures/transmittal/TransmittedList.h"

using namespace procedures::transmitted_list;

BENEVANT_PROCEDURE("Benevant..MedicTransmittalRefiled_List", -1)
{
    return transmittedList(conn, args, Kind::View, true, false, source);
}
BENEVANT_PROCEDURE("Benevant..MedicTransmittalRefiled_List_New", -1)
{
    return transmittedList(conn, args, Kind::View, true, true, source);
}
