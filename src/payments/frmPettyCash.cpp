/*
 * Records refunds of over payments against a claim and opens the related reports. cmdSearch_Click
 * finds the claim and LoadList fills the boxes, after which save() checks and inserts the entry or
 * cmdDelete_Click removes the recorded ones. These steps share m_loadedId, which LoadList sets
 * only after finding refundable amounts; while it is empty, saving and deleting are refused. The
 * dirty flag follows user edits to a loaded claim and makes closing ask first.
 */
#include "payments/frmPettyCash.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"
#include "app/classes/ListPatients.h"

#include "components/claims/clsBenevant.h"

#include "platform/db/DateText.h"
#include "platform/db/Text.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/BusyCursor.h"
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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmPettyCash", app::propertyOpener<payments::frmPettyCash>());

namespace payments {

namespace {

const QString kInformation = QStringLiteral("Information");

// Turns the member type code into its word, counting from 1: "1" gives SSS and "7" gives
// SELF-EMPLOYED. Text that is not a number, or a number outside 1 to 7, gives an empty string, so
// the label then shows empty brackets.
QString memberWord(const QString &code)
{
    static const char *words[] = {"SSS",         "GSIS",         "OWWA",         "INDIGENT",
                                  "SSS-RETIREE", "GSIS-RETIREE", "SELF-EMPLOYED"};
    bool ok = false;
    const int n = code.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 7 ? QString::fromLatin1(words[n - 1]) : QString();
}

// Refuses the apostrophe as it is typed; a pasted one stays as typed (it is bound, never
// part of a statement).
class NoApostrophe : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning true stops the key event before the field sees it. The test uses the typed
        // text rather than a key code, so it does not depend on the keyboard layout.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->text() == QLatin1String("'"))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

frmPettyCash::frmPettyCash(QWidget *parent)
    : ui::IDNumWindow(parent)
{
    setObjectName(QStringLiteral("frmPettyCash"));
    setWindowTitle(QStringLiteral("Over Payment Entry"));
    // Enter follows the order set by the returnPressed handlers in build() instead.
    setEnterMovesToNextField(false);
    build();
    const QDate server = app::State().ServerDate.date();
    // A server date that is invalid or from 1900 or earlier counts as not set, and the local date
    // is used: a year of 1899 falls back, 1901 is kept.
    dtDateNow->setDate(server.isValid() && server.year() > 1900 ? server : QDate::currentDate());
    txtDateofPayment->setText(db::text::mdy(dtDateNow->date()));
    cmdSave->setEnabled(false);
    cmdDelete->setEnabled(false);
    // The search box is empty at this point and its textChanged handler has not run, so the button
    // has to be switched off here.
    cmdSearch->setEnabled(false);
}

frmPettyCash::~frmPettyCash() = default;

// Setting the text emits textChanged and so enables the search button, but the search itself is
// not started.
void frmPettyCash::setSearchText(const QString &text) { txtSearch->setText(text); }

// setText does not emit textEdited, so a receipt number set this way does not mark the entry as
// unsaved.
void frmPettyCash::setReceiptText(const QString &text) { txtOR->setText(text); }

void frmPettyCash::build()
{
    auto *root = new QVBoxLayout(this);
    auto *frame = ui::named<QGroupBox>(this, QStringLiteral("Frame1"),
                                       QStringLiteral(" Patient Information"));
    auto *grid = new QGridLayout(frame);
    int row = 0;
    // Places a caption and its field in the current grid row without moving on. A second call with
    // col 2 therefore lands beside the first, and the caller advances row when the line is
    // complete.
    auto add = [&](const QString &caption, QWidget *w, int col = 0, int span = 1) {
        auto *l = new QLabel(caption, frame);
        l->setBuddy(w);
        grid->addWidget(l, row, col);
        grid->addWidget(w, row, col + 1, 1, span);
    };
    txtSearch = ui::named<QLineEdit>(frame, QStringLiteral("txtSearch"));
    cmdSearch =
        ui::named<QPushButton>(frame, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    add(QStringLiteral("Adm Num."), txtSearch);
    grid->addWidget(cmdSearch, row++, 2);
    txtName = ui::named<QLineEdit>(frame, QStringLiteral("txtName"));
    txtName->setReadOnly(true);
    add(QStringLiteral("Name"), txtName, 0, 3);
    ++row;
    for (int i = 0; i < 3; ++i)
        lblPatInfo[i] = ui::named<QLabel>(frame, ui::arrayName(QStringLiteral("lblPatInfo"), i));
    // This label is never added to the grid; the visible name is in txtName.
    lblPatInfo[0]->hide();
    add(QStringLiteral("Confinement"), lblPatInfo[1], 0, 3);
    ++row;
    add(QStringLiteral("Benevant Type"), lblPatInfo[2], 0, 3);
    ++row;
    txtOR = ui::named<QLineEdit>(frame, QStringLiteral("txtOR"));
    add(QStringLiteral("OR. Number"), txtOR);
    txtDateofPayment = ui::named<QLineEdit>(frame, QStringLiteral("txtDateofPayment"));
    // The mask enforces digits and slashes but not a real date: 13/45/2020 can be typed, and
    // save() refuses it.
    txtDateofPayment->setInputMask(QStringLiteral("99/99/9999"));
    add(QStringLiteral("Date "), txtDateofPayment, 2);
    ++row;
    dtDateNow = ui::datePicker(QStringLiteral("dtDateNow"), frame);
    add(QStringLiteral("Trans Date"), dtDateNow);
    ++row;
    txtPaymentFor = ui::named<QLineEdit>(frame, QStringLiteral("txtPaymentFor"));
    add(QStringLiteral("Payment For"), txtPaymentFor, 0, 3);
    ++row;
    txtEntry = ui::named<QPlainTextEdit>(frame, QStringLiteral("txtEntry"));
    txtEntry->setMaximumHeight(70);
    // Tab leaves the remarks box instead of inserting a tab character.
    txtEntry->setTabChangesFocus(true);
    add(QStringLiteral("Remarks"), txtEntry, 0, 3);
    ++row;
    txtPayment = ui::named<QLineEdit>(frame, QStringLiteral("txtPayment"));
    txtDeduction = ui::named<QLineEdit>(frame, QStringLiteral("txtDeduction"));
    txtOriginalRefund = ui::named<QLineEdit>(frame, QStringLiteral("txtOriginalRefund"));
    txtRefund = ui::named<ui::AmountEdit>(frame, QStringLiteral("txtRefund"));
    txtLastAmountEnter = ui::named<QLineEdit>(this, QStringLiteral("txtLastAmountEnter"));
    for (QLineEdit *e : {txtPayment, txtDeduction, txtOriginalRefund, txtLastAmountEnter}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    }
    txtRefund->setAlignment(Qt::AlignRight);
    // Hidden storage for the amount already recorded, which cmdDelete_Click reads to decide
    // whether there is anything to delete.
    txtLastAmountEnter->hide();
    add(QStringLiteral("Payment "), txtPayment);
    add(QStringLiteral("Deduction"), txtDeduction, 2);
    ++row;
    add(QStringLiteral("Refund Amount"), txtOriginalRefund);
    add(QStringLiteral("Refund Entry"), txtRefund, 2);
    root->addWidget(frame);

    auto *buttons = new QHBoxLayout;
    cmdSave = ui::named<QPushButton>(this, QStringLiteral("cmdSave"),
                                     QStringLiteral("&Save / Next Patient"));
    cmdSavePrint =
        ui::named<QPushButton>(this, QStringLiteral("cmdSavePrint"), QStringLiteral("Save &Print"));
    cmdDelete =
        ui::named<QPushButton>(this, QStringLiteral("cmdDelete"), QStringLiteral("Delete Patient"));
    cmdPrint =
        ui::named<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("Print &Report"));
    cmdClose = ui::named<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    // An auto default button in a Qt dialog reacts to Enter, which would interfere with the fields
    // that use Enter to move on or to search.
    for (QPushButton *b : {cmdSave, cmdSavePrint, cmdDelete, cmdPrint, cmdClose}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    cmdSearch->setAutoDefault(false);
    root->addLayout(buttons);

    auto *noApostrophe = new NoApostrophe(this);
    txtPaymentFor->installEventFilter(noApostrophe);
    txtEntry->installEventFilter(noApostrophe);

    ui::typeInCapitals(txtSearch);
    bind(txtSearch, &QLineEdit::textChanged,
         [this] { cmdSearch->setEnabled(!txtSearch->text().isEmpty()); });
    bind(txtSearch, &QLineEdit::returnPressed, &frmPettyCash::cmdSearch_Click);
    bind(cmdSearch, &QPushButton::clicked, [this] {
        txtSearch->setFocus();
        cmdSearch_Click();
    });
    // textEdited is emitted for typing but not for setText, so LoadList can fill these boxes
    // without marking the entry as changed. Typing with no claim loaded leaves it unmarked too.
    for (QLineEdit *e : {txtOR, txtDateofPayment, txtPaymentFor, txtRefund})
        bind(e, &QLineEdit::textEdited, [this] { setDirty(!m_loadedId.isEmpty()); });
    // QPlainTextEdit has no textEdited signal, and textChanged also follows setPlainText, so
    // keyboard focus serves as the sign that the user made the change.
    bind(txtEntry, &QPlainTextEdit::textChanged, [this] {
        if (txtEntry->hasFocus())
            setDirty(!m_loadedId.isEmpty());
    });
    bind(txtOR, &QLineEdit::returnPressed, [this] { txtPaymentFor->setFocus(); });
    bind(txtPaymentFor, &QLineEdit::returnPressed, [this] { txtEntry->setFocus(); });
    bind(txtRefund, &QLineEdit::returnPressed, [this] { cmdSave->setFocus(); });
    bind(cmdSave, &QPushButton::clicked, &frmPettyCash::cmdSave_Click);
    bind(cmdSavePrint, &QPushButton::clicked, &frmPettyCash::cmdSavePrint_Click);
    bind(cmdDelete, &QPushButton::clicked, &frmPettyCash::cmdDelete_Click);
    bind(cmdPrint, &QPushButton::clicked, &frmPettyCash::cmdPrint_Click);
    bind(cmdClose, &QPushButton::clicked, [this] { reject(); });
}

// Tries the typed text as a claim number first and offers the patient list only if that fails. The
// buttons then depend on m_loadedId rather than on the search result, because a claim can exist
// and still have nothing refundable.
void frmPettyCash::cmdSearch_Click()
{
    const QString typed = txtSearch->text().trimmed();
    clsBenevant *claims = app::State().claims;
    QString id = typed;
    if (!claims || !claims->Load(id))
        id = app::ListPatients::shared().ShowList(typed, QString());
    IDNum = id;
    LoadList();
    txtOR->setFocus();
    const bool loaded = !m_loadedId.isEmpty();
    cmdSave->setEnabled(loaded);
    cmdDelete->setEnabled(loaded);
}

// Asks only when a loaded claim was edited; any answer other than Yes keeps the window open.
bool frmPettyCash::queryClose()
{
    if (!isDirty())
        return true;
    return ask(QStringLiteral("The entry is not saved. Close anyway?"), kInformation) ==
           ui::Answer::Yes;
}

// Empties the claim's boxes, including the search box, but leaves both dates for the next patient.
// It does not reset m_loadedId.
void frmPettyCash::clearEntry()
{
    setDirty(false);
    for (QLineEdit *e : {txtSearch, txtName, txtPaymentFor, txtOR, txtPayment, txtRefund,
                         txtOriginalRefund, txtDeduction, txtLastAmountEnter})
        e->clear();
    txtEntry->clear();
    lblPatInfo[1]->clear();
    lblPatInfo[2]->clear();
}

void frmPettyCash::LoadList()
{
    // Emptied before anything can fail, so an unsuccessful load never leaves the previous claim
    // open to saving or deletion.
    m_loadedId.clear();
    setDirty(false);
    clsBenevant *claims = app::State().claims;
    QString id = IDNum.trimmed();
    if (id.isEmpty() || !claims || !claims->Load(id)) {
        // No claim: nothing of an earlier claim can be saved or deleted under this number.
        clearEntry();
        cmdSave->setEnabled(false);
        cmdDelete->setEnabled(false);
        return;
    }
    const clsBenevant &c = *claims;
    txtSearch->setText(c.IDNum);
    txtName->setText(c.PatientName());
    lblPatInfo[0]->setText(QLatin1Char(' ') + c.PatientName());
    // The discharge date is text, and only its first ten characters are used if they form a date:
    // "01/15/2020 08:30" shows as 01/15/2020. Otherwise nothing follows the dash.
    const QString dcr =
        db::date::fromMdy(c.DischargeDate.left(10)) ? c.DischargeDate.left(10) : QString();
    lblPatInfo[1]->setText(QLatin1Char(' ') + db::text::mdy(c.AdmissionDate.date()) +
                           QLatin1Char('-') + dcr);
    lblPatInfo[2]->setText(QStringLiteral(" (") + memberWord(c.Member.MemberType) +
                           QStringLiteral(") ") + c.Member.MemberNumber);
    const Refundable r = data().refundable(c.IDNum);
    if (r.found) {
        // save() parses this text back into an amount, so the grouped format must remain readable
        // by Money::parse.
        txtPayment->setText(db::text::groupedTwoDigits(r.payments));
        txtDeduction->setText(db::text::plain(r.deductions));
        txtOriginalRefund->setText(db::text::plain(r.totalRefunded));
        txtLastAmountEnter->setText(db::text::plain(r.recorded));
        // Proposes what is left to record: with 1,500.00 refundable and 500.00 recorded, the box
        // starts at 1000.00.
        txtRefund->setText(db::text::plain(r.totalRefunded - r.recorded));
        // Set only here, after the refundable amounts were found; this is what permits saving and
        // deleting.
        m_loadedId = c.IDNum;
    } else {
        tell(QStringLiteral("Unable to load data without payment transaction!"), kInformation,
             ui::Icon::Critical);
        clearEntry();
        cmdSave->setEnabled(false);
        cmdDelete->setEnabled(false);
        txtSearch->setFocus();
    }
    const db::ResultSet entries = data().pettyCashEntries(c.IDNum);
    if (!entries.isEmpty()) {
        // A missing or unreadable payment date leaves the box blank, and save() then asks for a
        // real date.
        const auto paid = db::date::fromVariant(entries.value(QStringLiteral("DatePaid")));
        txtDateofPayment->setText(paid ? db::text::mdy(*paid) : QString());
        txtOR->setText(entries.text(QStringLiteral("ORNumber")));
        txtPaymentFor->setText(entries.text(QStringLiteral("paymentfor")));
        txtEntry->setPlainText(entries.text(QStringLiteral("Entry")));
    }
    Patient = txtName->text();
    PayFor = txtPaymentFor->text();
    DateNow = txtDateofPayment->text();
    Amount = db::Money::parse(txtRefund->text()).value_or(db::Money());
}

// Stops at the first failed check, returns false and inserts nothing; most refusals put the cursor
// in the field concerned. True means the entry was inserted and the form cleared for the next
// patient.
bool frmPettyCash::save()
{
    if (txtName->text().isEmpty() || m_loadedId.isEmpty()) {
        tell(QStringLiteral("Unable to save no Data entry!"), kInformation, ui::Icon::Critical);
        txtSearch->setFocus();
        return false;
    }
    if (!ui::amountEdit(txtRefund)->check())
        return false;
    // The amount can be dereferenced below only because check() has just accepted the box.
    const auto refund = ui::amountEdit(txtRefund)->amount();
    const db::Money refundable = db::Money::parse(txtOriginalRefund->text()).value_or(db::Money());
    // An equal amount passes: against 1,500.00, an entry of 1,500.00 goes on and 1,500.01 is
    // refused. A limit that cannot be read counts as zero, so no positive amount gets through.
    if (*refund > refundable) {
        tell(QStringLiteral("Unable to save Greater than amount refund!"), kInformation,
             ui::Icon::Critical);
        txtRefund->setFocus();
        return false;
    }
    const auto datePaid = db::date::fromMdy(txtDateofPayment->text());
    if (!datePaid) {
        tell(
            QStringLiteral("The date %1 is not a date (mm/dd/yyyy).").arg(txtDateofPayment->text()),
            kInformation, ui::Icon::Critical);
        txtDateofPayment->setFocus();
        return false;
    }
    // These members are filled before the confirmation, so they hold the current entry even when
    // the answer is No.
    Patient = txtName->text();
    PayFor = txtPaymentFor->text();
    DateNow = txtDateofPayment->text();
    Amount = *refund;
    Entry = txtEntry->toPlainText();
    DatePrint = db::date::toMdy(dtDateNow->date());
    // Despite its name, this receives only the trimmed receipt number.
    ORandDate = txtOR->text().trimmed();
    if (ask(QStringLiteral("Are you sure allocations amount is correct?")) != ui::Answer::Yes) {
        txtSearch->setFocus();
        return false;
    }
    const db::Money payments = db::Money::parse(txtPayment->text()).value_or(db::Money());
    // The entry goes to the claim that was loaded, not to whatever number the search box now
    // shows, and carries the employee code of the current user.
    data().insertPettyCash(m_loadedId, txtOR->text(), *datePaid, txtPaymentFor->text(),
                           txtEntry->toPlainText(), *refund, payments, txtName->text(),
                           app::EmployeeCode());
    tell(QStringLiteral("Successfully save!"), kInformation);
    clearEntry();
    // clearEntry leaves the number in place, so it is reset here to prevent a second save for the
    // same patient without a new search.
    m_loadedId.clear();
    cmdSave->setEnabled(false);
    cmdDelete->setEnabled(false);
    txtSearch->setFocus();
    return true;
}

void frmPettyCash::cmdSave_Click() { save(); }

void frmPettyCash::cmdSavePrint_Click()
{
    guard([this] { save(); });
    // Created after save() so that its questions appear under the normal cursor; the busy cursor
    // ends when the method returns.
    ui::BusyCursor busy;
    app::WindowRequest r;
    r.window = QStringLiteral("frmView2");
    r.parent = this;
    r.set(QStringLiteral("WhatReport"), 30);
    app::WindowDispatch::open(r);
}

void frmPettyCash::cmdDelete_Click()
{
    const QString recorded = txtLastAmountEnter->text().trimmed();
    // Compares text, not amounts, so it relies on LoadList writing a zero amount as exactly
    // "0.00". An empty box means no claim is shown.
    if (recorded.isEmpty() || recorded == QLatin1String("0.00") || m_loadedId.isEmpty()) {
        tell(QStringLiteral("Unable to delete no data from database!"), kInformation,
             ui::Icon::Critical);
        txtSearch->setFocus();
        return;
    }
    if (ask(QStringLiteral("Do you want to delete previous allocations?")) == ui::Answer::Yes) {
        // The loaded claim's entries, whatever the search box now holds.
        data().deletePettyCash(m_loadedId);
        tell(QStringLiteral("Successfully delete!"), kInformation);
        clearEntry();
    }
    txtSearch->setFocus();
}

// Opens a report window that serves several reports, so the request picks the type, hides the
// choices that do not apply and sets the title.
void frmPettyCash::cmdPrint_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmReportOthers");
    r.parent = this;
    r.set(QStringLiteral("ReportType"), 47)
        .set(QStringLiteral("fraType.Visible"), false)
        .set(QStringLiteral("optAll.Visible"), false)
        .set(QStringLiteral("optOptIn.Visible"), false)
        .set(QStringLiteral("optOut.Visible"), false)
        .set(QStringLiteral("Caption"), QStringLiteral("List of Over Payment"));
    app::WindowDispatch::open(r);
}

} // namespace payments
