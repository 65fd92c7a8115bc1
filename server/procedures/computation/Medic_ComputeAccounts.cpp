#include "platform/db/Procedures.h"

// The billing account of an admission (admission number; a number ending in "B" is an
// out-patient visit): what the patient still owes on the bill, the charges less their
// discounts (the hospital claim's 'SS' lines are no charge) less the cashier's receipts
// under the admission, in Amount; the account number of the admission in AccountNum. No
// row for an admission that has no record.
BENEVANT_PROCEDURE("Benevant..Medic_ComputeAccounts", 1)
{
    const QString id = args.value(0).toString().trimmed();
    const bool visit = id.endsWith(QLatin1Char('B'));
    const QString patients = visit ? QStringLiteral("Patient_Data.tbOutPatient")
                                   : QStringLiteral("Patient_Data.tbPatient");
    const QString bill = visit ? QStringLiteral("Billing.tbBillOPDailyOut")
                               : QStringLiteral("Billing.tbBillDailyBill");
    const db::ResultSet account = conn.query(
        QStringLiteral("SELECT AccountNum FROM %1 WHERE IDNum = ?").arg(patients), {id}, source);
    db::ProcResult out;
    if (account.isEmpty())
        return out;
    const db::ResultSet charges = conn.query(
        QStringLiteral("SELECT SUM(COALESCE(Amount, 0) - COALESCE(Discount, 0)) AS Charges "
                       "FROM %1 WHERE IDNum = ? AND COALESCE(RevenueID, '') <> 'SS'")
            .arg(bill),
        {id}, source);
    const db::ResultSet paid = conn.query(
        QStringLiteral("SELECT SUM(COALESCE(Amount, 0)) AS Paid FROM Billing.tbCashORMaster "
                       "WHERE IDNum = ?"),
        {id}, source);
    const db::Money amount =
        charges.money(QStringLiteral("Charges")) - paid.money(QStringLiteral("Paid"));
    out.rows = db::ResultSet({QStringLiteral("Amount"), QStringLiteral("AccountNum")},
                             {{QVariant::fromValue(amount), account.rows().front().value(0)}});
    return out;
}
