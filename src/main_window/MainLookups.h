#pragma once

#include <QString>
#include <QStringList>

// The main window's own reads. The shared ones (admission date, package, ER flag,
// confinement days, transmittal, claim user) come from app/lookups.
namespace main_window::lookups {

// The member types' descriptions, in the member-type component's order.
QStringList memberTypeDescriptions();
// HospNum of an admission (in-patient table for a numeric number, else out-patient).
QString hospitalNumberOf(const QString &idNum);
// isPTB of the claim's computation, "Y" when null; "" without a computation. Not the shared
// GetPTBFlag: the printing commands pass this text on as it is stored.
QString GetPTB(const QString &idNum);

} // namespace main_window::lookups
