/*
 * Fills and empties a user's charge rows for one admission through stored procedures on the
 * caller's connection; the out-patient flag picks between two procedures with the same arguments.
 */
#include "app/ChargesReport.h"

#include "platform/db/Connection.h"

namespace app {

void gatherCharges(db::Connection &c, const QString &idNum, const QString &employeeCode,
                   bool outPatient)
{
    const QString id = idNum.trimmed();
    // The clear must come before the gathering, or it would remove the lines just gathered.
    db::Transaction tx(c);
    c.call(QStringLiteral("Benevant..Medic_ChargesClearTable"), {id, employeeCode});
    c.call(outPatient ? QStringLiteral("Benevant..Medic_ChargesPatientOP")
                      : QStringLiteral("Benevant..Medic_ChargesPatient"),
           {id, employeeCode});
    tx.commit();
}

void computeChargeWorkTables(db::Connection &c, const QString &idNum, const QString &user,
                             bool outPatient)
{
    // This step runs ahead of the computation, and idNum goes to both untrimmed.
    c.call(QStringLiteral("Benevant..Medic_CreateTempTable"), {idNum, user});
    c.call(outPatient ? QStringLiteral("Benevant..Medic_AutoComputeChargesOP")
                      : QStringLiteral("Benevant..Medic_AutoComputeCharges"),
           {idNum, user});
}

void clearCharges(db::Connection &c, const QString &idNum, const QString &employeeCode)
{
    // Trimmed as in gatherCharges, so both give the procedure the same id.
    c.call(QStringLiteral("Benevant..Medic_ChargesClearTable"), {idNum.trimmed(), employeeCode});
}

} // namespace app
