/*
 * Places an admission in a claim form era by comparing its date with two implementation dates from
 * the hospital settings.
 */
#include "printing/ClaimFormEra.h"

#include "app/HospitalSettings.h"
#include "app/lookups/AdmissionLookups.h"

namespace printing {

Era eraOf(const QDate &admitted)
{
    // The case-rate date is tested first, so it wins when both are reached; an admission on the
    // implementation day itself already counts as the newer era.
    const auto &s = app::Settings();
    if (admitted >= s.ACRFormsImplementationDate.date())
        return Era::CaseRate;
    if (admitted >= s.FormsImplementationDate.date())
        return Era::Forms;
    return Era::Old;
}

std::optional<QDate> admissionDateOf(const QString &idNum)
{
    const QString text = app::lookups::GetAdmissionDate(idNum.trimmed()).trimmed();
    // Only the first ten characters are parsed, so a time after the date is ignored.
    const QDate d = QDate::fromString(text.left(10), QStringLiteral("MM/dd/yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QDate requireAdmissionDate(const QString &idNum)
{
    const auto d = admissionDateOf(idNum);
    if (!d)
        throw PrintStopped(
            QStringLiteral("Admission %1 has no admission date; its claim form cannot be printed.")
                .arg(idNum.trimmed()));
    return *d;
}

Era eraOfAdmission(const QString &idNum) { return eraOf(requireAdmissionDate(idNum)); }

} // namespace printing
