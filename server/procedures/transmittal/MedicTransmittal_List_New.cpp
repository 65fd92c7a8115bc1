/*
 * Two further ways into transmittedList: Kind::FeeService with both flags false, and Kind::View
 * with only the second flag true.
 */
#include "procedures/common/TransmittalSql.h"
#include "procedures/transmittal/TransmittedList.h"

using namespace procedures::transmitted_list;

BENEVANT_PROCEDURE("Benevant..MedicTransmittal_List_FeeService", -1)
{
    return transmittedList(conn, args, Kind::FeeService, false, false, source);
}
BENEVANT_PROCEDURE("Benevant..MedicTransmittal_List_New", -1)
{
    return transmittedList(conn, args, Kind::View, false, true, source);
}
