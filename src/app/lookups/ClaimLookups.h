#pragma once

// One-query facts about the claim the program keeps for an admission (claim header,
// computation record, compensable items). Shape as in AdmissionLookups.h.

#include "app/AppState.h"
#include "app/lookups/LookupResults.h"

#include <QString>

namespace db {
class Connection;
}

namespace app::lookups {

// True while the claim has no PTB answer. Sets PTBAnswer to "N" or "Y" when it has one and
// clears it when it has none.
bool GetPTBFlag(db::Connection &c, const QString &IDNum);
// The user who saved the computation, or ""; kept in ClaimUserID.
QString GetClaimUserID(db::Connection &c, const QString &IDNum);
bool IsCashMeds(db::Connection &c, const QString &IDNum);
// The distributed flag of the first non-compensable item at position "2" or "3".
bool IsSlashingDistributed(db::Connection &c, const QString &IDNum);
bool IsTransmitted(db::Connection &c, const QString &IDNum);
// Case-rate codes; "1" when none.
QString GetFirstCaseRate(db::Connection &c, const QString &IDNum);
QString GetSecondCaseRate(db::Connection &c, const QString &IDNum);
bool IsForm2Printed(db::Connection &c, const QString &IDNum);
// True when the claim has a package (code above 1).
bool GetPackageID(db::Connection &c, const QString &IDNum);
// The package name; "NONE" when the code has no package, "" without a computation record.
QString GetPackageDescription(db::Connection &c, const QString &IDNum);
QString GetTrackingNumber(db::Connection &c, const QString &IDNum);
// Has the insurer returned any claim to the hospital? One indexed row at most is read, so
// the main window's timer can ask it on every tick whatever the table's size.
bool AnyReturnedClaims(db::Connection &c);

inline bool GetPTBFlag(const QString &IDNum) { return GetPTBFlag(Db(), IDNum); }
inline QString GetClaimUserID(const QString &IDNum) { return GetClaimUserID(Db(), IDNum); }
inline bool IsCashMeds(const QString &IDNum) { return IsCashMeds(Db(), IDNum); }
inline bool IsSlashingDistributed(const QString &IDNum)
{
    return IsSlashingDistributed(Db(), IDNum);
}
inline bool IsTransmitted(const QString &IDNum) { return IsTransmitted(Db(), IDNum); }
inline QString GetFirstCaseRate(const QString &IDNum) { return GetFirstCaseRate(Db(), IDNum); }
inline QString GetSecondCaseRate(const QString &IDNum) { return GetSecondCaseRate(Db(), IDNum); }
inline bool IsForm2Printed(const QString &IDNum) { return IsForm2Printed(Db(), IDNum); }
inline bool GetPackageID(const QString &IDNum) { return GetPackageID(Db(), IDNum); }
inline QString GetPackageDescription(const QString &IDNum)
{
    return GetPackageDescription(Db(), IDNum);
}
inline QString GetTrackingNumber(const QString &IDNum) { return GetTrackingNumber(Db(), IDNum); }

} // namespace app::lookups
