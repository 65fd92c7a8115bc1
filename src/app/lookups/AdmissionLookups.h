#pragma once

// One-query facts about an admission. Every lookup runs one statement or procedure call on
// the connection it is given, reads the first row by column name and returns a fixed
// default when no row comes back; errors reach the caller. The overloads without a
// connection use the login component's.

#include "app/AppState.h"
#include "app/lookups/LookupResults.h"
#include "app/lookups/LookupSupport.h"

#include <QDateTime>
#include <QString>

namespace db {
class Connection;
}

namespace app::lookups {

// "mm/dd/yyyy" of the admission, "" for none or a number of no kind (nothing is sent then).
QString GetAdmissionDate(db::Connection &c, const QString &IDNum);
// The admission's member-type code; 1 when none or 0.
int GetAdmissionMemberType(db::Connection &c, const QString &IDNum);
// General date text of the discharge when it is after the admission (IsDateAfter), else "".
QString GetDischargeDate(db::Connection &c, const QString &IDNum);
// With an in-patient claim in work (CurrentIDNum numeric) `later` must be strictly after
// `reference`; otherwise on or after the reference's calendar day.
bool IsDateAfter(const QDateTime &later, const QDateTime &reference);
// General date text of the discharge, or ""; also kept in DischargeDateRaw.
QString GetDischargeDateRaw(db::Connection &c, const QString &IDNum);
// "HH:mm:ss" of the admission time (in-patient table first), or "".
QString GetAdmissionDateTime(db::Connection &c, const QString &IDNum);
QString GetAdmittingDiagnosis(db::Connection &c, const QString &IDNum);
// The relationship row of the admission, else its stored claim's relationship, else the
// newest of the same patient's other admissions (an empty hospital number matches nobody).
// Sets PatientRelationship ("" when not found).
bool LoadPatientRelationship(db::Connection &c, const QString &IDNum, const QString &HospNum);
// The admission's package name, or ""; sets PackageNameText and HasPackage.
QString GetPackageName(db::Connection &c, const QString &IDNum);
QString GetPatientFullName(db::Connection &c, const QString &IDNum);
bool HasConfinementInOtherHospital(db::Connection &c, const QString &IDNum);
// "MM/dd/yyyy" of the operation on the discharge notice, or "".
QString GetOperationDate(db::Connection &c, const QString &IDNum);
bool HasOutDischarges(db::Connection &c, const QString &IDNum);
bool OpenOutDischarges(db::Connection &c, const QString &IDNum);
// First and last date of the out-patient series (general date text), "" without a series;
// a series row without a date counts as the server's current time for the first.
QString GetFirstOutDischarge(db::Connection &c, const QString &IDNum);
QString GetLastOutDischarge(db::Connection &c, const QString &IDNum);

inline QString GetAdmissionDate(const QString &IDNum) { return GetAdmissionDate(Db(), IDNum); }
inline int GetAdmissionMemberType(const QString &IDNum)
{
    return GetAdmissionMemberType(Db(), IDNum);
}
inline QString GetDischargeDate(const QString &IDNum) { return GetDischargeDate(Db(), IDNum); }
inline QString GetDischargeDateRaw(const QString &IDNum)
{
    return GetDischargeDateRaw(Db(), IDNum);
}
inline QString GetAdmissionDateTime(const QString &IDNum)
{
    return GetAdmissionDateTime(Db(), IDNum);
}
inline QString GetAdmittingDiagnosis(const QString &IDNum)
{
    return GetAdmittingDiagnosis(Db(), IDNum);
}
inline bool LoadPatientRelationship(const QString &IDNum, const QString &HospNum)
{
    return LoadPatientRelationship(Db(), IDNum, HospNum);
}
inline QString GetPackageName(const QString &IDNum) { return GetPackageName(Db(), IDNum); }
inline QString GetPatientFullName(const QString &IDNum) { return GetPatientFullName(Db(), IDNum); }
inline bool HasConfinementInOtherHospital(const QString &IDNum)
{
    return HasConfinementInOtherHospital(Db(), IDNum);
}
inline QString GetOperationDate(const QString &IDNum) { return GetOperationDate(Db(), IDNum); }
inline bool HasOutDischarges(const QString &IDNum) { return HasOutDischarges(Db(), IDNum); }
inline bool OpenOutDischarges(const QString &IDNum) { return OpenOutDischarges(Db(), IDNum); }
inline QString GetFirstOutDischarge(const QString &IDNum)
{
    return GetFirstOutDischarge(Db(), IDNum);
}
inline QString GetLastOutDischarge(const QString &IDNum)
{
    return GetLastOutDischarge(Db(), IDNum);
}

} // namespace app::lookups
