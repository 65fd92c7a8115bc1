/*
 * Lists transmitted and untransmitted claims by period, or, in its other mode, takes the received
 * date for many claims at once. m_viewType picks the mode on first show. Every list goes through
 * fill(), which starts the pager of the given grid with a list code and then restores the layout.
 * On the receiving tab the grid itself holds the state: one hidden column marks rows to hide,
 * another holds the ticks that cmdSave_Click() collects. listReceived() starts that tab afresh,
 * with no ticks and a lowered dirty flag.
 */
#include "followup/frmViewTransmittal.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellPictures.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ListPager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace followup {

namespace {

// Six fields for columns 0 to 5. The patient name is column 1, the one the search boxes of both
// lists look in.
const QString kListLayout = QStringLiteral(
    "<Adm. # |<Patient Name |< Member Name |< Member Number |<Date Transmitted |< Member Type");
// Eight fields for ten columns: the blank first one holds the tick picture and moves the patient
// name to column 2, and the last two columns have no heading.
const QString kReceivedLayout =
    QStringLiteral(" |<Adm. # |<Patient Name |< Member Name |< Member Number |<Date Transmitted "
                   "|< Member Type |< VLDA Received");
// Comes with the rows read. "1" marks a claim that is hidden unless Show Already Received is
// checked.
constexpr int kFlag = 8;
// Written by tick() as "1" or "0" and read back by the click and the save.
constexpr int kTick = 9;

void applyListLayout(ui::BoundGrid &g)
{
    g.setCols(6);
    g.setFormatString(kListLayout);
    const int widths[] = {800, 2500, 2500, 1500, 1500, 1500};
    for (int c = 0; c < 6; ++c)
        g.setColWidth(c, widths[c]);
}

void applyReceivedLayout(ui::BoundGrid &g)
{
    g.setCols(10);
    g.setFormatString(kReceivedLayout);
    // Width 0 keeps the two helper columns out of sight, while their text can still be read and
    // set.
    const int widths[] = {300, 800, 2500, 2500, 1500, 1500, 1500, 1500, 0, 0};
    for (int c = 0; c < 10; ++c)
        g.setColWidth(c, widths[c]);
}

QDateEdit *datePicker(QWidget *parent, const QString &name) { return ui::datePicker(name, parent); }

} // namespace

frmViewTransmittal::frmViewTransmittal(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmViewTransmittal"));
    setWindowTitle(QStringLiteral("Un/Transmitted Claims"));
    build();
    loadOnFirstShow(&frmViewTransmittal::Form_Load);
}

frmViewTransmittal::~frmViewTransmittal() = default;

void frmViewTransmittal::build()
{
    auto *root = new QVBoxLayout(this);
    tabTransmittal = ui::named<QTabWidget>(this, QStringLiteral("tabTransmittal"));
    root->addWidget(tabTransmittal);

    // Tabs 0 and 1: one period's list each.
    auto listTab = [this](const QString &caption, ui::BoundGrid *&grid, const QString &gridName,
                          QComboBox *&type, const QString &typeName, QDateEdit *&from,
                          const QString &fromName, QDateEdit *&to, const QString &toName,
                          QPushButton *&find, const QString &findName, QLineEdit *&box,
                          const QString &boxName, QPushButton *&exit, const QString &exitName) {
        // The pointer parameters are references to members, so each call sets up one tab's own
        // widgets. The page starts without a parent and gets one from addTab().
        auto *page = new QWidget;
        auto *v = new QVBoxLayout(page);
        auto *top = new QHBoxLayout;
        type = ui::named<QComboBox>(page, typeName);
        from = datePicker(page, fromName);
        to = datePicker(page, toName);
        find = ui::named<QPushButton>(page, findName, QStringLiteral("Search"));
        top->addWidget(type, 2);
        top->addWidget(from);
        top->addWidget(to);
        top->addWidget(find);
        v->addLayout(top);
        grid = ui::named<ui::BoundGrid>(page, gridName);
        grid->setMinimumSize(700, 320);
        v->addWidget(grid, 1);
        auto *bottom = new QHBoxLayout;
        bottom->addWidget(new QLabel(QStringLiteral("Search:"), page));
        box = ui::named<QLineEdit>(page, boxName);
        bottom->addWidget(box, 1);
        exit = ui::named<QPushButton>(page, exitName, QStringLiteral("Exit"));
        bottom->addWidget(exit);
        v->addLayout(bottom);
        tabTransmittal->addTab(page, caption);
    };
    // The order of the addTab() calls gives the indexes that Form_Load() shows and hides. The
    // dates are not paired by number: this tab runs from dtpDate1 to dtpDate5, the next from
    // dtpDate2 to dtpDate4.
    listTab(QStringLiteral("Transmitted Claims"), grdTransmit, QStringLiteral("grdTransmit"),
            cmbMedType, QStringLiteral("cmbMedType"), dtpDate1, QStringLiteral("dtpDate1"),
            dtpDate5, QStringLiteral("dtpDate5"), cmdSearch, QStringLiteral("cmdSearch"), txtSearch,
            QStringLiteral("txtSearch"), cmdExit, QStringLiteral("cmdExit"));
    listTab(QStringLiteral("Untransmitted Claims"), grdUntransmit, QStringLiteral("grdUntransmit"),
            cmbMedType2, QStringLiteral("cmbMedType2"), dtpDate2, QStringLiteral("dtpDate2"),
            dtpDate4, QStringLiteral("dtpDate4"), cmdSearch2, QStringLiteral("cmdSearch2"),
            txtSearch2, QStringLiteral("txtSearch2"), cmdExit2, QStringLiteral("cmdExit2"));

    // Tab 2: one day's transmitted claims and their received dates.
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    auto *top = new QHBoxLayout;
    cmbMedType3 = ui::named<QComboBox>(page, QStringLiteral("cmbMedType3"));
    dtpDate3 = datePicker(page, QStringLiteral("dtpDate3"));
    cmdSearch3 = ui::named<QPushButton>(page, QStringLiteral("cmdSearch3"), QStringLiteral("..."));
    top->addWidget(cmbMedType3, 2);
    top->addWidget(dtpDate3);
    top->addWidget(cmdSearch3);
    top->addStretch(1);
    v->addLayout(top);
    grdVLDAReceived = ui::named<ui::BoundGrid>(page, QStringLiteral("grdVLDAReceived"));
    grdVLDAReceived->setMinimumSize(700, 300);
    v->addWidget(grdVLDAReceived, 1);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Search:"), page));
    txtSearch3 = ui::named<QLineEdit>(page, QStringLiteral("txtSearch3"));
    searchRow->addWidget(txtSearch3, 1);
    chkSelectAll =
        ui::named<QCheckBox>(page, QStringLiteral("chkSelectAll"), QStringLiteral("Select All"));
    chkShow = ui::named<QCheckBox>(page, QStringLiteral("chkShow"),
                                   QStringLiteral("Show Already Received"));
    searchRow->addWidget(chkSelectAll);
    searchRow->addWidget(chkShow);
    v->addLayout(searchRow);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Date Received:"), page));
    dtpReceived = datePicker(page, QStringLiteral("dtpReceived"));
    bottom->addWidget(dtpReceived);
    bottom->addStretch(1);
    cmdSave = ui::named<QPushButton>(page, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdExit3 = ui::named<QPushButton>(page, QStringLiteral("cmdExit3"), QStringLiteral("Exit"));
    bottom->addWidget(cmdSave);
    bottom->addWidget(cmdExit3);
    v->addLayout(bottom);
    // Third tab added, hence index 2 in Form_Load().
    tabTransmittal->addTab(page, QStringLiteral("VLDA Received"));

    for (QPushButton *b : {cmdSearch, cmdSearch2, cmdSearch3, cmdSave, cmdExit, cmdExit2, cmdExit3})
        b->setAutoDefault(false);

    // One pager for each grid, made after the grids exist; pagerOf() finds the one that belongs to
    // a grid.
    m_transmitPages = new ui::ListPager(grdTransmit);
    m_untransmitPages = new ui::ListPager(grdUntransmit);
    m_receivedPages = new ui::ListPager(grdVLDAReceived);
    // A page read as the clerk scrolls is marked as the first one was.
    m_receivedPages->pageShown = [this](int first, int last) {
        // The first page is marked by Grid_Init() after fill() has set the layout, so it is passed
        // over here.
        if (first > 1)
            initRows(first, last);
    };

    bind(cmdSearch, &QPushButton::clicked, [this] {
        // Codes "3" and "4" go with a search by the chosen member type, while Form_Load() opens
        // the same grids with "1" and "2" and no type.
        fill(*grdTransmit, dtpDate1->date(), dtpDate5->date(), QStringLiteral("3"),
             typeCode(cmbMedType));
    });
    bind(cmdSearch2, &QPushButton::clicked, [this] {
        fill(*grdUntransmit, dtpDate2->date(), dtpDate4->date(), QStringLiteral("4"),
             typeCode(cmbMedType2));
    });
    bind(cmdSearch3, &QPushButton::clicked, &frmViewTransmittal::listReceived);
    for (QPushButton *b : {cmdExit, cmdExit2, cmdExit3})
        bind(b, &QPushButton::clicked, [this] { reject(); });
    // The names of the two lists are stored in capitals.
    for (QLineEdit *box : {txtSearch, txtSearch2})
        ui::typeInCapitals(box);
    // The boxes as they stand: a typed letter is made a capital within the same change.
    bind(txtSearch, &QLineEdit::textChanged,
         [this] { search(*grdTransmit, 1, txtSearch->text()); });
    bind(txtSearch2, &QLineEdit::textChanged,
         [this] { search(*grdUntransmit, 1, txtSearch2->text()); });
    // Column 2 here, since the tick column pushes the patient name one to the right.
    bind(txtSearch3, &QLineEdit::textChanged,
         [this] { search(*grdVLDAReceived, 2, txtSearch3->text()); });
    bind(grdVLDAReceived, &ui::BoundGrid::Click, [this](int row) { grdVLDAReceived_Click(row); });
    // Bound to clicked, which setChecked() does not emit, so listReceived() can clear the box
    // without running the handler.
    bind(chkSelectAll, &QCheckBox::clicked, &frmViewTransmittal::chkSelectAll_Click);
    bind(chkShow, &QCheckBox::clicked, &frmViewTransmittal::chkShow_Click);
    bind(cmdSave, &QPushButton::clicked, &frmViewTransmittal::cmdSave_Click);
}

// Ticked claims not yet given their date.
bool frmViewTransmittal::queryClose()
{
    // Ticking a row raises the flag and listReceived() lowers it; unticking by hand does not, so
    // the question still comes.
    return !isDirty() ||
           ask(QStringLiteral("Close without saving the changes?"), QStringLiteral("MESSAGE"),
               ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes;
}

// Derived from the position: the first entry gives "1", and a box with nothing chosen (index -1)
// gives "0". The boxes must therefore keep the order of memberTypes().
QString frmViewTransmittal::typeCode(const QComboBox *box) const
{
    return QString::number(box->currentIndex() + 1);
}

void frmViewTransmittal::Form_Load()
{
    // Exactly "View" shows the two period lists; any other value, an empty one included, shows the
    // receiving tab alone. The property has to be set before the first show.
    const bool view = m_viewType == QLatin1String("View");
    tabTransmittal->setTabVisible(2, !view);
    tabTransmittal->setTabVisible(0, view);
    tabTransmittal->setTabVisible(1, view);
    tabTransmittal->setCurrentIndex(view ? 0 : 2);

    const QStringList types = data().memberTypes();
    for (QComboBox *box : {cmbMedType2, cmbMedType, cmbMedType3}) {
        box->clear();
        box->addItems(types);
    }
    const QDate today = QDate::currentDate();
    for (QDateEdit *d : {dtpDate1, dtpDate2, dtpDate3, dtpDate4, dtpDate5, dtpReceived})
        d->setDateTime(QDateTime(today, QTime(0, 0)));

    // Gives all three grids their headings, also those of the tabs this mode does not load.
    applyListLayout(*grdTransmit);
    applyListLayout(*grdUntransmit);
    applyReceivedLayout(*grdVLDAReceived);
    if (view) {
        cmbMedType->setCurrentIndex(types.isEmpty() ? -1 : 0);
        cmbMedType2->setCurrentIndex(types.isEmpty() ? -1 : 0);
        // Opening lists every member type, whatever the boxes show.
        fill(*grdTransmit, today, today, QStringLiteral("1"), QString());
        fill(*grdUntransmit, today, today, QStringLiteral("2"), QString());
        txtSearch->setFocus();
    } else {
        // Type and day must be in place before listReceived(), which reads both.
        cmbMedType3->setCurrentIndex(types.isEmpty() ? -1 : 0);
        listReceived();
        txtSearch3->setFocus();
    }
}

// Compares addresses, so callers have to pass the member grids themselves. Whatever is not one of
// the first two counts as the receiving grid.
ui::ListPager &frmViewTransmittal::pagerOf(const ui::BoundGrid &g) const
{
    return &g == grdTransmit     ? *m_transmitPages
           : &g == grdUntransmit ? *m_untransmitPages
                                 : *m_receivedPages;
}

// Every listing replaces what the grid showed; an empty one leaves the header and one empty
// row, so no claim of an earlier listing stays in view (or in reach of a save). A failed read
// leaves the list shown before.
void frmViewTransmittal::fill(ui::BoundGrid &g, const QDate &from, const QDate &to,
                              const QString &listCode, const QString &memberType)
{
    // The reader captures its values, because later pages are read while the user scrolls and must
    // follow the search that began the list, even if the boxes have changed since.
    const bool any =
        pagerOf(g).start([this, from, to, listCode, memberType](int offset, int count) {
            return data().claimsTransmitted(from, to, listCode, memberType, offset, count);
        });
    // Comes after the read: should start() throw, the grid is not left with drawing switched off.
    g.setRedraw(false);
    if (!any) {
        g.Clear();
        g.setRows(2);
    }
    // Set again after each load, for the empty list too; the receiving grid needs its ten columns
    // before initRows() writes ticks.
    if (&g == grdVLDAReceived)
        applyReceivedLayout(g);
    else
        applyListLayout(g);
    g.setEnabled(any);
    g.setRedraw(true);
}

void frmViewTransmittal::listReceived()
{
    // A single day serves as both ends of the period.
    const QDate day = dtpDate3->date();
    fill(*grdVLDAReceived, day, day, QStringLiteral("5"), typeCode(cmbMedType3));
    chkSelectAll->setChecked(false);
    // Clears the ticks of the new rows. tick() with false never raises the dirty flag, and the
    // line after lowers the one left from the former list.
    Grid_Init();
    setDirty(false);
}

// Row 0 is the header, so the claims run from 1 to Rows() - 1.
void frmViewTransmittal::Grid_Init() { initRows(1, grdVLDAReceived->Rows() - 1); }

void frmViewTransmittal::initRows(int first, int last)
{
    ui::BoundGrid &g = *grdVLDAReceived;
    g.setRedraw(false);
    // When the last page is in and its last row is flagged, an empty row is added, so the grid
    // ends in a row that is not hidden. With 40 claims Rows() is 41; if row 40 is flagged, row 41
    // is added. It lies beyond last and gets no tick text, and clicks and saves pass over it.
    if (!m_receivedPages->canFetchMore() && g.Rows() > 1 &&
        g.TextMatrix(g.Rows() - 1, kFlag) == QLatin1String("1")) {
        // Growing the grid shows every row again: the rows read before are hidden anew.
        g.setRows(g.Rows() + 1);
        // Covers only the rows before this page; the loop below hides those of the page itself.
        // With first at 1 it does nothing.
        for (int r = 1; r < first; ++r)
            if (!chkShow->isChecked())
                g.setGridRowHidden(r, g.TextMatrix(r, kFlag) == QLatin1String("1"));
    }
    for (int r = first; r <= last; ++r) {
        // Writes "0" and not just a blank: the click handler ticks a row only if it finds "0"
        // there.
        tick(r, false);
        if (!chkShow->isChecked())
            g.setGridRowHidden(r, g.TextMatrix(r, kFlag) == QLatin1String("1"));
    }
    g.setRedraw(true);
}

void frmViewTransmittal::search(ui::BoundGrid &g, int col, const QString &text)
{
    // Returns 0 for no match, which cannot be mistaken for a claim because row 0 is the header. An
    // empty text matches at once, so clearing the box goes back to row 1.
    const auto find = [&](int from) {
        for (int r = from; r < g.Rows(); ++r)
            if (g.TextMatrix(r, col).startsWith(text, Qt::CaseSensitive))
                return r;
        return 0;
    };
    int r = find(1);
    ui::ListPager &pager = pagerOf(g);
    if (r == 0 && pager.canFetchMore()) {
        // The match may be on a page not read yet: the rest is read at once.
        const int from = g.Rows();
        pager.fetchAll();
        r = find(from);
    }
    // Without a match the current row and the scroll position stay as they were.
    if (r == 0)
        return;
    g.setRow(r);
    // The model has no header row, so grid row r is model row r - 1.
    if (QAbstractItemModel *m = g.model())
        g.scrollTo(m->index(r - 1, 0), QAbstractItemView::PositionAtTop);
}

// Keeps the three signs of a tick together: the stored text that the save reads, the picture and
// the row colour. Only ticking raises the dirty flag, so rows can be reset without counting as a
// change.
void frmViewTransmittal::tick(int row, bool on)
{
    ui::BoundGrid &g = *grdVLDAReceived;
    g.setTextMatrix(row, kTick, on ? QStringLiteral("1") : QStringLiteral("0"));
    g.setCellPicture(row, 0, on ? ui::CellPicture::Check : ui::CellPicture::Empty);
    g.setRowBackColor(row, on ? tickedColour() : QColor());
    if (on)
        setDirty();
}

void frmViewTransmittal::grdVLDAReceived_Click(int row)
{
    ui::BoundGrid &g = *grdVLDAReceived;
    // The header and rows with neither number nor name cannot be ticked.
    if (row < 1 || (g.TextMatrix(row, 1).isEmpty() && g.TextMatrix(row, 2).isEmpty()))
        return;
    tick(row, g.TextMatrix(row, kTick) == QLatin1String("0"));
}

// Every listed claim, hidden ones included; the empty rows are no claims.
void frmViewTransmittal::chkSelectAll_Click()
{
    ui::BoundGrid &g = *grdVLDAReceived;
    // Unread pages are fetched before the loop so that their claims get ticked as well. It also
    // has to precede setRedraw(false), since initRows() turns drawing on again for a page it
    // marks. Unticking needs no fetch, as unread rows hold no ticks.
    if (chkSelectAll->isChecked())
        m_receivedPages->fetchAll();
    g.setRedraw(false);
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.TextMatrix(r, 1).isEmpty() || !g.TextMatrix(r, 2).isEmpty())
            tick(r, chkSelectAll->isChecked());
    g.setRedraw(true);
}

void frmViewTransmittal::chkShow_Click()
{
    ui::BoundGrid &g = *grdVLDAReceived;
    g.setRedraw(false);
    // Touches flagged rows only and leaves the ticks alone, so a ticked row that gets hidden is
    // still saved. Pages read later follow the box through initRows().
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, kFlag) == QLatin1String("1"))
            g.setGridRowHidden(r, !chkShow->isChecked());
    g.setRedraw(true);
}

void frmViewTransmittal::cmdSave_Click()
{
    ui::BoundGrid &g = *grdVLDAReceived;
    QStringList ids;
    // Goes by the tick text, hidden rows included; a ticked row without an admission number is
    // passed over.
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, kTick) == QLatin1String("1") && !g.TextMatrix(r, 1).trimmed().isEmpty())
            ids << g.TextMatrix(r, 1).trimmed();
    // All collected claims get the same date, at midnight. With nothing ticked no write is made,
    // but the list is still read again.
    if (!ids.isEmpty())
        data().setReceived(ids, QDateTime(dtpReceived->date(), QTime(0, 0)));
    // Shows the claims as now stored, and drops the ticks and the dirty flag.
    listReceived();
}

BENEVANT_WINDOW_OPENER("frmViewTransmittal", app::propertyOpener<frmViewTransmittal>());

} // namespace followup
