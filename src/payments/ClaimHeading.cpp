/*
 * Builds the six heading texts from an already loaded claim, in a fixed order that callers index
 * by position.
 */
#include "payments/ClaimHeading.h"

#include "components/claims/clsBenevant.h"

#include "platform/db/DateText.h"
#include "platform/db/Text.h"

namespace payments {

QStringList claimHeading(const clsBenevant &c, const QString &number)
{
    // Ten characters hold mm/dd/yyyy, so a time after the date is dropped.
    const QString dcr =
        db::date::fromMdy(c.DischargeDate.left(10)) ? c.DischargeDate.left(10) : QString();
    // With all three names blank, only "," remains after trimming, and it is returned as empty
    // below.
    const QString member =
        (c.Member.LastName.trimmed() + QStringLiteral(", ") + c.Member.FirstName.trimmed() +
         QLatin1Char(' ') + c.Member.MiddleName.trimmed())
            .trimmed();
    return {c.PatientName(),
            number,
            db::text::mdy(c.AdmissionDate.date()) + QLatin1Char('-') + dcr,
            member == QLatin1String(",") ? QString() : member,
            c.Member.MemberNumber,
            db::text::mdy(c.DateOfClaim())};
}

} // namespace payments
