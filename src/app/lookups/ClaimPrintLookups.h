#pragma once

// What the printing commands read of an admission before they open a report: the patient's
// hospital number and room, the insurer's totals of the saved computation as the reports
// print them, and the PTB answer. Shape as in AdmissionLookups.h.

#include "app/AppState.h"

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace app::lookups {

struct HospitalNumberAndRoom
{
    QString HospNum;
    QString RoomID; // "OPD" for an out-patient visit
};
// From the in-patient admissions for a number that is all digits once trimmed, else from
// the out-patient visits; a null value gives "", and so does an admission not found.
HospitalNumberAndRoom GetHospitalNumberAndRoom(db::Connection &c, const QString &IDNum);

// The insurer's totals of the saved computation (Medic_GetDeductionAndPF) as the parts 3
// and 4 print them: "###,###,##0.00", "" when zero or null, both "" without a computation.
struct DeductionAndPFTexts
{
    QString TotalDeduction;
    QString TotalPF;
};
DeductionAndPFTexts GetDeductionAndPFTexts(db::Connection &c, const QString &IDNum);

// isPTB of the claim's computation as stored, "Y" when null; "" without a computation.
QString GetStoredPTB(db::Connection &c, const QString &IDNum);

// The member types' names in code order, from the member-type table.
QStringList GetMemberTypeNames(db::Connection &c);

inline HospitalNumberAndRoom GetHospitalNumberAndRoom(const QString &IDNum)
{
    return GetHospitalNumberAndRoom(Db(), IDNum);
}
inline DeductionAndPFTexts GetDeductionAndPFTexts(const QString &IDNum)
{
    return GetDeductionAndPFTexts(Db(), IDNum);
}
inline QString GetStoredPTB(const QString &IDNum) { return GetStoredPTB(Db(), IDNum); }
inline QStringList GetMemberTypeNames() { return GetMemberTypeNames(Db()); }

} // namespace app::lookups
