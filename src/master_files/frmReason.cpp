/*
 * Shows the claimed and paid totals of one confinement and lets the user write, save and print the
 * letter about the difference. The constructor builds the widgets; Form_Load, held back until the
 * window is first shown, fills the patient labels, the amounts, the format list and then the saved
 * letter. IDNum ties the steps together, since it selects the claim, the letter and the report.
 * The letter text comes from the saved letter, from a format picked by its code or from typing,
 * and it is saved before it is printed.
 */
#include "master_files/frmReason.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"

#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"

#include "platform/db/DateText.h"
#include "platform/db/DbError.h"
#include "platform/db/SearchText.h"
#include "platform/db/Text.h"
#include "platform/ui/FormLayout.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace master_files {

frmReason::frmReason(QWidget *parent)
    : ui::IDNumWindow(parent)
{
    setObjectName(QStringLiteral("frmReason"));
    setWindowTitle(QStringLiteral("@@@@ REASON FOR UNDERPAYMENT @@@@"));
    // Enter starts a new line of the letter.
    setEnterMovesToNextField(false);
    build();
    // Whatever the load left, the window opens with nothing to save.
    cleanAfterLoad();
    // The constructor receives only a parent, so IDNum is not known yet and the claim has to be
    // loaded later.
    loadOnFirstShow(&frmReason::Form_Load);
}

frmReason::~frmReason() = default;

// Runs before the load methods, which write to these widgets without checking the pointers.
void frmReason::build()
{
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *patient = ui::named<QGroupBox>(this, QStringLiteral("fraPatient"),
                                         QStringLiteral(" Patient Information"));
    auto *pg = new QGridLayout(patient);
    // The order must match the values array in Form_Load, which fills lblPatInfo by the same
    // index.
    static const char *const patientCaptions[6] = {"Name",   "Adm. #", "Confinement",
                                                   "Member", "Number", "Date of Claim"};
    for (int i = 0; i < 6; ++i) {
        lblPatInfo[i] = ui::named<QLabel>(patient, ui::arrayName(QStringLiteral("lblPatInfo"), i));
        pg->addWidget(new QLabel(QLatin1String(patientCaptions[i]), patient), i, 0);
        pg->addWidget(lblPatInfo[i], i, 1);
    }
    pg->setColumnStretch(1, 1);
    top->addWidget(patient, 2);

    auto *right = new QVBoxLayout;
    auto *details =
        ui::named<QGroupBox>(this, QStringLiteral("fraDetails"), QStringLiteral("Details"));
    auto *dg = new QGridLayout(details);
    // Index 0 holds the amount claimed, 1 the amount paid and 2 the difference; setDetail relies
    // on these positions.
    for (int i = 0; i < 3; ++i) {
        lblDetails[i] = ui::named<QLabel>(details, ui::arrayName(QStringLiteral("lblDetails"), i));
        lblDetails[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    Label1_6 = ui::named<QLabel>(details, QStringLiteral("Label1(6)"), QStringLiteral("Balance"));
    dg->addWidget(new QLabel(QStringLiteral("Total Hospital Claim"), details), 0, 0);
    dg->addWidget(lblDetails[0], 0, 1);
    dg->addWidget(new QLabel(QStringLiteral("Total Payments"), details), 1, 0);
    dg->addWidget(lblDetails[1], 1, 1);
    dg->addWidget(Label1_6, 2, 0);
    dg->addWidget(lblDetails[2], 2, 1);
    right->addWidget(details);
    auto *status =
        ui::named<QGroupBox>(this, QStringLiteral("fraStatus"), QStringLiteral(" Status "));
    auto *sv = new QHBoxLayout(status);
    optUnder =
        ui::named<QRadioButton>(status, QStringLiteral("optUnder"), QStringLiteral("Under Paid"));
    optFull =
        ui::named<QRadioButton>(status, QStringLiteral("optFull"), QStringLiteral("Fully Paid"));
    optOver =
        ui::named<QRadioButton>(status, QStringLiteral("optOver"), QStringLiteral("Over Paid"));
    for (QRadioButton *o : {optUnder, optFull, optOver})
        sv->addWidget(o);
    right->addWidget(status);
    top->addLayout(right, 1);
    root->addLayout(top);

    auto *format = ui::named<QGroupBox>(this, QStringLiteral("fraFormat"));
    auto *fh = new QHBoxLayout(format);
    fh->addWidget(new QLabel(QStringLiteral("Format"), format));
    cboFormat = ui::named<QComboBox>(format, QStringLiteral("cboFormat"));
    // A code may be typed as well as picked. NoInsert keeps typed text from being added to the
    // list as if it were a format.
    cboFormat->setEditable(true);
    cboFormat->setInsertPolicy(QComboBox::NoInsert);
    fh->addWidget(cboFormat, 1);
    cmdNewFormat = ui::named<QPushButton>(format, QStringLiteral("cmdNewFormat"),
                                          QStringLiteral("Save New Format"));
    fh->addWidget(cmdNewFormat);
    root->addWidget(format);

    magText = ui::named<QPlainTextEdit>(this, QStringLiteral("magText"));
    root->addWidget(magText, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdNew =
        ui::named<QPushButton>(this, QStringLiteral("cmdNew"), QStringLiteral("&Print && Save"));
    cmdClose = ui::named<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    for (QPushButton *b : {cmdNewFormat, cmdNew, cmdClose}) {
        b->setAutoDefault(false);
    }
    buttons->addWidget(cmdNew);
    buttons->addWidget(cmdClose);
    root->addLayout(buttons);
    resize(860, 600);

    bind(cmdNew, &QPushButton::clicked, &frmReason::cmdNew_Click);
    bind(cmdNewFormat, &QPushButton::clicked, &frmReason::cmdNewFormat_Click);
    bind(cmdClose, &QPushButton::clicked, [this] { reject(); });
    // Both signals are needed: picking the current entry again changes no text but still reloads
    // its format, while typing a code activates no entry.
    bind(cboFormat, &QComboBox::activated, &frmReason::LoadDefaultDocument);
    bind(cboFormat, &QComboBox::editTextChanged, &frmReason::LoadDefaultDocument);
    // The letter text is the one field watched here, so choosing a format marks the window dirty
    // only through the text it brings in.
    markDirtyOnChange({magText});
}

// A clean window closes without a question. Otherwise only Yes lets it close, and the unsaved text
// is then lost.
bool frmReason::queryClose()
{
    return !isDirty() ||
           ask(QStringLiteral("Close without saving the letter?"), QStringLiteral("Message"),
               ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes;
}

// Without a current claim, or when it fails to load, the patient labels stay blank, but the format
// list and the saved letter are still read.
void frmReason::Form_Load()
{
    if (clsBenevant *c = app::State().claims) {
        QString id = IDNum;
        if (c->Load(id)) {
            const clsMember &m = c->Member;
            const QString values[6] = {
                c->PatientName(),
                c->IDNum,
                db::text::mdy(c->AdmissionDate.date()) + QStringLiteral("-") +
                    db::text::mdy(db::date::fromMdy(c->DischargeDate).value_or(QDate())),
                db::search::fullName(m.LastName, m.FirstName, m.MiddleName),
                m.MemberNumber,
                db::text::mdy(c->DateOfClaim())};
            for (int i = 0; i < 6; ++i)
                lblPatInfo[i]->setText(QStringLiteral(" ") + values[i]);
        }
    }
    LoadList();
    LoadCombo();
    // Comes last, so a saved letter is what the editor shows once loading ends.
    LoadSavedDocument();
}

// Sets one amount label. Writing index 2 also decides whether Print & Save is enabled, from the
// text of labels 0 and 1, so those two must be set first.
void frmReason::setDetail(int index, const QString &text)
{
    lblDetails[index]->setText(text);
    if (index != 2)
        return;
    // Nothing to explain once the insurer paid exactly what was claimed.
    const auto claimed = db::Money::fromDecimalText(lblDetails[0]->text().trimmed());
    const auto paid = db::Money::fromDecimalText(lblDetails[1]->text().trimmed());
    // A claim of 500.00 with 500.00 paid disables the button. A zero claim, or a text that gives
    // no amount, leaves it enabled.
    const bool settled = claimed && paid && *claimed > db::Money() && *claimed == *paid;
    cmdNew->setEnabled(!settled);
}

// Blanks the three amounts first, so an early return leaves no figures from a previous load on
// display.
void frmReason::LoadList()
{
    for (int i = 0; i < 3; ++i)
        setDetail(i, QString());
    clsBenevant *c = app::State().claims;
    QString id = IDNum;
    if (!c || !c->Load(id))
        return;
    // The claim's own figures, as its payment list shows them.
    db::Connection &conn = *c->Connection();
    // Both totals are rounded before they are compared, so fractions below two decimals cannot
    // make a settled claim look unpaid: 100.004 claimed against 100.00 paid counts as fully paid.
    const db::Money claimed = c->Amounts.Computation.TotalHospitalClaim(conn, id).rounded(2);
    const db::Money paid = c->Payments.TotalPayments(conn, id).rounded(2);
    setDetail(1, db::text::padded(paid));
    setDetail(0, db::text::padded(claimed));
    // Must follow the other two labels, because this call reads them back to set the button.
    setDetail(2, db::text::padded(claimed - paid));
    const db::Money d = claimed - paid;
    optUnder->setChecked(d > db::Money());
    optFull->setChecked(d.isZero());
    optOver->setChecked(d < db::Money());
    // An overpayment is shown as a positive refund: 1000.00 claimed and 1200.00 paid gives a
    // difference of -200.00, and the label below becomes 200.00 under the caption Refund.
    Label1_6->setText(d < db::Money() ? QStringLiteral("Refund") : QStringLiteral("Balance"));
    if (d.isZero())
        setDetail(2, QStringLiteral(" 0.00 "));
    else if (d < db::Money())
        setDetail(2, db::text::padded(paid - claimed));
}

void frmReason::LoadCombo()
{
    const db::ResultSet rows = data().letterFormats();
    // Filling an empty combo box selects its first entry, which would run LoadDefaultDocument and
    // put that format into the letter. The signals stay blocked until the method returns, so the
    // reset to no selection is silent too.
    const QSignalBlocker block(cboFormat);
    cboFormat->clear();
    for (const auto &r : rows.rows())
        cboFormat->addItem(r[0].toString() + QStringLiteral(" - ") + r[1].toString());
    cboFormat->setCurrentIndex(-1);
    cboFormat->setEditText(QString());
}

// Reduces an entry or typed text to its first character that is not a space: "A - Short payment"
// gives "A", and blank text gives an empty code. Upper and lower case are kept as typed.
QString frmReason::formatCode() const
{
    QString text = cboFormat->currentText();
    text.remove(QLatin1Char(' '));
    return text.left(1);
}

// Runs on each edit of the combo box text. An empty code or one without a stored text leaves the
// letter alone; a known code replaces the whole letter.
void frmReason::LoadDefaultDocument()
{
    const QString code = formatCode();
    if (code.isEmpty())
        return;
    if (const auto text = data().formatText(code))
        magText->setPlainText(*text);
}

// Returns false and leaves the editor untouched when this IDNum has no letter. Form_Load ignores
// the result.
bool frmReason::LoadSavedDocument()
{
    const auto saved = data().savedLetter(IDNum);
    if (!saved)
        return false;
    magText->setPlainText(*saved);
    return true;
}

// Saves first and opens the report only after that succeeds. On a database error the method
// returns with the window still dirty, so closing it asks about the letter.
void frmReason::cmdNew_Click()
{
    const auto &login = app::State().login;
    try {
        // With nobody logged in, the letter is saved with an empty employee code.
        data().saveLetter(IDNum, magText->toPlainText(), login ? login->EmployeeCode() : QString());
    } catch (const db::DbError &e) {
        tell(QStringLiteral("The letter was not saved, so it is not printed: ") + ui::errorText(e),
             QStringLiteral("Message"), ui::Icon::Critical);
        return;
    }
    setDirty(false);
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = this;
    r.set(QStringLiteral("WhatReport"), 23).set(QStringLiteral("IDNum"), IDNum);
    app::WindowDispatch::open(r);
}

// Stores the editor's text under the code now in the combo box. The dirty flag is not cleared,
// because the letter for this claim is still unsaved.
void frmReason::cmdNewFormat_Click()
{
    try {
        data().saveFormatText(formatCode(), magText->toPlainText());
    } catch (const db::DbError &e) {
        tell(QStringLiteral("error : ") + ui::errorText(e), QStringLiteral("Message"),
             ui::Icon::Critical);
        return;
    }
    tell(QStringLiteral("Data successfuly saved."), QStringLiteral("Message"),
         ui::Icon::Information);
}

BENEVANT_WINDOW_OPENER("frmReason", app::propertyOpener<frmReason>());

} // namespace master_files
