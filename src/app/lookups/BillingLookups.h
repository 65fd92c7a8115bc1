#pragma once

// One-query values from the cashier's and the billing's records and the program's own
// payments. Shape as in AdmissionLookups.h.

#include "app/AppState.h"
#include "app/lookups/LookupResults.h"

#include "platform/db/Money.h"

#include <QString>

namespace db {
class Connection;
}

namespace app::lookups {

// Whether the official receipt exists where this hospital's cashier books the insurer's
// payments (by client code). Sets ORAmountText to its amount, "0" when not found.
bool GetORAmount(db::Connection &c, QString receipt);
// The part of the receipt already applied to claims, leaving out the admission's own rows
// when `IDNum` is not empty.
db::Money GetORBalance(db::Connection &c, const QString &ORNumber, const QString &IDNum);
bool IsCompanyAccount(db::Connection &c, const QString &accountNum);
db::Money GetHMOAmount(db::Connection &c, const QString &IDNum, const QString &category);
db::Money GetDiscountAmount(db::Connection &c, const QString &IDNum, const QString &category);
db::Money GetDoctorHMO(db::Connection &c, const QString &IDNum, const QString &docCode);
// The first "FD" line of the doctor (in-patient bill first), not a sum.
db::Money GetDoctorFDAmount(db::Connection &c, const QString &IDNum, const QString &docCode);

inline bool GetORAmount(const QString &receipt) { return GetORAmount(Db(), receipt); }
inline db::Money GetORBalance(const QString &ORNumber, const QString &IDNum)
{
    return GetORBalance(Db(), ORNumber, IDNum);
}
inline bool IsCompanyAccount(const QString &accountNum)
{
    return IsCompanyAccount(Db(), accountNum);
}
inline db::Money GetHMOAmount(const QString &IDNum, const QString &category)
{
    return GetHMOAmount(Db(), IDNum, category);
}
inline db::Money GetDiscountAmount(const QString &IDNum, const QString &category)
{
    return GetDiscountAmount(Db(), IDNum, category);
}
inline db::Money GetDoctorHMO(const QString &IDNum, const QString &docCode)
{
    return GetDoctorHMO(Db(), IDNum, docCode);
}
inline db::Money GetDoctorFDAmount(const QString &IDNum, const QString &docCode)
{
    return GetDoctorFDAmount(Db(), IDNum, docCode);
}

} // namespace app::lookups
