#pragma once

#include "app/LazyData.h"

#include "payments/PaymentsDb.h"

#include "platform/ui/TaskWindow.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeWidget;
class QWidget;

namespace payments {

// The insurer's payments of one claim: the patient, the payments, the payment status with
// its balance or refund, and the claim's denial and refund.
class frmPaymentList : public ui::IDNumWindow
{
    Q_OBJECT
public:
    explicit frmPaymentList(QWidget *parent = nullptr);
    ~frmPaymentList() override;

    // Reloads the list, the three figures and the status from the amounts last computed.
    void LoadList();
    // Reloads the refund details and the total refunded.
    void TotalRefunded();
    // The payment order an edit of the row of that amount passes: the lowest of the claim's
    // payments of that amount, "0" when none.
    QString GetPaymentOrder(db::Money amount);

protected:
private:
    void build();
    void bindHandlers();
    void Form_Load();
    void computeAmounts();
    void applyStatus(int kind);
    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void chkDenied_Click();
    void Command1_Click();
    void cmdActivate_Click();
    void chkRefund_Click();
    void cmdSaveRefunded_Click();
    void showEntry(int mode, db::Money payment, const QString &orNumber, const QDate &datePaid,
                   const QString &paymentOrder);
    bool claimLoaded();

    app::LazyData<PaymentsDb> data;
    db::Money m_claim;    // BillingBenevantAmount
    db::Money m_paid;     // BenevantPaymentAmount
    db::Money m_refunded; // dblTotalRefunded
    bool m_late = false;
    bool m_refundedFlag = false;
    bool m_restoring = false;

    QLabel *lblPatInfo[7];
    QLabel *lblDetails[3];
    QLabel *Label1_6;
    QRadioButton *optUnder, *optFull, *optOver;
    QTreeWidget *lvPayment;
    QPushButton *cmdNew, *cmdEdit, *cmdDelete, *cmdClose;
    QCheckBox *chkDenied, *chkRefund;
    QGroupBox *fraReason, *fraRefund;
    QPushButton *Command1, *cmdActivate, *cmdSaveRefunded, *cmdOk;
    QDateEdit *dpRefund;
    QWidget *picRefunded;
    QLineEdit *txtVoucherNum, *txtDebitMemo, *txtRefund, *txtDoctorRefunded;
    QLabel *lblLate, *lblRefunded;
    QTimer *Timer1, *Timer2;
};

} // namespace payments
