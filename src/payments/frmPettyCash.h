#pragma once

#include "app/LazyData.h"

#include "payments/PaymentsDb.h"

#include "platform/ui/TaskWindow.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace payments {

// The refund of a claim's over-payment: the claim's payments and refundable amount, one
// refund entry with its voucher, and the removal of the claim's entries.
class frmPettyCash : public ui::IDNumWindow
{
    Q_OBJECT
    Q_PROPERTY(QString Patient MEMBER Patient)
    Q_PROPERTY(QString PayFor MEMBER PayFor)
    Q_PROPERTY(QString DateNow MEMBER DateNow)
    Q_PROPERTY(db::Money Amount MEMBER Amount)
    Q_PROPERTY(QString Entry MEMBER Entry)
    Q_PROPERTY(QString ORandDate MEMBER ORandDate)
    Q_PROPERTY(QString DatePrint MEMBER DatePrint)
public:
    explicit frmPettyCash(QWidget *parent = nullptr);
    ~frmPettyCash() override;

    // What the batch window fills in before showing the window.
    void setSearchText(const QString &text);
    void setReceiptText(const QString &text);

    // The voucher's values, read by the voucher report.
    QString Patient, PayFor, DateNow, Entry, ORandDate, DatePrint;
    db::Money Amount;

protected:
    bool queryClose() override;

private:
    void build();
    void cmdSearch_Click();
    void LoadList();
    void clearEntry();
    bool save();
    void cmdSave_Click();
    void cmdSavePrint_Click();
    void cmdDelete_Click();
    void cmdPrint_Click();

    app::LazyData<PaymentsDb> data;
    QString m_loadedId; // the claim the shown amounts belong to; empty when none

    QLineEdit *txtSearch, *txtName, *txtOR, *txtDateofPayment, *txtPaymentFor, *txtPayment,
        *txtDeduction, *txtOriginalRefund, *txtLastAmountEnter, *txtRefund;
    QPlainTextEdit *txtEntry;
    QLabel *lblPatInfo[3];
    QDateEdit *dtDateNow;
    QPushButton *cmdSearch, *cmdSave, *cmdSavePrint, *cmdDelete, *cmdPrint, *cmdClose;
};

} // namespace payments
