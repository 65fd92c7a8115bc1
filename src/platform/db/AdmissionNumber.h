#pragma once

#include <QString>

namespace db {

// Which kind of admission a number is, and so which table holds it: digits only (blanks
// around ignored) an in-patient admission, a trailing capital "B" an out-patient visit, a
// trailing capital "D" a claim the member filed directly. Tested in that order.
enum class AdmissionKind { None, InPatient, OutPatient, Direct };

// Digits only, surrounding blanks ignored.
inline bool isNumericIDNum(const QString &idNum)
{
    const QString t = idNum.trimmed();
    if (t.isEmpty())
        return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

inline AdmissionKind admissionKind(const QString &idNum)
{
    if (isNumericIDNum(idNum))
        return AdmissionKind::InPatient;
    if (idNum.endsWith(QLatin1Char('B')))
        return AdmissionKind::OutPatient;
    if (idNum.endsWith(QLatin1Char('D')))
        return AdmissionKind::Direct;
    return AdmissionKind::None;
}

} // namespace db
