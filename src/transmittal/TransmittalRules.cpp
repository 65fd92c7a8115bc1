/*
 * Passes each question the transmittal windows ask about the client straight to its counterpart in
 * app::clients, keeping no state and adding no condition, so an answer is changed there and not
 * here.
 */
#include "transmittal/TransmittalRules.h"

#include "app/ClientRules.h"

namespace transmittal::rules {

using namespace app::clients;

// Scheme is an alias of the app::clients type, so the value goes through unconverted and a new
// scheme needs no mapping here.
Scheme numberingScheme() { return transmittalNumbering(); }

bool listsCaseTypes() { return transmittalListsCaseTypes(); }
bool hidesPicker() { return transmittalHidesPicker(); }
bool hidesRefiled() { return transmittalHidesRefiled(); }
bool offersAllCategories() { return transmittalOffersAllCategories(); }
bool usesSubType() { return transmittalUsesSubType(); }
bool listsConfinementAndAmount() { return transmittalListsConfinementAndAmount(); }
bool stagesHemoFlags() { return transmittalStagesHemoFlags(); }
bool limitsStagedListToTen() { return transmittalLimitsStagedListToTen(); }
bool skipsGroupTestForCancerBatches() { return transmittalSkipsGroupTestForCancerBatches(); }
bool recordsQualityObjective() { return transmittalRecordsQualityObjective(); }
bool alwaysTakesNumberStep() { return transmittalAlwaysTakesNumberStep(); }
bool namesCancerTreatmentOnLetter() { return transmittalNamesCancerTreatment(); }
bool hasRefiledLetter() { return hasRefiledTransmittalLetter(); }

} // namespace transmittal::rules
