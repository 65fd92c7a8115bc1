/*
 * Declares the window that spreads one receipt over several claims. A claim search fills the boxes
 * with a default split, puts a stored one over it if found, and saving reads those same boxes back
 * into a batch entry before the list is reloaded. Editing a listed row goes through the same
 * search and save, told apart by m_rowChosen and by the save button's caption. The inherited IDNum
 * and m_paymentOrder carry the claim and its payment from search to save, so the search has to
 * come first.
 */
#pragma once

#include "app/LazyData.h"

#include "payments/PaymentsDb.h"

#include "platform/ui/TaskWindow.h"

#include <QDate>

class QAction;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class BoundGrid;
}

namespace payments {

// One official receipt of the insurer applied to many claims: the receipt's payments so
// far, what is left of it, and claim by claim the payment's split, saved, edited or removed.
class frmPaymentBatchEntry : public ui::IDNumWindow
{
    Q_OBJECT
    Q_PROPERTY(int EntryMode MEMBER m_entryMode)
    Q_PROPERTY(QString ORNumber MEMBER m_orNumber)
    Q_PROPERTY(db::Money Payment MEMBER m_payment)
    Q_PROPERTY(QDate DatePaid MEMBER m_datePaid)
    Q_PROPERTY(bool EntryChanged MEMBER m_entryChanged)
public:
    explicit frmPaymentBatchEntry(QWidget *parent = nullptr);
    ~frmPaymentBatchEntry() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool queryClose() override;

private:
    void build();
    void buildClaimFrame();
    // The receipt.
    void cmdOK_Click();
    bool ValidateOR(const QString &orNumber);
    bool LoadORListPayments(const QString &orNumber);
    void bindList(const db::ResultSet &rs, bool filtered);
    void emptyList();
    void filterList();
    void ComputeTotal();
    void LoadORAmount();
    // The claim.
    void claimSearch();
    bool LoadClaimForBatch(const QString &idNum);
    void Load_Allocated_VLDA(const QString &idNum);
    void LoadPaymentDetails(const QString &idNum, const QString &orNumber);
    void Load_PatientPersonal(const QString &idNum);
    void ComputeTotalEntry();
    void ClearClaimEntry();
    void clearClaimLabels();
    void list_Click(int row);
    // Saving, editing, deleting (frmPaymentBatchEntry_save.cpp).
    void cmdSave_Click();
    void list_DblClick(int row);
    void cmdDelete_Click();
    // Other commands.
    QString chosenAdmission() const;
    void cmdDoc_Click();
    void cmdOverPayment_Click();
    void cmdPrint_Click();
    void cmdPrintDoctor_Click();
    void openRange(const QString &what, const QString &caption);

    app::LazyData<PaymentsDb> data;
    QString m_orNumber;
    // Held as text but read with toInt(); with the claim and receipt number it picks the stored
    // split. Saving replaces it with the order saveBatch returns.
    QString m_paymentOrder = QStringLiteral("0");
    int m_entryMode = 0;
    // Copied into txtEntry when a claim loads, but only if positive; otherwise the typed amount
    // stays.
    db::Money m_payment;
    QDate m_datePaid;
    bool m_entryChanged = false;
    // Set while a listed row is being edited, so that claimSearch skips its duplicate check, which
    // that claim would fail.
    bool m_rowChosen = false;
    db::Money m_receiptPayments, m_doctorPayments;

    QLineEdit *txtPayment;
    QDateEdit *dtPayment;
    QPushButton *cmdOK, *cmdCancel, *cmdPrint, *cmdDelete, *cmdDoc, *cmdPrintDoctor,
        *cmdOverPayment;
    ui::BoundGrid *flexMSHList;
    QAction *mnuDateRange, *mnuPYDoctor;
    QGroupBox *fraPatient;
    QLineEdit *txtSearch, *txtORAmount, *txtTotalAmount, *txtAPVNum, *txtSearchList, *txtRoomBoard,
        *txtDrugs, *txtOthers, *txtORAmt, *txtTax, *txtOverPayment, *txtEntry;
    QPushButton *cmdSearch, *cmdSearchlist, *cmdSave, *cmdClear;
    QCheckBox *chkRefunded;
    QLabel *lblPatInfo[6];
    // Index 0 shows the claim's charges, index 1 the payments made on it.
    QLabel *lblPayment[2];
    QLabel *lblTax;
};

} // namespace payments
