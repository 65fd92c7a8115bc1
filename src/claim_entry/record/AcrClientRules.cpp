/*
 * Forwards each per-client question to its acr-prefixed predicate, asking anew on every call and
 * keeping no answer.
 */
#include "claim_entry/record/AcrClientRules.h"

namespace claim_record::rules {

using namespace app::clients;

// The acr prefix matters: name lookup searches this namespace before the names the using directive
// brings in, so a wrapper calling its own name would recurse.
bool inPatientAdmissionTimeEditable() { return acrInPatientAdmissionTimeEditable(); }
bool inPatientDischargeEditable() { return acrInPatientDischargeEditable(); }
bool outPatientDischargeTimeEditable() { return acrOutPatientDischargeTimeEditable(); }
bool keepsStoredDischarge() { return acrKeepsStoredDischarge(); }
bool labelsBenefitPackage() { return acrLabelsBenefitPackage(); }
bool usesTransmittalCategory() { return acrUsesTransmittalCategory(); }
bool splitsDiagnosisCodes() { return acrSplitsDiagnosisCodes(); }
bool skipsPatientHistory() { return acrSkipsPatientHistory(); }
bool rereadsPatientHistory() { return acrRereadsPatientHistory(); }
bool showsPayOptions() { return acrShowsPayOptions(); }
bool showsHistoryUnderStoredDiagnoses() { return acrShowsHistoryUnderStoredDiagnoses(); }

} // namespace claim_record::rules
