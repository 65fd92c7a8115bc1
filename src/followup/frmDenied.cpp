/*
 * Edits the denial record of one claim, with its dates, reasons and return to the hospital, and
 * opens the matching letter. On first show the stored record fills the fields and sets the letter
 * type. save() goes through the supervisor flag and the date checks before it writes all fields as
 * one DenialRecord. The two radio buttons serve twice: they are stored as the state of the claim,
 * and they choose the letter that Command1 opens. Since the letter gets only the admission number,
 * a change has to be saved before it can appear there.
 */
#include "followup/frmDenied.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"

#include "platform/db/DateText.h"
#include "platform/db/SearchText.h"
#include "platform/db/Text.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormLayout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace followup {

namespace {

// The first day accepted: 01/01/1995 passes and 12/31/1994 is refused.
const QDate kEarliest(1995, 1, 1);

} // namespace

frmDenied::frmDenied(QWidget *parent)
    : ui::IDNumWindow(parent)
{
    setObjectName(QStringLiteral("frmDenied"));
    setWindowTitle(QStringLiteral("Denied Claims"));
    // Enter moves on here, and checks the dates it leaves.
    setEnterMovesToNextField(false);
    build();
    loadOnFirstShow(&frmDenied::Form_Load);
}

frmDenied::~frmDenied() = default;

void frmDenied::build()
{
    auto *root = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    int row = 0;
    // Puts caption and field on the next grid row. The calls below assign the member inside the
    // argument, so each field is created and placed in one step.
    auto line = [&](const char *caption, QWidget *field) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        g->addWidget(field, row++, 1);
    };
    auto date = [this](const char *name) {
        auto *e = ui::named<QLineEdit>(this, QString::fromLatin1(name));
        // Each 9 stands for a digit and the character after the semicolon, a space, fills the
        // gaps. An untouched field therefore displays blanks and slashes, which is why the checks
        // compare displayText() with emptyDate().
        e->setInputMask(QStringLiteral("99/99/9999; "));
        e->setMaximumWidth(110);
        return e;
    };
    auto reason = [this](const char *name) {
        auto *e = ui::named<QLineEdit>(this, QString::fromLatin1(name));
        e->setMaxLength(100);
        return e;
    };
    // Label 0 shows the patient name and label 1 the admission number, which admission() reads
    // back.
    for (int i = 0; i < 2; ++i)
        lblPatInfo[i] = ui::named<QLabel>(this, QStringLiteral("lblPatInfo(%1)").arg(i));
    line("Name", lblPatInfo[0]);
    line("Adm. #", lblPatInfo[1]);
    line("Date of Denial from Regional Office", dtDenied = date("dtDenied"));
    line("Reason of Denial", txtReasonForDenial = reason("txtReasonForDenial"));
    line("Date of Appeal to Manila", dtAppeal = date("dtAppeal"));
    line("Date of Approval", dtApproved = date("dtApproved"));
    line("Date Denied", dtDeniedMan = date("dtDeniedMan"));
    line("Reason of Denial", txtReasonDenied = reason("txtReasonDenied"));
    line("Date RTH", dtRTHDate = date("dtRTHDate"));
    line("Reason of RTH", txtRTHRemarks = reason("txtRTHRemarks"));
    fraOption =
        ui::named<QGroupBox>(this, QStringLiteral("fraOption"), QStringLiteral("Type of Letter"));
    auto *o = new QHBoxLayout(fraOption);
    optLetter[0] =
        ui::named<QRadioButton>(fraOption, QStringLiteral("optLetter(0)"), QStringLiteral("RTH"));
    optLetter[1] = ui::named<QRadioButton>(fraOption, QStringLiteral("optLetter(1)"),
                                           QStringLiteral("Denied"));
    o->addWidget(optLetter[0]);
    o->addWidget(optLetter[1]);
    // Only a starting state; LoadInfo sets both buttons again when a record exists.
    optLetter[0]->setChecked(true);
    line("Type of Letter:", fraOption);
    g->setColumnStretch(1, 1);
    root->addLayout(g);

    auto *buttons = new QHBoxLayout;
    cmdPrintRTH =
        ui::named<QPushButton>(this, QStringLiteral("cmdPrintRTH"), QStringLiteral("Print RTH"));
    cmdPrintDenied = ui::named<QPushButton>(this, QStringLiteral("cmdPrintDenied"),
                                            QStringLiteral("Print Denied"));
    cmdSave = ui::named<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdCancel = ui::named<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("Close"));
    // Saves, then opens the letter of the chosen type: a button of its own in the row, so
    // that the mouse reaches it as well as the keyboard.
    Command1 = ui::named<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Print"));
    for (QPushButton *b : {cmdPrintRTH, cmdPrintDenied, cmdSave, cmdCancel, Command1})
        buttons->addWidget(b);
    root->addLayout(buttons);
    for (QPushButton *b : {cmdPrintRTH, cmdPrintDenied, cmdSave, cmdCancel, Command1})
        b->setAutoDefault(false);

    // clang-format off
    QWidget *order[] = {
        dtDenied,        txtReasonForDenial, dtAppeal,     dtApproved,     dtDeniedMan,
        txtReasonDenied, optLetter[1],       optLetter[0], cmdCancel,      cmdSave,
        Command1,        txtRTHRemarks,      dtRTHDate,    cmdPrintDenied, cmdPrintRTH};
    // clang-format on
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Enter moves on first and then checks the field just left, so a bad date pulls the focus back
    // to it.
    for (QLineEdit *d : {dtDenied, dtAppeal, dtApproved, dtDeniedMan})
        bind(d, &QLineEdit::returnPressed, [this, d] {
            focusNextChild();
            if (!ValidDate(d->displayText()))
                d->setFocus();
        });
    for (QLineEdit *r : {txtReasonForDenial, txtReasonDenied})
        bind(r, &QLineEdit::returnPressed, [this] { focusNextChild(); });
    QList<QWidget *> watched{dtDenied,  dtAppeal,           dtApproved,      dtDeniedMan,
                             dtRTHDate, txtReasonForDenial, txtReasonDenied, txtRTHRemarks};
    // The letter type is stored with the record, so changing it counts as an edit as well.
    for (QRadioButton *b : optLetter)
        watched << b;
    markDirtyOnChange(watched);
    // A refused save leaves the window open with everything that was typed.
    bind(cmdSave, &QPushButton::clicked, [this] {
        if (save())
            done(QDialog::Accepted);
    });
    // These two buttons do not save; each sets the letter type itself, whatever the radio buttons
    // show.
    bind(cmdPrintDenied, &QPushButton::clicked, [this] { printLetter(false); });
    bind(cmdPrintRTH, &QPushButton::clicked, [this] { printLetter(true); });
    bind(Command1, &QPushButton::clicked, [this] {
        ui::BusyCursor busy;
        const bool rth = optLetter[0]->isChecked();
        const bool saved = save();
        printLetter(rth);
        // The window closes only after a successful save; otherwise the typed values stay on
        // screen.
        if (saved)
            done(QDialog::Accepted);
    });
    bind(cmdCancel, &QPushButton::clicked, [this] { reject(); });
}

bool frmDenied::queryClose()
{
    return !isDirty() ||
           ask(QStringLiteral("Close without saving the changes?"), QStringLiteral("MESSAGE"),
               ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes;
}

// Reads the number from the label, so it is usable only after Form_Load has filled it.
QString frmDenied::admission() const { return lblPatInfo[1]->text().trimmed(); }

void frmDenied::Form_Load()
{
    lblPatInfo[0]->setText(m_patientName);
    // Must come before LoadInfo, which looks the record up through admission().
    lblPatInfo[1]->setText(IDNum);
    ClearAll();
    LoadInfo();
    // Filling the fields sets off the change tracking, so the dirty state is cleared at the end.
    setDirty(false);
}

void frmDenied::ClearAll()
{
    for (QLineEdit *e : {dtDenied, dtAppeal, dtApproved, dtDeniedMan, dtRTHDate, txtReasonForDenial,
                         txtReasonDenied, txtRTHRemarks})
        e->clear();
}

void frmDenied::LoadInfo()
{
    const db::ResultSet rs = data().deniedInfo(admission());
    // Without a record the fields stay blank from ClearAll and the letter type stays as build()
    // set it.
    if (rs.isEmpty())
        return;
    // A blank value gives an empty text and a readable date is put in month, day, year order. A
    // value that cannot be converted is handed on as its own trimmed text.
    auto dateText = [&](const char *column) {
        const QVariant v = rs.value(QString::fromLatin1(column));
        if (v.toString().trimmed().isEmpty())
            return QString();
        const QString mdy = db::text::mdyOf(v);
        return mdy.isEmpty() ? v.toString().trimmed() : mdy;
    };
    dtDenied->setText(dateText("DateDenied"));
    dtAppeal->setText(dateText("DateAppealMain"));
    dtApproved->setText(dateText("DateApproved"));
    dtDeniedMan->setText(dateText("DateDeniedMain"));
    dtRTHDate->setText(dateText("RTHDate"));
    txtReasonForDenial->setText(rs.text(QStringLiteral("ReasonDenied")));
    txtReasonDenied->setText(rs.text(QStringLiteral("ReasonDeniedMain")));
    txtRTHRemarks->setText(rs.text(QStringLiteral("RTHRemarks")));
    // A returned claim shows "RTH" even when it is denied too; one with neither shows none.
    const bool denied = rs.value(QStringLiteral("PaymentDenied")).toInt() == 1;
    const bool rth = rs.value(QStringLiteral("istagrth")).toInt() != 0;
    // Qt does not let the checked button of an exclusive group be switched off, so exclusivity is
    // lifted while both are set. With both values 0, neither button ends up checked; with both 1,
    // only RTH does.
    for (QRadioButton *b : optLetter)
        b->setAutoExclusive(false);
    optLetter[0]->setChecked(rth);
    optLetter[1]->setChecked(denied && !rth);
    // Restored so that the clerk's clicks again leave just one button checked.
    for (QRadioButton *b : optLetter)
        b->setAutoExclusive(true);
}

// Takes the display text, blanks included. An empty field is valid, since none of the dates is
// required.
bool frmDenied::ValidDate(const QString &text)
{
    if (text == emptyDate())
        return true;
    QString compact = text;
    // Drops the blanks the mask leaves for missing digits: "1 /2 /2020" becomes "1/2/2020" before
    // it is read.
    compact.remove(QLatin1Char(' '));
    const auto d = db::date::fromMdy(compact);
    if (!d || *d < kEarliest) {
        tell(QStringLiteral("Invalid date!"), QString(), ui::Icon::Warning);
        return false;
    }
    return true;
}

// Returns true only if the record was written. The callers use this to decide whether the window
// may close.
bool frmDenied::save()
{
    const bool rth = optLetter[0]->isChecked();
    if (app::Settings().isAllowUserVerification)
        app::RequireSupervisor(QStringLiteral("Print Letter - ") +
                                   (rth ? QStringLiteral("RTH") : QStringLiteral("Denied")),
                               admission(), app::SignIn::WhenVerificationOn, this);
    // Stops before the date checks, leaving the fields and the dirty state unchanged.
    if (!app::State().TransactionValidated)
        return false;
    // Stops at the first bad date and puts the cursor there, so the clerk gets one message at a
    // time.
    for (QLineEdit *d : {dtDenied, dtAppeal, dtApproved, dtDeniedMan, dtRTHDate}) {
        if (!ValidDate(d->displayText())) {
            d->setFocus();
            return false;
        }
    }
    auto typed = [](const QLineEdit *d) {
        if (d->displayText() == emptyDate())
            return QString();
        QString compact = d->displayText();
        compact.remove(QLatin1Char(' '));
        // The result of fromMdy is used unchecked, which holds only because the loop above has
        // passed every date read here. Moving this ahead of the loop would break that.
        return db::date::toMdy(*db::date::fromMdy(compact));
    };
    DenialRecord r;
    r.idNum = admission();
    r.dateDenied = typed(dtDenied);
    r.reasonDenied = txtReasonForDenial->text();
    r.dateAppeal = typed(dtAppeal);
    r.dateApproved = typed(dtApproved);
    r.dateDeniedMain = typed(dtDeniedMan);
    r.reasonDeniedMain = txtReasonDenied->text();
    r.rth = rth;
    // Not simply the opposite of rth: both are false when the stored record had neither state and
    // no type was chosen.
    r.denied = optLetter[1]->isChecked();
    r.rthDate = typed(dtRTHDate);
    r.rthRemarks = txtRTHRemarks->text();
    data().saveDenial(r);
    // With the record stored, closing no longer has to ask about unsaved changes.
    setDirty(false);
    return true;
}

// The letter is built from what is stored, not from what the window shows.
void frmDenied::printLetter(bool rth)
{
    // The print is recorded before the letter window is opened.
    data().markLetterPrinted(admission(), rth);
    app::WindowRequest r;
    r.window = QStringLiteral("frmView2");
    r.parent = this;
    // 1 selects the RTH letter and 2 the denial letter.
    r.set(QStringLiteral("ReportType"), rth ? 1 : 2);
    r.set(QStringLiteral("IDNum"), admission());
    r.set(QStringLiteral("WhatReport"), 29);
    app::WindowDispatch::open(r);
}

BENEVANT_WINDOW_OPENER("frmDenied", app::propertyOpener<frmDenied>());

} // namespace followup
