#include "claim_entry/record/AcrClientRules.h"

namespace claim_record::rules {

namespace {
using namespace app::clients;

bool anyOf(std::initializer_list<QString> codes)
{
    for (const QString &code : codes)
        if (isClient(code))
            return true;
    return false;
}
} // namespace

bool inPatientAdmissionTimeEditable() { return isClient(KZV); }
bool inPatientDischargeEditable() { return anyOf({TQWN, RWYF, UVQ, KZV, KWO}); }
bool outPatientDischargeTimeEditable() { return anyOf({TQWN, RWYF, UVQ, XPB, OQRV, KZV, KWO}); }
bool keepsStoredDischarge() { return isClient(RWYF); }
bool labelsBenefitPackage() { return anyOf({EXBNT, QRV}); }
bool usesTransmittalCategory() { return isClient(QRV); }
bool splitsDiagnosisCodes() { return isClient(XPB); }
bool skipsPatientHistory() { return isClient(UVQ); }
bool rereadsPatientHistory() { return isClient(FYRADE); }

} // namespace claim_record::rules
