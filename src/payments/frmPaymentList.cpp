/*
 * Builds a window for the payments, denial and refund of the claim in IDNum, and keeps its
 * controls in step with the database. Form_Load loads the claim into the object shared through
 * app::State(), and computeAmounts and TotalRefunded then fill m_claim, m_paid and m_refunded.
 * LoadList reads those members, so they must be current before it runs. Adding, editing or
 * deleting a payment therefore ends with computeAmounts followed by LoadList. The refund controls
 * open locked, and what is typed there is stored by cmdSaveRefunded_Click.
 */
#include "payments/frmPaymentList.h"

#include "payments/ClaimHeading.h"
#include "payments/PaymentRules.h"
#include "payments/frmPayment.h"

#include "app/AppState.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"
#include "app/classes/LateSubmission.h"
#include "app/lookups/GeneralLookups.h"

#include "components/claims/clsBenevant.h"

#include "platform/db/DateText.h"
#include "platform/db/Text.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmPaymentList", app::propertyOpener<payments::frmPaymentList>());

namespace payments {

frmPaymentList::frmPaymentList(QWidget *parent)
    : ui::IDNumWindow(parent)
{
    setObjectName(QStringLiteral("frmPaymentList"));
    setWindowTitle(QStringLiteral("Payment List"));
    // Enter is left to the returnPressed handlers that bindHandlers connects to the amount boxes.
    setEnterMovesToNextField(false);
    build();
    // The constructor takes no claim number, so reading the claim waits for the first show, by
    // when IDNum must have been set.
    loadOnFirstShow(&frmPaymentList::Form_Load);
}

frmPaymentList::~frmPaymentList() = default;

// Creates the widgets first and calls bindHandlers last, because the pointer members have no
// initial value and connecting one earlier would use an indeterminate pointer. No claim data is
// read here; Form_Load fills the controls.
void frmPaymentList::build()
{
    auto *root = new QVBoxLayout(this);
    auto *info = ui::named<QGroupBox>(this, QStringLiteral("Frame1"),
                                      QStringLiteral(" Patient Information"));
    auto *infoGrid = new QGridLayout(info);
    const char *captions[] = {"Name",   "Adm. #",        "Confinement", "Member",
                              "Number", "Date of Claim", "Acc. #"};
    // Captions fill four rows downwards, then move to the next pair of columns: index 5 gives row
    // 1, with the caption in column 2 and the value in column 3. The order must match the texts in
    // Form_Load, and labels 0 and 1 are later read back as patient name and claim number.
    for (int i = 0; i < 7; ++i) {
        lblPatInfo[i] = ui::named<QLabel>(info, ui::arrayName(QStringLiteral("lblPatInfo"), i));
        lblPatInfo[i]->setMinimumWidth(220);
        infoGrid->addWidget(new QLabel(QString::fromLatin1(captions[i]), info), i % 4, (i / 4) * 2);
        infoGrid->addWidget(lblPatInfo[i], i % 4, (i / 4) * 2 + 1);
    }
    root->addWidget(info);

    auto *status = ui::named<QGroupBox>(this, QStringLiteral("Frame2"), QStringLiteral(" Status "));
    auto *statusBox = new QVBoxLayout(status);
    optUnder =
        ui::named<QRadioButton>(status, QStringLiteral("optUnder"), QStringLiteral("Under Paid"));
    optFull =
        ui::named<QRadioButton>(status, QStringLiteral("optFull"), QStringLiteral("Fully Paid"));
    optOver =
        ui::named<QRadioButton>(status, QStringLiteral("optOver"), QStringLiteral("Over Paid"));
    for (QRadioButton *o : {optUnder, optFull, optOver})
        statusBox->addWidget(o);
    auto *details = ui::named<QGroupBox>(this, QStringLiteral("Frame3"), QStringLiteral("Details"));
    auto *detailsGrid = new QGridLayout(details);
    // Kept as a member because LoadList changes this caption with the payment status; the captions
    // of the other two figures stay fixed.
    Label1_6 = ui::named<QLabel>(details, QStringLiteral("Label1(6)"), QStringLiteral("Balance"));
    const QString detailCaptions[] = {QStringLiteral("Total Hospital Claim"),
                                      QStringLiteral("Total Deduction")};
    for (int i = 0; i < 3; ++i) {
        lblDetails[i] = ui::named<QLabel>(details, ui::arrayName(QStringLiteral("lblDetails"), i));
        lblDetails[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblDetails[i]->setMinimumWidth(120);
        detailsGrid->addWidget(i < 2 ? new QLabel(detailCaptions[i], details) : Label1_6, i, 0);
        detailsGrid->addWidget(lblDetails[i], i, 1);
    }
    root->addLayout(ui::row({status, ui::LayoutItem(details).stretched(1)}));

    auto *listFrame = ui::named<QGroupBox>(this, QStringLiteral("Frame4"),
                                           QStringLiteral("List of Payments for &Hospital Claim"));
    auto *listBox = new QVBoxLayout(listFrame);
    lvPayment = ui::named<QTreeWidget>(listFrame, QStringLiteral("lvPayment"));
    lvPayment->setRootIsDecorated(false);
    lvPayment->setHeaderLabels(
        {QStringLiteral("OR Number"), QStringLiteral("Date of Payment"), QStringLiteral("Amount")});
    lvPayment->header()->setStretchLastSection(true);
    lvPayment->setMinimumHeight(140);
    listBox->addWidget(lvPayment);
    root->addWidget(listFrame, 1);

    chkDenied = ui::named<QCheckBox>(this, QStringLiteral("chkDenied"), QStringLiteral("&Denied"));
    fraReason = ui::named<QGroupBox>(this, QStringLiteral("fraReason"));
    auto *reasonBox = new QHBoxLayout(fraReason);
    Command1 = ui::named<QPushButton>(fraReason, QStringLiteral("Command1"),
                                      QStringLiteral("Enter Details for Denial"));
    reasonBox->addWidget(Command1);
    chkRefund =
        ui::named<QCheckBox>(this, QStringLiteral("chkRefund"), QStringLiteral("&Refunded"));
    fraRefund = ui::named<QGroupBox>(this, QStringLiteral("fraRefund"));
    auto *refundBox = new QHBoxLayout(fraRefund);
    dpRefund = ui::datePicker(QStringLiteral("dpRefund"), fraRefund);
    refundBox->addWidget(dpRefund);
    root->addLayout(
        ui::row({chkDenied, fraReason, chkRefund, ui::LayoutItem(fraRefund).stretched(1)}));

    // Starts hidden. cmdActivate_Click shows it for a claim already marked as refunded,
    // chkRefund_Click when the box is newly ticked.
    picRefunded = ui::named<QWidget>(this, QStringLiteral("picRefunded"));
    ui::FormLayout refund(picRefunded);
    txtVoucherNum =
        refund.add<QLineEdit>(QStringLiteral("Voucher Number"), QStringLiteral("txtVoucherNum"));
    txtDebitMemo =
        refund.add<QLineEdit>(QStringLiteral("Debit Memo Number"), QStringLiteral("txtDebitMemo"));
    // The member is a plain QLineEdit pointer, so code that needs the checked amount reaches the
    // AmountEdit through ui::amountEdit.
    txtRefund =
        refund.add<ui::AmountEdit>(QStringLiteral("Amount Refunded "), QStringLiteral("txtRefund"));
    txtDoctorRefunded = refund.add<ui::AmountEdit>(QStringLiteral("Doctor Refunded "),
                                                   QStringLiteral("txtDoctorRefunded"));
    cmdOk = ui::named<QPushButton>(picRefunded, QStringLiteral("cmdOk"), QStringLiteral("&Ok"));
    refund.addWide(cmdOk);
    picRefunded->hide();
    root->addWidget(picRefunded);

    lblLate = ui::named<QLabel>(this, QStringLiteral("lblLate"), QStringLiteral("Late!"));
    lblRefunded =
        ui::named<QLabel>(this, QStringLiteral("lblRefunded"), QStringLiteral("Refunded!"));
    for (QLabel *l : {lblLate, lblRefunded}) {
        l->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
        l->hide();
    }
    cmdNew = ui::plainButton(QStringLiteral("cmdNew"), QStringLiteral("&New"), this);
    cmdEdit = ui::plainButton(QStringLiteral("cmdEdit"), QStringLiteral("&Edit"), this);
    cmdDelete = ui::plainButton(QStringLiteral("cmdDelete"), QStringLiteral("De&lete"), this);
    cmdActivate = ui::plainButton(QStringLiteral("cmdActivate"), QStringLiteral("&Activate"), this);
    cmdSaveRefunded =
        ui::plainButton(QStringLiteral("cmdSaveRefunded"), QStringLiteral("&Save"), this);
    cmdClose = ui::plainButton(QStringLiteral("cmdClose"), QStringLiteral("&Close"), this);
    root->addLayout(ui::row({lblLate, lblRefunded, ui::stretch(), cmdNew, cmdEdit, cmdDelete,
                             cmdActivate, cmdSaveRefunded, cmdClose}));

    // The timers are only prepared here and start in Form_Load. One toggle per tick makes the late
    // label blink in a cycle of one second and the refunded label in a cycle of two.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    bindHandlers();
}

// Check boxes are bound to clicked, which setChecked does not emit, so Form_Load can tick them
// without asking for a supervisor. Radio buttons are bound to toggled, which setChecked does emit,
// so LoadList has to block their signals.
void frmPaymentList::bindHandlers()
{
    bind(cmdNew, &QPushButton::clicked, &frmPaymentList::cmdNew_Click);
    bind(cmdEdit, &QPushButton::clicked, &frmPaymentList::cmdEdit_Click);
    bind(cmdDelete, &QPushButton::clicked, &frmPaymentList::cmdDelete_Click);
    bind(cmdClose, &QPushButton::clicked, [this] { reject(); });
    // Form_Load switches Delete off, and a click on a payment is what switches it on.
    bind(lvPayment, &QTreeWidget::itemClicked, [this] { cmdDelete->setEnabled(true); });
    bind(chkDenied, &QCheckBox::clicked, &frmPaymentList::chkDenied_Click);
    bind(Command1, &QPushButton::clicked, &frmPaymentList::Command1_Click);
    bind(cmdActivate, &QPushButton::clicked, &frmPaymentList::cmdActivate_Click);
    bind(chkRefund, &QCheckBox::clicked, &frmPaymentList::chkRefund_Click);
    bind(cmdSaveRefunded, &QPushButton::clicked, &frmPaymentList::cmdSaveRefunded_Click);
    // Ok only closes the panel; the typed refund reaches the database through
    // cmdSaveRefunded_Click.
    bind(cmdOk, &QPushButton::clicked, [this] { picRefunded->hide(); });
    // Enter in a refused amount is told by the box and goes no further.
    bind(txtRefund, &QLineEdit::returnPressed, [this] {
        if (const auto m = ui::amountEdit(txtRefund)->amount())
            txtRefund->setText(db::text::plain(*m));
    });
    // Unlike Enter in txtRefund, a valid amount here also closes the panel, while a refused one
    // leaves it open for correction.
    bind(txtDoctorRefunded, &QLineEdit::returnPressed, [this] {
        if (const auto m = ui::amountEdit(txtDoctorRefunded)->amount()) {
            txtDoctorRefunded->setText(db::text::plain(*m));
            picRefunded->hide();
        }
    });
    // Choosing one option switches another off and both emit toggled, so each handler ignores the
    // signal of a button being turned off.
    bind(optOver, &QRadioButton::toggled, [this](bool on) {
        if (on)
            applyStatus(ClaimStatus::Over);
    });
    bind(optFull, &QRadioButton::toggled, [this](bool on) {
        if (on)
            applyStatus(ClaimStatus::Full);
    });
    bind(optUnder, &QRadioButton::toggled, [this](bool on) {
        if (on)
            applyStatus(ClaimStatus::Under);
    });
    bind(Timer1, &QTimer::timeout, [this] {
        if (m_late)
            lblLate->setVisible(!lblLate->isVisible());
    });
    // This timer also runs for claims without a refund; the flag keeps the label hidden until it
    // is set.
    bind(Timer2, &QTimer::timeout, [this] {
        if (m_refundedFlag)
            lblRefunded->setVisible(!lblRefunded->isVisible());
    });
}

// Loads the claim into the shared claims object, which Form_Load and LoadList read straight
// afterwards. Load gets a local copy of the number, so the call cannot change IDNum. Without a
// claims object the result is false and Load is not called.
bool frmPaymentList::claimLoaded()
{
    clsBenevant *claims = app::State().claims;
    QString id = IDNum.trimmed();
    return claims && claims->Load(id);
}

// Refreshes the claimed and paid totals from the database. It must run before LoadList whenever
// payments may have changed; m_refunded is not touched here but in TotalRefunded.
void frmPaymentList::computeAmounts()
{
    m_claim = data().hospitalClaim(IDNum);
    m_paid = app::lookups::GetTotalPayment(data().connection(), IDNum);
}

// Runs in a fixed order: claim, amounts, refund details, then LoadList, which needs all of them
// for the status. The controls are locked last, because LoadList sets some of them itself.
void frmPaymentList::Form_Load()
{
    // While this is set, ticking the refund box does not open the refund panel; cmdActivate_Click
    // or the first click on the box clears it.
    m_restoring = true;
    m_late = false;
    m_refundedFlag = false;
    if (claimLoaded()) {
        const clsBenevant &c = *app::State().claims;
        computeAmounts();
        // claimHeading has to supply at least six texts, since the account number is added as the
        // last and the loop reads indexes 0 to 6.
        const QStringList texts = claimHeading(c, c.IDNum)
                                  << app::lookups::GetAccountNumber(data().connection(), IDNum);
        // The leading space is only for display, so code that reads the name or number back from
        // these labels trims it.
        for (int i = 0; i < 7; ++i)
            lblPatInfo[i]->setText(QLatin1Char(' ') + texts[i]);
        const bool denied = c.IsDenied();
        const bool refunded = c.IsRefunded();
        const QDate refundDate = c.RefundDate();
        fraReason->setEnabled(denied);
        chkDenied->setChecked(denied);
        if (refunded) {
            // A refunded claim without a valid refund date shows today instead.
            dpRefund->setDate(refundDate.isValid() ? refundDate : QDate::currentDate());
            chkRefund->setChecked(true);
            // A refunded claim is no longer denied.
            chkDenied->setChecked(false);
            fraReason->setEnabled(false);
            TotalRefunded();
            m_refundedFlag = true;
        } else {
            // The limit is set before the date and only for a claim not yet refunded, so a new
            // refund cannot be dated after today.
            dpRefund->setMaximumDate(QDate::currentDate());
            dpRefund->setDate(QDate::currentDate());
            chkRefund->setChecked(false);
            txtRefund->setText(db::text::plain(db::Money()));
        }
        m_late = app::LateSubmission::instance().IsLateSubmission(IDNum);
    }
    LoadList();
    // This has to follow LoadList: for an over paid claim applyStatus has just enabled both refund
    // controls, and they should open locked until cmdActivate is pressed.
    chkRefund->setEnabled(false);
    fraRefund->setEnabled(false);
    cmdSaveRefunded->setEnabled(false);
    cmdEdit->setEnabled(lvPayment->topLevelItemCount() > 0);
    cmdDelete->setEnabled(false);
    // Lateness is determined only during loading, so this timer is needed only if the flag is
    // already set. Timer2 starts regardless, because saving a refund can set its flag later.
    if (m_late)
        Timer1->start();
    Timer2->start();
}

// Rebuilds the rows and figures and derives the status from them. Clearing the tree deletes its
// items, so a row pointer taken before this call must not be used after it. If the claim cannot be
// loaded, list and figures stay empty and New is enabled.
void frmPaymentList::LoadList()
{
    lvPayment->clear();
    for (QLabel *l : lblDetails)
        l->clear();
    // The blockers last until the method returns, so neither the reset nor the later setChecked
    // reaches the toggled handlers; applyStatus is called directly instead.
    const QSignalBlocker b1(optUnder), b2(optFull), b3(optOver);
    for (QRadioButton *o : {optUnder, optFull, optOver}) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for the moment of the reset.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    bool newAllowed = true;
    if (claimLoaded()) {
        const colPayments list =
            app::State().claims->Payments.PaymentList(data().connection(), IDNum);
        // Items are numbered from 1, so the loop includes Count() itself.
        for (int i = 1; i <= list.Count(); ++i) {
            const clsPaymentLine &p = list.Item(i);
            // cmdEdit_Click parses the date and amount back out of these columns, so a change of
            // format here needs the matching change there.
            auto *item = new QTreeWidgetItem(
                lvPayment, {p.ORNumber, db::text::mdy(p.DatePaid), db::text::plain(p.Amount)});
            item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            // The hidden payment order identifies the row when several payments have the same
            // amount.
            item->setData(0, Qt::UserRole, p.PaymentOrder);
        }
        // Without payments the deduction label stays empty, and claimStatus receives that empty
        // text rather than a zero figure.
        if (list.Count() > 0)
            lblDetails[1]->setText(db::text::padded(m_paid));
        lblDetails[0]->setText(db::text::padded(m_claim));
        lblDetails[2]->setText(db::text::padded(m_claim - m_paid));
        // The first two labels must be filled before this call, because their texts are passed
        // along with the amounts.
        const ClaimStatus s =
            claimStatus(lblDetails[0]->text(), lblDetails[1]->text(), m_claim, m_paid, m_refunded);
        Label1_6->setText(s.caption);
        lblDetails[2]->setText(s.figure);
        QRadioButton *option = s.kind == ClaimStatus::Under  ? optUnder
                               : s.kind == ClaimStatus::Full ? optFull
                                                             : optOver;
        option->setChecked(true);
        applyStatus(s.kind);
        newAllowed = s.newAllowed;
    }
    cmdNew->setEnabled(newAllowed);
    cmdEdit->setEnabled(lvPayment->topLevelItemCount() > 0);
}

// Only an over paid claim can have something to refund, so the other kinds lock the refund
// controls. LoadList and the radio button handlers share this rule.
void frmPaymentList::applyStatus(int kind)
{
    const bool over = kind == ClaimStatus::Over;
    chkRefund->setEnabled(over);
    fraRefund->setEnabled(over);
}

// Besides filling the boxes it sets m_refunded, which LoadList passes to claimStatus, so it goes
// first when both are called. If no details are found, the boxes and m_refunded keep their earlier
// values.
void frmPaymentList::TotalRefunded()
{
    const RefundDetails d = data().refundDetails(IDNum);
    if (!d.found)
        return;
    txtRefund->setText(db::text::plain(d.totalRefunded));
    m_refunded = d.totalRefunded;
    txtVoucherNum->setText(d.voucherNum);
    txtDebitMemo->setText(d.debitMemo);
    txtDoctorRefunded->setText(db::text::plain(d.doctorRefunded));
}

QString frmPaymentList::GetPaymentOrder(db::Money amount)
{
    return QString::number(data().paymentOrderOf(IDNum, amount));
}

// Hands the values to the entry window before showing it modally. Amounts and list are reloaded
// when it closes, without asking whether anything was saved.
void frmPaymentList::showEntry(int mode, db::Money payment, const QString &orNumber,
                               const QDate &datePaid, const QString &paymentOrder)
{
    frmPayment entry(this);
    entry.setEntryMode(mode);
    entry.IDNum = IDNum;
    entry.setPayment(payment);
    entry.setORNumber(orNumber);
    entry.setDatePaid(datePaid);
    entry.setPaymentOrder(paymentOrder);
    entry.showModal();
    if (lvPayment->isEnabled())
        lvPayment->setFocus();
    computeAmounts();
    LoadList();
}

// Mode 1 is a new payment with no amount, receipt number or payment order yet; cmdEdit_Click uses
// mode 2.
void frmPaymentList::cmdNew_Click()
{
    showEntry(1, db::Money(), QString(), QDate::currentDate(), QString());
}

void frmPaymentList::cmdEdit_Click()
{
    QTreeWidgetItem *row = lvPayment->currentItem();
    if (!row)
        return;
    // An amount that cannot be read becomes zero, and likewise an unreadable date below becomes
    // today.
    const db::Money amount = db::Money::fromDecimalText(row->text(2)).value_or(db::Money());
    // The row's own payment: among payments of equal amount the one clicked is edited.
    const int order = row->data(0, Qt::UserRole).toInt();
    // With two payments of 500.00 under orders 3 and 7, clicking the second passes 7. The search
    // by amount, which would give 3, is used only for a row without a positive order.
    showEntry(2, amount, row->text(0),
              db::date::fromMdy(row->text(1)).value_or(QDate::currentDate()),
              order > 0 ? QString::number(order) : GetPaymentOrder(amount));
}

// Asks twice: RequireSupervisor comes before anything else, the supervisor password only once a
// row is known to be selected. The payment is then named to the database by claim and OR number.
void frmPaymentList::cmdDelete_Click()
{
    if (!app::RequireSupervisor(QStringLiteral("Delete Payment"), IDNum.trimmed(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    QTreeWidgetItem *row = lvPayment->currentItem();
    if (!row)
        return;
    const QString orNumber = row->text(0);
    if (!app::AskSupervisorPassword(this)) {
        tell(QStringLiteral("Sorry.. you are not allowed to remove payments."),
             QStringLiteral("Message"));
        return;
    }
    data().deletePayments(IDNum, orNumber);
    computeAmounts();
    LoadList();
    // The reload has replaced the rows, so a payment must be clicked again before the next
    // deletion.
    cmdDelete->setEnabled(false);
}

// Adjusts the controls only and stores nothing: a denied claim takes no new or edited payments,
// and the button for the denial details becomes available.
void frmPaymentList::chkDenied_Click()
{
    if (!app::RequireSupervisor(QStringLiteral("Tagged as Denied"), IDNum.trimmed(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    const bool denied = chkDenied->isChecked();
    cmdNew->setEnabled(!denied);
    cmdEdit->setEnabled(!denied);
    fraReason->setEnabled(denied);
}

void frmPaymentList::Command1_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmDenied");
    r.parent = this;
    r.set(QStringLiteral("IDNum"), lblPatInfo[1]->text().trimmed())
        .set(QStringLiteral("PatientName"), lblPatInfo[0]->text().trimmed());
    app::WindowDispatch::open(r);
}

// Unlocks the refund controls. A claim already refunded gets its panel at once; otherwise
// m_restoring is cleared so that the coming tick on chkRefund opens it.
void frmPaymentList::cmdActivate_Click()
{
    chkRefund->setEnabled(true);
    cmdSaveRefunded->setEnabled(true);
    if (chkRefund->isChecked()) {
        fraRefund->setEnabled(true);
        picRefunded->show();
    } else {
        m_restoring = false;
    }
}

// Refund and denial exclude each other, so ticking this box removes a denial first and then allows
// payments again.
void frmPaymentList::chkRefund_Click()
{
    if (chkRefund->isChecked()) {
        if (chkDenied->isChecked()) {
            chkDenied->setChecked(false);
            // setChecked does not emit clicked, so the denial handler has to be called by hand.
            chkDenied_Click();
        }
        fraRefund->setEnabled(true);
        cmdNew->setEnabled(true);
        cmdEdit->setEnabled(true);
        if (!m_restoring) {
            picRefunded->show();
            txtVoucherNum->setFocus();
        }
    } else {
        fraRefund->setEnabled(false);
        cmdNew->setEnabled(false);
        cmdEdit->setEnabled(false);
    }
    m_restoring = false;
}

void frmPaymentList::cmdSaveRefunded_Click()
{
    if (!app::RequireSupervisor(QStringLiteral("Refunded"), IDNum.trimmed(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    auto *refundBox = ui::amountEdit(txtRefund);
    auto *doctorBox = ui::amountEdit(txtDoctorRefunded);
    // Both checks must pass before the amounts are dereferenced below. If the refund is refused,
    // the doctor's amount is not checked in that attempt.
    if (!refundBox->check() || !doctorBox->check())
        return;
    const auto amount = refundBox->amount();
    const auto doctor = doctorBox->amount();
    data().saveRefund(lblPatInfo[1]->text().trimmed(), chkRefund->isChecked(), dpRefund->date(),
                      *amount, txtVoucherNum->text(), txtDebitMemo->text(), *doctor);
    fraRefund->setEnabled(false);
    chkRefund->setEnabled(false);
    picRefunded->hide();
    cmdSaveRefunded->setEnabled(false);
    // Reads the stored refund back first, so that LoadList works out the status with the new
    // m_refunded.
    TotalRefunded();
    LoadList();
    m_refundedFlag = true;
}

} // namespace payments
