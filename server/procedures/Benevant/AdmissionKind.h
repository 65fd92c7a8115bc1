#pragma once

#include <QString>

// Which table holds an admission: digits only an in-patient admission, a trailing "B" an
// out-patient visit, a trailing "D" a claim filed directly by the member.
namespace procedures {

enum class AdmissionKind { None, InPatient, OutPatient, Direct };

inline bool isAllDigits(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

inline AdmissionKind admissionKind(const QString &idNum)
{
    if (isAllDigits(idNum))
        return AdmissionKind::InPatient;
    if (idNum.endsWith(QLatin1Char('B')))
        return AdmissionKind::OutPatient;
    if (idNum.endsWith(QLatin1Char('D')))
        return AdmissionKind::Direct;
    return AdmissionKind::None;
}

} // namespace procedures
