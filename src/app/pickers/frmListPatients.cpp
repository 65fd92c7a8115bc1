/*
 * Lets the clerk pick a discharged patient and keeps the chosen member number for the caller. Load
 * clears the earlier result, copies Search into the search box and reads the list; after that, a
 * change to the text, either date or the check box reads it again through LoadList. OK, Enter in
 * the grid and a double click end in cmdOK_Click, which takes the number from the current row. The
 * list, the OK button and the column layout are refreshed together after each read.
 */
#include "app/pickers/frmListPatients.h"

#include "app/AppState.h"
#include "app/lookups/TextUtils.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ListPager.h"

#include "app/pickers/SearchBoxKeys.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace app {

namespace {

QDate today()
{
    // An unset server date is not later than the zero date, so the workstation's own date is used
    // instead.
    const QDateTime server = State().ServerDate;
    return server.date() > db::date::zeroDate() ? server.date() : QDate::currentDate();
}

} // namespace

frmListPatients::frmListPatients(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmListPatients"));
    setWindowTitle(QStringLiteral("List of Patients"));
    // Enter belongs to the grid here (it chooses the row).
    setEnterMovesToNextField(false);

    auto *top = new QVBoxLayout(this);

    chkRange =
        ui::named<QCheckBox>(this, QStringLiteral("chkRange"), QStringLiteral("Discharges Range"));
    chkRange->setChecked(true);
    chkRange->setEnabled(false); // the range always applies
    top->addWidget(chkRange);

    auto *fraRange = ui::named<QGroupBox>(this, QStringLiteral("fraRange"));
    auto *rangeRow = new QHBoxLayout(fraRange);
    dtStart = ui::datePicker(QStringLiteral("dtStart"), fraRange);
    dtEnd = ui::datePicker(QStringLiteral("dtEnd"), fraRange);
    // Dates, like the check box below, get their start values before the signals are bound, so
    // building the window reads nothing from the database.
    for (QDateEdit *d : {dtStart, dtEnd})
        d->setDate(today());
    rangeRow->addWidget(dtStart);
    rangeRow->addWidget(ui::named<QLabel>(fraRange, QStringLiteral("lblTo"), QStringLiteral("TO")));
    rangeRow->addWidget(dtEnd);
    top->addWidget(fraRange);

    chkWithOutPayment = ui::named<QCheckBox>(this, QStringLiteral("chkWithOutPayment"),
                                             QStringLiteral("Without Payment"));
    chkWithOutPayment->setChecked(true);
    top->addWidget(chkWithOutPayment);

    auto *fraSearch =
        ui::named<QGroupBox>(this, QStringLiteral("fraSearch"),
                             QStringLiteral("&1. Type first few letters of name or Member Number"));
    auto *searchRow = new QHBoxLayout(fraSearch);
    txtSearch = ui::named<QLineEdit>(fraSearch, QStringLiteral("txtSearch"));
    searchRow->addWidget(txtSearch);
    top->addWidget(fraSearch);

    auto *fraList = ui::named<QGroupBox>(this, QStringLiteral("fraList"),
                                         QStringLiteral("2. Select patient then click OK."));
    auto *listBox = new QVBoxLayout(fraList);
    flexMSHList = ui::named<ui::BoundGrid>(fraList, QStringLiteral("flexMSHList"));
    m_pager = new ui::ListPager(flexMSHList);
    listBox->addWidget(flexMSHList);
    top->addWidget(fraList, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = ui::named<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdCancel = ui::named<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    for (QPushButton *b : {cmdOK, cmdCancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    resize(560, 460);

    SearchBoxKeys::install(txtSearch, SearchBoxKeys::Apostrophe::Keep);
    // Qt runs the filter installed last first, so the window sees the box's keys before
    // SearchBoxKeys does. Its handler takes the Down key and passes letters on.
    txtSearch->installEventFilter(this);
    flexMSHList->installEventFilter(this);

    // Shared by the four criteria fields. The flag mutes it while Load fills the search box, which
    // would otherwise cause a second read.
    const auto reload = [this] {
        if (!m_loading)
            LoadList();
    };
    bind(txtSearch, &QLineEdit::textChanged, reload);
    bind(dtStart, &QDateEdit::dateChanged, reload);
    bind(dtEnd, &QDateEdit::dateChanged, reload);
    bind(chkWithOutPayment, &QCheckBox::toggled, reload);
    bind(cmdOK, &QPushButton::clicked, &frmListPatients::cmdOK_Click);
    bind(cmdCancel, &QPushButton::clicked, &frmListPatients::cmdCancel_Click);
    // Entering or leaving a cell keeps the current cell readable.
    bind(flexMSHList, &ui::BoundGrid::RowColChange, [this] {
        lookups::SetGridSelColor(*flexMSHList, true, palette().color(QPalette::ToolTipBase));
    });
    // A double click bypasses the OK button, so the button's state is checked here; it is disabled
    // while the list is empty.
    bind(flexMSHList, &ui::BoundGrid::DblClick, [this] {
        if (cmdOK->isEnabled())
            cmdOK_Click();
    });
}

db::Connection &frmListPatients::conn() const { return m_conn ? *m_conn : Db(); }

void frmListPatients::Load()
{
    // Set before the read, so a failed load is not tried again by the next show; changing a
    // criterion still reads the list.
    m_loaded = true;
    m_memberNumber.clear();
    m_loading = true;
    txtSearch->setText(Search);
    m_loading = false;
    // Called directly because setText raises no textChanged when Search equals the text already in
    // the box, as with an empty Search on first opening.
    LoadList();
}

void frmListPatients::showEvent(QShowEvent *event)
{
    ui::TaskWindow::showEvent(event);
    // Skipped when the opener has already called Load, which keeps the list from being read twice.
    if (!m_loaded)
        guard([this] { Load(); });
    // Comes after loading, so the clerk can type at once; taking the focus also selects the text
    // filled in from Search, and the first key replaces it.
    txtSearch->setFocus();
}

void frmListPatients::LoadList()
{
    ui::BusyCursor busy;
    const QString text = txtSearch->text();
    const QString first = db::date::toMdy(dtStart->date());
    const QString last = db::date::toMdy(dtEnd->date());
    // Ticked sends 0 and unticked sends 1, the reverse of the check box's own state.
    const int payments = chkWithOutPayment->isChecked() ? 0 : 1;
    // A failed read leaves the list shown before.
    const bool any = m_pager->start([this, text, first, last, payments](int offset, int count) {
        return conn().callQuery(QStringLiteral("Benevant..Medic_ListPatients_ByDischarges"),
                                {text, first, last, payments, offset, count});
    });
    const QString format = QStringLiteral("Member #|<Name of Member|<Confinement");
    // An empty result still needs a grid of three columns and a row 1, as the headings, the widths
    // and the Down key's check of row 1 refer to them.
    if (!any) {
        flexMSHList->Clear();
        flexMSHList->setCols(3);
        flexMSHList->setRows(2);
    }
    flexMSHList->setFormatString(format);
    const int w = flexMSHList->WidthTwips();
    // Splits the width 1:3:2 in sixths: 6000 twips give 1000, 3000 and 2000. Columns from the
    // fourth on are hidden with width 0.
    const int col0 = int(std::lround(w / 6.0));
    flexMSHList->setColWidth(0, col0);
    flexMSHList->setColWidth(1, col0 * 3);
    flexMSHList->setColWidth(2, col0 * 2);
    for (int c = 3; c < flexMSHList->Cols(); ++c)
        flexMSHList->setColWidth(c, 0);
    // With no rows, neither the grid nor OK can be used, so the blank row cannot be chosen through
    // them.
    flexMSHList->setEnabled(any);
    cmdOK->setEnabled(any);
    lookups::SetGridSelColor(*flexMSHList, true, palette().color(QPalette::ToolTipBase));
}

bool frmListPatients::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == txtSearch && key == Qt::Key_Down) {
            // Only a row with both a number and a name is worth going down to.
            if (!flexMSHList->TextMatrix(1, 0).isEmpty() &&
                !flexMSHList->TextMatrix(1, 1).isEmpty())
                flexMSHList->setFocus();
            // The key is consumed even when the focus stays in the box because row 1 is blank.
            return true;
        }
        // Enter from the main keys and from the keypad both choose the row. The key is swallowed
        // even when OK is disabled, so it does nothing else in the dialog.
        if (watched == flexMSHList && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            if (cmdOK->isEnabled())
                guard([this] { cmdOK_Click(); });
            return true;
        }
    }
    return ui::TaskWindow::eventFilter(watched, event);
}

void frmListPatients::cmdOK_Click()
{
    // No leading column is added to this list, so column 0 is the member number itself. It is
    // stored before accept, ready when the caller regains control.
    m_memberNumber = flexMSHList->TextMatrix(flexMSHList->Row(), 0);
    accept();
}

void frmListPatients::cmdCancel_Click()
{
    // Cancelling leaves an empty number, which callers read as no choice.
    m_memberNumber.clear();
    reject();
}

} // namespace app
