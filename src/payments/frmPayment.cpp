/*
 * Takes one insurer payment of one claim from its receipt number to a saved record. Form_Load
 * fills the window from the properties its opener set, txtPayment_Check or cmdSearch_Click settles
 * the receipt, and the split is typed or filled by cmdAutoAllocate_Click. A change in a split box
 * runs SumORAmount, which rewrites the payment and what is left of the receipt, counting from
 * m_leftBefore. GetORAmount has to run before LoadORAmount, which picks the receipt's amount out
 * of the shared lookup results. cmdSave_Click checks the figures, asks its questions and hands a
 * PaymentEntry to PaymentsDb.
 */
#include "payments/frmPayment.h"

#include "payments/ClaimHeading.h"
#include "payments/PaymentRules.h"
#include "payments/frmDoctorListPatient.h"
#include "payments/frmSearchOR.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/SupervisorGuard.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/BillingLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/LookupResults.h"

#include "components/claims/clsBenevant.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/DateText.h"
#include "platform/db/Text.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/KeyConventions.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace payments {

namespace {

const QString kMessage = QStringLiteral("MESSAGE");

// Text that is no amount counts as zero without a message, which suits the window's own labels and
// totals but not input the clerk has to correct.
db::Money parsedOrZero(const QString &text) { return db::Money::parse(text).value_or(db::Money()); }

} // namespace

frmPayment::frmPayment(QWidget *parent)
    : ui::IDNumWindow(parent)
{
    setObjectName(QStringLiteral("frmPayment"));
    setWindowTitle(QStringLiteral("Benevant Payment Entry"));
    // Enter is handled in eventFilter instead, because in some boxes it must also check the
    // receipt or compute the tax.
    setEnterMovesToNextField(false);
    build();
    // Loading waits for the first showing because the opener sets the claim, receipt and payment
    // after construction; here they would still hold their defaults.
    loadOnFirstShow(&frmPayment::Form_Load);
}

frmPayment::~frmPayment() = default;

// Creates the controls first and connects them at the end, so nothing set while building reaches
// SumORAmount or marks the window dirty.
void frmPayment::build()
{
    auto *root = new QVBoxLayout(this);
    auto *info = ui::named<QGroupBox>(this, QStringLiteral("Frame1"),
                                      QStringLiteral(" Patient Information"));
    auto *infoGrid = new QGridLayout(info);
    // The order must match the texts claimHeading returns, since Form_Load fills the labels by the
    // same index.
    const char *captions[] = {"Name",   "Hospital #", "Confinement",
                              "Member", "Number",     "Date of Claim"};
    for (int i = 0; i < 6; ++i) {
        lblPatInfo[i] = ui::named<QLabel>(info, ui::arrayName(QStringLiteral("lblPatInfo"), i));
        lblPatInfo[i]->setMinimumWidth(200);
        // The six pairs fill two blocks of three rows: index 4 ("Number") gives row 4 % 3 = 1 and
        // column (4 / 3) * 2 = 2, with its value in column 3.
        infoGrid->addWidget(new QLabel(QString::fromLatin1(captions[i]), info), i % 3, (i / 3) * 2);
        infoGrid->addWidget(lblPatInfo[i], i % 3, (i / 3) * 2 + 1);
    }
    root->addWidget(info);

    auto *entry = ui::named<QGroupBox>(this, QStringLiteral("Frame2"),
                                       QStringLiteral("Hospital Payment Entry"));
    auto *grid = new QGridLayout(entry);
    auto box = [&](const QString &name, int length) {
        auto *e = ui::named<QLineEdit>(entry, name);
        e->setMaxLength(length);
        return e;
    };
    auto amountBox = [&](const QString &name) { return ui::named<ui::AmountEdit>(entry, name); };
    auto caption = [&](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, entry);
        l->setBuddy(buddy);
        return l;
    };
    // Qt's default tab order follows the order of creation, and focusNextChild walks it when Enter
    // is pressed, so moving these lines changes the clerk's path through the boxes.
    txtPayment = box(QStringLiteral("txtPayment"), 15);
    cmdSearch = ui::named<QPushButton>(entry, QStringLiteral("cmdSearch"), QStringLiteral("..."));
    cmdSearch->setMaximumWidth(30);
    dtPayment = ui::datePicker(QStringLiteral("dtPayment"), entry);
    txtRoomBoard = amountBox(QStringLiteral("txtRoomBoard"));
    txtDrugs = amountBox(QStringLiteral("txtDrugs"));
    txtOthers = amountBox(QStringLiteral("txtOthers"));
    txtORAmt = amountBox(QStringLiteral("txtORAmt"));
    txtTax = amountBox(QStringLiteral("txtTax"));
    txtEntry = box(QStringLiteral("txtEntry"), 20);
    // The payment is derived from the split and the tax by SumORAmount or cmdAutoAllocate_Click,
    // so it cannot be typed.
    txtEntry->setReadOnly(true);
    txtAPVNum = box(QStringLiteral("txtAPVNum"), 100);
    txtORAmount = box(QStringLiteral("txtORAmount"), 20);
    txtORAmount->setReadOnly(true);
    cmdAutoAllocate = ui::named<QPushButton>(entry, QStringLiteral("cmdAutoAllocate"),
                                             QStringLiteral("AutoAllocate"));
    // Index 0 shows the hospital claim and index 1 the total already paid. cmdSave_Click reads
    // both back as numbers to work out the balance, so their text must stay parseable.
    for (int i = 0; i < 2; ++i) {
        lblPayment[i] = ui::named<QLabel>(entry, ui::arrayName(QStringLiteral("lblPayment"), i));
        lblPayment[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto *orRow = new QHBoxLayout;
    orRow->addWidget(txtPayment);
    orRow->addWidget(cmdSearch);
    grid->addWidget(caption(QStringLiteral("&OR Number"), txtPayment), 0, 0);
    grid->addLayout(orRow, 0, 1);
    grid->addWidget(caption(QStringLiteral("&Date"), dtPayment), 0, 2);
    grid->addWidget(dtPayment, 0, 3);
    grid->addWidget(caption(QStringLiteral("Room and Board "), txtRoomBoard), 1, 0);
    grid->addWidget(txtRoomBoard, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Total Hospital Claim"), entry), 1, 2);
    grid->addWidget(lblPayment[0], 1, 3);
    grid->addWidget(caption(QStringLiteral("Drugs "), txtDrugs), 2, 0);
    grid->addWidget(txtDrugs, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Total Payments"), entry), 2, 2);
    grid->addWidget(lblPayment[1], 2, 3);
    grid->addWidget(caption(QStringLiteral("Xray/Lab/Others "), txtOthers), 3, 0);
    grid->addWidget(txtOthers, 3, 1);
    grid->addWidget(caption(QStringLiteral("OR Amount "), txtORAmount), 3, 2);
    grid->addWidget(txtORAmount, 3, 3);
    grid->addWidget(caption(QStringLiteral("OR "), txtORAmt), 4, 0);
    grid->addWidget(txtORAmt, 4, 1);
    grid->addWidget(cmdAutoAllocate, 4, 3);
    // Kept in a member, unlike the other captions, so that Form_Load can hide it together with its
    // box.
    lblTax = caption(QStringLiteral("Tax"), txtTax);
    grid->addWidget(lblTax, 5, 0);
    grid->addWidget(txtTax, 5, 1);
    grid->addWidget(caption(QStringLiteral("&Payment"), txtEntry), 6, 0);
    grid->addWidget(txtEntry, 6, 1);
    grid->addWidget(caption(QStringLiteral("APV Number "), txtAPVNum), 7, 0);
    grid->addWidget(txtAPVNum, 7, 1, 1, 3);
    root->addWidget(entry);

    auto *buttons = new QHBoxLayout;
    cmdDoctorsPayment = ui::named<QPushButton>(this, QStringLiteral("cmdDoctorsPayment"),
                                               QStringLiteral("View Doctor"));
    cmdSave = ui::named<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdCancel = ui::named<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    buttons->addWidget(cmdDoctorsPayment);
    buttons->addStretch(1);
    // No button may become the default, or Enter in a box could press it. The loop also places the
    // two buttons that belong at the right end of the row; the other three are laid out elsewhere.
    for (QPushButton *b : {cmdDoctorsPayment, cmdSave, cmdCancel, cmdSearch, cmdAutoAllocate}) {
        b->setAutoDefault(false);
        if (b != cmdDoctorsPayment && b != cmdSearch && b != cmdAutoAllocate)
            buttons->addWidget(b);
    }
    root->addLayout(buttons);

    for (QLineEdit *e :
         {txtPayment, txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtAPVNum})
        e->installEventFilter(this);
    dtPayment->installEventFilter(this);
    cmdSearch->installEventFilter(this);

    ui::typeInCapitals(txtPayment);
    // textEdited fires for typing but not for setText, so a number written by the window leaves
    // Save alone. A typed one blocks Save until txtPayment_Check accepts it or a changed amount
    // makes SumORAmount decide again.
    bind(txtPayment, &QLineEdit::textEdited, [this] { cmdSave->setEnabled(false); });
    ui::typeInCapitals(txtAPVNum);
    // textChanged also fires for setText, so loading a stored split or computing the tax refreshes
    // the totals too. SumORAmount writes to none of these five boxes, so it does not trigger
    // itself.
    for (QLineEdit *e : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax})
        bind(e, &QLineEdit::textChanged, &frmPayment::SumORAmount);
    markDirtyOnChange({txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax});
    bind(cmdSearch, &QPushButton::clicked, &frmPayment::cmdSearch_Click);
    bind(cmdAutoAllocate, &QPushButton::clicked, &frmPayment::cmdAutoAllocate_Click);
    bind(cmdSave, &QPushButton::clicked, &frmPayment::cmdSave_Click);
    bind(cmdDoctorsPayment, &QPushButton::clicked, &frmPayment::cmdDoctorsPayment_Click);
    bind(cmdCancel, &QPushButton::clicked, [this] { reject(); });
}

// Unsaved input is what the dirty flag records; Form_Load and a completed save both clear it, so
// the question comes up just for changes made since then.
bool frmPayment::queryClose()
{
    if (!isDirty())
        return true;
    return ask(QStringLiteral("The payment entered is not saved. Close anyway?"), kMessage) ==
           ui::Answer::Yes;
}

// Fills the window for a new payment or an edit. A claim that cannot be loaded leaves the labels
// and boxes as they were built, and the last lines still set the buttons and the dirty flag.
void frmPayment::Form_Load()
{
    const QDate server = app::State().ServerDate.date();
    // An invalid server date, or one in 1900 or earlier, counts as no date and leaves the picker
    // without an upper limit.
    if (server.isValid() && server.year() > 1900)
        dtPayment->setMaximumDate(server);
    if (app::clients::paymentsWithoutTax()) {
        lblTax->hide();
        txtTax->hide();
    }
    m_duplicate = false;
    clsBenevant *claims = app::State().claims;
    QString id = IDNum.trimmed();
    if (claims && claims->Load(id)) {
        const clsBenevant &c = *claims;
        const QStringList texts = claimHeading(c, c.HospitalNumber);
        for (int i = 0; i < 6; ++i)
            lblPatInfo[i]->setText(QLatin1Char(' ') + texts[i]);
        txtPayment->setText(m_orNumber);
        // A payment above zero means there is a stored one to show. LoadORAmount goes before
        // LoadPaymentDetails because filling the split runs SumORAmount, which subtracts from the
        // m_leftBefore set there.
        if (m_payment > db::Money()) {
            txtEntry->setText(db::text::plain(m_payment));
            if (app::lookups::GetORAmount(data().connection(), m_orNumber))
                LoadORAmount();
            LoadPaymentDetails();
        }
        dtPayment->setDate(m_datePaid.isValid() ? m_datePaid : QDate::currentDate());
        showHospitalClaim();
        lblPayment[1]->setText(
            db::text::padded(c.Payments.TotalPayments(data().connection(), IDNum)));
    }
    // Filling the boxes has let SumORAmount switch Save on or off; this line has the last word,
    // and a receipt number is enough.
    cmdSave->setEnabled(!txtPayment->text().isEmpty());
    // Auto allocation stays off until txtPayment_Check or cmdSearch_Click has settled a receipt.
    cmdAutoAllocate->setEnabled(false);
    // Must come last, since the text set above has marked the window dirty.
    setDirty(false);
}

// Chooses where the hospital claim comes from: the package amount where the client's rule asks for
// it, the stored charges for a direct claim, and otherwise the computation. Both sums add the same
// four claimed categories.
void frmPayment::showHospitalClaim()
{
    const QString id = IDNum.trimmed();
    db::Connection &c = data().connection();
    if (app::clients::packageClaimIsPackageAmount()) {
        // The package amount needs an admission strictly later than the implementation date; one
        // on that very day falls through to the figures below, as does a claim without a package.
        const auto admitted = db::date::fromMdy(app::lookups::GetAdmissionDate(c, id));
        if (admitted && *admitted > app::Settings().BenefitsImplementationDate.date() &&
            app::lookups::GetPackageID(c, id)) {
            if (const auto amount =
                    data().activePackageAmount(app::lookups::GetFirstCaseRate(c, id)))
                lblPayment[0]->setText(QLatin1Char(' ') + db::text::trimmed(*amount));
            return;
        }
    }
    // A direct claim has no computation: what it asks is what its own window stored.
    if (db::admissionKind(id) == db::AdmissionKind::Direct) {
        clsHospitalCharges charges;
        charges.Load(c, id);
        lblPayment[0]->setText(db::text::padded(charges.ClaimRoomBoard + charges.ClaimDrugs +
                                                charges.ClaimOR + charges.ClaimXrayLabOthers));
        return;
    }
    clsComputation computation;
    computation.Load(c, id);
    lblPayment[0]->setText(db::text::padded(computation.ClaimRoomBoard + computation.ClaimDrugs +
                                            computation.ClaimOR + computation.ClaimXrayLabOthers));
}

// The claim, the receipt and the payment order together pick the stored split, as one receipt can
// pay a claim more than once. When none is found the boxes stay as they are. Setting them runs
// SumORAmount, so txtEntry ends up holding the split's own total.
void frmPayment::LoadPaymentDetails()
{
    const PaymentSplit s = data().split(IDNum, m_orNumber, m_paymentOrder.trimmed().toInt());
    if (!s.found)
        return;
    txtRoomBoard->setText(db::text::dotted(s.roomBoard));
    txtDrugs->setText(db::text::dotted(s.drugs));
    txtOthers->setText(db::text::dotted(s.others));
    txtORAmt->setText(db::text::dotted(s.orAmt));
    txtTax->setText(db::text::dotted(s.tax));
    txtAPVNum->setText(s.apvNum);
}

// Works out what the receipt still has to give: its amount less what is applied already. With a
// receipt of 10,000 and 6,000 applied to other claims, an edit starts from 4,000, whatever its own
// share was. An amount text that cannot be read counts as zero.
void frmPayment::LoadORAmount()
{
    const db::Money amount =
        db::Money::fromDecimalText(app::lookups::Results().ORAmountText).value_or(db::Money());
    // An edit leaves the claim's own payments out, so its own share is available again.
    const QString leftOut = m_entryMode == 1 ? QString() : IDNum;
    const db::Money applied =
        app::lookups::GetORBalance(data().connection(), txtPayment->text(), leftOut);
    m_leftBefore = amount - applied;
    txtORAmount->setText(db::text::plain(m_leftBefore));
    // With nothing left, or no receipt named, there is nothing to split, so the boxes are closed
    // to typing.
    if (m_leftBefore.isZero() || txtPayment->text().isEmpty())
        lockSplit();
}

// The tax and the APV number stay open to change. The lock lasts as long as the window, because no
// method clears m_locked, and later checks of a receipt respect it when they set cmdAutoAllocate.
void frmPayment::lockSplit()
{
    m_locked = true;
    cmdAutoAllocate->setEnabled(false);
    for (QLineEdit *e : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtEntry})
        e->setReadOnly(true);
}

// Reads a box for running totals: half-typed text must not raise a message at every keystroke, so
// it counts as zero. amountOf is the strict counterpart used when saving.
db::Money frmPayment::valueOf(QLineEdit *box) const
{
    if (auto *amount = ui::amountEdit(box))
        return amount->amountOrZero();
    return parsedOrZero(box->text());
}

std::optional<db::Money> frmPayment::amountOf(QLineEdit *box, const QString &what)
{
    auto *amount = ui::amountEdit(box);
    // Just the split and tax boxes are amount boxes; passing txtEntry or txtORAmount here would
    // stop a debug build and dereference null in a release build.
    Q_ASSERT(amount);
    amount->setCaption(what);
    if (!amount->check())
        return std::nullopt;
    return amount->amount();
}

// Adds the four categories and takes off the tax: 1,000 + 500 + 300 + 200 - 40 gives a payment of
// 1,960, and a receipt with 5,000 left before then shows 3,040. Save needs a payment above zero
// and a receipt number.
void frmPayment::SumORAmount()
{
    const db::Money payment = valueOf(txtDrugs) + valueOf(txtRoomBoard) + valueOf(txtOthers) +
                              valueOf(txtORAmt) - valueOf(txtTax);
    txtEntry->setText(db::text::plain(payment));
    txtORAmount->setText(db::text::plain(m_leftBefore - payment));
    cmdSave->setEnabled(payment > db::Money() && !txtPayment->text().isEmpty());
}

// The tax is taken on the gross split, before the tax itself is deducted. Writing the box triggers
// SumORAmount, so the totals need no separate call.
void frmPayment::computeTax()
{
    if (app::clients::paymentsWithoutTax()) {
        txtTax->setText(QStringLiteral("0.00"));
        return;
    }
    db::Money base =
        valueOf(txtDrugs) + valueOf(txtRoomBoard) + valueOf(txtOthers) + valueOf(txtORAmt);
    // For a package claim what was paid to the doctors is part of the taxed base as well.
    if (app::lookups::GetPackageID(data().connection(), IDNum.trimmed()))
        base += data().doctorsPaid(IDNum);
    txtTax->setText(db::text::plain(taxOf(base)));
}

bool frmPayment::HasPayment()
{
    return data().hasLaterPayment(IDNum, m_orNumber, m_paymentOrder.trimmed().toInt());
}

// Settles a typed receipt number in one of three ways: already used on this claim, which needs the
// clerk's consent; known as a receipt, which loads what is left of it; or unknown, which sends the
// clerk back to the box with Save off.
void frmPayment::txtPayment_Check()
{
    QString number = txtPayment->text().trimmed();
    if (number.isEmpty())
        return;
    if (data().orExists(IDNum, number)) {
        // The number is brought to its stored form: "123" becomes "OR123", and "OR123N" where the
        // client's numbers end in N. A part already present is not added twice.
        if (!number.startsWith(QLatin1String("OR")))
            number.prepend(QLatin1String("OR"));
        if (app::clients::receiptNumbersEndInN() && !number.endsWith(QLatin1Char('N')))
            number += QLatin1Char('N');
        txtPayment->setText(number);
        if (ask(QStringLiteral("OR # already exists. Do you want to insert the new payment with "
                               "the same OR #"),
                kMessage, ui::Buttons::YesNo, ui::Icon::None) == ui::Answer::No)
            return;
        txtRoomBoard->setFocus();
        // Called for the amount it leaves in the lookup results, which LoadORAmount reads on the
        // next line; without it the figure of an earlier lookup would be used.
        app::lookups::GetORAmount(data().connection(), number);
        LoadORAmount();
        // Records the consent, so cmdSave_Click does not stop at the repeated number.
        m_duplicate = true;
        cmdSave->setEnabled(true);
        return;
    }
    if (app::lookups::GetORAmount(data().connection(), number)) {
        // Auto allocation replaces the whole split, so it is offered just when the split is not
        // locked and no later payment follows this one.
        cmdAutoAllocate->setEnabled(!m_locked && !HasPayment());
        txtRoomBoard->setFocus();
        LoadORAmount();
        cmdSave->setEnabled(true);
        return;
    }
    tell(QStringLiteral("OR Number does not exists!"), QString(), ui::Icon::None);
    txtPayment->setFocus();
    cmdSave->setEnabled(false);
}

void frmPayment::cmdSearch_Click()
{
    frmSearchOR search(this);
    search.showModal();
    if (search.OK()) {
        // setText does not fire textEdited, so choosing a receipt here does not switch Save off.
        txtPayment->setText(search.ORNumber().trimmed());
        m_leftBefore = search.ORAmount();
        txtORAmount->setText(db::text::trimmed(m_leftBefore));
    }
    cmdAutoAllocate->setEnabled(!m_locked && !HasPayment());
}

// Proposes the insurer's full share as the payment, category by category. With shares that sum to
// 2,000 and a tax of 40 the payment becomes 1,960. A claim without a share leaves the boxes
// untouched.
void frmPayment::cmdAutoAllocate_Click()
{
    const InsurerShare s = data().insurerShare(IDNum);
    if (!s.found)
        return;
    {
        // Without the blockers SumORAmount would run five times on a half-filled split. They also
        // silence the dirty tracking, which is why setDirty is called by hand after the block.
        const QSignalBlocker b1(txtRoomBoard), b2(txtDrugs), b3(txtOthers), b4(txtORAmt),
            b5(txtTax);
        txtRoomBoard->setText(db::text::trimmed(s.roomBoard));
        txtDrugs->setText(db::text::trimmed(s.drugs));
        txtOthers->setText(db::text::trimmed(s.others));
        txtORAmt->setText(db::text::trimmed(s.orAmt));
        const db::Money tax = app::clients::paymentsWithoutTax() ? db::Money() : taxOf(s.sum());
        txtTax->setText(db::text::plain(tax));
        const db::Money payment = (s.sum() - tax).rounded();
        txtEntry->setText(db::text::plain(payment));
        txtORAmount->setText(db::text::plain(m_leftBefore - payment));
    }
    setDirty();
    cmdSave->setEnabled(!txtPayment->text().isEmpty());
}

// Runs the cheap checks and questions before anything is written; a refusal at one of them returns
// with the clerk's input still in the boxes.
void frmPayment::cmdSave_Click()
{
    if (!app::RequireSupervisor(QStringLiteral("Save/Edit Payment - Individual"), IDNum.trimmed(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    PaymentEntry e;
    // clang-format off
    const std::pair<QLineEdit *, QString> boxes[] = {
        {txtRoomBoard, QStringLiteral("Room and Board")},
        {txtDrugs, QStringLiteral("Drugs")},
        {txtOthers, QStringLiteral("Xray/Lab/Others")},
        {txtORAmt, QStringLiteral("OR")},
        {txtTax, QStringLiteral("Tax")}};
    // clang-format on
    db::Money *targets[] = {&e.roomBoard, &e.drugs, &e.others, &e.orAmt, &e.tax};
    // boxes and targets run in parallel, so a category must hold the same position in both. The
    // first box whose text is no amount ends the save, and its caption goes into the message.
    for (int i = 0; i < 5; ++i) {
        const auto m = amountOf(boxes[i].first, boxes[i].second);
        if (!m)
            return;
        *targets[i] = m->rounded();
    }
    // More than the claim still asks of the insurer is asked about first. An edit's own
    // payment is in the total paid, so it is available again.
    const db::Money payment = e.roomBoard + e.drugs + e.others + e.orAmt - e.tax;
    if (const QString why =
            db::Money::sumRefusal(QStringLiteral("The payment (the split less the tax)"), payment);
        !why.isEmpty()) {
        tell(why, kMessage, ui::Icon::None);
        txtRoomBoard->setFocus();
        return;
    }
    const db::Money claim = parsedOrZero(lblPayment[0]->text());
    // On an edit, a claim of 10,000 with 6,000 paid, of which 1,500 is this payment, counts 4,500
    // as paid and leaves a balance of 5,500.
    db::Money paid = parsedOrZero(lblPayment[1]->text());
    if (m_entryMode != 1)
        paid -= m_payment;
    const db::Money balance = claim - paid;
    if (payment > balance &&
        ask(QStringLiteral("The payment of %1 is more than the claim's balance of %2. Do you want "
                           "to save the payment?")
                .arg(db::text::grouped(payment), db::text::grouped(balance)),
            kMessage, ui::Buttons::YesNo, ui::Icon::None) == ui::Answer::No) {
        txtRoomBoard->setFocus();
        return;
    }
    const QString orNumber = txtPayment->text().trimmed();
    const bool allDates =
        ask(QStringLiteral("Do you want to update all payments with date %1 to OR # %2")
                .arg(db::text::mdy(dtPayment->date()), txtPayment->text()),
            kMessage, ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes;
    e.isNew = m_entryMode == 1;
    if (e.isNew && data().orExists(IDNum, orNumber) && !m_duplicate) {
        // A repeated receipt the clerk did not confirm: nothing is recorded or posted.
        txtPayment->setFocus();
        return;
    }
    e.idNum = IDNum.trimmed();
    e.payment = payment;
    e.datePaid = dtPayment->date();
    e.orNumber = orNumber;
    e.oldORNumber = m_orNumber;
    e.paymentOrder = m_paymentOrder.trimmed().toInt();
    e.employeeCode = app::EmployeeCode();
    e.updateAllDates = allDates;
    e.withTax = app::clients::recordsPaymentWithTax();
    e.apvNum = txtAPVNum->text();
    // Passes the clerk's consent on, so that savePayment can report a receipt posted to the claim
    // in the meantime instead of adding to it unasked.
    e.sameReceiptConfirmed = m_duplicate;
    PaymentSaved saved = data().savePayment(e);
    if (saved.outcome == PaymentSaved::ReceiptOnClaim) {
        // Another workstation posted this receipt to the claim since it was checked.
        if (ask(QStringLiteral("OR # already exists. Do you want to insert the new payment with "
                               "the same OR #"),
                kMessage, ui::Buttons::YesNo, ui::Icon::None) == ui::Answer::No) {
            txtPayment->setFocus();
            return;
        }
        m_duplicate = e.sameReceiptConfirmed = true;
        // The second attempt carries the consent just given. Its outcome replaces the first one,
        // so the check below covers both attempts.
        saved = data().savePayment(e);
    }
    if (saved.outcome == PaymentSaved::PostedMeanwhile) {
        tell(PaymentsDb::postedMeanwhileMessage(), kMessage, ui::Icon::None);
        return;
    }
    m_paymentOrder = QString::number(saved.order);
    // Clearing the boxes runs SumORAmount, which turns Save off at a payment of zero, and marks
    // the window dirty, so setDirty(false) has to follow it.
    for (QLineEdit *box : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtAPVNum})
        box->clear();
    setDirty(false);
    if (!app::clients::paymentEntryStaysOpen())
        accept();
}

// Opens the doctors' list for what the window shows now, which may differ from the receipt and
// date stored with the payment.
void frmPayment::cmdDoctorsPayment_Click()
{
    frmDoctorListPatient doctors(this);
    doctors.setIDNumber(IDNum.trimmed());
    doctors.setDatePaid(dtPayment->date());
    doctors.setORNumber(txtPayment->text());
    doctors.showModal();
}

bool frmPayment::eventFilter(QObject *watched, QEvent *event)
{
    // Once a receipt number is there, focus skips the search button and goes straight to the
    // split.
    if (event->type() == QEvent::FocusIn && watched == cmdSearch && !txtPayment->text().isEmpty()) {
        txtRoomBoard->setFocus();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return ui::TaskWindow::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Tab is caught as well as Enter so that the number cannot be left by keyboard unchecked. The
    // key is swallowed, because txtPayment_Check decides where the focus goes.
    if (watched == txtPayment && (enter || key->key() == Qt::Key_Tab)) {
        guard([this] { txtPayment_Check(); });
        return true;
    }
    if (watched == txtORAmt && enter) {
        // Focus moves on first and the tax is computed after, when the last of the four categories
        // has been entered.
        focusNextChild();
        guard([this] { computeTax(); });
        return true;
    }
    if (enter && (watched == txtRoomBoard || watched == txtDrugs || watched == txtOthers ||
                  watched == txtTax || watched == txtAPVNum || watched == dtPayment)) {
        focusNextChild();
        return true;
    }
    return ui::TaskWindow::eventFilter(watched, event);
}

} // namespace payments
