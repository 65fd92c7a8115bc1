#include "claim_entry/record/AcrClientRules.h"

namespace claim_record::rules {

using namespace app::clients;

bool inPatientAdmissionTimeEditable() { return isClient(KZV); }
bool inPatientDischargeEditable() { return isAnyClient({TQWN, RWYF, UVQ, KZV, KWO}); }
bool outPatientDischargeTimeEditable()
{
    return isAnyClient({TQWN, RWYF, UVQ, XPB, OQRV, KZV, KWO});
}
bool keepsStoredDischarge() { return isClient(RWYF); }
bool labelsBenefitPackage() { return isAnyClient({EXBNT, QRV}); }
bool usesTransmittalCategory() { return isClient(QRV); }
bool splitsDiagnosisCodes() { return isClient(XPB); }
bool skipsPatientHistory() { return isClient(UVQ); }
bool rereadsPatientHistory() { return isClient(FYRADE); }
bool showsPayOptions() { return isClient(ZVEO); }
bool showsHistoryUnderStoredDiagnoses() { return isClient(GOTRA); }

} // namespace claim_record::rules
