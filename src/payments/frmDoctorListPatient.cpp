/*
 * Lets a clerk enter what the doctors on a claim were paid under one receipt and saves the rows
 * together. The first show runs open, which loads the grid and leaves its frame disabled until
 * cmdAddPayment_Click. From then on ShowAmountEditor places one editor over the current cell, and
 * entries go through writeCell into the grid. The cell texts are the working data: cmdSave_Click
 * parses them back into DoctorShare values. The dirty flag links edits, saving and the question on
 * closing.
 */
#include "payments/frmDoctorListPatient.h"

#include "payments/PaymentRules.h"

#include "app/AppState.h"
#include "app/SupervisorGuard.h"

#include "platform/db/Text.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace payments {

namespace {

// Grid positions, used with TextMatrix and setCol. They must match the column order of
// doctorList's result and the header and length arrays in FormatGrid.
enum Column { DoctorID, Doctor, Amount, Payment, WTax, Net };

QString padded(const char *text, int length)
{
    return QString::fromLatin1(text).leftJustified(length);
}

} // namespace

frmDoctorListPatient::frmDoctorListPatient(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmDoctorListPatient"));
    setWindowTitle(QStringLiteral("Doctors List"));
    setEnterMovesToNextField(false);
    build();
}

// Defined here, where PaymentsDb is a complete type, because destroying the unique_ptr needs it.
frmDoctorListPatient::~frmDoctorListPatient() = default;

PaymentsDb &frmDoctorListPatient::data()
{
    if (!m_db)
        m_db = std::make_unique<PaymentsDb>(app::Db());
    return *m_db;
}

void frmDoctorListPatient::build()
{
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("OR Number:"), this));
    txtORNumber = ui::named<QLineEdit>(this, QStringLiteral("txtORNumber"));
    txtORNumber->setReadOnly(true);
    top->addWidget(txtORNumber);
    lblHospPayment = ui::named<QLabel>(this, QStringLiteral("lblHospPayment"),
                                       QStringLiteral("Hospital Payment:"));
    top->addStretch(1);
    top->addWidget(lblHospPayment);
    root->addLayout(top);
    fraDoctors =
        ui::named<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("&List of Doctors"));
    auto *frame = new QVBoxLayout(fraDoctors);
    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(QStringLiteral("Date Paid:"), fraDoctors));
    dtdate = ui::datePicker(QStringLiteral("dtdate"), fraDoctors);
    dateRow->addWidget(dtdate);
    dateRow->addStretch(1);
    frame->addLayout(dateRow);
    gridDoctors = ui::named<ui::BoundGrid>(fraDoctors, QStringLiteral("gridDoctors"));
    gridDoctors->setMinimumSize(640, 220);
    frame->addWidget(gridDoctors, 1);
    txtDocAmount = new ui::CellEditor(gridDoctors);
    txtDocAmount->setObjectName(QStringLiteral("txtDocAmount"));
    txtDocAmount->setAmountColumn(Payment);
    txtDocAmount->setAmountColumn(Net);
    root->addWidget(fraDoctors, 1);
    auto *buttons = new QHBoxLayout;
    cmdAddPayment = ui::named<QPushButton>(this, QStringLiteral("cmdAddPayment"),
                                           QStringLiteral("Add Payment"));
    cmdSave = ui::named<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdCancel = ui::named<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    buttons->addWidget(cmdAddPayment);
    buttons->addStretch(1);
    // With autoDefault off, the Enter that commits a cell doesn't press a button too.
    // cmdAddPayment already sits left of the stretch, so the loop doesn't add it again.
    for (QPushButton *b : {cmdAddPayment, cmdSave, cmdCancel}) {
        b->setAutoDefault(false);
        if (b != cmdAddPayment)
            buttons->addWidget(b);
    }
    root->addLayout(buttons);

    bind(cmdAddPayment, &QPushButton::clicked, &frmDoctorListPatient::cmdAddPayment_Click);
    bind(cmdSave, &QPushButton::clicked, &frmDoctorListPatient::cmdSave_Click);
    bind(cmdCancel, &QPushButton::clicked, [this] {
        setDirty(false);
        reject();
    });
    bind(gridDoctors, &ui::BoundGrid::Click, &frmDoctorListPatient::ShowAmountEditor);
    bind(gridDoctors, &ui::BoundGrid::RowColChange, &frmDoctorListPatient::ShowAmountEditor);
    bind(txtDocAmount, &ui::CellEditor::Enter, &frmDoctorListPatient::editorEnter);
    bind(txtDocAmount, &ui::CellEditor::Move, &frmDoctorListPatient::editorMove);
    // textEdited fires for typing only, not when code sets the editor's text, so opening the
    // editor on a cell doesn't mark the window dirty.
    bind(txtDocAmount, &QLineEdit::textEdited, [this](const QString &text) {
        // The cell follows the typing while it is an amount; Enter or the save tells of the rest.
        if (txtDocAmount->isOpen() &&
            txtDocAmount->amountRefusal(txtDocAmount->col(), text).isEmpty())
            writeCell(txtDocAmount->row(), txtDocAmount->col(), text);
    });
}

void frmDoctorListPatient::showEvent(QShowEvent *event)
{
    ui::TaskWindow::showEvent(event);
    if (m_opened)
        return;
    // Marked before open runs, so a later show neither reloads the grid over typed entries nor
    // repeats a load that failed.
    m_opened = true;
    guard([this] { open(); });
}

bool frmDoctorListPatient::queryClose()
{
    if (!isDirty())
        return true;
    return ask(QStringLiteral("The doctors' payments entered are not saved. Close anyway?"),
               QStringLiteral("Message")) == ui::Answer::Yes;
}

void frmDoctorListPatient::open()
{
    // The limits come before setDate, which keeps the date within them. A server year of 1900 or
    // less is taken as no date and sets no upper limit.
    dtdate->setMinimumDate(QDate(2000, 1, 1));
    const QDate server = app::State().ServerDate.date();
    if (server.isValid() && server.year() > 1900)
        dtdate->setMaximumDate(server);
    cmdAddPayment->setEnabled(!m_orNumber.isEmpty());
    dtdate->setDate(m_datePaid);
    txtORNumber->setText(m_orNumber);
    db::ResultSet rs = data().doctorList(m_idNumber);
    if (!rs.isEmpty()) {
        // Only the first doctor's payment decides the caption: zero gives Add Payment, anything
        // else, null included, gives Edit Payment. It is read before rs is moved into the grid.
        const QVariant first = rs.value(QStringLiteral("Payment"));
        const bool unpaid = !first.isNull() && db::Money::fromVariant(first).isZero();
        cmdAddPayment->setText(unpaid ? QStringLiteral("Add Payment")
                                      : QStringLiteral("Edit Payment"));
    }
    gridDoctors->setResultSet(std::move(rs));
    FormatGrid();
    lblHospPayment->setText(QStringLiteral("Hospital Payment: ") +
                            db::text::trimmed(data().hospitalPayment(m_idNumber)));
    // ShowAmountEditor tests this same state, so a click on the grid opens no editor yet.
    fraDoctors->setEnabled(false);
    cmdSave->setEnabled(true);
}

void frmDoctorListPatient::FormatGrid()
{
    ui::BoundGrid &g = *gridDoctors;
    if (g.Cols() < 6)
        g.setCols(6);
    const char *headers[] = {"DoctorID", "Doctor", "Amount", "Payment", "W/Tax", "NET"};
    const int lengths[] = {9, 64, 18, 18, 18, 23};
    QStringList parts;
    for (int c = 0; c < 6; ++c)
        parts << (c < 2 ? QStringLiteral("<") : QString()) + padded(headers[c], lengths[c]);
    g.setFormatString(parts.join(QLatin1Char('|')));
    // Expects a freshly loaded grid, whose cells hold plain decimal text. Rows with an empty
    // Amount are left as they are; in the others a payment that can't be read shows as zero.
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, Amount).isEmpty())
            continue;
        const auto amount = db::Money::fromDecimalText(g.TextMatrix(r, Amount));
        const auto payment = db::Money::fromDecimalText(g.TextMatrix(r, Payment));
        g.setTextMatrix(r, Amount, db::text::dottedGrouped(amount.value_or(db::Money())));
        g.setTextMatrix(r, Payment, db::text::dotted(payment.value_or(db::Money())));
    }
}

// Decides from the grid's current cell whether the editor is open, so callers move the row or
// column and then call this. The header row and the first three columns close it.
void frmDoctorListPatient::ShowAmountEditor()
{
    const int col = gridDoctors->Col();
    const int row = gridDoctors->Row();
    if (fraDoctors->isEnabled() && row >= 1 && (col == Payment || col == WTax || col == Net)) {
        txtDocAmount->openAt(row, col);
        return;
    }
    txtDocAmount->closeEditor();
    gridDoctors->setFocus();
}

// Text that is no amount stays as typed, so cmdSave_Click finds it and refuses the save; turning
// it into zero here would hide the mistake. Blank text stays blank too.
void frmDoctorListPatient::writeCell(int row, int col, const QString &text)
{
    const auto m = db::Money::parse(text);
    gridDoctors->setTextMatrix(row, col,
                               m && !text.trimmed().isEmpty() ? db::text::plain(*m) : text);
    setDirty();
}

// WTax receives the percentage itself, not the money withheld. A payment of 1120.00 at rate 10
// gives 1120 x 102 / 112, a net of 1020.00; at rate 0 the net equals the payment.
void frmDoctorListPatient::fillTaxAndNet(int row)
{
    const db::Money payment =
        db::Money::parse(gridDoctors->TextMatrix(row, Payment)).value_or(db::Money());
    const db::Ratio rate = data().doctorTaxRate(gridDoctors->TextMatrix(row, DoctorID));
    gridDoctors->setTextMatrix(row, WTax, rate.toPlainText(4));
    gridDoctors->setTextMatrix(row, Net, db::text::trimmed(doctorNet(payment, rate)));
}

void frmDoctorListPatient::editorEnter(int row, int col, const QString &text)
{
    writeCell(row, col, text);
    // Only an entered payment recomputes tax and net; a value entered in WTax or Net stands until
    // the row's payment is entered again. The editor then goes one row down in the same column,
    // and on the last row it stays.
    if (col == Payment) {
        fillTaxAndNet(row);
        if (row < gridDoctors->Rows() - 1)
            gridDoctors->setRow(row + 1);
    }
    ShowAmountEditor();
}

void frmDoctorListPatient::editorMove(int key)
{
    const int row = gridDoctors->Row();
    // Row 1 is the first doctor, so Up stops there and never reaches the header; other keys leave
    // the row as it is.
    if (key == Qt::Key_Down && row < gridDoctors->Rows() - 1)
        gridDoctors->setRow(row + 1);
    else if (key == Qt::Key_Up && row > 1)
        gridDoctors->setRow(row - 1);
    gridDoctors->setFocus();
    ShowAmountEditor();
}

void frmDoctorListPatient::cmdAddPayment_Click()
{
    fraDoctors->setEnabled(true);
    cmdAddPayment->setEnabled(false);
    cmdSave->setEnabled(true);
    if (gridDoctors->Rows() < 2)
        return;
    gridDoctors->setRow(1);
    gridDoctors->setCol(Payment);
    ShowAmountEditor();
}

void frmDoctorListPatient::cmdSave_Click()
{
    if (!app::RequireSupervisor(QStringLiteral("Save Doctor's Payment"), m_idNumber,
                                app::SignIn::WhenVerificationOn, this))
        return;
    // An entry still open in the editor is checked before the cells are read.
    if (!txtDocAmount->checkAmount())
        return;
    if (txtORNumber->text().trimmed().isEmpty()) {
        tell(QStringLiteral("Payment Not Saved.. Provide ORNUMBER"));
        return;
    }
    std::vector<DoctorShare> shares;
    for (int r = 1; r < gridDoctors->Rows(); ++r) {
        DoctorShare s;
        s.docCode = gridDoctors->TextMatrix(r, DoctorID).trimmed();
        if (s.docCode.isEmpty())
            continue;
        const auto payment = db::Money::parse(gridDoctors->TextMatrix(r, Payment));
        const auto wtax = db::Money::parse(gridDoctors->TextMatrix(r, WTax));
        const auto net = db::Money::parse(gridDoctors->TextMatrix(r, Net));
        if (!payment || !wtax || !net) {
            // A cell that is no amount: nothing of the save is written.
            tell(QStringLiteral("Payment Not Saved.. check your entries!"), QString(),
                 ui::Icon::None);
            return;
        }
        // Payment and net are money and go rounded; wtax is a rate, shown with up to four
        // decimals, and rounding could change it.
        s.payment = payment->rounded();
        s.wtax = *wtax;
        s.net = net->rounded();
        shares.push_back(s);
    }
    // A refusal leaves the window open with its entries in place, so they can be corrected and
    // saved again.
    if (!data().saveDoctorShares(m_idNumber, txtORNumber->text(), dtdate->date(),
                                 app::EmployeeCode(), shares)) {
        tell(QStringLiteral("Payment Not Saved.. check your entries!"), QString(), ui::Icon::None);
        return;
    }
    tell(QStringLiteral("Payment successfully save..!"), QStringLiteral("Message"));
    setDirty(false);
    accept();
}

} // namespace payments
