#pragma once

#include <QString>
#include <QStringList>

// The shared lookups the main window's commands read, in one place.
namespace main_window::lookups {

QString GetAdmissionDate(const QString &idNum);
int GetConfinementCount(const QString &hospNum, const QString &startDate, bool owwa);
QString GetERFlag(const QString &idNum);
// Package name of an admission; empty when none.
QString GetPackageName(const QString &idNum);
bool IsTransmitted(const QString &idNum);
QString GetClaimUserID(const QString &idNum);
// "LastName , FirstName" of an employee; also kept as the current user's name.
QString GetEmployeeName(const QString &employeeCode);
void LoadServerDate();

} // namespace main_window::lookups

namespace main_window::lookups {

// The member types' descriptions, in the member-type component's order.
QStringList memberTypeDescriptions();
// HospNum of an admission (in-patient table for a numeric number, else out-patient).
QString hospitalNumberOf(const QString &idNum);
// isPTB of the claim's computation, "Y" when null; "" without a computation.
QString GetPTB(const QString &idNum);

} // namespace main_window::lookups
