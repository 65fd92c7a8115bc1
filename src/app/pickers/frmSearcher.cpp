/*
 * Runs the caller's query, lists its rows and keeps the chosen row's code and description for the
 * caller to read after closing. The caller sets Query, Criteria and SearchCaption before the first
 * show, because that show runs Load. Select, a double-click and Enter end in cmdSelect_Click,
 * which copies the row and accepts; Cancel rejects. The event filter serves both the search box
 * and the grid, so the whole choice can be made from the keyboard.
 */
#include "app/pickers/frmSearcher.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"

#include "platform/db/Connection.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ListPager.h"

#include "app/pickers/PickerGrid.h"
#include "app/pickers/SearchBoxKeys.h"
#include "app/pickers/SearcherDb.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

frmSearcher::frmSearcher(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmSearcher"));
    setEnterMovesToNextField(false);

    auto *top = new QVBoxLayout(this);
    auto *titleRow = new QHBoxLayout;
    imgTitle = ui::named<QLabel>(this, QStringLiteral("imgTitle"));
    titleRow->addWidget(imgTitle);
    auto *titles = new QVBoxLayout;
    lblTitle = ui::named<QLabel>(this, QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    lblTitle->setFont(big);
    lblSTitle = ui::named<QLabel>(this, QStringLiteral("lblSTitle"));
    lblHospital = ui::named<QLabel>(this, QStringLiteral("lblHospital"));
    titles->addWidget(lblHospital);
    titles->addWidget(lblTitle);
    titles->addWidget(lblSTitle);
    titleRow->addLayout(titles, 1);
    imgHelpTip = ui::named<QLabel>(this, QStringLiteral("imgHelpTip"));
    titleRow->addWidget(imgHelpTip);
    top->addLayout(titleRow);

    txtSearchStr = ui::named<QLineEdit>(this, QStringLiteral("txtSearchStr"));
    top->addWidget(txtSearchStr);

    fraDispWinFrame = ui::named<QGroupBox>(this, QStringLiteral("fraDispWinFrame"),
                                           QStringLiteral("Records List"));
    auto *frameBox = new QVBoxLayout(fraDispWinFrame);
    grdDispWindow = ui::named<ui::BoundGrid>(fraDispWinFrame, QStringLiteral("grdDispWindow"));
    QFont bold = grdDispWindow->horizontalHeader()->font();
    bold.setBold(true);
    grdDispWindow->horizontalHeader()->setFont(bold);
    frameBox->addWidget(grdDispWindow);
    top->addWidget(fraDispWinFrame, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSelect = ui::named<QPushButton>(this, QStringLiteral("cmdSelect"), QStringLiteral("Select"));
    cmdCancel = ui::named<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    for (QPushButton *b : {cmdSelect, cmdCancel}) {
        // An auto-default button in a dialog would answer Enter itself, while here the event
        // filter decides what Enter does.
        b->setAutoDefault(false);
        b->setFlat(true);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    resize(520, 420);
    // Stays off until Load has found a row; the double-click handler and Enter in the grid check
    // this state too.
    cmdSelect->setEnabled(false);
    m_pager = new ui::ListPager(grdDispWindow);

    SearchBoxKeys::install(txtSearchStr, SearchBoxKeys::Apostrophe::Ignore);
    txtSearchStr->installEventFilter(this);
    grdDispWindow->installEventFilter(this);

    bind(cmdSelect, &QPushButton::clicked, &frmSearcher::cmdSelect_Click);
    bind(cmdCancel, &QPushButton::clicked, &frmSearcher::cmdCancel_Click);
    bind(grdDispWindow, &ui::BoundGrid::DblClick, [this] {
        if (cmdSelect->isEnabled())
            cmdSelect_Click();
    });
    // Moving through the list copies the row's description into the search box. Row 0 is the
    // heading and is left out.
    bind(grdDispWindow, &ui::BoundGrid::RowColChange, [this](int row) {
        if (row >= 1)
            txtSearchStr->setText(grdDispWindow->TextMatrix(row, 1));
    });
}

db::Connection &frmSearcher::conn() const { return m_conn ? *m_conn : Db(); }

void frmSearcher::Load()
{
    // Set before the read, so a failed opening is not tried again on the next show.
    m_loaded = true;
    m_valid = false;
    // Query and Criteria are read from the members for each page, not copied, so changing them
    // while the list is open would make later pages come from another statement.
    const bool found = m_pager->start([this](int offset, int count) {
        db::ResultSet page =
            withLeadingColumn(SearcherDb(conn()).rows(Query, Criteria, offset, count));
        // Only the first page sets the headings. They are taken after the leading column is added,
        // so an empty list has the same column positions as a filled one.
        if (offset == 0)
            m_columnsRead = page.columns();
        return page;
    });
    // A list without a row still shows its headings.
    if (!found)
        grdDispWindow->setResultSet(db::ResultSet(m_columnsRead, {}));
    // Rows() counts the heading row, so more than 1 means at least one record.
    cmdSelect->setEnabled(grdDispWindow->Rows() > 1);

    lblHospital->setText(Settings().Company);
    setWindowTitle(SearchCaption);
    lblTitle->setText(SearchCaption);
    lblSTitle->setText(SearchCaption);

    if (grdDispWindow->Rows() > 1) {
        grdDispWindow->setRow(1);
        grdDispWindow->setCol(1);
    }
    grdDispWindow->setColWidth(0, 200);
    grdDispWindow->setColWidth(1, 4150);
    grdDispWindow->setColWidth(2, 2000);
}

void frmSearcher::showEvent(QShowEvent *event)
{
    ui::TaskWindow::showEvent(event);
    if (!m_loaded)
        guard([this] { Load(); });
    txtSearchStr->setFocus();
}

bool frmSearcher::event(QEvent *event)
{
    // Each time the window becomes active the focus goes back to the search box, even if the grid
    // had it before.
    if (event->type() == QEvent::WindowActivate)
        txtSearchStr->setFocus();
    return ui::TaskWindow::event(event);
}

int frmSearcher::topVisibleRow() const
{
    // rowAt counts data rows from 0 and the grid's own rows start at 1 below the heading: with
    // view row 12 at the top the result is 13. It gives -1 when no row lies there, which becomes
    // row 1.
    const int viewRow = grdDispWindow->rowAt(0);
    return viewRow < 0 ? 1 : viewRow + 1;
}

void frmSearcher::chooseTopRow()
{
    // Takes the topmost row in view, which need not be the current one. The list must hold a
    // record, which the caller checks first.
    grdDispWindow->setRow(topVisibleRow());
    cmdSelect_Click();
}

bool frmSearcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == txtSearchStr && key == Qt::Key_Down) {
            // Down enters the list at the first row in view, so a scrolled list does not jump back
            // to its start.
            if (grdDispWindow->Rows() > 1)
                grdDispWindow->setRow(topVisibleRow());
            grdDispWindow->setFocus();
            return true;
        }
        if (watched == txtSearchStr && enter) {
            if (grdDispWindow->Rows() > 1)
                guard([this] { chooseTopRow(); });
            else
                focusNextChild();
            return true;
        }
        if (watched == grdDispWindow && enter) {
            if (cmdSelect->isEnabled())
                guard([this] { cmdSelect_Click(); });
            // Enter is consumed even while Select is disabled, so it does nothing else in an empty
            // list.
            return true;
        }
    }
    return ui::TaskWindow::eventFilter(watched, event);
}

void frmSearcher::cmdSelect_Click()
{
    const int row = grdDispWindow->Row();
    if (row < 1)
        return;
    // The results are stored before accept, so they are ready when the caller goes on after the
    // window closes.
    m_code = grdDispWindow->TextMatrix(row, 2);
    m_description = grdDispWindow->TextMatrix(row, 1);
    m_valid = true;
    accept();
}

void frmSearcher::cmdCancel_Click()
{
    // The code and description are not cleared here, so a caller must look at Valid() before using
    // them.
    m_valid = false;
    reject();
}

} // namespace app
