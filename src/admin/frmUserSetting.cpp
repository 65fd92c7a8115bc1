/*
 * Lets a clerk pick an employee on one tab and tick that employee's menu rights on another, with
 * one grid per rights group. chooseEmployee unlocks the second tab and calls LoadMenus, which
 * fills the grids from the database. From then on the hidden fourth column of a grid holds the
 * status, and setRowStatus keeps the picture in the first column in step with it. Clicks and
 * Select All change only the grids; cmdSave_Click gathers the rows and hands them over together.
 * m_grids, admin::rightsGroups() and m_selectAllByTab share one index, the tab number.
 */
#include "admin/frmUserSetting.h"

#include "admin/UserRights.h"
#include "admin/UserSetting.h"

#include "app/AppState.h"

#include "platform/db/Connection.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/FormatString.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QColor kFoundColour(247, 216, 157);

// The side of the box comes from the height alone, so it stays square. A picture of 21 by 18 gives
// a 13 by 13 rectangle at (3, 2), and the tick runs from (5, 8) down to (8, 12) and up to (13, 4).
QPixmap boxPicture(int w, int h, bool ticked)
{
    QPixmap p(w, h);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRect box(3, 2, h - 5, h - 5);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::white);
    g.drawRect(box);
    if (ticked) {
        g.setPen(QPen(Qt::black, 2));
        g.drawLine(box.left() + 2, box.center().y(), box.center().x() - 1, box.bottom() - 2);
        g.drawLine(box.center().x() - 1, box.bottom() - 2, box.right() - 2, box.top() + 2);
    }
    return p;
}

QString headerLine(const char *grid)
{
    const QString name = QString::fromLatin1(grid);
    if (name == QLatin1String("gridFile"))
        return QStringLiteral("|<Code |Menu Description");
    if (name == QLatin1String("grdReports"))
        return QStringLiteral("|<Code |<Menu Description");
    return QStringLiteral("|Code |Menu Description");
}

} // namespace

frmUserSetting::frmUserSetting(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmUserSetting"));
    setWindowTitle(QStringLiteral("User Rights"));
    setEnterMovesToNextField(false);

    auto *outer = new QVBoxLayout(this);
    m_sstUserSetting = ui::named<QTabWidget>(this, QStringLiteral("sstUserSetting"));
    outer->addWidget(m_sstUserSetting);

    auto *users = new QWidget;
    auto *usersLayout = new QVBoxLayout(users);
    m_txtSearch = ui::named<QLineEdit>(users, QStringLiteral("txtSearch"));
    m_grdUsers = ui::named<ui::BoundGrid>(users, QStringLiteral("grdUsers"));
    usersLayout->addWidget(m_txtSearch);
    usersLayout->addWidget(m_grdUsers);
    m_sstUserSetting->addTab(users, QStringLiteral("Users"));

    auto *setting = new QWidget;
    auto *settingLayout = new QVBoxLayout(setting);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Employee Name:"), setting));
    m_lblName = ui::named<QLabel>(setting, QStringLiteral("lblName"));
    nameRow->addWidget(m_lblName, 1);
    settingLayout->addLayout(nameRow);
    m_tabMenu = ui::named<QTabWidget>(setting, QStringLiteral("tabMenu"));
    // One grid per group, in the order of rightsGroups(): LoadMenus and gridLayout find a grid's
    // group by the same index.
    for (const admin::RightsGroup &g : admin::rightsGroups()) {
        auto *grid = ui::named<QTableWidget>(setting, QString::fromLatin1(g.grid));
        grid->setColumnCount(4);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->verticalHeader()->hide();
        m_tabMenu->addTab(grid, QString::fromLatin1(g.caption));
        m_grids << grid;
    }
    settingLayout->addWidget(m_tabMenu);
    m_chkSelect =
        ui::named<QCheckBox>(setting, QStringLiteral("chkSelect"), QStringLiteral("Select All"));
    settingLayout->addWidget(m_chkSelect);
    // The two picture labels stay hidden; they only keep the pixmaps that setRowStatus puts into
    // the rows.
    m_imgCheck = ui::named<QLabel>(setting, QStringLiteral("imgCheck"));
    m_imgCheck->setPixmap(boxPicture(21, 18, true));
    m_imgCheck->hide();
    m_imgUncheck = ui::named<QLabel>(setting, QStringLiteral("imgUncheck"));
    m_imgUncheck->setPixmap(boxPicture(21, 17, false));
    m_imgUncheck->hide();
    m_sstUserSetting->addTab(setting, QStringLiteral("User Setting"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cmdSave = ui::named<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    m_cmdClose = ui::named<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    m_cmdSave->setAutoDefault(false);
    m_cmdClose->setAutoDefault(false);
    buttons->addWidget(m_cmdSave);
    buttons->addWidget(m_cmdClose);
    outer->addLayout(buttons);
    resize(ui::twipsToPixels(10500, this), ui::twipsToPixels(7500, this));

    // Opening: the rights tab waits for the choice of an employee.
    m_cmdSave->setEnabled(false);
    // Sized only now that the grids exist: one remembered Select All state per tab.
    m_selectAllByTab.fill(false, m_grids.size());
    m_sstUserSetting->setCurrentIndex(0);
    m_txtSearch->installEventFilter(this);
    m_grdUsers->installEventFilter(this);

    // Connected after the tabs are built and the first is selected, so building the window does
    // not trigger the tab handlers.
    bind(m_txtSearch, &QLineEdit::textChanged, &frmUserSetting::txtSearch_Change);
    bind(m_grdUsers, &ui::BoundGrid::DblClick, [this] { chooseEmployee(m_grdUsers->Row()); });
    bind(m_sstUserSetting, &QTabWidget::currentChanged, &frmUserSetting::sstUserSetting_Click);
    bind(m_tabMenu, &QTabWidget::currentChanged, &frmUserSetting::tabMenu_Click);
    // clicked is not emitted by setChecked(), so the restore in tabMenu_Click does not rewrite a
    // whole grid.
    bind(m_chkSelect, &QCheckBox::clicked, &frmUserSetting::chkSelect_Click);
    for (int t = 0; t < m_grids.size(); ++t)
        bind(m_grids[t], &QTableWidget::cellClicked,
             [this, t](int row, int col) { rightsGrid_Click(t, row, col); });
    bind(m_cmdSave, &QPushButton::clicked, &frmUserSetting::cmdSave_Click);
    bind(m_cmdClose, &QPushButton::clicked, &QDialog::reject);

    Grid_Init();
    guard([this] { LoadEmployees(); });
}

void frmUserSetting::Grid_Init()
{
    m_grdUsers->setCols(4);
    m_grdUsers->setFormatString(QStringLiteral("|Code |Employee Name"));
    m_grdUsers->setColWidth(0, 600);
    m_grdUsers->setColWidth(1, 1500);
    m_grdUsers->setColWidth(2, 6000);
    // Zero width hides the department code, which chooseEmployee still reads from this column.
    m_grdUsers->setColWidth(3, 0);
}

void frmUserSetting::LoadEmployees()
{
    db::ResultSet rows = admin::loadRightsEmployees(app::Db(), m_txtSearch->text());
    // Read before the move below, after which rows can no longer be relied on for its content.
    const bool any = !rows.isEmpty();
    m_grdUsers->setResultSet(std::move(rows));
    Grid_Init();
    m_grdUsers->setEnabled(any);
    // Row 0 is the heading, so the employee in row r simply gets the number r.
    for (int r = 1; r < m_grdUsers->Rows(); ++r)
        m_grdUsers->setTextMatrix(r, 0, QString::number(r));
}

bool frmUserSetting::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == m_txtSearch) {
            if (key->key() == Qt::Key_Down) {
                txtSearch_Down();
                return true;
            }
            const QString typed = key->text();
            // The search compares case-sensitively, so a lower-case key is resent as its capital:
            // "a" comes back as "A". Text already in capitals skips this branch, which ends the
            // recursion.
            if (!typed.isEmpty() && typed != typed.toUpper()) {
                QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), typed.toUpper(),
                                key->isAutoRepeat(), ushort(key->count()));
                // Comes back through here already in capitals.
                QCoreApplication::sendEvent(m_txtSearch, &upper);
                return true;
            }
        } else if (watched == m_grdUsers &&
                   (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            guard([this] { chooseEmployee(m_grdUsers->Row()); });
            return true;
        }
    }
    return ui::TaskWindow::eventFilter(watched, event);
}

// Searches while the user types: the first employee whose name (column 2) starts with the text
// becomes the current row, is coloured and scrolls to the top. Without a match the grid stays as
// it was.
void frmUserSetting::txtSearch_Change(const QString &text)
{
    const int rows = m_grdUsers->Rows();
    if (rows < 2)
        return;
    // Emptying the box takes the colour off all rows and goes back to the first employee.
    if (text.isEmpty()) {
        for (int r = 1; r < rows; ++r)
            for (int c = 1; c < m_grdUsers->Cols(); ++c)
                m_grdUsers->setCellBackColor(r, c, QColor());
        m_grdUsers->setRow(1);
        m_grdUsers->scrollTo(m_grdUsers->model()->index(0, 0), QAbstractItemView::PositionAtTop);
        return;
    }
    for (int r = 1; r < rows; ++r) {
        if (!m_grdUsers->TextMatrix(r, 2).startsWith(text, Qt::CaseSensitive))
            continue;
        m_grdUsers->setRow(r);
        for (int c = 1; c < m_grdUsers->Cols(); ++c)
            m_grdUsers->setCellBackColor(r, c, kFoundColour);
        // Grid row numbers count the heading and model rows do not: grid row 5 is model row 4.
        m_grdUsers->scrollTo(m_grdUsers->model()->index(r - 1, 0),
                             QAbstractItemView::PositionAtTop);
        return;
    }
}

void frmUserSetting::txtSearch_Down()
{
    m_grdUsers->setFocus();
    if (m_grdUsers->Rows() < 2)
        return;
    // rowAt(0) gives the model row at the top of the visible area, or -1 when there is none. With
    // model row 4 at the top, grid row 5 becomes current and model row 4 is selected.
    const int top = m_grdUsers->rowAt(0);
    m_grdUsers->setRow(top < 0 ? 1 : top + 1);
    m_grdUsers->selectRow(m_grdUsers->Row() - 1);
}

void frmUserSetting::chooseEmployee(int row)
{
    // Row 0 is the heading, and an empty list has no row to choose.
    if (row < 1 || row >= m_grdUsers->Rows())
        return;
    const QString department = m_grdUsers->TextMatrix(row, 3).trimmed();
    if (department != QLatin1String("8") && department != QLatin1String("00")) {
        tell(QStringLiteral("Invalid User! Please verify your department!"), QString(),
             ui::Icon::None);
        return;
    }
    // Must come before the tab change: that runs sstUserSetting_Click, which turns back from the
    // rights tab while this flag is false.
    m_settingTabSelectable = true;
    m_sstUserSetting->setCurrentIndex(1);
    m_lblName->setText(m_grdUsers->TextMatrix(row, 2).trimmed());
    m_selectedEmployeeID = m_grdUsers->TextMatrix(row, 1);
    m_cmdSave->setEnabled(true);
    LoadMenus();
}

void frmUserSetting::LoadMenus()
{
    const QString employee = m_selectedEmployeeID.trimmed();
    const QList<admin::RightsGroup> &groups = admin::rightsGroups();
    for (int t = 0; t < m_grids.size(); ++t) {
        const admin::RightsGroup &g = groups[t];
        const db::ResultSet rows = app::Db().callQuery(
            QStringLiteral("Benevant..Medic_GetUserMenu"),
            {employee, QString::fromLatin1(g.group), QString::fromLatin1(g.level)});
        QTableWidget *grid = m_grids[t];
        // A group without rows is emptied, so no earlier employee's rights stay on show
        // (or get saved under this one).
        grid->clearContents();
        grid->setRowCount(rows.rowCount());
        grid->setEnabled(!rows.isEmpty());
        for (int r = 0; r < rows.rowCount(); ++r) {
            // Column 0 of the result is not copied, because the grid keeps its first column for
            // the picture. Columns 1 to 3 are the code, the description and the status.
            grid->setItem(r, 0, new QTableWidgetItem);
            for (int c = 1; c < 4; ++c)
                grid->setItem(r, c, new QTableWidgetItem(rows.at(r, c).toString()));
        }
        gridLayout(t);
    }
    // Comes last, since the pictures are derived from the status texts just filled in.
    LoadGridImage();
}

void frmUserSetting::gridLayout(int tab)
{
    QTableWidget *grid = m_grids[tab];
    const admin::RightsGroup &g = admin::rightsGroups()[tab];
    const QVector<ui::ColumnFormat> format = ui::parseFormatString(headerLine(g.grid));
    QStringList headings;
    // The heading line names three columns, so the fourth one, the status, gets an empty heading
    // instead of a read past the end.
    for (int c = 0; c < 4; ++c)
        headings << (c < format.size() ? format[c].heading : QString());
    grid->setHorizontalHeaderLabels(headings);
    // Widths are in twips, and 0 hides the column. The hidden status cells still hold the text
    // that is toggled and saved.
    const int widths[4] = {400, 1000, g.descriptionWidth, 0};
    for (int c = 0; c < 4; ++c) {
        grid->setColumnHidden(c, widths[c] == 0);
        if (widths[c] > 0)
            grid->setColumnWidth(c, ui::twipsToPixels(widths[c], this));
    }
}

// Writes text and picture together, so that what is shown agrees with what cmdSave_Click reads.
// Missing cells are created first. Only "1" counts as granted; "0" or an empty text shows the
// unticked box.
void frmUserSetting::setRowStatus(QTableWidget *grid, int row, const QString &status)
{
    QTableWidgetItem *statusItem = grid->item(row, 3);
    if (!statusItem)
        grid->setItem(row, 3, statusItem = new QTableWidgetItem);
    statusItem->setText(status);
    QTableWidgetItem *picture = grid->item(row, 0);
    if (!picture)
        grid->setItem(row, 0, picture = new QTableWidgetItem);
    const bool ticked = status == QLatin1String("1");
    picture->setIcon(QIcon((ticked ? m_imgCheck : m_imgUncheck)->pixmap()));
    picture->setData(Qt::UserRole,
                     ticked ? QStringLiteral("imgCheck") : QStringLiteral("imgUncheck"));
}

// Hands each row's present status back to setRowStatus, so the text stays and the picture is
// added. Updates are held back meanwhile, so a long grid is not repainted row by row.
void frmUserSetting::LoadGridImage()
{
    for (QTableWidget *grid : m_grids) {
        grid->setUpdatesEnabled(false);
        for (int r = 0; r < grid->rowCount(); ++r)
            setRowStatus(grid, r, grid->item(r, 3) ? grid->item(r, 3)->text() : QString());
        grid->setUpdatesEnabled(true);
    }
}

void frmUserSetting::rightsGrid_Click(int tab, int row, int col)
{
    // Only a click on the picture toggles a right: "1" becomes "0", while "0" or an empty status
    // becomes "1". Nothing reaches the database before Save.
    if (col != 0)
        return;
    QTableWidget *grid = m_grids[tab];
    const QString status = grid->item(row, 3) ? grid->item(row, 3)->text() : QString();
    setRowStatus(grid, row,
                 status == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
}

// Guards the rights tab. Choosing an employee sets the flag, and the move from tab 0 to tab 1 uses
// it up. Going back to tab 0 and clicking tab 1 then finds it false and returns to tab 0. That
// return enters this method again with index 0, which just records the tab.
void frmUserSetting::sstUserSetting_Click(int index)
{
    if (index == 1 && !m_settingTabSelectable) {
        m_sstUserSetting->setCurrentIndex(m_shownTab);
        return;
    }
    // Once shown, the rights tab is reached again only by choosing an employee.
    if (m_shownTab == 0 && index == 1)
        m_settingTabSelectable = false;
    m_shownTab = index;
}

void frmUserSetting::tabMenu_Click(int index)
{
    // One check box serves all the grids, so the tab's last choice is put back here. It records
    // the last use of the box, not the state of the rows: single ticks do not change it.
    if (index >= 0 && index < m_selectAllByTab.size())
        m_chkSelect->setChecked(m_selectAllByTab[index]);
}

// Overwrites every row of the visible group, whatever was ticked singly before; the other grids
// keep their ticks.
void frmUserSetting::chkSelect_Click(bool checked)
{
    const int tab = m_tabMenu->currentIndex();
    if (tab < 0 || tab >= m_grids.size())
        return;
    QTableWidget *grid = m_grids[tab];
    grid->setUpdatesEnabled(false);
    for (int r = 0; r < grid->rowCount(); ++r)
        setRowStatus(grid, r, checked ? QStringLiteral("1") : QStringLiteral("0"));
    grid->setUpdatesEnabled(true);
    m_selectAllByTab[tab] = checked;
}

void frmUserSetting::cmdSave_Click()
{
    // Unticked rows are gathered too, so a withdrawn right is passed on as false rather than left
    // out.
    QList<admin::RightChoice> rights;
    for (QTableWidget *grid : m_grids)
        for (int r = 0; r < grid->rowCount(); ++r)
            rights << admin::RightChoice{grid->item(r, 1) ? grid->item(r, 1)->text() : QString(),
                                         grid->item(r, 3) &&
                                             grid->item(r, 3)->text() == QLatin1String("1")};
    try {
        admin::saveUserRights(app::Db(), m_selectedEmployeeID, rights);
    } catch (const db::DbError &e) {
        tell(QStringLiteral("The user rights were not saved; nothing was changed.\n\n%1")
                 .arg(ui::errorText(e)),
             ui::errorTitle(), ui::Icon::Critical);
        // The window stays open with its ticks, so the save can be tried again.
        return;
    }
    // Reloads the rights of the logged-in employee, not of the chosen one, so a clerk who edited
    // their own rights gets them at once.
    admin::UserSetting::instance().Load_UserSetting();
    accept();
}
