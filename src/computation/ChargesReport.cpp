/*
 * Rebuilds one user's charge lines by clearing and then gathering; the reverse order would clear
 * what was just gathered. Both procedures get the same trimmed number and employee code.
 */
#include "computation/ChargesReport.h"

#include "platform/db/Connection.h"

namespace computation {

void gatherCharges(db::Connection &c, const QString &idNum, const QString &employeeCode,
                   bool outPatient)
{
    const QString id = idNum.trimmed();
    db::Transaction tx(c);
    c.call(QStringLiteral("Benevant..Medic_ChargesClearTable"), {id, employeeCode});
    c.call(outPatient ? QStringLiteral("Benevant..Medic_ChargesPatientOP")
                      : QStringLiteral("Benevant..Medic_ChargesPatient"),
           {id, employeeCode});
    tx.commit();
}

} // namespace computation
