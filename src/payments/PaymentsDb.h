#pragma once

// The payment windows' data class: every statement and procedure call of the insurer
// payments area. Each save is one transaction: a failure throws db::DbError and leaves
// nothing written.

#include "platform/db/Money.h"
#include "platform/db/ResultSet.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace payments {

struct RefundDetails
{
    bool found = false;
    db::Money totalRefunded;
    QString voucherNum;
    QString debitMemo;
    db::Money doctorRefunded;
};

// One payment row's split over the charge categories, its tax, over-payment and APV number.
struct PaymentSplit
{
    bool found = false;
    db::Money roomBoard, drugs, others, orAmt, tax, refundAmount;
    QString apvNum;
};

// The insurer's share per category from the claim's saved computation.
struct InsurerShare
{
    bool found = false;
    db::Money roomBoard, drugs, others, orAmt;
    db::Money sum() const { return roomBoard + drugs + others + orAmt; }
};

// One save of a single payment (new or edit) with its split.
struct PaymentEntry
{
    bool isNew = true;
    QString idNum;
    db::Money payment;
    QDate datePaid;
    QString orNumber;
    QString oldORNumber;  // an edit's receipt before it (the window's input)
    int paymentOrder = 0; // an edit's payment
    QString employeeCode;
    bool updateAllDates = false; // give the date to every payment of the receipt (new only)
    bool withTax = false;        // record and edit with the tax (one client)
    db::Money roomBoard, drugs, others, orAmt, tax;
    QString apvNum;
    // The clerk said yes to a second payment under a receipt the claim already has.
    bool sameReceiptConfirmed = false;
};

struct PaymentSaved
{
    enum Outcome {
        Saved,
        ReceiptOnClaim, // new, not confirmed, and the claim has a payment under the receipt
        PostedMeanwhile // another workstation's payment to the claim took the order drawn
    };
    Outcome outcome = Saved;
    int order = 0;
};

// One save of the batch window.
struct BatchEntry
{
    bool isNew = true;
    QString idNum;
    db::Money payment;
    QDate datePaid;
    QString orNumber;
    QString oldORNumber;
    int paymentOrder = 0;
    QString employeeCode;
    db::Money roomBoard, drugs, others, orAmt, tax;
    QString apvNum;
    QString overPayment; // as typed (empty: none)
    QString amountText;  // as typed
};

struct DoctorShare
{
    QString docCode;
    db::Money payment;
    db::Money wtax; // the rate withheld, as the grid shows it
    db::Money net;
};

struct Refundable
{
    bool found = false;
    db::Money payments, deductions, totalRefunded, recorded;
};

class PaymentsDb
{
public:
    explicit PaymentsDb(db::Connection &c)
        : m_conn(c)
    {}

    db::Connection &connection() const { return m_conn; }

    // The payment list.
    db::Money hospitalClaim(const QString &idNum);
    RefundDetails refundDetails(const QString &idNum);
    // The lowest payment order of the claim's payments of that amount; 0 when none.
    int paymentOrderOf(const QString &idNum, db::Money amount);
    // The lowest payment order of the claim's payments under the receipt; 0 when none.
    int paymentOrderUnder(const QString &idNum, const QString &orNumber);
    void deletePayments(const QString &idNum, const QString &orNumber);
    void saveRefund(const QString &idNum, bool refunded, const QDate &date, db::Money amount,
                    const QString &voucher, const QString &debitMemo, db::Money doctorRefunded);

    // The payment entry.
    bool orExists(const QString &idNum, const QString &orNumber);
    // The claim has a payment under the receipt and `paymentOrder` is above 1.
    bool hasLaterPayment(const QString &idNum, const QString &orNumber, int paymentOrder);
    PaymentSplit split(const QString &idNum, const QString &orNumber, int paymentOrder);
    // The first payment row of the claim (the batch's default split and over-payment).
    PaymentSplit firstPayment(const QString &idNum);
    std::optional<db::Money> activePackageAmount(const QString &packageId);
    db::Money doctorsPaid(const QString &idNum);
    InsurerShare insurerShare(const QString &idNum);
    // Records or edits the payment, gives the date to the receipt's payments when asked and
    // posts the split; returns the payment order posted.
    // The receipt check, the order drawn and the insert are one step: the claim's payments
    // are locked first, so a receipt another workstation posted since the window looked is
    // seen. Nothing is written unless the outcome is Saved.
    PaymentSaved savePayment(const PaymentEntry &e);
    // What the clerk is told when another workstation posted to the claim at the same moment.
    static QString postedMeanwhileMessage();

    // The cashier's insurer receipts of a period: ORNumber, TransDate ("mm/dd/yyyy", the
    // greatest of the lines' date texts), Amount; one row per pseudo-account and number, by
    // number and account, the rows after the first `offset`, at most `count`.
    db::ResultSet receipts(const QDate &start, const QDate &end, int offset, int count);

    // The doctors' shares.
    db::ResultSet doctorList(const QString &idNum);
    db::Ratio doctorTaxRate(const QString &docCode);
    // Amount plus tax of the claim's first payment row; 0 when none.
    db::Money hospitalPayment(const QString &idNum);
    // Writes every doctor's share; false, nothing written, when a doctor row is not written.
    bool saveDoctorShares(const QString &idNum, const QString &orNumber, const QDate &datePaid,
                          const QString &employeeCode, const std::vector<DoctorShare> &shares);

    // The batch window.
    struct ValidReceipt
    {
        QString orNumber;
        QDate datePaid;
    };
    std::optional<ValidReceipt> validateReceipt(const QString &orNumber);
    db::ResultSet receiptPayments(const QString &orNumber, const QDate &datePaid);
    db::ResultSet receiptPaymentsMatching(const QString &orNumber, const QString &filter);
    db::Money paymentsOn(const QString &orNumber);
    db::Money doctorPaymentsOn(const QString &orNumber);
    int saveBatch(const BatchEntry &e);

    // The over-payment entry.
    Refundable refundable(const QString &idNum);
    db::ResultSet pettyCashEntries(const QString &idNum);
    int deletePettyCash(const QString &idNum);
    void insertPettyCash(const QString &idNum, const QString &orNumber, const QDate &datePaid,
                         const QString &paymentFor, const QString &entry, db::Money refund,
                         db::Money payments, const QString &patientName,
                         const QString &employeeCode);

    // A page of the receipt list (ui::ListPager): `memberType` empty for every member type.
    db::ResultSet receiptList(const QString &memberType, const QString &search, int offset,
                              int count);
    db::ResultSet receiptBreakdown(const QString &orNumber, const QString &memberType);

    // The payments by patient: runs the selection procedure, then reads the user's rows.
    void runSelection(const QString &procedure, const QVariantList &args);
    db::ResultSet selectedClaims(const QString &employeeCode);

private:
    void lockClaimPayments(const QString &idNum);
    PaymentSaved savePaymentOnce(const PaymentEntry &e);

    db::Connection &m_conn;
};

} // namespace payments
