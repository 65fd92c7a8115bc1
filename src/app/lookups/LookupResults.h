#pragma once

#include "platform/db/Money.h"

#include <QString>

namespace app::lookups {

// The doctors' fee ceilings of one claim group and case type (LoadDoctorRates).
struct DoctorRates
{
    db::Money MaxDailyVisit;
    db::Money DailyVisit;
    db::Money SurgeonBelow500;
    db::Money SurgeonUp500;
    db::Money AnesBelow500;
    db::Money AnesUp500;
};

// The insurer fees of the doctor last read per role for the claim form, and their total
// (GetDoctorBenevantPF). The claim-form fillers clear them before they read a role.
struct ClaimFormDoctorFees
{
    db::Money PhysicianPF;
    db::Money SurgeonPF;
    db::Money AnesthesiologistPF;
    db::Money TotalPF;
};

// Results the shared lookups leave for other windows to read. Each is written by its own
// lookup, which clears it first, so a claim never reads another claim's value.
struct LookupResults
{
    QString PatientRelationship;       // LoadPatientRelationship: "" self, "S", "C", "P"
    QString DischargeDateRaw;          // GetDischargeDateRaw
    QString PackageNameText;           // GetPackageName
    bool HasPackage = false;           // GetPackageName
    QString PTBAnswer;                 // GetPTBFlag ("Y"/"N"); the claim-form printing also sets it
    QString ClaimUserID;               // GetClaimUserID
    DoctorRates DoctorRateCeilings;    // LoadDoctorRates
    ClaimFormDoctorFees ClaimFormFees; // GetDoctorBenevantPF
    QString ORAmountText = QStringLiteral("0"); // GetORAmount, "########0.00"
    QString LastBirthDate;                      // GetBirthDate
};

// The program-wide instance.
LookupResults &Results();

} // namespace app::lookups
