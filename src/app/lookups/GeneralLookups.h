#pragma once

// One-query answers about a claim, an admission, its billed charges, a doctor's fee, a
// user, a menu right or a report. Shape as in AdmissionLookups.h; only IsClaimFiled
// catches its errors.

#include "app/AppState.h"
#include "app/lookups/LookupResults.h"

#include "platform/db/Money.h"

#include <QHash>
#include <QString>

namespace db {
class Connection;
}

namespace app::lookups {

// Claim record.
// Shows "ERROR : " and the error's description (title "Message") and answers false when
// the query fails.
bool IsClaimFiled(db::Connection &c, const QString &IDNum);
bool IsTaggedRTH(db::Connection &c, const QString &IDNum);
QString GetTransmittalDate(db::Connection &c, const QString &IDNum);
// "MM/dd/yyyy"; "Not Yet" while the claim has no received date; "" without a claim.
QString GetVLDAReceivedDate(db::Connection &c, const QString &IDNum);
int GetPatientDays(db::Connection &c, const QString &IDNum);
bool HasActualRecord(db::Connection &c, const QString &IDNum);
bool HasCompensableDump(db::Connection &c, const QString &IDNum);
// "#######.00" (0 gives ".00"); "0" without a claim row.
QString GetActualOutside(db::Connection &c, const QString &IDNum);
QString GetDiagnosisCount(db::Connection &c, const QString &IDNum);
QString GetBenevantCategory(db::Connection &c, const QString &IDNum);
db::Money GetTotalPayment(db::Connection &c, const QString &IDNum);
// "###,##0.00" of the prepared charge total of a category: code "5" under the user who
// saved the computation (ClaimUserID), any other under `employeeCode`; "" when none.
QString GetTempActualTotal(db::Connection &c, const QString &IDNum, const QString &code,
                           const QString &employeeCode);

// Patients and admissions.
// "mm/dd/yyyy" of the patient's birth date, kept in LastBirthDate; an empty hospital
// number matches nobody.
QString GetBirthDate(db::Connection &c, const QString &HospNum);
QString GetPatientAge(db::Connection &c, const QString &birthDate);
// "0" without an admission row, "" when it has no account number.
QString GetAccountNumber(db::Connection &c, const QString &IDNum);
bool IsHemodialysisPatient(db::Connection &c, const QString &IDNum);
QString GetERFlag(db::Connection &c, const QString &IDNum);
// Days of confinement the patient (member) has used in the year; 0 for an empty number.
int GetConfinementCount(db::Connection &c, const QString &HospNum, const QString &date, bool owwa);
int GetMemberConfinementCount(db::Connection &c, const QString &memberNumber, const QString &date);

// Billed charges (in-patient bill for an admission of digits, else the out-patient bill).
db::Money GetCFAmount(db::Connection &c, const QString &IDNum);
bool HasEAECCharges(db::Connection &c, const QString &IDNum);
QString GetBloodBagCount(db::Connection &c, const QString &IDNum);
QString HasBloodComponent(db::Connection &c, const QString &IDNum);
QString GetKidneySessionCount(db::Connection &c, const QString &IDNum);

// Doctors, users, rights and reference texts.
// Mode 1: the doctor's actual fee as the admission's saved computation granted it;
// otherwise the insurer's share of it.
db::Money GetDoctorPF(db::Connection &c, const QString &IDNum, const QString &docCode, int mode);
// Both of GetDoctorPF's amounts for every doctor of the admission's saved computation in one
// read, by doctor code as stored; a doctor the computation has no line for is absent (its
// fees read 0).
struct DoctorFees
{
    db::Money actual, benevant;
};
QHash<QString, DoctorFees> GetDoctorFees(db::Connection &c, const QString &IDNum);
QString GetUserName(db::Connection &c, const QString &employeeCode);
bool HasMenuRight(db::Connection &c, const QString &menuID, const QString &employeeCode);
// Description + "-" + Name, each "0" when null; "0" without a row.
QString GetReportDescription(db::Connection &c, const QString &reportID);
QString GetMembershipName(db::Connection &c, int code);
bool IsHMOAccount(db::Connection &c, const QString &IDNum);

bool IsClaimFiled(const QString &IDNum);
inline bool IsTaggedRTH(const QString &IDNum) { return IsTaggedRTH(Db(), IDNum); }
inline QString GetTransmittalDate(const QString &IDNum) { return GetTransmittalDate(Db(), IDNum); }
inline QString GetVLDAReceivedDate(const QString &IDNum)
{
    return GetVLDAReceivedDate(Db(), IDNum);
}
inline int GetPatientDays(const QString &IDNum) { return GetPatientDays(Db(), IDNum); }
inline bool HasActualRecord(const QString &IDNum) { return HasActualRecord(Db(), IDNum); }
inline bool HasCompensableDump(const QString &IDNum) { return HasCompensableDump(Db(), IDNum); }
inline QString GetActualOutside(const QString &IDNum) { return GetActualOutside(Db(), IDNum); }
inline QString GetDiagnosisCount(const QString &IDNum) { return GetDiagnosisCount(Db(), IDNum); }
inline QString GetBenevantCategory(const QString &IDNum)
{
    return GetBenevantCategory(Db(), IDNum);
}
inline db::Money GetTotalPayment(const QString &IDNum) { return GetTotalPayment(Db(), IDNum); }
inline QString GetTempActualTotal(const QString &IDNum, const QString &code)
{
    return GetTempActualTotal(Db(), IDNum, code, EmployeeCode());
}
inline QString GetBirthDate(const QString &HospNum) { return GetBirthDate(Db(), HospNum); }
inline QString GetPatientAge(const QString &birthDate) { return GetPatientAge(Db(), birthDate); }
inline QString GetAccountNumber(const QString &IDNum) { return GetAccountNumber(Db(), IDNum); }
inline bool IsHemodialysisPatient(const QString &IDNum)
{
    return IsHemodialysisPatient(Db(), IDNum);
}
inline QString GetERFlag(const QString &IDNum) { return GetERFlag(Db(), IDNum); }
inline int GetConfinementCount(const QString &HospNum, const QString &date, bool owwa)
{
    return GetConfinementCount(Db(), HospNum, date, owwa);
}
inline int GetMemberConfinementCount(const QString &memberNumber, const QString &date)
{
    return GetMemberConfinementCount(Db(), memberNumber, date);
}
inline db::Money GetCFAmount(const QString &IDNum) { return GetCFAmount(Db(), IDNum); }
inline bool HasEAECCharges(const QString &IDNum) { return HasEAECCharges(Db(), IDNum); }
inline QString GetBloodBagCount(const QString &IDNum) { return GetBloodBagCount(Db(), IDNum); }
inline QString HasBloodComponent(const QString &IDNum) { return HasBloodComponent(Db(), IDNum); }
inline QString GetKidneySessionCount(const QString &IDNum)
{
    return GetKidneySessionCount(Db(), IDNum);
}
inline db::Money GetDoctorPF(const QString &IDNum, const QString &docCode, int mode)
{
    return GetDoctorPF(Db(), IDNum, docCode, mode);
}
inline QString GetUserName(const QString &employeeCode) { return GetUserName(Db(), employeeCode); }
inline bool HasMenuRight(const QString &menuID)
{
    return HasMenuRight(Db(), menuID, EmployeeCode());
}
inline QString GetReportDescription(const QString &reportID)
{
    return GetReportDescription(Db(), reportID);
}
inline QString GetMembershipName(int code) { return GetMembershipName(Db(), code); }
inline bool IsHMOAccount(const QString &IDNum) { return IsHMOAccount(Db(), IDNum); }

} // namespace app::lookups
