/*
 * Posts a claim's payment split through stored procedures and deletes a claim's SOA rows. Both
 * update functions build the same leading arguments and hand them to one helper, which runs the
 * procedure in a transaction, shows a failure and answers false. The delete bypasses that helper,
 * so its errors reach the caller as exceptions.
 */
#include "app/lookups/PaymentPosting.h"

#include "platform/db/Connection.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"

#include <exception>

namespace app::lookups {

namespace {

void showPostingError(const std::exception &e)
{
    ui::Prompt::show(ui::errorText(e), QStringLiteral("Error"), ui::Icon::Critical,
                     ui::Buttons::Ok);
}

// A throw from the procedure skips the commit. The transaction is declared inside the try, so it
// is destroyed before the handler opens the message and does not stay alive while the user reads
// it.
bool post(db::Connection &c, const QString &procedure, const QVariantList &args)
{
    try {
        db::Transaction tx(c);
        c.call(procedure, args);
        tx.commit();
        return true;
    } catch (const std::exception &e) {
        showPostingError(e);
        return false;
    }
}

// The procedures receive these by position, so the order must suit both of them. Money has to be
// wrapped with fromValue to fit in a QVariant.
QVariantList splitArguments(const QString &IDNum, const QString &ORNumber, db::Money roomBoard,
                            db::Money drugs, db::Money others, db::Money orAmount, db::Money tax,
                            const QString &datePaid, const QString &employeeCode,
                            const QString &paymentOrder, const QString &APVNumber)
{
    return {IDNum.trimmed(),
            ORNumber.trimmed(),
            QVariant::fromValue(roomBoard),
            QVariant::fromValue(drugs),
            QVariant::fromValue(others),
            QVariant::fromValue(orAmount),
            QVariant::fromValue(tax),
            datePaid,
            employeeCode,
            paymentOrder,
            APVNumber.trimmed()};
}

} // namespace

bool UpdatePayment(db::Connection &c, const QString &IDNum, const QString &ORNumber,
                   db::Money roomBoard, db::Money drugs, db::Money others, db::Money orAmount,
                   db::Money tax, const QString &datePaid, const QString &employeeCode,
                   const QString &paymentOrder, const QString &APVNumber)
{
    return post(c, QStringLiteral("Benevant..Medic_UpdatePaymentRoomDrugOthers"),
                splitArguments(IDNum, ORNumber, roomBoard, drugs, others, orAmount, tax, datePaid,
                               employeeCode, paymentOrder, APVNumber));
}

bool UpdatePaymentBatch(db::Connection &c, const QString &IDNum, const QString &ORNumber,
                        db::Money roomBoard, db::Money drugs, db::Money others, db::Money orAmount,
                        db::Money tax, const QString &datePaid, const QString &employeeCode,
                        const QString &paymentOrder, const QString &APVNumber,
                        const QString &overPayment, const QString &paymentAmount)
{
    QVariantList args = splitArguments(IDNum, ORNumber, roomBoard, drugs, others, orAmount, tax,
                                       datePaid, employeeCode, paymentOrder, APVNumber);
    // The batch procedure takes these two after the eleven shared arguments, as text and not as
    // Money.
    args << overPayment.trimmed() << paymentAmount.trimmed();
    return post(c, QStringLiteral("Benevant..Medic_UpdatePaymentRoomDrugOthers_Batch"), args);
}

// The mode decides only whether the message appears; the rows are deleted in every mode. No
// amounts are compared here, so the caller must decide beforehand that the deletion is due.
void DeleteSOAIfOverPackage(db::Connection &c, const QString &IDNum, const QString &mode)
{
    if (mode == QLatin1String("2"))
        ui::Prompt::show(
            QStringLiteral("Previous computation is greater than the amount of this package. "
                           "It will be automatically deleted. "),
            QStringLiteral("MESSAGE"), ui::Icon::Information, ui::Buttons::Ok);
    c.execute(QStringLiteral("DELETE FROM Benevant.tbMedSOA WHERE IDNum = ?"), {IDNum},
              QStringLiteral("PaymentPosting.DeleteSOAIfOverPackage"));
}

} // namespace app::lookups
