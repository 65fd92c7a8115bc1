#pragma once

#include <QDate>
#include <QString>

namespace report {
class Report;
}

// The doctor lines of claim form 2: line i is the i-th doctor of each role. The physician
// line starts a line number's fill (it clears the "SEE ATTACHED" flag and the fee total);
// the others add to it.
namespace printing {

void FillPhysicianPart(report::Report &form, int line);
void FillSurgeonPart(report::Report &form, int line);
void FillAnesthesiologistPart(report::Report &form, int line);
void FillCardiologistPart(report::Report &form, int line, const QString &idNum);

// A doctor code that holds the line's place without printing it.
bool isSkippedDoctorCode(const QString &docCode);
// "MM/dd/yyyy", "n/a" on or before 01/01/1900.
QString doctorDateText(const QDate &date);

} // namespace printing
