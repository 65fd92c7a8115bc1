/*
 * Declares the entry window for a single claim payment. The opener sets the claim and the
 * properties before the window is first shown, since that is when Form_Load copies them into the
 * controls; cmdSave_Click reads the same fields again to tell a new payment from an edit.
 */
#pragma once

#include "app/LazyData.h"

#include "payments/PaymentsDb.h"

#include "platform/ui/TaskWindow.h"

#include <QDate>

// Forward declarations suffice here because the class holds these controls by pointer.
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace payments {

// One insurer payment of one claim, new or edited: its receipt, date, split over the charge
// categories, tax and APV number.
class frmPayment : public ui::IDNumWindow
{
    Q_OBJECT
    Q_PROPERTY(int EntryMode READ EntryMode WRITE setEntryMode)
    Q_PROPERTY(QString ORNumber READ ORNumber WRITE setORNumber)
    Q_PROPERTY(db::Money Payment READ Payment WRITE setPayment)
    Q_PROPERTY(QDate DatePaid READ DatePaid WRITE setDatePaid)
    Q_PROPERTY(QString PaymentOrder READ PaymentOrder WRITE setPaymentOrder)
public:
    explicit frmPayment(QWidget *parent = nullptr);
    ~frmPayment() override;

    int EntryMode() const { return m_entryMode; }
    // 1 stands for a new payment; the code treats other values as an edit.
    void setEntryMode(int mode) { m_entryMode = mode; }
    QString ORNumber() const { return m_orNumber; }
    void setORNumber(const QString &n) { m_orNumber = n; }
    db::Money Payment() const { return m_payment; }
    // On an edit this is the amount as stored, which cmdSave_Click takes out of the total paid
    // before it compares balances.
    void setPayment(db::Money p) { m_payment = p; }
    QDate DatePaid() const { return m_datePaid; }
    void setDatePaid(const QDate &d) { m_datePaid = d; }
    QString PaymentOrder() const { return m_paymentOrder; }
    // Kept as text and converted with toInt, so an empty order counts as 0.
    void setPaymentOrder(const QString &o) { m_paymentOrder = o; }

protected:
    bool queryClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void Form_Load();
    void LoadPaymentDetails();
    void LoadORAmount();
    void showHospitalClaim();
    void SumORAmount();
    void computeTax();
    void txtPayment_Check();
    void cmdSearch_Click();
    void cmdAutoAllocate_Click();
    void cmdSave_Click();
    void cmdDoctorsPayment_Click();
    bool HasPayment();
    // The box's amount (empty is 0); nothing, after telling the clerk, for text that is none.
    std::optional<db::Money> amountOf(QLineEdit *box, const QString &what);
    db::Money valueOf(QLineEdit *box) const;
    void lockSplit();

    app::LazyData<PaymentsDb> data;
    int m_entryMode = 1;
    // The receipt as it was on opening; saving passes it as the old number beside the one now in
    // the box.
    QString m_orNumber, m_paymentOrder;
    db::Money m_payment;
    QDate m_datePaid = QDate::currentDate();
    db::Money m_leftBefore; // the receipt's amount left before this payment
    // Set once the clerk agrees to use a receipt the claim already has.
    bool m_duplicate = false;
    // Set by lockSplit when the receipt has nothing left.
    bool m_locked = false;

    QLabel *lblPatInfo[6];
    QLabel *lblPayment[2];
    QLabel *lblTax;
    QLineEdit *txtPayment, *txtRoomBoard, *txtDrugs, *txtOthers, *txtORAmt, *txtTax, *txtEntry,
        *txtAPVNum, *txtORAmount;
    QPushButton *cmdSearch, *cmdAutoAllocate, *cmdDoctorsPayment, *cmdSave, *cmdCancel;
    QDateEdit *dtPayment;
};

} // namespace payments
