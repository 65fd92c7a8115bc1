/*
 * These four procedures list claims by period, pairing two choices: first filing or refiled, and
 * member-type code or case-type code. Each fills one Ready and leaves the query to readyList.
 */
#include "procedures/common/TransmittalSql.h"
#include "procedures/transmittal/ReadyForTransmittal.h"

using namespace procedures::ready_list;

// (member-type code, start, end)
BENEVANT_PROCEDURE("Benevant..Medic_GetForTransmittalByPeriod", 5)
{
    Ready w;
    pageOf(w, args, 3);
    w.memberCode = args.value(0).toString();
    // The period bounds are handed on as raw values, neither parsed nor checked here. They take
    // arguments 1 and 2, which is why paging starts at 3.
    w.from = args.value(1);
    w.to = args.value(2);
    return readyList(conn, w, source);
}
BENEVANT_PROCEDURE("Benevant..Medic_GetForRefiledTransmittalByPeriod", 5)
{
    Ready w;
    pageOf(w, args, 3);
    w.refiled = true;
    w.memberCode = args.value(0).toString();
    w.from = args.value(1);
    w.to = args.value(2);
    return readyList(conn, w, source);
}
// (case-type code, start, end)
BENEVANT_PROCEDURE("Benevant..Medic_GetForTransmittalByPeriod_New", 5)
{
    Ready w;
    pageOf(w, args, 3);
    // The case type is trimmed, unlike the member code above, which is passed on exactly as
    // received.
    w.caseType = args.value(0).toString().trimmed();
    w.from = args.value(1);
    w.to = args.value(2);
    return readyList(conn, w, source);
}
BENEVANT_PROCEDURE("Benevant..Medic_GetForRefiledTransmittalByPeriod_New", 5)
{
    Ready w;
    pageOf(w, args, 3);
    w.refiled = true;
    w.caseType = args.value(0).toString().trimmed();
    w.from = args.value(1);
    w.to = args.value(2);
    return readyList(conn, w, source);
}
