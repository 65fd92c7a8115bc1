#include "claim_entry/record/AcrClientRules.h"

#include <QStringList>

namespace claim_record::rules {

namespace {
bool anyOf(std::initializer_list<const char *> codes)
{
    for (const char *code : codes)
        if (app::clients::isClient(QString::fromLatin1(code)))
            return true;
    return false;
}
} // namespace

bool inPatientAdmissionTimeEditable() { return anyOf({"KZV"}); }
bool inPatientDischargeEditable() { return anyOf({"TQWN", "RWYF", "UVQ", "KZV", "KWO"}); }
bool outPatientDischargeTimeEditable() { return anyOf({"TQWN", "RWYF", "UVQ", "XPB", "OQRV", "KZV", "KWO"}); }
bool keepsStoredDischarge() { return anyOf({"RWYF"}); }
bool labelsBenefitPackage() { return anyOf({"EXBNT", "QRV"}); }
bool usesTransmittalCategory() { return anyOf({"QRV"}); }
bool splitsDiagnosisCodes() { return anyOf({"XPB"}); }
bool skipsPatientHistory() { return anyOf({"UVQ"}); }
bool rereadsPatientHistory() { return anyOf({"FYRADE"}); }

} // namespace claim_record::rules
