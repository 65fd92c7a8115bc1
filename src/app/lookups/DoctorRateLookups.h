#pragma once

// One-query values about doctors, the hospital's settings row, the signed-in employee and
// the rate tables. Shape as in AdmissionLookups.h.

#include "app/AppState.h"
#include "app/lookups/LookupResults.h"

#include <QString>

namespace db {
class Connection;
}

namespace app::lookups {

// The insurer fee of a doctor on the claim in work (CurrentIDNum) into ClaimFormFees for
// role "P", "S" or "A" (unchanged when the doctor has no fee row); the total is always
// recomputed.
void GetDoctorBenevantPF(db::Connection &c, const QString &docCode, const QString &role);
QString GetDoctorPMCC(db::Connection &c, const QString &doctorID);
QString GetDoctorAccreditationExpiry(db::Connection &c, const QString &doctorID);
QString GetDoctorClaimGroup(db::Connection &c, const QString &doctorID);
// Hospital values: "" without a hospital row; "60" and "300" when unset.
QString GetDaysToPromptPFExpiry(db::Connection &c);
QString GetAuthorizedBeds(db::Connection &c);
QString GetMSSD(db::Connection &c);
QString GetEmployeeInitial(db::Connection &c, const QString &employeeCode);
// The rate of the band (both ends included) that holds the relative-unit value.
QString GetORRate(db::Connection &c, const QString &ruv, const QString &type);
QString GetNewORRate(db::Connection &c, const QString &ruv, const QString &type);
// The latest rate date on or before the date ("MM/DD/YYYY"), or "".
QString GetRatesAppliedDate(db::Connection &c, const QString &date);
// Sets DoctorRateCeilings (all 0 when no row).
bool LoadDoctorRates(db::Connection &c, const QString &groupCode, const QString &caseType);

inline void GetDoctorBenevantPF(const QString &docCode, const QString &role)
{
    GetDoctorBenevantPF(Db(), docCode, role);
}
inline QString GetDoctorPMCC(const QString &doctorID) { return GetDoctorPMCC(Db(), doctorID); }
inline QString GetDoctorAccreditationExpiry(const QString &doctorID)
{
    return GetDoctorAccreditationExpiry(Db(), doctorID);
}
inline QString GetDoctorClaimGroup(const QString &doctorID)
{
    return GetDoctorClaimGroup(Db(), doctorID);
}
inline QString GetDaysToPromptPFExpiry() { return GetDaysToPromptPFExpiry(Db()); }
inline QString GetAuthorizedBeds() { return GetAuthorizedBeds(Db()); }
inline QString GetMSSD() { return GetMSSD(Db()); }
inline QString GetEmployeeInitial() { return GetEmployeeInitial(Db(), EmployeeCode()); }
inline QString GetORRate(const QString &ruv, const QString &type)
{
    return GetORRate(Db(), ruv, type);
}
inline QString GetNewORRate(const QString &ruv, const QString &type)
{
    return GetNewORRate(Db(), ruv, type);
}
inline QString GetRatesAppliedDate(const QString &date) { return GetRatesAppliedDate(Db(), date); }
inline bool LoadDoctorRates(const QString &groupCode, const QString &caseType)
{
    return LoadDoctorRates(Db(), groupCode, caseType);
}

} // namespace app::lookups
