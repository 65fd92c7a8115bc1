#include "transmittal/TransmittalRules.h"

#include "app/ClientRules.h"

namespace transmittal::rules {

using namespace app::clients;

Scheme numberingScheme()
{
    if (isClient(GOTRA))
        return Scheme::Gotra;
    if (isClient(TQWN))
        return Scheme::Tqwn;
    if (isClient(ZXOT))
        return Scheme::Zxot;
    return Scheme::Default;
}

bool listsCaseTypes() { return isAnyClient({ZVEO, YJU}); }
bool hidesPicker() { return isClient(ZUKE); }
bool hidesRefiled() { return isClient(ZVEO); }
bool offersAllCategories() { return isClient(XPB); }
bool usesSubType() { return isClient(QRV); }
bool listsConfinementAndAmount() { return isClient(JOQA); }
bool stagesHemoFlags() { return isClient(ZVEO); }
bool limitsStagedListToTen() { return isAnyClient({YJU, ZXOT}); }
bool skipsGroupTestForCancerBatches() { return isClient(GOTRA); }
bool recordsQualityObjective() { return isClient(XPB); }
bool alwaysTakesNumberStep() { return isClient(EXBNT); }
bool namesCancerTreatmentOnLetter() { return isClient(GOTRA); }
bool hasRefiledLetter() { return isClient(UVQ); }

} // namespace transmittal::rules
