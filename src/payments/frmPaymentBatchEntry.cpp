/*
 * Enters payments of many claims under one receipt. cmdOK_Click confirms the receipt, lets
 * ValidateOR fix its number and date, and then opens the claim frame and loads the payments
 * already listed under it. ComputeTotalEntry adds up the amounts typed for a claim and has
 * LoadORAmount show what is left of the receipt. The claim that the doctor and over payment
 * windows work on is the clicked grid row or else the typed admission number, with m_rowChosen
 * deciding between them. Reports are opened by name through WindowDispatch.
 */
#include "payments/frmPaymentBatchEntry.h"

#include "payments/GridRows.h"
#include "payments/PaymentRules.h"
#include "payments/frmDoctorListPatient.h"
#include "payments/frmPettyCash.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/WindowDispatch.h"
#include "app/lookups/BillingLookups.h"
#include "app/lookups/LookupResults.h"

#include "components/claims/clsBenevant.h"

#include "platform/db/DateText.h"
#include "platform/db/Text.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/KeyConventions.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

// Registers the window under this name, the way the requests further down ask for frmView or
// frmReportRange by a string, so the text has to match what callers put in their request.
BENEVANT_WINDOW_OPENER("frmPaymentBatchEntry",
                       app::propertyOpener<payments::frmPaymentBatchEntry>());

namespace payments {

namespace {

// The headings and both length tables share one index over eight columns. The blank first heading
// belongs to the leading column that bindList puts before the query's own columns.
const char *kHeaders[] = {"",          "Adm #",  "Patient Name", "Confinement",
                          "Date Paid", "Amount", "Claim",        "Status"};
const int kLengths[] = {4, 11, 56, 31, 12, 20, 22, 21};
const int kFilteredLengths[] = {4, 11, 49, 31, 17, 20, 22, 21};

// Builds the grid's heading line, in which the padded length of a heading sets the column's width
// and a leading "<" aligns columns 1 to 4 left. "Adm #" becomes "<Adm #" followed by six spaces,
// 11 characters after the mark, and "|" separates the columns.
QString formatString(bool filtered)
{
    QStringList parts;
    for (int c = 0; c < 8; ++c)
        parts << (c >= 1 && c <= 4 ? QStringLiteral("<") : QString()) +
                     QString::fromLatin1(kHeaders[c])
                         .leftJustified(filtered ? kFilteredLengths[c] : kLengths[c]);
    return parts.join(QLatin1Char('|'));
}

// An empty box or unreadable text counts as zero, so totals can be worked out while the entry is
// incomplete.
db::Money parsed(const QLineEdit *box)
{
    return db::Money::parse(box->text()).value_or(db::Money());
}

} // namespace

frmPaymentBatchEntry::frmPaymentBatchEntry(QWidget *parent)
    : ui::IDNumWindow(parent)
{
    setObjectName(QStringLiteral("frmPaymentBatchEntry"));
    setWindowTitle(QStringLiteral("Benevant Payment Entry"));
    setEnterMovesToNextField(false);
    build();
    const QDate server = app::State().ServerDate.date();
    // A server date that is invalid, or in 1900 or earlier, is passed over in favour of the
    // workstation's own date.
    dtPayment->setDate(server.isValid() && server.year() > 1900 ? server : QDate::currentDate());
    txtPayment->clear();
    // Relies on build having run, which is where both controls are created.
    if (app::clients::paymentsWithoutTax()) {
        txtTax->hide();
        lblTax->hide();
    }
    // These actions need a receipt, so they wait for a number in txtPayment, for cmdOK_Click or,
    // for the over payment, for a suitable row in the list.
    for (QPushButton *b :
         {cmdSave, cmdClear, cmdPrint, cmdDelete, cmdDoc, cmdPrintDoctor, cmdOverPayment})
        b->setEnabled(false);
    // Closes the whole claim entry until the clerk has confirmed a receipt. Qt keeps children of a
    // disabled widget disabled, so Save stays out of reach here even after its own
    // setEnabled(true).
    fraPatient->setEnabled(false);
    emptyList();
    // The first showing starts at the receipt number.
    loadOnFirstShow([this] { txtPayment->setFocus(); });
}

frmPaymentBatchEntry::~frmPaymentBatchEntry() = default;

void frmPaymentBatchEntry::build()
{
    auto *root = new QVBoxLayout(this);
    auto *menuBar = new QMenuBar(this);
    QMenu *reports = menuBar->addMenu(QStringLiteral("Reports"));
    reports->setObjectName(QStringLiteral("mnuReports"));
    mnuDateRange = reports->addAction(QStringLiteral("Print List of Payment by Date Range"));
    mnuDateRange->setObjectName(QStringLiteral("mnuDateRange"));
    mnuPYDoctor =
        reports->addAction(QStringLiteral("Print List of Payment of Doctor by Date Range"));
    mnuPYDoctor->setObjectName(QStringLiteral("mnuPYDoctor"));
    // Set as the layout's menu bar, so it takes no row among the widgets added below.
    root->setMenuBar(menuBar);

    auto *top = new QHBoxLayout;
    txtPayment = ui::named<QLineEdit>(this, QStringLiteral("txtPayment"));
    txtPayment->setMaxLength(15);
    auto *orLabel = new QLabel(QStringLiteral("&OR Number"), this);
    orLabel->setBuddy(txtPayment);
    dtPayment = ui::datePicker(QStringLiteral("dtPayment"), this);
    auto *dateLabel = new QLabel(QStringLiteral("&Date"), this);
    dateLabel->setBuddy(dtPayment);
    cmdOK = ui::named<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("O&k"));
    top->addWidget(orLabel);
    top->addWidget(txtPayment);
    top->addWidget(dateLabel);
    top->addWidget(dtPayment);
    top->addWidget(cmdOK);
    top->addStretch(1);
    root->addLayout(top);

    // Adds its frame to this window's layout itself, so it has to be called after root exists and
    // between the receipt row and the grid to land between them.
    buildClaimFrame();

    flexMSHList = ui::named<ui::BoundGrid>(this, QStringLiteral("flexMSHList"));
    flexMSHList->setMinimumSize(1000, 180);
    root->addWidget(flexMSHList, 1);
    auto *buttons = new QHBoxLayout;
    cmdDoc = ui::named<QPushButton>(this, QStringLiteral("cmdDoc"), QStringLiteral("View Doctor"));
    cmdOverPayment = ui::named<QPushButton>(this, QStringLiteral("cmdOverPayment"),
                                            QStringLiteral("Over Payment"));
    cmdPrint = ui::named<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdPrintDoctor = ui::named<QPushButton>(this, QStringLiteral("cmdPrintDoctor"),
                                            QStringLiteral("Pri&nt Doc"));
    cmdDelete =
        ui::named<QPushButton>(this, QStringLiteral("cmdDelete"), QStringLiteral("De&lete"));
    cmdCancel = ui::named<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    for (QPushButton *b :
         {cmdDoc, cmdOverPayment, cmdPrint, cmdPrintDoctor, cmdDelete, cmdCancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    // Without this, Enter in a box could press the button on top of what eventFilter does.
    cmdOK->setAutoDefault(false);
    root->addLayout(buttons);

    txtPayment->installEventFilter(this);
    ui::typeInCapitals(txtPayment);
    // Runs for typed text and for setText alike, so the number ValidateOR writes back counts too.
    // cmdPrintDoctor is not among these buttons; cmdOK_Click enables it once the receipt is found.
    bind(txtPayment, &QLineEdit::textChanged, [this] {
        const bool any = !txtPayment->text().isEmpty();
        for (QPushButton *b : {cmdSave, cmdDoc, cmdDelete, cmdPrint})
            b->setEnabled(any);
    });
    bind(cmdOK, &QPushButton::clicked, &frmPaymentBatchEntry::cmdOK_Click);
    bind(flexMSHList, &ui::BoundGrid::Click, &frmPaymentBatchEntry::list_Click);
    bind(flexMSHList, &ui::BoundGrid::DblClick, &frmPaymentBatchEntry::list_DblClick);
    bind(cmdDelete, &QPushButton::clicked, &frmPaymentBatchEntry::cmdDelete_Click);
    bind(cmdDoc, &QPushButton::clicked, &frmPaymentBatchEntry::cmdDoc_Click);
    bind(cmdOverPayment, &QPushButton::clicked, &frmPaymentBatchEntry::cmdOverPayment_Click);
    bind(cmdPrint, &QPushButton::clicked, &frmPaymentBatchEntry::cmdPrint_Click);
    bind(cmdPrintDoctor, &QPushButton::clicked, &frmPaymentBatchEntry::cmdPrintDoctor_Click);
    // Gives up the chosen row before closing; the dirty flag that queryClose looks at is left as
    // it is.
    bind(cmdCancel, &QPushButton::clicked, [this] {
        m_entryChanged = false;
        m_rowChosen = false;
        reject();
    });
    // Both menu entries open the same range window and differ in the code and the caption they
    // hand over.
    bind(mnuDateRange, &QAction::triggered,
         [this] { openRange(QStringLiteral("1"), QStringLiteral("List of Payment by Date")); });
    bind(mnuPYDoctor, &QAction::triggered, [this] {
        openRange(QStringLiteral("2"), QStringLiteral("List Payment of Doctor by Date"));
    });
}

// Builds the claim part of the window. Its three helpers make the frame the parent of what they
// create, so enabling or disabling fraPatient governs the lot.
void frmPaymentBatchEntry::buildClaimFrame()
{
    fraPatient = ui::named<QGroupBox>(this, QStringLiteral("fraPatient"),
                                      QStringLiteral(" Patient Information"));
    auto *grid = new QGridLayout(fraPatient);
    // A length of 0 means no limit, as for the two read-only totals. The event filter is installed
    // here, so a box made this way gets its Enter handling without a further list.
    auto box = [&](const QString &name, int length) {
        auto *e = ui::named<QLineEdit>(fraPatient, name);
        if (length > 0)
            e->setMaxLength(length);
        e->installEventFilter(this);
        return e;
    };
    auto amountBox = [&](const QString &name) {
        auto *e = ui::named<ui::AmountEdit>(fraPatient, name);
        e->installEventFilter(this);
        return e;
    };
    // Captions of plain labels pass a null buddy, since there is no box for a shortcut to jump to.
    auto label = [&](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, fraPatient);
        if (buddy)
            l->setBuddy(buddy);
        return l;
    };
    txtSearch = box(QStringLiteral("txtSearch"), 10);
    cmdSearch =
        ui::named<QPushButton>(fraPatient, QStringLiteral("cmdSearch"), QStringLiteral("..."));
    cmdSearch->setToolTip(QStringLiteral("Click here to search patient"));
    cmdSearch->setFlat(true);
    cmdSearch->setAutoDefault(false);
    chkRefunded = ui::named<QCheckBox>(fraPatient, QStringLiteral("chkRefunded"),
                                       QStringLiteral("No Deductions"));
    grid->addWidget(label(QStringLiteral("Adm. #"), txtSearch), 0, 0);
    grid->addWidget(txtSearch, 0, 1);
    grid->addWidget(cmdSearch, 0, 2);
    grid->addWidget(chkRefunded, 0, 3);
    const char *captions[] = {"Name",   "Hospital #", "Confinement",
                              "Member", "Number",     "Date of Claim"};
    for (int i = 0; i < 6; ++i) {
        lblPatInfo[i] =
            ui::named<QLabel>(fraPatient, ui::arrayName(QStringLiteral("lblPatInfo"), i));
        lblPatInfo[i]->setMinimumWidth(200);
        // Row 0 holds the admission search, so the six pairs start at row 1: index 4 gives row 1 +
        // 4 % 3 = 2 and columns 2 and 3.
        grid->addWidget(label(QString::fromLatin1(captions[i]), nullptr), 1 + i % 3, (i / 3) * 2);
        grid->addWidget(lblPatInfo[i], 1 + i % 3, (i / 3) * 2 + 1);
    }
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the hospital claim, index 1 the total payments.
        lblPayment[i] =
            ui::named<QLabel>(fraPatient, ui::arrayName(QStringLiteral("lblPayment"), i));
        lblPayment[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    grid->addWidget(label(QStringLiteral("Hospital Claim"), nullptr), 1, 4);
    grid->addWidget(lblPayment[0], 1, 5);
    grid->addWidget(label(QStringLiteral("Total Payments"), nullptr), 2, 4);
    grid->addWidget(lblPayment[1], 2, 5);
    txtORAmount = box(QStringLiteral("txtORAmount"), 0);
    txtORAmount->setReadOnly(true);
    txtTotalAmount = box(QStringLiteral("txtTotalAmount"), 0);
    txtTotalAmount->setReadOnly(true);
    grid->addWidget(label(QStringLiteral("OR Amo&unt:"), txtORAmount), 3, 4);
    grid->addWidget(txtORAmount, 3, 5);
    grid->addWidget(label(QStringLiteral("Total Amount"), txtTotalAmount), 4, 4);
    grid->addWidget(txtTotalAmount, 4, 5);

    txtRoomBoard = amountBox(QStringLiteral("txtRoomBoard"));
    txtDrugs = amountBox(QStringLiteral("txtDrugs"));
    txtOthers = amountBox(QStringLiteral("txtOthers"));
    txtORAmt = amountBox(QStringLiteral("txtORAmt"));
    txtTax = amountBox(QStringLiteral("txtTax"));
    txtOverPayment = amountBox(QStringLiteral("txtOverPayment"));
    txtEntry = amountBox(QStringLiteral("txtEntry"));
    txtAPVNum = box(QStringLiteral("txtAPVNum"), 100);
    auto *split = new QHBoxLayout;
    // The "&" in a caption marks its shortcut letter, which works because label makes the box its
    // buddy. The order here is the order on screen from left to right.
    const std::pair<const char *, QLineEdit *> parts[] = {{"Room &and Board", txtRoomBoard},
                                                          {"Dru&gs", txtDrugs},
                                                          {"&Xray/Lab/Others", txtOthers},
                                                          {"O&R", txtORAmt},
                                                          {"&Tax", txtTax},
                                                          {"O&ver Payment", txtOverPayment},
                                                          {"Pa&yment", txtEntry}};
    for (const auto &[caption, edit] : parts) {
        auto *column = new QVBoxLayout;
        QLabel *l = label(QString::fromLatin1(caption), edit);
        // The tax caption is caught on the way through the loop, because the constructor hides it
        // with its box for clients that record no tax.
        if (edit == txtTax)
            lblTax = l;
        column->addWidget(l);
        column->addWidget(edit);
        split->addLayout(column);
    }
    cmdSave =
        ui::named<QPushButton>(fraPatient, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClear =
        ui::named<QPushButton>(fraPatient, QStringLiteral("cmdClear"), QStringLiteral("Cl&ear"));
    for (QPushButton *b : {cmdSave, cmdClear}) {
        b->setAutoDefault(false);
        split->addWidget(b, 0, Qt::AlignBottom);
    }
    grid->addLayout(split, 5, 0, 1, 6);
    grid->addWidget(label(QStringLiteral("APV Number "), txtAPVNum), 6, 0);
    grid->addWidget(txtAPVNum, 6, 1, 1, 3);
    txtSearchList = box(QStringLiteral("txtSearchList"), 10);
    cmdSearchlist =
        ui::named<QPushButton>(fraPatient, QStringLiteral("cmdSearchlist"), QStringLiteral("..."));
    cmdSearchlist->setAutoDefault(false);
    grid->addWidget(label(QStringLiteral("Search Patient"), txtSearchList), 6, 4);
    auto *filter = new QHBoxLayout;
    filter->addWidget(txtSearchList);
    filter->addWidget(cmdSearchlist);
    grid->addLayout(filter, 6, 5);
    // layout() is the root layout that build installed on the window before calling this method.
    layout()->addWidget(fraPatient);

    ui::typeInCapitals(txtSearch);
    // Typing an admission number cancels an earlier click in the list, so chosenAdmission follows
    // the box. textEdited does not fire for setText, so filling the box from code keeps the chosen
    // row.
    bind(txtSearch, &QLineEdit::textEdited, [this] {
        ComputeTotalEntry();
        m_rowChosen = false;
    });
    bind(cmdSearch, &QPushButton::clicked, [this] {
        txtSearch->setFocus();
        claimSearch();
    });
    // Changing the deductions choice repeats the search for the claim at hand; a number of fewer
    // than two characters is taken as none.
    bind(chkRefunded, &QCheckBox::clicked, [this] {
        if (txtSearch->text().trimmed().size() > 1)
            claimSearch();
    });
    bind(cmdSearchlist, &QPushButton::clicked, &frmPaymentBatchEntry::filterList);
    // editingFinished rather than textChanged, because ComputeTotalEntry goes on to LoadORAmount,
    // which asks the database twice, too much for every keystroke. txtOverPayment gets its
    // recalculation from Enter in eventFilter.
    for (QLineEdit *e : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax})
        bind(e, &QLineEdit::editingFinished, &frmPaymentBatchEntry::ComputeTotalEntry);
    markDirtyOnChange(
        {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtOverPayment, txtEntry, txtAPVNum});
    bind(cmdSave, &QPushButton::clicked, &frmPaymentBatchEntry::cmdSave_Click);
    // After emptying the entry, Clear takes the receipt through cmdOK_Click again, so the clerk
    // confirms it anew before the list and the totals are reloaded.
    bind(cmdClear, &QPushButton::clicked, [this] {
        ClearClaimEntry();
        cmdOK_Click();
    });
}

// A clean window closes without a question; otherwise the clerk has to answer Yes.
bool frmPaymentBatchEntry::queryClose()
{
    if (!isDirty())
        return true;
    return ask(QStringLiteral("The payment entered is not saved. Close anyway?"),
               QStringLiteral("MESSAGE")) == ui::Answer::Yes;
}

// Gives Enter its meaning box by box: load the receipt, find the claim, filter the list, save from
// the payment box, or recompute and move on. Handled keys return true so the box does not act on
// them as well.
bool frmPaymentBatchEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return ui::TaskWindow::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const QString text = key->text();
    // Keys held with Ctrl or Alt are shortcuts rather than typing and must pass through.
    const bool typed = !text.isEmpty() && text.at(0).isPrint() &&
                       !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // The window refuses the apostrophe as it is typed; a pasted one is stored as typed.
    if (typed && text == QLatin1String("'"))
        return true;
    if (watched == txtPayment && enter) {
        guard([this] { cmdOK_Click(); });
        return true;
    }
    if (watched == txtSearch && enter) {
        guard([this] { claimSearch(); });
        return true;
    }
    if (watched == txtSearchList && enter) {
        guard([this] { filterList(); });
        return true;
    }
    if (watched == txtEntry) {
        if (enter) {
            // The payment box is the last step of an entry, so Enter there saves.
            guard([this] { cmdSave_Click(); });
            return true;
        }
    }
    if (watched == txtOverPayment) {
        if (enter) {
            guard([this] { ComputeTotalEntry(); });
            focusNextChild();
            return true;
        }
    }
    if (enter && (watched == txtRoomBoard || watched == txtDrugs || watched == txtOthers ||
                  watched == txtORAmt || watched == txtTax || watched == txtAPVNum)) {
        // The totals are brought up to date before the focus leaves, so the next box is entered
        // with the current figures in view.
        guard([this] { ComputeTotalEntry(); });
        focusNextChild();
        return true;
    }
    return ui::TaskWindow::eventFilter(watched, event);
}

// Opens a receipt for entry. The number is read once at the start, and the lookup serves two ends:
// it tells whether the receipt exists and leaves its amount for LoadORAmount further down.
void frmPaymentBatchEntry::cmdOK_Click()
{
    const QString number = txtPayment->text().trimmed();
    if (number.isEmpty()) {
        txtPayment->setFocus();
        return;
    }
    if (!app::lookups::GetORAmount(data().connection(), number)) {
        tell(QStringLiteral("OR Number does not exists!"), QString(), ui::Icon::None);
        // An unknown receipt has nothing to show, delete or print.
        for (QPushButton *b : {cmdDoc, cmdDelete, cmdPrint, cmdPrintDoctor})
            b->setEnabled(false);
        return;
    }
    if (ask(QStringLiteral("Pls make sure that the ORNumber and Date of payment are correct. Do "
                           "you wish to continue?"),
            QStringLiteral("Message")) == ui::Answer::Yes) {
        // The frame has to be enabled before txtSearch can take the focus below, as a disabled
        // widget cannot receive it.
        fraPatient->setEnabled(true);
        // The order matters: ValidateOR may replace the date, and LoadORListPayments asks for the
        // payments of that date. If the receipt is not validated, or has no payments, the total is
        // not computed.
        if (ValidateOR(number) && LoadORListPayments(number))
            ComputeTotal();
        txtSearch->setFocus();
    } else {
        // An earlier confirmation may have closed the box in ValidateOR, so refusing opens it
        // again for another number.
        txtPayment->setEnabled(true);
        txtPayment->setFocus();
    }
    LoadORAmount();
    for (QPushButton *b : {cmdDoc, cmdDelete, cmdPrint, cmdPrintDoctor})
        b->setEnabled(true);
}

// Takes over the receipt's own number and date and tells whether the receipt was found. A receipt
// without a valid date keeps the one the clerk chose, and then no message appears.
bool frmPaymentBatchEntry::ValidateOR(const QString &orNumber)
{
    const auto receipt = data().validateReceipt(orNumber);
    if (receipt) {
        // Remembered before the date is replaced, for the comparison and the message below.
        const QDate typed = dtPayment->date();
        if (receipt->datePaid.isValid())
            dtPayment->setDate(receipt->datePaid);
        txtPayment->setText(receipt->orNumber);
        // The payments take the receipt's date: say so, since the clerk confirmed another.
        if (dtPayment->date() != typed)
            tell(QStringLiteral("Date of payment changed from %1 to %2, the date of receipt %3.")
                     .arg(db::text::mdy(typed), db::text::mdy(dtPayment->date()),
                          receipt->orNumber.trimmed()),
                 QStringLiteral("Message"));
    }
    // Closed in either case, so the number stays put while claims are entered under it.
    txtPayment->setEnabled(false);
    return receipt.has_value();
}

// Leaves the heading row and one blank row. Code that walks the rows therefore starts at 1 and
// passes over rows with no admission number.
void frmPaymentBatchEntry::emptyList()
{
    ui::BoundGrid &g = *flexMSHList;
    g.Clear();
    g.setCols(8);
    g.setFormatString(formatString(false));
    g.setRows(2);
}

void frmPaymentBatchEntry::bindList(const db::ResultSet &rs, bool filtered)
{
    // The extra column moves the query's columns one to the right, so its first one, the admission
    // number, is grid column 1. ComputeTotal and list_Click count on these positions.
    flexMSHList->setResultSet(withLeadingColumn(rs));
    flexMSHList->setFormatString(formatString(filtered));
}

// Returns false for a receipt without payments on the chosen date, having put the blank grid in
// place of the former rows.
bool frmPaymentBatchEntry::LoadORListPayments(const QString &orNumber)
{
    const db::ResultSet rs = data().receiptPayments(orNumber, dtPayment->date());
    if (rs.isEmpty()) {
        emptyList();
        return false;
    }
    bindList(rs, false);
    return true;
}

// Narrows the list to matching patients by receipt alone, without the date LoadORListPayments
// uses. No match blanks and disables the grid, and the next match enables it again. The total is
// not recomputed here.
void frmPaymentBatchEntry::filterList()
{
    const db::ResultSet rs =
        data().receiptPaymentsMatching(txtPayment->text(), txtSearchList->text());
    if (rs.isEmpty()) {
        emptyList();
        flexMSHList->setEnabled(false);
        return;
    }
    bindList(rs, true);
    flexMSHList->setEnabled(true);
}

void frmPaymentBatchEntry::ComputeTotal()
{
    db::Money total;
    for (int r = 1; r < flexMSHList->Rows(); ++r)
        if (!flexMSHList->TextMatrix(r, 1).isEmpty())
            total += db::Money::parse(flexMSHList->TextMatrix(r, 5)).value_or(db::Money());
    txtTotalAmount->setText(db::text::groupedTwoDigits(total));
}

// Shows what the receipt has left after its hospital and doctor payments; whether shares are
// netted is the client's rule. The amount itself comes from the last GetORAmount, so a lookup of
// another receipt in between would change the result. Both payment sums stay in members after the
// call.
void frmPaymentBatchEntry::LoadORAmount()
{
    m_doctorPayments = data().doctorPaymentsOn(txtPayment->text());
    m_receiptPayments = data().paymentsOn(txtPayment->text());
    const db::Money amount =
        db::Money::fromDecimalText(app::lookups::Results().ORAmountText).value_or(db::Money());
    txtORAmount->setText(db::text::groupedTwoDigits(receiptLeft(
        amount, m_receiptPayments, m_doctorPayments, app::clients::netsReceiptShares())));
}

void frmPaymentBatchEntry::clearClaimLabels()
{
    for (QLabel *l : lblPatInfo)
        l->clear();
    lblPayment[0]->clear();
    lblPayment[1]->clear();
}

// Adds the four categories and the over payment: 1,000 + 500 + 300 + 200 + 50 gives 2,050 in the
// payment box. The receipt's remainder is then read afresh from the database.
void frmPaymentBatchEntry::ComputeTotalEntry()
{
    const db::Money amount = parsed(txtRoomBoard) + parsed(txtDrugs) + parsed(txtOthers) +
                             parsed(txtORAmt) + parsed(txtOverPayment);
    txtEntry->setText(db::text::plain(amount));
    LoadORAmount();
}

// Empties the claim's labels and boxes but leaves the receipt number, its date and the list in
// place for the next claim.
void frmPaymentBatchEntry::ClearClaimEntry()
{
    clearClaimLabels();
    setDirty(false);
    for (QLineEdit *e : {txtEntry, txtSearch, txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax,
                         txtOverPayment, txtAPVNum})
        e->clear();
}

void frmPaymentBatchEntry::list_Click(int row)
{
    // Row 0 is the heading, and a click there chooses nothing.
    if (row < 1 || row >= flexMSHList->Rows())
        return;
    // The blank row of an empty list has no admission number and must not count as a choice.
    if (!flexMSHList->TextMatrix(row, 1).isEmpty())
        m_rowChosen = true;
    // Column 7 is the status; the comparison is exact, so the button depends on the very wording
    // the query delivers.
    cmdOverPayment->setEnabled(flexMSHList->TextMatrix(row, 7) == QLatin1String("Over paid"));
}

// The clicked row wins over the typed number until typing in txtSearch, or closing the window,
// resets m_rowChosen. The caller trims the result.
QString frmPaymentBatchEntry::chosenAdmission() const
{
    return m_rowChosen ? flexMSHList->TextMatrix(flexMSHList->Row(), 1) : txtSearch->text();
}

// Hands the doctors' window the chosen claim together with the receipt and date shown above, and
// waits until it is closed.
void frmPaymentBatchEntry::cmdDoc_Click()
{
    frmDoctorListPatient doctors(this);
    doctors.setIDNumber(chosenAdmission().trimmed());
    doctors.setDatePaid(dtPayment->date());
    doctors.setORNumber(txtPayment->text());
    doctors.showModal();
}

// Starts the over payment window with the claim and the receipt already filled in; list_Click
// enables its button for an over paid row.
void frmPaymentBatchEntry::cmdOverPayment_Click()
{
    frmPettyCash overPayment(this);
    overPayment.setSearchText(chosenAdmission().trimmed());
    overPayment.setReceiptText(txtPayment->text().trimmed());
    overPayment.showModal();
}

void frmPaymentBatchEntry::cmdPrint_Click()
{
    // Lives until the method returns, so the busy cursor covers the opening of the report.
    ui::BusyCursor busy;
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = this;
    // The values travel by property name, so these strings must match the properties of the window
    // being opened. The date goes as text in month, day, year order.
    r.set(QStringLiteral("WhatReport"), 27)
        .set(QStringLiteral("ReportDate"), db::text::mdy(dtPayment->date()))
        .set(QStringLiteral("ORNumber"), txtPayment->text().trimmed());
    app::WindowDispatch::open(r);
}

void frmPaymentBatchEntry::cmdPrintDoctor_Click()
{
    ui::BusyCursor busy;
    app::WindowRequest r;
    r.window = QStringLiteral("frmView2");
    r.parent = this;
    // This report window receives the receipt number under the property name mvarPackageRefnum.
    r.set(QStringLiteral("WhatReport"), 35)
        .set(QStringLiteral("mvarPackageRefnum"), txtPayment->text().trimmed());
    app::WindowDispatch::open(r);
}

// Shared by the two menu entries. The report code is passed as text here, while the print buttons
// pass a number.
void frmPaymentBatchEntry::openRange(const QString &what, const QString &caption)
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmReportRange");
    r.parent = this;
    r.set(QStringLiteral("WhatReport"), what).set(QStringLiteral("Caption"), caption);
    app::WindowDispatch::open(r);
}

} // namespace payments
