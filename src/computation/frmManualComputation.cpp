/*
 * Spreads a package amount by hand over the billed items of a patient's revenue centres.
 * openManualAllocation gathers the items and opens the window with its properties; Form_Load lists
 * the centres, and LoadRevenueItems shows the items of one centre at a time. Amounts are typed
 * through txtVLDAAmount into the grid, and m_unsaved holds the rows whose shown amount is not
 * stored yet. Enter and Exit store a single item, Save stores the whole centre, and both first
 * compare the amounts with PackageAmount. Recompute deletes the stored allocations and closes the
 * window.
 */
#include "computation/frmManualComputation.h"

#include "computation/CaseRateMath.h"
#include "computation/ComputationDb.h"

#include "app/AppState.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"
#include "app/lookups/GeneralLookups.h"
#include "app/lookups/PaymentPosting.h"

#include "platform/db/Text.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/CellPictures.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/StandardIcons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

// The name must match the one openManualAllocation puts in its request, since the dispatch finds
// the window by it.
BENEVANT_WINDOW_OPENER("frmManualComputation", app::propertyOpener<frmManualComputation>());

using db::Money;

namespace {

const QString kInsufficient = QStringLiteral("Insufficient allocatable amount!");
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// The allocation shown as "#######0.00" reads 0.00: nothing to store.
bool showsZero(const Money &m)
{
    // Compares the displayed text, not the value, so an amount of 0.004 counts as zero; a tiny
    // negative one displays as -0.00 and counts too.
    return db::text::plain(m) == QLatin1String("0.00") ||
           db::text::plain(m) == QLatin1String("-0.00");
}

QLabel *legendPicture(QWidget *parent, ui::CellPicture picture)
{
    auto *l = new QLabel(parent);
    l->setPixmap(ui::cellPictureIcon(picture).pixmap(14, 14));
    return l;
}

} // namespace

frmManualComputation::frmManualComputation(QWidget *parent)
    : ui::IDNumWindow(parent)
    , m_db(app::Db())
{
    setObjectName(QStringLiteral("frmManualComputation"));
    setWindowTitle(QStringLiteral("Manual Computation"));
    // Enter belongs to the amount editor.
    setEnterMovesToNextField(false);
    // Loading waits for the first showing because IDNum, PackageID and PackageAmount are set after
    // construction.
    loadOnFirstShow(&frmManualComputation::Form_Load, LoadFailure::Closes);
    auto *top = new QVBoxLayout(this);

    auto *figures = new QGridLayout;
    auto value = [&](int row, int col, const QString &caption, const QString &name) {
        figures->addWidget(new QLabel(caption, this), row, col);
        auto *l = ui::named<QLabel>(this, name);
        l->setMinimumWidth(160);
        figures->addWidget(l, row, col + 1);
        return l;
    };
    lblPackage = value(0, 0, QStringLiteral("Package:"), QStringLiteral("lblPackage"));
    lblPackageAmount =
        value(1, 0, QStringLiteral("Package Amount:"), QStringLiteral("lblPackageAmount"));
    lblAllocatable =
        value(1, 2, QStringLiteral("Allocatable Amount:"), QStringLiteral("lblAllocatable"));
    lblSenior = ui::named<QLabel>(this, QStringLiteral("lblSenior"),
                                  QStringLiteral("w/ Senior Citizen Discount"));
    lblSenior->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold"));
    lblSenior->hide();
    figures->addWidget(lblSenior, 0, 2, 1, 2);
    figures->setColumnStretch(4, 1);
    top->addLayout(figures);

    auto *grids = new QHBoxLayout;
    grdRevenueCenters = ui::named<ui::BoundGrid>(this, QStringLiteral("grdRevenueCenters"));
    grdManualAllocation = ui::named<ui::BoundGrid>(this, QStringLiteral("grdManualAllocation"));
    grids->addWidget(grdRevenueCenters, 2);
    grids->addWidget(grdManualAllocation, 5);
    top->addLayout(grids, 1);
    txtVLDAAmount = new ui::CellEditor(grdManualAllocation);
    txtVLDAAmount->setObjectName(QStringLiteral("txtVLDAAmount"));
    txtVLDAAmount->setAmountColumn(ColAllocation);

    auto *foot = new QHBoxLayout;
    foot->addWidget(new QLabel(QStringLiteral("LEGEND:"), this));
    foot->addWidget(legendPicture(this, ui::CellPicture::Check));
    foot->addWidget(new QLabel(QStringLiteral("W/ SENIOR CITIZEN DISCOUNT"), this));
    foot->addSpacing(12);
    foot->addWidget(legendPicture(this, ui::CellPicture::Empty));
    foot->addWidget(new QLabel(QStringLiteral("W/O SENIOR CITIZEN DISCOUNT"), this));
    foot->addStretch();
    foot->addWidget(new QLabel(QStringLiteral("Total:"), this));
    lblTotal = ui::named<QLabel>(this, QStringLiteral("lblTotal"), QStringLiteral("0.00"));
    lblTotal->setMinimumWidth(110);
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    foot->addWidget(lblTotal);
    top->addLayout(foot);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdRecompute =
        ui::named<QPushButton>(this, QStringLiteral("cmdRecompute"), QStringLiteral("&Recompute"));
    cmdAutoAllocate = ui::named<QPushButton>(this, QStringLiteral("cmdAutoAllocate"),
                                             QStringLiteral("&Auto Allocate"));
    cmdSave = ui::named<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdExit = ui::named<QToolButton>(this, QStringLiteral("cmdExit"));
    cmdExit->setIcon(ui::standardIcon(this, QStyle::SP_DialogCloseButton));
    cmdExit->setToolTip(QStringLiteral("Exit"));
    cmdExit->setMinimumSize(60, 28);
    for (QPushButton *b : {cmdRecompute, cmdAutoAllocate, cmdSave}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addWidget(cmdExit);
    top->addLayout(buttons);
    resize(1000, 560);

    bind(grdRevenueCenters, &ui::BoundGrid::Click, [this](int row) { LoadRevenueItems(row); });
    // A click on another cell can arrive through both signals; the handler copes with the repeat
    // because ShowAmountEditor ignores a row that is already open.
    bind(grdManualAllocation, &ui::BoundGrid::RowColChange,
         &frmManualComputation::grdManualAllocation_Cell);
    bind(grdManualAllocation, &ui::BoundGrid::Click,
         &frmManualComputation::grdManualAllocation_Cell);
    bind(grdManualAllocation, &ui::BoundGrid::DblClick,
         &frmManualComputation::grdManualAllocation_DblClick);
    // textEdited reports typing alone, not setText, so code that changes the editor's text has to
    // mark the row unsaved itself, as the double-click handler does.
    bind(txtVLDAAmount, &QLineEdit::textEdited, [this](const QString &text) {
        const int row = txtVLDAAmount->row();
        // The cell follows the typing as typed; what is no amount is told on Enter, on leaving
        // the row and on Save.
        if (!isItemRow(row))
            return;
        grdManualAllocation->setTextMatrix(row, ColAllocation, text);
        m_unsaved.insert(row);
    });
    bind(txtVLDAAmount, &ui::CellEditor::Enter, [this](int row) { txtVLDAAmount_Enter(row); });
    bind(txtVLDAAmount, &ui::CellEditor::Move, &frmManualComputation::txtVLDAAmount_Move);
    bind(cmdRecompute, &QPushButton::clicked, &frmManualComputation::cmdRecompute_Click);
    bind(cmdAutoAllocate, &QPushButton::clicked, &frmManualComputation::cmdAutoAllocate_Click);
    bind(cmdSave, &QPushButton::clicked, &frmManualComputation::cmdSave_Click);
    bind(cmdExit, &QToolButton::clicked, &frmManualComputation::cmdExit_Click);
}

// Accepts a Money as it stands, which is what openManualAllocation sends, or anything else as
// text. The exact type is tested because canConvert is also true for types that merely convert to
// Money.
void frmManualComputation::setPackageAmount(const QVariant &value)
{
    if (value.canConvert<Money>() && value.metaType() == QMetaType::fromType<Money>())
        PackageAmount = value.value<Money>();
    else
        PackageAmount = computation::cellAmountOrZero(value.toString());
}

// The question about a changed package comes before the first centre's items are loaded, so the
// items are read after any deletion it leads to.
void frmManualComputation::Form_Load()
{
    grdRevenueCenters->setResultSet(m_db.revenueCentres(IDNum, PackageID));
    InitGrids();
    CheckPackageChanged();
    if (grdRevenueCenters->Rows() > 1) {
        grdRevenueCenters->setRow(1);
        LoadRevenueItems(1);
    }
    hideEditor();
    lblSenior->setVisible(!app::lookups::GetCFAmount(IDNum).isZero());
}

// Runs at load and again after each new item list, putting captions and widths back on the grid.
// Columns of zero width are hidden yet still hold data the code reads, such as the location id
// that goes into a stored line.
void frmManualComputation::InitGrids()
{
    grdRevenueCenters->setFormatString(
        QStringLiteral("Code|Revenue Center                              "));
    grdRevenueCenters->setColWidth(0, 900);
    grdRevenueCenters->setColWidth(1, 2600);
    // Each caption over its own column: the location is column 4, the charged amount 5.
    grdManualAllocation->setFormatString(QStringLiteral(
        "  |Code   |Description                                            |>VLDA Amount          "
        "|Location ID|>Amount             |temp | issenior| InitialSenior"));
    const int widths[ColumnCount] = {270, 1100, 4200, 1500, 0, 1400, 0, 250, 0, 0};
    for (int c = 0; c < ColumnCount; ++c)
        grdManualAllocation->setColWidth(c, widths[c]);
}

// Asks only when allocations were saved under another package id. Yes deletes them and shows the
// new package's name; any other answer keeps them and shows the saved name. That choice affects
// the label alone: PackageAmount and PackageID stay as they were passed in.
void frmManualComputation::CheckPackageChanged()
{
    QString shown = Package;
    if (const auto saved = m_db.savedPackage(IDNum);
        saved && saved->packageId != PackageID.trimmed()) {
        if (ask(QStringLiteral("The type of package has been changed. Do you want to delete "
                               "previous allocations?")) == ui::Answer::Yes)
            app::lookups::DeleteSOAIfOverPackage(IDNum, QStringLiteral("1"));
        else
            shown = saved->name;
    }
    lblPackage->setText(shown);
    lblPackageAmount->setText(db::text::exact(PackageAmount));
    RefreshAllocatableAmount();
}

void frmManualComputation::RefreshAllocatableAmount()
{
    // Counts stored allocations, not amounts still being typed, so it is refreshed after each
    // store. With a package of 10000.00 and 3500.00 stored it shows 6500.00.
    lblAllocatable->setText(db::text::plain(PackageAmount - m_db.allocatedTotal(IDNum)));
}

bool frmManualComputation::isItemRow(int row) const
{
    return row >= 1 && row < grdManualAllocation->Rows();
}

// Text that is no amount counts as zero here, which is why cmdSave_Click checks the rows with
// allocationTaken before it adds them up.
Money frmManualComputation::allocation(int row) const
{
    return computation::cellAmountOrZero(grdManualAllocation->TextMatrix(row, ColAllocation));
}

Money frmManualComputation::GetAllocatedTotal() const
{
    Money total;
    // The running sum is rounded at each row, halves away from zero. Two cells of 10.005 give
    // 10.01 and then 20.02, where rounding once at the end would give 20.01.
    for (int r = 1; r < grdManualAllocation->Rows(); ++r)
        total = (total + allocation(r)).rounded(2, db::Rounding::HalfAwayFromZero);
    return total;
}

void frmManualComputation::showTotal() { lblTotal->setText(db::text::plain(GetAllocatedTotal())); }

// Empty when no centre is selected; cmdSave_Click then stores nothing.
QString frmManualComputation::selectedCentre() const
{
    const int row = grdRevenueCenters->Row();
    return row >= 1 ? grdRevenueCenters->TextMatrix(row, 0).trimmed() : QString();
}

// Replaces the item grid with the items of one centre. The query's columns move one place to the
// right, because grid column 0 is the senior marker; that is why amounts are read at ColAllocation
// - 1 and ColCharged - 1.
void frmManualComputation::LoadRevenueItems(int centreRow)
{
    if (centreRow < 1 || centreRow >= grdRevenueCenters->Rows())
        return;
    // The editor remembers a row of the old list, so it is closed before the rows change.
    txtVLDAAmount->closeEditor();
    const QString centre = grdRevenueCenters->TextMatrix(centreRow, 0).trimmed();
    db::ResultSet rs = m_db.items(IDNum, app::EmployeeCode(), centre, PackageID);
    // A centre without items shows none: the previous centre's rows must not be stored
    // under this one.
    QStringList columns{QString()};
    for (int c = 0; c < rs.columnCount() && c < ColumnCount - 1; ++c)
        columns << QStringLiteral("c%1").arg(c + 1);
    // Pads a shorter result so the grid has its full set of columns, as the Col... indexes expect.
    while (columns.size() < ColumnCount)
        columns << QStringLiteral("c%1").arg(columns.size());
    QVector<QVector<QVariant>> rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QVector<QVariant> row(ColumnCount);
        for (int c = 0; c < rs.columnCount() && c < ColumnCount - 1; ++c)
            row[c + 1] = rs.value(c);
        // Halves go to the even digit here, so 12.345 shows as 12.34; GetAllocatedTotal rounds
        // halves differently.
        row[ColAllocation] = db::text::plain(
            Money::fromVariant(rs.value(ColAllocation - 1)).rounded(2, db::Rounding::HalfEven));
        row[ColCharged] = db::text::plain(
            Money::fromVariant(rs.value(ColCharged - 1)).rounded(2, db::Rounding::HalfEven));
        rows << row;
    }
    grdManualAllocation->setResultSet(db::ResultSet(columns, rows));
    InitGrids();
    // At load the marker follows the initial senior flag; a double-click may change it afterwards.
    for (int r = 1; r < grdManualAllocation->Rows(); ++r)
        grdManualAllocation->setCellPicture(
            r, ColMarker,
            grdManualAllocation->TextMatrix(r, ColInitialSenior).trimmed() == kTrue
                ? ui::CellPicture::Check
                : ui::CellPicture::None);
    // The set holds row numbers of the list just replaced; kept, they would point at other items.
    m_unsaved.clear();
    showTotal();
}

// Settles the row being left before the editor moves on, so its blank cell is filled and the total
// is current.
void frmManualComputation::grdManualAllocation_Cell(int row, int col)
{
    if (txtVLDAAmount->isOpen() && txtVLDAAmount->row() != row)
        leaveRow(txtVLDAAmount->row());
    if (col == ColAllocation && isItemRow(row))
        ShowAmountEditor(row);
    else
        hideEditor();
}

void frmManualComputation::ShowAmountEditor(int row)
{
    // Reopening on the same row would disturb an entry in progress.
    if (txtVLDAAmount->isOpen() && txtVLDAAmount->row() == row)
        return;
    txtVLDAAmount->openAt(row, ColAllocation);
}

// Settles the open row first, then closes. Focus returns to the grid even when no editor was open.
void frmManualComputation::hideEditor()
{
    if (txtVLDAAmount->isOpen()) {
        leaveRow(txtVLDAAmount->row());
        txtVLDAAmount->closeEditor();
    }
    grdManualAllocation->setFocus(Qt::OtherFocusReason);
}

// Tells the user which row and item hold something that is no amount, and returns false. The cell
// keeps its text so it can be corrected.
bool frmManualComputation::allocationTaken(int row)
{
    const QString refusal = txtVLDAAmount->amountRefusal(
        ColAllocation, grdManualAllocation->TextMatrix(row, ColAllocation));
    if (refusal.isEmpty())
        return true;
    tell(QStringLiteral("Row %1, item %2: %3")
             .arg(row)
             .arg(grdManualAllocation->TextMatrix(row, ColItem).trimmed(), refusal),
         QStringLiteral("MESSAGE"));
    return false;
}

// Stores nothing: it turns a blank cell into 0.00 and refreshes the total. A refused amount is
// reported, but the caller still moves on; cmdSave_Click checks the row again.
void frmManualComputation::leaveRow(int row)
{
    if (!isItemRow(row) || !allocationTaken(row))
        return;
    if (grdManualAllocation->TextMatrix(row, ColAllocation).trimmed().isEmpty())
        grdManualAllocation->setTextMatrix(row, ColAllocation, QStringLiteral("0.00"));
    showTotal();
}

// Up and Down step through the items with the editor open. At the first or last row the key does
// nothing and the editor stays where it is.
void frmManualComputation::txtVLDAAmount_Move(int key)
{
    const int row = txtVLDAAmount->row();
    int next = row;
    if (key == Qt::Key_Down && row + 1 < grdManualAllocation->Rows())
        next = row + 1;
    else if (key == Qt::Key_Up && row > 1)
        next = row - 1;
    if (next == row)
        return;
    leaveRow(row);
    grdManualAllocation->setRow(next);
    grdManualAllocation->setCol(ColAllocation);
    txtVLDAAmount->openAt(next, ColAllocation);
}

// Keeps an allocation within the item's charge: 650.00 against a charge of 500.00 becomes 500.00.
// A blank becomes 0.00.
void frmManualComputation::capToCharge(int row)
{
    const Money charged =
        computation::cellAmountOrZero(grdManualAllocation->TextMatrix(row, ColCharged));
    if (allocation(row) > charged)
        grdManualAllocation->setTextMatrix(row, ColAllocation,
                                           grdManualAllocation->TextMatrix(row, ColCharged));
    else if (grdManualAllocation->TextMatrix(row, ColAllocation).trimmed().isEmpty())
        grdManualAllocation->setTextMatrix(row, ColAllocation, QStringLiteral("0.00"));
}

void frmManualComputation::txtVLDAAmount_Enter(int row)
{
    if (!isItemRow(row))
        return;
    // The cap comes before the store so the stored amount respects the charge. The total is shown
    // after it, because a refused store puts the earlier amount back in the cell.
    capToCharge(row);
    SaveItemAllocation(row);
    txtVLDAAmount->closeEditor();
    showTotal();
    grdManualAllocation->setFocus(Qt::OtherFocusReason);
}

// Stores one row and returns false when nothing was stored. On refusal the cell goes back to the
// stored amount, so the row no longer counts as unsaved.
bool frmManualComputation::SaveItemAllocation(int row)
{
    if (!isItemRow(row))
        return false;
    const QString centre = selectedCentre();
    const QString item = grdManualAllocation->TextMatrix(row, ColItem).trimmed();
    const Money amount = allocation(row);
    // The item's own stored amount is left out of the sum, so changing it is not counted twice.
    // With a package of 10000.00 and 9200.00 on other items, 800.00 fits exactly and 900.00 is
    // refused.
    if (PackageAmount < amount + m_db.allocatedToOtherItems(IDNum, item)) {
        tell(kInsufficient, QStringLiteral("MESSAGE"));
        grdManualAllocation->setTextMatrix(
            row, ColAllocation, db::text::plain(m_db.allocatedToItem(IDNum, centre, item)));
        m_unsaved.remove(row);
        return false;
    }
    // A zero is still stored for a single item, as a plain zero Money, so an earlier amount can be
    // replaced by nothing.
    computation::AllocationLine line{
        item, grdManualAllocation->TextMatrix(row, ColLocation).trimmed(),
        showsZero(amount) ? Money() : amount.rounded(2, db::Rounding::HalfEven)};
    m_db.storeItem(IDNum, centre, line, app::EmployeeCode());
    m_unsaved.remove(row);
    RefreshAllocatableAmount();
    return true;
}

void frmManualComputation::cmdSave_Click()
{
    const QString centre = selectedCentre();
    if (centre.isEmpty() || grdManualAllocation->Rows() < 2)
        return;
    // All rows are checked before anything is stored, so one unreadable amount stops the whole
    // save.
    for (int r = 1; r < grdManualAllocation->Rows(); ++r)
        if (!allocationTaken(r))
            return;
    // The centre's shown total stands in for its stored one, so only the other centres are read
    // from the database. An exact fit passes: 3000.00 here and 7000.00 elsewhere against 10000.00.
    if (PackageAmount < GetAllocatedTotal() + m_db.allocatedToOtherCentres(IDNum, centre)) {
        tell(kInsufficient, QStringLiteral("MESSAGE"));
        return;
    }
    // Zero rows are left out of the list, and storeCentre is called even when no line remains.
    QVector<computation::AllocationLine> lines;
    for (int r = 1; r < grdManualAllocation->Rows(); ++r) {
        capToCharge(r);
        const Money amount = allocation(r);
        if (showsZero(amount))
            continue;
        lines.push_back({grdManualAllocation->TextMatrix(r, ColItem).trimmed(),
                         grdManualAllocation->TextMatrix(r, ColLocation).trimmed(),
                         amount.rounded(2, db::Rounding::HalfEven)});
    }
    m_db.storeCentre(IDNum, centre, lines, app::EmployeeCode());
    m_unsaved.clear();
    RefreshAllocatableAmount();
}

// Fills each allocation with the item's full charge. Nothing is stored or compared with the
// package yet: the rows are marked unsaved and Save makes that comparison.
void frmManualComputation::cmdAutoAllocate_Click()
{
    // Closed first so the editor does not keep showing the old amount over a refilled cell.
    hideEditor();
    for (int r = 1; r < grdManualAllocation->Rows(); ++r) {
        grdManualAllocation->setTextMatrix(r, ColAllocation,
                                           db::text::plain(computation::cellAmountOrZero(
                                               grdManualAllocation->TextMatrix(r, ColCharged))));
        m_unsaved.insert(r);
    }
    showTotal();
}

// Switches the senior discount of an item on or off. Items that already carried it at load are
// left alone, since their initial flag is not False.
void frmManualComputation::grdManualAllocation_DblClick(int row)
{
    if (!isItemRow(row) ||
        grdManualAllocation->TextMatrix(row, ColInitialSenior).trimmed() != kFalse)
        return;
    // Both directions start from the base amount, so switching twice does not discount twice, and
    // an amount typed before is replaced.
    const Money base = computation::cellAmountOrZero(grdManualAllocation->TextMatrix(row, ColBase));
    if (grdManualAllocation->TextMatrix(row, ColSenior).trimmed() == kTrue) {
        grdManualAllocation->setTextMatrix(row, ColSenior, kFalse);
        grdManualAllocation->setCellPicture(row, ColMarker, ui::CellPicture::None);
        grdManualAllocation->setTextMatrix(
            row, ColAllocation, db::text::plain(base.rounded(2, db::Rounding::HalfEven)));
    } else {
        grdManualAllocation->setTextMatrix(row, ColSenior, kTrue);
        grdManualAllocation->setCellPicture(row, ColMarker, ui::CellPicture::Check);
        grdManualAllocation->setTextMatrix(row, ColAllocation,
                                           db::text::plain(computation::seniorNet(base)));
    }
    // An open editor covers the cell and would go on showing the old amount.
    if (txtVLDAAmount->isOpen() && txtVLDAAmount->row() == row)
        txtVLDAAmount->setText(grdManualAllocation->TextMatrix(row, ColAllocation));
    m_unsaved.insert(row);
    showTotal();
}

// Needs a supervisor's sign-in under the WhenVerificationOn rule before the stored allocations are
// deleted.
void frmManualComputation::cmdRecompute_Click()
{
    if (!app::RequireSupervisor(QStringLiteral("Computation - Recompute"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    app::lookups::DeleteSOAIfOverPackage(IDNum, QStringLiteral("1"));
    // Emptied because the deleted allocations leave nothing to save, so queryClose has no question
    // to ask.
    m_unsaved.clear();
    accept();
}

// Stays open while the editor holds no valid amount. Otherwise it stores the current row, the one
// in the editor or else the grid's selected one; other unsaved rows are left for queryClose to ask
// about.
void frmManualComputation::cmdExit_Click()
{
    if (!txtVLDAAmount->checkAmount())
        return;
    const int row = txtVLDAAmount->isOpen() ? txtVLDAAmount->row() : grdManualAllocation->Row();
    if (isItemRow(row))
        SaveItemAllocation(row);
    reject();
}

// Closing needs a Yes while any row is unsaved; with none it goes ahead without asking.
bool frmManualComputation::queryClose()
{
    if (m_unsaved.isEmpty())
        return true;
    return ask(QStringLiteral(
               "Some allocations shown are not saved yet. Do you want to close this window?")) ==
           ui::Answer::Yes;
}

namespace computation {

// Returns whether the window opened, not whether anything was allocated. An endorsed account is
// refused with a message before the hook runs or items are gathered.
bool openManualAllocation(const ManualAllocationInput &input, QWidget *parent)
{
    if (isEndorsed(app::Db(), input.idNum)) {
        ui::Prompt::show(kEndorsedMessage, QStringLiteral("MESSAGE"), ui::Icon::Information,
                         ui::Buttons::Ok, std::nullopt, parent);
        return false;
    }
    // A copy, because beforeOpening may change the input and the caller's is const. The hook runs
    // before the gathering, which uses the resulting id and package.
    ManualAllocationInput in = input;
    if (in.beforeOpening)
        in.beforeOpening(in);
    // The package's items are gathered from the bill as it stands now.
    ManualAllocationDb(app::Db()).gatherPackageItems(in.idNum, app::EmployeeCode(), in.packageId);
    const bool second = in.secondName != QLatin1String("NONE");
    const Money packages = in.firstTotal + in.secondTotal;
    app::WindowRequest r;
    r.window = QStringLiteral("frmManualComputation");
    r.parent = parent;
    r.set(QStringLiteral("PackageID"), in.packageId);
    if (second)
        r.set(QStringLiteral("PackageIDSecondary"), in.packageIdSecondary);
    QString package = in.firstName;
    if (in.secondName.toUpper() != QLatin1String("NONE"))
        package += QStringLiteral(" and ") + in.secondName;
    // Without a given amount, the lesser of the actual total and the packages together is
    // allocated: packages of 30000.00 and 15000.00 against actual charges of 42000.00 give
    // 42000.00.
    r.set(QStringLiteral("PackageAmount"),
          QVariant::fromValue(in.amount.value_or(qMin(in.totalActual, packages))))
        .set(QStringLiteral("Package"), package)
        .set(QStringLiteral("PatientType"), in.patientType)
        .set(QStringLiteral("IDNum"), in.idNum);
    return app::WindowDispatch::open(r).opened;
}

} // namespace computation
