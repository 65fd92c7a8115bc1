/*
 * Shows a claim's charged items beside the quantity and amount allowed for each, lets those two
 * cells be edited and writes the results through DeductionsDb. The base window gets its rows from
 * the subclass's loadRows and puts them into the grid as texts; from then on the grid is the
 * working copy, and the write methods read it back. A typed number passes from the cell editor
 * through editorEnter to recomputeRow, which settles the row's allowed values. The subclasses
 * differ in the rows they load, hide and write, and both go through askSignIn before writing.
 */
#include "deductions/frmOverMedication.h"

#include "deductions/DeductionsDb.h"

#include "app/AppState.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"

#include "components/patient/clsPatient.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/DateText.h"
#include "platform/db/Text.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/FormLayout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The names are what callers put into WindowRequest::window, and the request's values are matched
// to the Q_PROPERTY names (UserID, Department), so renaming either side breaks the opening.
BENEVANT_WINDOW_OPENER("frmOverMedicationNew", app::propertyOpener<frmOverMedicationNew>());
BENEVANT_WINDOW_OPENER("frmOverMedication", app::propertyOpener<frmOverMedication>());

namespace deductions {

namespace {

const QString kNotAmount = QStringLiteral("Please enter a number.");

QString plain(const db::Money &m) { return db::text::exact(m); }

} // namespace

// Example: an amount of 0.57 for a quantity of 2 with 1 allowed is 28.5 cents, which rounds to 29
// and gives 0.29. The product is taken before the division so that nothing is rounded twice, and
// in 128 bits because two unit counts multiplied can outgrow 64.
db::Money proportionalAmount(const db::Money &amount, const db::Money &quantity,
                             const db::Money &allowed)
{
    // cents = amount × allowed ÷ quantity × 100, on the exact units.
    const __int128 num = __int128(amount.units()) * allowed.units();
    // Both factors of num carry the scale and the quantity cancels one of them; the extra Scale /
    // 100 turns the units that remain into cents.
    const __int128 den = __int128(quantity.units()) * (db::Money::Scale / 100);
    // A charged quantity of zero gives no price per unit, so the amount comes back uncut.
    if (den == 0)
        return amount;
    // The sign is set aside so that the rounding works on magnitudes: -28.5 cents becomes -29,
    // where plain integer division would cut it to -28.
    const bool negative = (num < 0) != (den < 0);
    const __int128 n = num < 0 ? -num : num;
    const __int128 d = den < 0 ? -den : den;
    __int128 cents = n / d;
    if ((n % d) * 2 >= d)
        ++cents; // halves away from zero
    return db::Money::fromUnits(std::int64_t(negative ? -cents : cents) * (db::Money::Scale / 100));
}

OverMedicationWindow::OverMedicationWindow(QWidget *parent, const QString &objectName,
                                           const QString &caption, bool withHmo)
    : ui::IDNumWindow(parent)
    , m_withHmo(withHmo)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    // Enter belongs to the cell editor here: editorEnter decides which allowed cell comes next.
    setEnterMovesToNextField(false);
    build();
    // loadRows is pure virtual in this class, so the list cannot be read while this constructor
    // runs; the load waits for the first show.
    loadOnFirstShow(&OverMedicationWindow::Form_Load);
}

OverMedicationWindow::~OverMedicationWindow() = default;

void OverMedicationWindow::build()
{
    auto *root = new QVBoxLayout(this);
    auto *header = new QGridLayout;
    // clang-format off
    const struct { const char *caption, *name; QLabel **label; } heads[] = {
        {"Patient Name:", "lblName", &lblName},
        {"Admission #   :", "lblIDNum", &lblIDNum},
        {"Adm. Date   :", "lblAdmDate", &lblAdmDate},
        {"Dcr. Date     :", "lblDcrDate", &lblDcrDate},
    };
    // clang-format on
    int i = 0;
    for (const auto &h : heads) {
        header->addWidget(new QLabel(QString::fromLatin1(h.caption), this), i / 2, (i % 2) * 2);
        *h.label = ui::named<QLabel>(this, QString::fromLatin1(h.name));
        (*h.label)->setMinimumWidth(220);
        header->addWidget(*h.label, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    root->addLayout(header);
    grdMedication = ui::named<ui::BoundGrid>(this, QStringLiteral("grdMedication"));
    grdMedication->setMinimumSize(760, 320);
    grdMedication->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The filter is installed here, but the call is virtual: once frmOverMedication is
    // constructed, its own eventFilter sees the grid's keys.
    grdMedication->installEventFilter(this);
    root->addWidget(grdMedication, 1);
    txtEntry = new ui::CellEditor(grdMedication);
    txtEntry->setAmountColumn(ColAmountAllowed);
    auto *buttons = new QHBoxLayout;
    // The subclass constructors look this row up by its object name to add their buttons, so the
    // name must stay the same in all three places.
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->addStretch(1);
    root->addLayout(buttons);

    bind(grdMedication, &ui::BoundGrid::RowColChange,
         [this](int row, int col) { enterCell(row, col); });
    bind(txtEntry, &ui::CellEditor::Enter,
         [this](int row, int col, const QString &text) { editorEnter(row, col, text); });
    bind(txtEntry, &ui::CellEditor::Move, [this](int key) { editorMove(key); });
}

void OverMedicationWindow::Form_Load()
{
    loadHeader();
    loadList();
}

// A numeric number is looked up as an admission, any other as an outpatient visit. When there is
// no patient object or the record is not found, the labels stay as they are and the list is still
// loaded.
void OverMedicationWindow::loadHeader()
{
    clsPatient *patient = app::State().patient;
    if (!patient)
        return;
    if (db::isNumericIDNum(IDNum)) {
        clsAdmission &a = patient->Admission();
        a.OpenAdmission(IDNum);
        if (!a.Found)
            return;
        lblName->setText(QLatin1Char(' ') + a.Patient.FullName());
        // A date not later than the zero date stands for no date and leaves the label blank.
        if (a.AdmissionDate.date() > db::date::zeroDate())
            lblAdmDate->setText(QLatin1Char(' ') + db::text::mdy(a.AdmissionDate.date()));
        const QString discharged = app::lookups::GetDischargeDate(IDNum);
        if (!discharged.isEmpty())
            lblDcrDate->setText(QLatin1Char(' ') + discharged);
        lblIDNum->setText(QLatin1Char(' ') + a.IDNumber);
        return;
    }
    clsOutPatient &o = patient->OutPatient();
    if (!o.OpenOutPatient(IDNum))
        return;
    lblName->setText(QLatin1Char(' ') + o.Patient.FullName());
    lblIDNum->setText(o.IDNumber);
    // An outpatient visit has one date, which fills both the admission and the discharge label.
    const QString visit = db::text::mdy(o.AdmissionDate.date());
    lblAdmDate->setText(visit);
    lblDcrDate->setText(visit);
}

// Reads the rows again and rebuilds the whole grid, so whatever the grid held before is replaced.
// The editor is closed first because the cell it sits on may not exist in the new list.
void OverMedicationWindow::loadList()
{
    txtEntry->closeEditor();
    const db::ResultSet rows = loadRows();
    // Every cell is text: quantities in their plain form, amounts with two decimals, so the
    // comparisons of the writes see the same texts on both backends.
    QStringList columns{QStringLiteral("#")};
    // The subclass's result must bring at least nine columns, or ten with the HMO mark, in the
    // order of the Col values from ColRevenue on.
    for (int c = 0; c < (m_withHmo ? 10 : 9); ++c)
        columns << rows.columns().value(c);
    QVector<QVector<QVariant>> out;
    out.reserve(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        QVector<QVariant> line;
        line << QString::number(r + 1);
        for (int c = 0; c < (m_withHmo ? 10 : 9); ++c) {
            const QVariant &v = rows.at(r, c);
            // The row number takes grid column 0, so result column c lands in grid column c + 1:
            // result column 3 becomes ColQuantity (4).
            const int col = c + 1;
            if (col == ColQuantity || col == ColQtyAllowed)
                line << plain(db::Money::fromVariant(v));
            else if (col == ColAmount || col == ColAmountAllowed)
                line << db::text::plain(db::Money::fromVariant(v));
            else
                line << (v.isNull() ? QString() : v.toString());
        }
        out << line;
    }
    // A category without items empties the list: the commands then write nothing.
    grdMedication->setResultSet(db::ResultSet(columns, out));
    // Without the HMO mark the grid ends at ColLocation, and ColHmo must not be addressed.
    const int cols = m_withHmo ? 11 : 10;
    grdMedication->setCols(cols);
    grdMedication->setFormatString(
        QStringLiteral("^#|^Revenue|<Item ID|<Description|<Quantity|<Amount|<Med. Type|<Med. "
                       "Qty|<Med. Amount|") +
        (m_withHmo ? QStringLiteral("|<HM") : QString()));
    // The location column has no heading and a width of 0: it is out of sight, yet rowHidden and
    // the write of frmOverMedication read its text.
    const int widths[11] = {300,  800, 800, m_withHmo ? 2700 : 4700, 800, 1000, 1000, 1000,
                            1200, 0,   300};
    for (int c = 0; c < cols; ++c)
        grdMedication->setColWidth(c, widths[c]);
    // Hiding comes after the grid is filled because rowHidden decides from the cell texts. Row 0
    // is the heading.
    for (int r = 1; r < grdMedication->Rows(); ++r)
        grdMedication->setGridRowHidden(r, rowHidden(r));
    // The grid now holds what was read, so queryClose has nothing to ask about.
    setDirty(false);
}

bool OverMedicationWindow::rowHidden(int) const { return false; }

// Only the two allowed columns of a visible item row take input. Every way of opening the editor
// or storing its text asks this, except where editorEnter returns to a cell it has already
// accepted.
bool OverMedicationWindow::editable(int row, int col) const
{
    return row >= 1 && row < grdMedication->Rows() &&
           (col == ColQtyAllowed || col == ColAmountAllowed) &&
           !grdMedication->isGridRowHidden(row);
}

// An empty or unreadable cell counts as zero, which recomputeRow treats as no cap.
db::Money OverMedicationWindow::cellNumber(int row, int col) const
{
    return db::Money::parse(grdMedication->TextMatrix(row, col)).value_or(db::Money());
}

void OverMedicationWindow::enterCell(int row, int col)
{
    if (editable(row, col))
        txtEntry->openAt(row, col);
}

// Stores the typed number, settles the row and moves on: allowed quantity, allowed amount, then
// the allowed quantity of the next row. On the last row it returns to that row's own allowed
// quantity.
void OverMedicationWindow::editorEnter(int row, int col, const QString &text)
{
    ui::BoundGrid &g = *grdMedication;
    if (editable(row, col)) {
        // A refused text changes nothing in the grid. The editor opens again on the same cell with
        // the text put back, so the clerk can correct it instead of typing it anew.
        const auto number = db::Money::parse(text);
        if (!number) {
            // The one amount reading: "1,250.75" is 1250.75, a text that is no number is refused.
            tell(kNotAmount, QString(), ui::Icon::Warning);
            txtEntry->openAt(row, col);
            txtEntry->setText(text);
            return;
        }
        g.setTextMatrix(row, col, plain(*number));
        // This must follow the store, since recomputeRow reads the new value from the grid. It may
        // replace what was just typed.
        recomputeRow(row);
        setDirty();
    }
    int nextRow = row;
    int nextCol = col;
    if (col < ColQtyAllowed) {
        nextCol = ColQtyAllowed;
    } else if (col == ColQtyAllowed) {
        nextCol = ColAmountAllowed;
    } else {
        nextCol = ColQtyAllowed;
        if (row + 1 < g.Rows()) {
            if (g.isGridRowHidden(row + 1)) {
                txtEntry->openAt(row, col); // the next row is hidden: the cell stays
                return;
            }
            nextRow = row + 1;
        }
    }
    g.setRow(nextRow);
    g.setCol(nextCol);
    txtEntry->openAt(nextRow, nextCol);
}

// Up and Down skip hidden rows, Left and Right go one column at a time, and other keys are
// ignored. Unlike Enter, moving away stores nothing.
void OverMedicationWindow::editorMove(int key)
{
    ui::BoundGrid &g = *grdMedication;
    int row = txtEntry->row();
    int col = txtEntry->col();
    const int lastCol = g.Cols() - 1;
    switch (key) {
    case Qt::Key_Up:
        // The bound is tested before the hidden check, so the search stops at the heading without
        // asking about a row outside the list. If no visible row is left in that direction, the
        // range check below ends the move and the editor stays where it was.
        do
            --row;
        while (row >= 1 && g.isGridRowHidden(row));
        break;
    case Qt::Key_Down:
        do
            ++row;
        while (row < g.Rows() && g.isGridRowHidden(row));
        break;
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    default:
        return;
    }
    if (row < 1 || row >= g.Rows() || col < 1 || col > lastCol)
        return; // never onto the heading, the row numbers or past the last row or column
    // What was typed over the old cell is dropped.
    txtEntry->closeEditor();
    g.setRow(row);
    g.setCol(col);
    // The cursor may land on a read-only cell; it then rests there without an editor.
    if (editable(row, col))
        txtEntry->openAt(row, col);
}

// Settles the allowed values after an edit in either column. With 10 charged for 500.00, an
// allowed quantity of 4 gives an allowed amount of 200.00. While the quantity is capped the amount
// follows from it, so an amount typed by hand stands only on a row without a cap.
void OverMedicationWindow::recomputeRow(int row)
{
    ui::BoundGrid &g = *grdMedication;
    const db::Money quantity = cellNumber(row, ColQuantity);
    const db::Money allowed = cellNumber(row, ColQtyAllowed);
    if (allowed > db::Money() && allowed < quantity) {
        g.setTextMatrix(
            row, ColAmountAllowed,
            db::text::plain(proportionalAmount(cellNumber(row, ColAmount), quantity, allowed)));
        return;
    }
    // Zero, a negative number or anything not below the charged quantity is no cap: 12 typed
    // against 10 charged turns back into 10. The allowed amount keeps its value and is only
    // brought to two decimals.
    g.setTextMatrix(row, ColQtyAllowed, plain(quantity));
    g.setTextMatrix(row, ColAmountAllowed, db::text::plain(cellNumber(row, ColAmountAllowed)));
}

bool OverMedicationWindow::askSignIn(const QString &remark)
{
    return app::RequireSupervisor(remark, QString(), app::SignIn::WhenVerificationOn, this);
}

bool OverMedicationWindow::eventFilter(QObject *watched, QEvent *event)
{
    return ui::TaskWindow::eventFilter(watched, event);
}

bool OverMedicationWindow::queryClose()
{
    if (!isDirty())
        return true;
    return ask(QStringLiteral(
                   "The allowed quantities you changed are not updated yet. Close anyway?"),
               windowTitle()) == ui::Answer::Yes;
}

} // namespace deductions

// ---- frmOverMedicationNew ----------------------------------------------------------------

frmOverMedicationNew::frmOverMedicationNew(QWidget *parent)
    : OverMedicationWindow(parent, QStringLiteral("frmOverMedicationNew"),
                           QStringLiteral("Update Over Medication"), false)
{
    // build made the root layout a QVBoxLayout, which the cast relies on. Index 1 below puts the
    // options between the header and the grid.
    auto *root = static_cast<QVBoxLayout *>(layout());
    auto *options = new QHBoxLayout;
    options->addWidget(new QLabel(QStringLiteral("Search by:"), this));
    const char *captions[5] = {"All", "Room and Board", "Drugs", "Xray/Lab/Others", "OR"};
    for (int i = 0; i < 5; ++i) {
        optSearch[i] = ui::named<QRadioButton>(this, ui::arrayName(QStringLiteral("optSearch"), i),
                                               QString::fromLatin1(captions[i]));
        options->addWidget(optSearch[i]);
        // Choosing a category reads the list again from the database, with categoryCode taken from
        // the button just checked.
        bind(optSearch[i], &QRadioButton::clicked, [this] { loadList(); });
    }
    options->addStretch(1);
    optSearch[0]->setChecked(true);
    root->insertLayout(1, options);
    auto *buttons = root->findChild<QHBoxLayout *>(QStringLiteral("buttons"));
    cmdSave = ui::named<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Update"));
    cmdUpdate =
        ui::named<QPushButton>(this, QStringLiteral("cmdUpdate"), QStringLiteral("Update/&Exit"));
    cmdCancel = ui::named<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    for (QPushButton *b : {cmdSave, cmdUpdate, cmdCancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    bind(cmdSave, &QPushButton::clicked, [this] { write(true); });
    bind(cmdUpdate, &QPushButton::clicked, [this] { write(false); });
    bind(cmdCancel, &QPushButton::clicked, [this] {
        // Clearing the mark before closing lets queryClose pass without its question; Cancel is
        // already the clerk's answer.
        setDirty(false);
        accept();
    });
}

// The code is the button's index, so the order of the captions is part of the contract with the
// list query: "Drugs" sends "2".
QString frmOverMedicationNew::categoryCode() const
{
    for (int i = 0; i < 5; ++i)
        if (optSearch[i]->isChecked())
            return QString::number(i);
    return QStringLiteral("0");
}

db::ResultSet frmOverMedicationNew::loadRows()
{
    return data().allowanceItems(IDNum, UserID, categoryCode());
}

// Update passes true, writes the rows whose allowed values differ from the charged ones and stays
// open. Update/Exit passes false, writes every listed row and closes. A refused sign-in leaves the
// grid and its unsaved mark untouched.
void frmOverMedicationNew::write(bool changedOnly)
{
    if (!askSignIn(QStringLiteral("Updated Over Medication")))
        return;
    const ui::BoundGrid &g = *grdMedication;
    std::vector<deductions::DeductionsDb::Allowance> rows;
    for (int r = 1; r < g.Rows(); ++r) {
        // Comparing texts works because loadList and recomputeRow give both quantities the same
        // plain form and both amounts two decimals; a different format in one column would make
        // every row look changed.
        const bool changed = g.TextMatrix(r, ColAmount) != g.TextMatrix(r, ColAmountAllowed) ||
                             g.TextMatrix(r, ColQuantity) != g.TextMatrix(r, ColQtyAllowed);
        if (changedOnly && !changed)
            continue;
        // Rows are identified by item and revenue code under this user; location and HMO mark are
        // not used by this window and go out empty and false.
        rows.push_back({g.TextMatrix(r, ColItem), g.TextMatrix(r, ColRevenue), QString(),
                        cellNumber(r, ColQtyAllowed), cellNumber(r, ColAmountAllowed), false});
    }
    data().writeUserAllowances(IDNum, UserID, rows);
    setDirty(false);
    if (!changedOnly)
        accept();
}

// ---- frmOverMedication -------------------------------------------------------------------

frmOverMedication::frmOverMedication(QWidget *parent)
    : OverMedicationWindow(parent, QStringLiteral("frmOverMedication"),
                           QStringLiteral("Updates Over Medication"), true)
{
    auto *buttons = layout()->findChild<QHBoxLayout *>(QStringLiteral("buttons"));
    cmdUpdate =
        ui::named<QPushButton>(this, QStringLiteral("cmdUpdate"), QStringLiteral("&Update"));
    cmdCancel = ui::named<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    for (QPushButton *b : {cmdUpdate, cmdCancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    bind(cmdUpdate, &QPushButton::clicked, [this] { write(); });
    bind(cmdCancel, &QPushButton::clicked, [this] {
        setDirty(false);
        accept();
    });
    bind(grdMedication, &ui::BoundGrid::DblClick, [this](int row, int col) {
        if (col == ColHmo)
            toggleHmo(row);
    });
}

db::ResultSet frmOverMedication::loadRows() { return data().allowanceItems(IDNum); }

// The pharmacy sees only lines of its own location, billing sees all the others, and any other
// department sees the whole list.
bool frmOverMedication::rowHidden(int row) const
{
    const bool pharmacyLine =
        grdMedication->TextMatrix(row, ColLocation).trimmed() == deductions::pharmacyLocation();
    const QString department = Department.trimmed();
    if (department == QLatin1String("PHARMA"))
        return !pharmacyLine;
    if (department == QLatin1String("BILLING"))
        return pharmacyLine;
    return false;
}

// Space on the HM column flips the mark and is consumed, so the grid does not also act on the key.
// Every other event goes on to the base class.
bool frmOverMedication::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grdMedication && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space && grdMedication->Col() == ColHmo) {
        // An event filter is called by Qt itself, outside the bound handlers, so the toggle runs
        // inside guard.
        guard([this] { toggleHmo(grdMedication->Row()); });
        return true;
    }
    return OverMedicationWindow::eventFilter(watched, event);
}

void frmOverMedication::toggleHmo(int row)
{
    ui::BoundGrid &g = *grdMedication;
    if (row < 1 || row >= g.Rows() || g.isGridRowHidden(row))
        return;
    // Whatever is not "Y" becomes "Y", so a blank mark turns on at the first toggle.
    g.setTextMatrix(row, ColHmo,
                    g.TextMatrix(row, ColHmo) == QLatin1String("Y") ? QStringLiteral("N")
                                                                    : QStringLiteral("Y"));
    setDirty();
}

// Writes the rows whose allowed quantity differs from the charged one, then closes the window.
void frmOverMedication::write()
{
    if (!askSignIn(QStringLiteral("Update Over Medication")))
        return;
    const ui::BoundGrid &g = *grdMedication;
    std::vector<deductions::DeductionsDb::Allowance> rows;
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, ColQuantity) == g.TextMatrix(r, ColQtyAllowed))
            continue;
        // These rows come from every user, so the location goes along with item and revenue code,
        // and the mark is passed as true only for an exact "Y".
        rows.push_back({g.TextMatrix(r, ColItem), g.TextMatrix(r, ColRevenue),
                        g.TextMatrix(r, ColLocation), cellNumber(r, ColQtyAllowed),
                        cellNumber(r, ColAmountAllowed),
                        g.TextMatrix(r, ColHmo) == QLatin1String("Y")});
    }
    data().writeAllowances(IDNum, rows);
    setDirty(false);
    accept();
}
