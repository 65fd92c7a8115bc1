/*
 * Lists claims that may be given up as denied, lets the clerk mark rows, and sends the marked
 * admission numbers off in one call. A search turns the radio buttons and the combo box into a
 * one-character kind kept in m_strtype. The list, the totals and the update all work from that
 * stored kind, so a changed choice has no effect until the next search. Rows arrive a page at a
 * time through the pager, and the marks live in the grid itself, as text in a zero-width column
 * with a matching picture in column 0.
 */
#include "followup/frmBatchUpdateDeniedClaims.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"

#include "platform/db/Money.h"
#include "platform/db/Text.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CellPictures.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ListPager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace followup {

namespace {

// A blank cell in this column means the row holds no claim, so neither a double click nor Select
// All can tick it.
constexpr int kAdmission = 4;
// Holds the mark as "1" or "0". It is the last of the 14 columns and has width 0, so the clerk
// sees only the picture.
constexpr int kMark = 13;

} // namespace

frmBatchUpdateDeniedClaims::frmBatchUpdateDeniedClaims(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmBatchUpdateDeniedClaims"));
    setWindowTitle(QStringLiteral("Batch Update Claims for Denial"));
    build();
    // The pager is given the grid, so build() has to run first.
    m_pager = new ui::ListPager(grdClaims);
    // A page read as the clerk scrolls comes unmarked.
    m_pager->pageShown = [this](int first, int last) {
        for (int r = first; r <= last; ++r)
            setMark(r, false);
    };
    // InitGrid comes before ClearSelection, because the marks are written to column 13, which
    // exists only once the column count is set.
    InitGrid();
    ClearSelection();
}

frmBatchUpdateDeniedClaims::~frmBatchUpdateDeniedClaims() = default;

void frmBatchUpdateDeniedClaims::build()
{
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    // The remark of every denial, fixed when the window opens.
    Frame1 = ui::named<QGroupBox>(this, QStringLiteral("Frame1"),
                                  QString::number(QDate::currentDate().year() - 2) +
                                      QStringLiteral(" Downwards"));
    auto *f = new QVBoxLayout(Frame1);
    auto *choice = new QHBoxLayout;
    optUnderPaid[0] = ui::named<QRadioButton>(Frame1, QStringLiteral("optUnderPaid(0)"),
                                              QStringLiteral("Underpaid Claims"));
    optUnderPaid[1] = ui::named<QRadioButton>(Frame1, QStringLiteral("optUnderPaid(1)"),
                                              QStringLiteral("Unpaid Claims"));
    optUnderPaid[0]->setChecked(true);
    cmbType = ui::named<QComboBox>(Frame1, QStringLiteral("cmbType"));
    cmbType->addItems({QStringLiteral("W/ Break Down"), QStringLiteral("W/O Break Down")});
    // No entry is chosen at first, and Search stays disabled until one is, so an underpaid search
    // cannot start without a breakdown choice.
    cmbType->setCurrentIndex(-1);
    choice->addWidget(optUnderPaid[0]);
    choice->addWidget(cmbType);
    choice->addWidget(optUnderPaid[1]);
    choice->addStretch(1);
    f->addLayout(choice);
    grdClaims = ui::named<ui::BoundGrid>(Frame1, QStringLiteral("grdClaims"));
    grdClaims->setMinimumSize(800, 280);
    f->addWidget(grdClaims, 1);
    auto *bottom = new QHBoxLayout;
    chkSelectAll =
        ui::named<QCheckBox>(Frame1, QStringLiteral("chkSelectAll"), QStringLiteral("Select All"));
    cmdBatchUpdate = ui::named<QPushButton>(Frame1, QStringLiteral("cmdBatchUpdate"),
                                            QStringLiteral("Batch Update"));
    Command1 = ui::named<QPushButton>(Frame1, QStringLiteral("Command1"), QStringLiteral("Exit"));
    bottom->addWidget(chkSelectAll);
    bottom->addStretch(1);
    bottom->addWidget(cmdBatchUpdate);
    bottom->addWidget(Command1);
    f->addLayout(bottom);
    top->addWidget(Frame1, 1);
    cmdSearch = ui::named<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    cmdSearch->setEnabled(false);
    top->addWidget(cmdSearch, 0, Qt::AlignTop);
    root->addLayout(top, 1);

    frmTotal = ui::named<QGroupBox>(this, QStringLiteral("frmTotal"),
                                    QStringLiteral("To be converted as SELF-PAY:"));
    frmTotal->setStyleSheet(QStringLiteral("QGroupBox { color: red; }"));
    auto *t = new QGridLayout(frmTotal);
    // Adds a row with caption, letter P and right-aligned amount, and returns the amount label so
    // that LoadInfo can fill it later.
    auto amountRow = [&](int row, const char *caption, const char *name) {
        auto *l = ui::named<QLabel>(frmTotal, QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->addWidget(new QLabel(QString::fromLatin1(caption), frmTotal), row, 0);
        t->addWidget(new QLabel(QStringLiteral("P"), frmTotal), row, 1);
        t->addWidget(l, row, 2);
        return l;
    };
    lblClaim = amountRow(0, "Total Hospital Claim:", "lblClaim");
    lblPayment = amountRow(1, "Total Payments:", "lblPayment");
    auto *rule = new QFrame(frmTotal);
    rule->setFrameShape(QFrame::HLine);
    // The line takes grid row 2 across all three columns, which is why the balance goes to row 3.
    t->addWidget(rule, 2, 0, 1, 3);
    lblBalance = amountRow(3, "Total Balance:", "lblBalance");
    QFont big = lblBalance->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    lblBalance->setFont(big);
    lblRemaining = ui::named<QLabel>(frmTotal, QStringLiteral("lblRemaining"));
    t->addWidget(new QLabel(QStringLiteral("Claims remaining:"), frmTotal), 0, 3);
    t->addWidget(lblRemaining, 0, 4);
    t->setColumnStretch(2, 1);
    root->addWidget(frmTotal);
    frmTotal->setVisible(false);

    for (QPushButton *b : {cmdBatchUpdate, Command1, cmdSearch})
        b->setAutoDefault(false);
    // Going back to underpaid claims disables Search again, even if the combo box still shows an
    // earlier choice.
    bind(optUnderPaid[0], &QRadioButton::clicked, [this] {
        cmbType->setEnabled(true);
        cmdSearch->setEnabled(false);
    });
    bind(optUnderPaid[1], &QRadioButton::clicked, [this] {
        cmdSearch->setEnabled(true);
        cmbType->setEnabled(false);
    });
    // Qt sends activated whenever the user picks an entry, also the one already shown, so picking
    // the same breakdown again enables Search.
    bind(cmbType, &QComboBox::activated, [this] { cmdSearch->setEnabled(true); });
    bind(cmdSearch, &QPushButton::clicked, &frmBatchUpdateDeniedClaims::cmdSearch_Click);
    bind(cmdBatchUpdate, &QPushButton::clicked, &frmBatchUpdateDeniedClaims::cmdBatchUpdate_Click);
    bind(chkSelectAll, &QCheckBox::clicked, &frmBatchUpdateDeniedClaims::chkSelectAll_Click);
    // Row 0 is the header and is skipped. A mark of "0" is switched on, any other value off.
    bind(grdClaims, &ui::BoundGrid::DblClick, [this](int row) {
        if (row >= 1 && !grdClaims->TextMatrix(row, kAdmission).trimmed().isEmpty())
            setMark(row, grdClaims->TextMatrix(row, kMark) == QLatin1String("0"));
    });
    bind(Command1, &QPushButton::clicked, [this] { reject(); });
}

void frmBatchUpdateDeniedClaims::InitGrid()
{
    ui::BoundGrid &g = *grdClaims;
    g.setCols(14);
    // One width for each of the 14 columns. Columns 3 and 13 get 0 and stay out of sight, though
    // their text can still be read.
    const int widths[] = {250, 3400, 1550, 0, 900, 950, 1100, 1100, 800, 800, 800, 800, 1000, 0};
    for (int c = 0; c < 14; ++c)
        g.setColWidth(c, widths[c]);
}

// Writes text and picture together. The update reads only the text, so a mark set elsewhere
// without the picture would deny a claim that looks unmarked.
void frmBatchUpdateDeniedClaims::setMark(int row, bool on)
{
    grdClaims->setTextMatrix(row, kMark, on ? QStringLiteral("1") : QStringLiteral("0"));
    grdClaims->setCellPicture(row, 0, on ? ui::CellPicture::Check : ui::CellPicture::Empty);
}

void frmBatchUpdateDeniedClaims::ClearSelection()
{
    // Keeps the header and at least one data row in the grid, so that row 1 exists even when there
    // is nothing to show.
    if (grdClaims->Rows() < 2)
        grdClaims->setRows(2);
    for (int r = 1; r < grdClaims->Rows(); ++r)
        setMark(r, false);
}

void frmBatchUpdateDeniedClaims::cmdSearch_Click()
{
    // Unpaid claims give "1". Underpaid claims give "2" for the first combo entry, with breakdown,
    // and "0" for the second.
    if (optUnderPaid[1]->isChecked())
        m_strtype = QStringLiteral("1");
    else
        m_strtype = cmbType->currentIndex() == 0 ? QStringLiteral("2") : QStringLiteral("0");
    GetList();
}

void frmBatchUpdateDeniedClaims::GetList()
{
    ui::BusyCursor busy;
    ui::BoundGrid &g = *grdClaims;
    g.setRedraw(false);
    g.Clear();
    // The pager calls the loader again for later pages, so the lambda carries its own copy of the
    // kind.
    const QString kind = m_strtype;
    if (!m_pager->start([this, kind](int offset, int count) {
            return data().deniedCandidates(kind, offset, count);
        })) {
        // Nothing found: the grid is left with the header and one blank row, whose empty admission
        // cell keeps it from being ticked.
        g.setRows(2);
        InitGrid();
    } else {
        InitGrid();
        // Gives the rows read so far an explicit "0"; pages that come later get theirs from
        // pageShown.
        ClearSelection();
        // The totals show once a search has found claims.
        frmTotal->setVisible(true);
        LoadInfo();
    }
    g.setRedraw(true);
}

void frmBatchUpdateDeniedClaims::LoadInfo()
{
    // Asks by kind alone, so the figures depend neither on the marks nor on how many pages have
    // been read.
    const db::ResultSet rs = data().deniedTotals(m_strtype);
    if (rs.isEmpty())
        return;
    lblRemaining->setText(rs.text(QStringLiteral("ctr")));
    lblClaim->setText(db::text::grouped(db::Money::fromVariant(rs.value(QStringLiteral("Claim")))));
    lblPayment->setText(
        db::text::grouped(db::Money::fromVariant(rs.value(QStringLiteral("Payments")))));
    lblBalance->setText(
        db::text::grouped(db::Money::fromVariant(rs.value(QStringLiteral("Balance")))));
}

void frmBatchUpdateDeniedClaims::chkSelectAll_Click()
{
    // clicked arrives after the box has changed, so this is already the new state.
    const bool on = chkSelectAll->isChecked();
    chkSelectAll->setText(on ? QStringLiteral("Unselect All") : QStringLiteral("Select All"));
    // Every claim of the list is chosen, also those not scrolled to yet.
    if (on)
        m_pager->fetchAll();
    // The loop sees only rows present in the grid, so fetchAll has to come before it. Unticking
    // needs no fetch, because unread pages arrive unmarked anyway.
    for (int r = 1; r < grdClaims->Rows(); ++r)
        if (!grdClaims->TextMatrix(r, kAdmission).trimmed().isEmpty())
            setMark(r, on);
}

void frmBatchUpdateDeniedClaims::cmdBatchUpdate_Click()
{
    // The grid is the only record of the choice, so the numbers are collected before GetList
    // clears it.
    QStringList ids;
    for (int r = 1; r < grdClaims->Rows(); ++r)
        if (grdClaims->TextMatrix(r, kMark) == QLatin1String("1"))
            ids << grdClaims->TextMatrix(r, kAdmission).trimmed();
    // m_strtype is empty until the first search. Only the three values set by cmdSearch_Click let
    // a write go through.
    const bool known = m_strtype == QLatin1String("1") || m_strtype == QLatin1String("2") ||
                       m_strtype == QLatin1String("0");
    if (known && !ids.isEmpty())
        data().denyClaims(m_strtype, ids, Frame1->title(), app::EmployeeCode());
    // Runs whether or not something was written. It reloads the list of the same kind and thereby
    // drops the old marks.
    GetList();
}

BENEVANT_WINDOW_OPENER("frmBatchUpdateDeniedClaims",
                       app::propertyOpener<frmBatchUpdateDeniedClaims>());

} // namespace followup
