// The writing side of the batch window: saving a claim's payment (new or an edit of a listed
// one), editing a listed payment, and removing a claim's payment from the receipt.
#include "payments/frmPaymentBatchEntry.h"

#include "app/AppState.h"
#include "app/SupervisorGuard.h"

#include "platform/ui/AmountEdit.h"
#include "platform/ui/BoundGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace payments {

namespace {

const QString kMessage = QStringLiteral("MESSAGE");

} // namespace

// Runs the refusals first (sign-in, amount, receipt balance, confirmation, box checks, duplicate),
// so nothing is written until all have passed. Then it fills a BatchEntry from the boxes, saves it
// and reloads the receipt's list and balance.
void frmPaymentBatchEntry::cmdSave_Click()
{
    if (!app::RequireSupervisor(QStringLiteral("Save Payment - Batch"), IDNum.trimmed(),
                                app::SignIn::WhenVerificationOn, this)) {
        m_rowChosen = false;
        return;
    }
    if (txtEntry->text().trimmed().isEmpty()) {
        tell(QStringLiteral("Please insert payment amount!"), QString(), ui::Icon::None);
        return;
    }
    // An empty or unreadable balance falls back to a default Money, the same as a receipt with
    // nothing left.
    const db::Money left = db::Money::parse(txtORAmount->text()).value_or(db::Money());
    if (left.isZero()) {
        tell(QStringLiteral("You have already reached the maximum OR Amount!"), QString(),
             ui::Icon::None);
        m_rowChosen = false;
        return;
    }
    if (ask(QStringLiteral("Are you sure?"), kMessage) != ui::Answer::Yes) {
        m_rowChosen = false;
        return;
    }
    BatchEntry e;
    // clang-format off
    const std::pair<QLineEdit *, QString> boxes[] = {
        {txtRoomBoard, QStringLiteral("Room and Board")},
        {txtDrugs, QStringLiteral("Drugs")},
        {txtOthers, QStringLiteral("Xray/Lab/Others")},
        {txtORAmt, QStringLiteral("OR")},
        {txtTax, QStringLiteral("Tax")},
        {txtOverPayment, QStringLiteral("Over Payment")},
        {txtEntry, QStringLiteral("Payment")}};
    // clang-format on
    db::Money values[7];
    // The order of boxes fixes the meaning of values: 0 to 3 are the split, 4 the tax, 5 the
    // overpayment, 6 the payment. Moving a row means changing the assignments below too.
    for (int i = 0; i < 7; ++i) {
        auto *box = ui::amountEdit(boxes[i].first);
        Q_ASSERT(box);
        box->setCaption(boxes[i].second);
        // One failed box stops the save with the others left as typed.
        if (!box->check()) {
            m_rowChosen = false;
            return;
        }
        values[i] = box->amount()->rounded();
    }
    // The button's caption is the mode: list_DblClick sets it to "Update", and any other text
    // means a new payment. Rewording or translating it in one place only would turn edits into new
    // entries.
    const bool isNew = cmdSave->text() != QLatin1String("Update");
    if (isNew && data().orExists(IDNum, txtPayment->text())) {
        // The claim is already paid under this receipt: nothing is recorded or posted.
        tell(QStringLiteral("OR # already exists.  Please type the correct OR #."), kMessage);
        m_rowChosen = false;
        return;
    }
    e.isNew = isNew;
    e.idNum = IDNum.trimmed();
    e.payment = values[6];
    e.datePaid = dtPayment->date();
    e.orNumber = txtPayment->text().trimmed();
    // A new payment passes the window's m_orNumber here; an edit passes the receipt number in the
    // box, so old and new are the same.
    e.oldORNumber = isNew ? m_orNumber : txtPayment->text().trimmed();
    e.paymentOrder = m_paymentOrder.toInt();
    e.employeeCode = app::EmployeeCode();
    e.roomBoard = values[0];
    e.drugs = values[1];
    e.others = values[2];
    e.orAmt = values[3];
    e.tax = values[4];
    e.apvNum = txtAPVNum->text();
    // The overpayment and the amount go along as typed text; both boxes have already passed
    // check() in the loop above.
    e.overPayment = txtOverPayment->text();
    e.amountText = txtEntry->text();
    m_paymentOrder = QString::number(data().saveBatch(e));
    // Ends the edit, so the next save counts as new again.
    if (!isNew)
        cmdSave->setText(QStringLiteral("Save"));
    for (QLineEdit *box :
         {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtAPVNum, txtOverPayment})
        box->clear();
    cmdClear->setEnabled(false);
    // The list is read again after the save, and the total is worked out only if that load
    // succeeds.
    if (LoadORListPayments(txtPayment->text().trimmed()))
        ComputeTotal();
    LoadORAmount();
    clearClaimLabels();
    txtEntry->clear();
    txtSearch->clear();
    txtSearch->setFocus();
    m_rowChosen = false;
    setDirty(false);
}

// Turns a listed payment into an edit: loads its claim through claimSearch, points m_paymentOrder
// at the stored payment and takes the row off the grid. The stored payment is replaced only when
// cmdSave_Click runs.
void frmPaymentBatchEntry::list_DblClick(int row)
{
    // Row 0 is the heading, and an emptied grid keeps one blank row; neither can be edited.
    if (row < 1 || row >= flexMSHList->Rows() || flexMSHList->TextMatrix(row, 1).isEmpty())
        return;
    if (ask(QStringLiteral("Do you want to update this patient?"), QStringLiteral("Message")) !=
        ui::Answer::Yes)
        return;
    cmdSave->setText(QStringLiteral("Update"));
    const QString id = flexMSHList->TextMatrix(row, 1);
    // Must be set before claimSearch, or the claim would be turned away as already listed.
    m_rowChosen = true;
    txtSearch->setText(id);
    txtSearch->setFocus();
    claimSearch();
    // The edit is of the claim's payment under this receipt (its lowest order), whatever
    // amount the box held when the claim loaded.
    m_paymentOrder = QString::number(data().paymentOrderUnder(id, txtPayment->text()));
    // claimSearch loaded the split for an order found by amount; this loads it again for the order
    // just set.
    LoadPaymentDetails(id, txtPayment->text().trimmed());
    txtEntry->setText(lblPayment[1]->text().trimmed());
    cmdClear->setEnabled(true);
    // claimSearch has cleared the flag, so it is set again for the rest of the edit.
    m_rowChosen = true;
    ComputeTotalEntry();
    // Two rows mean the heading and this one, so its cells are blanked and the row stays. With
    // three or more, the row itself is removed.
    if (flexMSHList->Rows() == 2) {
        for (int c = 1; c < flexMSHList->Cols(); ++c)
            flexMSHList->setTextMatrix(row, c, QString());
    } else {
        flexMSHList->RemoveItem(row);
    }
    LoadORAmount();
    ComputeTotalEntry();
}

// Asks twice: the sign-in check first, then a supervisor password just before the payments are
// deleted.
void frmPaymentBatchEntry::cmdDelete_Click()
{
    if (!app::RequireSupervisor(QStringLiteral("Delete Payment - Batch"), IDNum.trimmed(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    // The claim comes from the grid's current row, not from the search box, and a blank row ends
    // the command here.
    const QString id = flexMSHList->TextMatrix(flexMSHList->Row(), 1).trimmed();
    if (id.isEmpty()) {
        tell(QStringLiteral("No payments to be deleted!"), QString(), ui::Icon::None);
        return;
    }
    if (app::AskSupervisorPassword(this))
        data().deletePayments(id, txtPayment->text());
    else
        tell(QStringLiteral("Sorry.. you are not allowed to remove payments."),
             QStringLiteral("Message"));
    // Runs after a refused password as well, so the list and totals are read again either way.
    LoadORListPayments(txtPayment->text().trimmed());
    ComputeTotal();
    LoadORAmount();
}

} // namespace payments
