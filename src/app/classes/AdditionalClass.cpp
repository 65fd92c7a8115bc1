/*
 * Writes single changes to the claims database for callers in other areas: two go straight to a
 * stored procedure, the third is an update and an optional ledger entry held in one transaction.
 * Each method asks conn() for its connection, so an injected connection serves them all and the
 * login component's is the fallback. Error handling differs: the two procedure-only writes let
 * exceptions through, while the payment turns them into a false result. No state changes between
 * calls, so the methods can be called in any order.
 */
#include "app/classes/AdditionalClass.h"

#include "app/AppState.h"
#include "app/ClientRules.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"

#include <exception>

namespace app {

namespace {

// QVariant has no constructor for a custom type such as Money, so fromValue wraps it to sit in one
// parameter list with texts and dates.
QVariant amount(db::Money v) { return QVariant::fromValue(v); }

// The screens pass "mm/dd/yyyy"; the column stores the layer's date form. A text that is
// no date is stored as null rather than as an unreadable text.
QVariant dateValue(const QString &text)
{
    const auto d = db::date::fromMdy(text.trimmed());
    return d ? QVariant(*d) : db::Params::null();
}

} // namespace

AdditionalClass &AdditionalClass::instance()
{
    // Built on the first call with default arguments, so this instance holds neither a connection
    // nor an employee-code source and uses the login component's for both.
    static AdditionalClass s;
    return s;
}

// Resolved anew at each call, so Db() is not touched until a write needs it, and not at all when a
// connection was injected.
db::Connection &AdditionalClass::conn() const { return m_conn ? *m_conn : Db(); }

void AdditionalClass::InsertPettycash(const QString &idNum, const QString &orNumber,
                                      const QString &datePaid, const QString &paymentFor,
                                      const QString &entry, db::Money refund, db::Money payment,
                                      const QString &patientName, const QString &userId)
{
    // The arguments are positional and must keep the procedure's parameter order. The date goes as
    // trimmed text here, unlike the doctor payment, which converts it with dateValue.
    conn().call(QStringLiteral("Benevant..Medic_InsertPettyCash"),
                {idNum.trimmed(), orNumber.trimmed(), datePaid.trimmed(), paymentFor.trimmed(),
                 entry.trimmed(), amount(refund), amount(payment), patientName.trimmed(),
                 userId.trimmed()});
}

void AdditionalClass::PurgeData(const QString &idNum)
{
    // The employee is looked up at the moment of the purge, so the shared instance records whoever
    // is current then. An injected source takes precedence.
    const QString employee = m_employeeCode ? m_employeeCode() : EmployeeCode();
    conn().call(QStringLiteral("Benevant..Medic_PurgeMarkedPermanently"), {idNum, employee});
}

bool AdditionalClass::SavePaymentDoctor(const QString &idNum, const QString &orNumber,
                                        const QString &docCode, db::Money amountPaid,
                                        const QString &datePaid, db::Money tax, db::Money net,
                                        const QString &userId)
{
    try {
        db::Connection &c = conn();
        // Opened before the update so that both writes share it; each return or exception that
        // comes before commit() leaves the payment unrecorded.
        db::Transaction tx(c);
        const int updated = c.execute(
            QStringLiteral(
                "UPDATE Benevant.tbMedDoctors SET OrNumber = ?, Payment = ?, DatePaid = ?, "
                "WTax = ?, Net = ? WHERE Idnum = ? AND DocCode = ?"),
            {orNumber, amount(amountPaid), dateValue(datePaid), amount(tax), amount(net), idNum,
             docCode},
            QStringLiteral("AdditionalClass.SavePaymentDoctor"));
        // A doctor who is not on the claim has no row to pay: nothing is saved.
        if (updated < 1)
            return false;
        // Runs before the commit on the same connection, so a failing ledger call also takes back
        // the row update.
        if (clients::recordsDoctorFeePayments()) {
            c.call(QStringLiteral("Benevant..Medic_SaveDoctorPFPayment"),
                   {idNum.trimmed(), docCode.trimmed(), userId.trimmed(), amount(amountPaid),
                    orNumber.trimmed()});
        }
        tx.commit();
        return true;
    } catch (const std::exception &) {
        // A database failure and an absent doctor row look the same to the caller: both are false,
        // and the message is dropped.
        return false;
    }
}

} // namespace app
