/*
 * Both procedures turn a case type and a patient type into a Ready for readyList, and differ only
 * in the refiled flag.
 */
#include "procedures/common/TransmittalSql.h"
#include "procedures/transmittal/ReadyForTransmittal.h"

using namespace procedures::ready_list;

namespace {

// toInt gives 0 for a null or non-numeric value, so those fall through to Package::Any just as 3
// does; a bad patient type widens the list instead of raising an error.
Package packageOfPatientType(const QVariant &patientType)
{
    const int t = patientType.toInt();
    return t == 1 ? Package::FeeService : t == 2 ? Package::CaseRate : Package::Any;
}

} // namespace

// (case-type code, patient type: 1 fee for service, 2 case rate, other any)
BENEVANT_PROCEDURE("Benevant..Medic_GetForTransmittal_New", 4)
{
    Ready w;
    pageOf(w, args, 2);
    w.caseType = args.value(0).toString().trimmed();
    w.package = packageOfPatientType(args.value(1));
    return readyList(conn, w, source);
}
BENEVANT_PROCEDURE("Benevant..Medic_GetForRefiledTransmittal_New", 4)
{
    Ready w;
    pageOf(w, args, 2);
    w.refiled = true;
    w.caseType = args.value(0).toString().trimmed();
    w.package = packageOfPatientType(args.value(1));
    return readyList(conn, w, source);
}
