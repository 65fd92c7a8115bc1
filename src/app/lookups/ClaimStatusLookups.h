#pragma once

// What the main window's lists show beside the chosen row: the treatment flags of the
// admission or visit, the claim's transmittal, and the removal of a direct filing. Every
// value is a bound parameter; errors reach the caller.

#include <QDate>
#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace app::lookups {

// The three treatment flags of an admission (out-patient visit when `outPatient`); a flag
// never set reads as off. No value when the admission is not there.
struct TreatmentFlags
{
    bool hemodialysis = false, chemo = false, radiotherapy = false;
};
std::optional<TreatmentFlags> treatmentFlags(db::Connection &c, const QString &idNum,
                                             bool outPatient);
// Stores one flag: `column` is IsChemo, IsHemodialysis or IsRadiotherapy (any other name
// stores nothing).
void setTreatmentFlag(db::Connection &c, const QString &idNum, bool outPatient,
                      const QString &column, bool on);

// The transmittal of a claim: its date (none when never set), who transmitted it, and
// whether the insurer denied or returned it. No value when the claim is not there.
struct ClaimTransmittal
{
    std::optional<QDate> transDate;
    QString lastName, firstName; // of the employee who transmitted it, "" when unknown
    bool denied = false, returned = false;
};
std::optional<ClaimTransmittal> claimTransmittal(db::Connection &c, const QString &idNum);

// Removes a direct filing (Medic_DeleteDirectFiling).
void deleteDirectFiling(db::Connection &c, const QString &idNum);

} // namespace app::lookups
