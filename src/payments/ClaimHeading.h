#pragma once

#include <QString>
#include <QStringList>

class clsBenevant;

namespace payments {

// What the payment windows' patient labels show of a loaded claim, in order: the patient,
// `number` (its hospital or admission number), "admitted-discharged" (the discharge left
// out when it is no date), the member "Last, First Middle" (blank without a name), the
// member number and the date of claim.
QStringList claimHeading(const clsBenevant &c, const QString &number);

} // namespace payments
