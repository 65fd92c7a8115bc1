/*
 * Lists claims by date span, kind and last name, lets the user mark them and deletes marked ones.
 * cmdSearch_Click fills the grid; tagging and both deletes then work from its cells, so Column,
 * kLayout and the column order of the query must agree. Tagging changes the database and one cell,
 * while a delete ends by running the search again. These actions go through RequireSupervisor and
 * a confirmation before they change anything, and purge tells for each claim whether it was
 * deleted.
 */
#include "master_files/frmPurging.h"

#include "app/AppState.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"
#include "app/pickers/PickerGrid.h"

#include "components/login/clsCurrentUser.h"

#include "platform/db/DateText.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/FormatString.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace master_files {

namespace {

// Positions of the headings in kLayout, counted from 0 with the blank one first: Marked is 1, ADM
// # is 2, Hosp # is 3 and Full Name is 4. A column added to kLayout ahead of these shifts the
// numbers.
enum Column { Marked = 1, AdmNum = 2, FullName = 4 };

const QString kLayout = QStringLiteral(" |Marked|ADM #    |Hosp #   |Full Name                     "
                                       "        |Confinement                  ");

struct Kind
{
    const char *entry;
    int number;
};
// The number travels with its entry as item data, so the entries can change places without
// changing what each one searches. The first entry is the one preselected.
const Kind kKinds[] = {{"ALL ITEMS MARKED FOR PURGING", 5},
                       {"FULLY PAID PATIENTS", 1},
                       {"BENEVANT REFUNDABLE", 2},
                       {"UNDER PAYMENT", 3},
                       {"DISAPPROVED CLAIMS", 4}};

} // namespace

frmPurging::frmPurging(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmPurging"));
    setWindowTitle(QStringLiteral("Purging"));
    // Enter in the list tags the claim.
    setEnterMovesToNextField(false);
    auto *root = new QVBoxLayout(this);
    auto *top = new QGridLayout;
    DTstart = ui::datePicker(QStringLiteral("DTstart"), this);
    DTend = ui::datePicker(QStringLiteral("DTend"), this);
    txtName = ui::named<QLineEdit>(this, QStringLiteral("txtName"));
    cmbPurging = ui::named<QComboBox>(this, QStringLiteral("cmbPurging"));
    top->addWidget(new QLabel(QStringLiteral("Start Date"), this), 0, 0);
    top->addWidget(DTstart, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("End Date"), this), 0, 2);
    top->addWidget(DTend, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("LastName"), this), 1, 0);
    top->addWidget(txtName, 1, 1);
    top->addWidget(cmbPurging, 1, 2, 1, 2);
    top->setColumnStretch(4, 1);
    root->addLayout(top);
    fraList =
        ui::named<QGroupBox>(this, QStringLiteral("fraList"), QStringLiteral("Repords to Purge"));
    auto *lv = new QVBoxLayout(fraList);
    gridPurging = ui::named<ui::BoundGrid>(fraList, QStringLiteral("gridPurging"));
    gridPurging->installEventFilter(this);
    lv->addWidget(gridPurging);
    root->addWidget(fraList, 1);
    auto *buttons = new QHBoxLayout;
    cmdSearch =
        ui::named<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("&Start Search"));
    cmdTag =
        ui::named<QPushButton>(this, QStringLiteral("cmdTag"), QStringLiteral("&Tag Selected"));
    cmdDelete =
        ui::named<QPushButton>(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdDeleteAll =
        ui::named<QPushButton>(this, QStringLiteral("cmdDeleteAll"), QStringLiteral("Delete &All"));
    // "&Delete" keeps its letter; the report takes the next free one.
    cmdReport =
        ui::named<QPushButton>(this, QStringLiteral("cmdReport"), QStringLiteral("Deleted &Rep."));
    cmdClose = ui::named<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    for (QPushButton *b : {cmdSearch, cmdTag, cmdDelete, cmdDeleteAll, cmdReport, cmdClose}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);
    resize(900, 520);
    bind(cmdSearch, &QPushButton::clicked, &frmPurging::cmdSearch_Click);
    bind(cmdTag, &QPushButton::clicked, &frmPurging::cmdTag_Click);
    bind(cmdDelete, &QPushButton::clicked, &frmPurging::cmdDelete_Click);
    bind(cmdDeleteAll, &QPushButton::clicked, &frmPurging::cmdDeleteAll_Click);
    bind(cmdReport, &QPushButton::clicked, &frmPurging::cmdReport_Click);
    bind(cmdClose, &QPushButton::clicked, [this] { reject(); });
    bind(gridPurging, &ui::BoundGrid::DblClick, &frmPurging::cmdTag_Click);
    loadOnFirstShow(&frmPurging::Form_Load);
}

frmPurging::~frmPurging() = default;

bool frmPurging::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == gridPurging && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Unlike the double click, this call does not come through bind, so it is wrapped in
            // guard here. Returning true keeps the key from the grid; Key_Return is the main key
            // and Key_Enter the one on the keypad.
            guard([this] { cmdTag_Click(); });
            return true;
        }
    }
    return ui::TaskWindow::eventFilter(watched, event);
}

QString frmPurging::employeeCode() const
{
    const auto &login = app::State().login;
    return login ? login->EmployeeCode() : QString();
}

void frmPurging::Form_Load()
{
    for (const Kind &k : kKinds)
        cmbPurging->addItem(QLatin1String(k.entry), k.number);
    cmbPurging->setCurrentIndex(0);
    const QDate today = QDate::currentDate();
    for (QDateEdit *d : {DTstart, DTend}) {
        // Days after today cannot be picked, and as both dates start at today an unchanged search
        // covers that one day.
        d->setMaximumDate(today);
        d->setDate(today);
    }
    layHeaders();
    // The report button shows when the signed-in employee's code equals the one the database layer
    // names.
    cmdReport->setVisible(employeeCode() == data().purgeReportEmployeeCode());
}

// Sets the headings and sizes each column by its heading's length, at 110 per character but at
// least 300: a heading of 9 characters gets 990, the blank one 300. The search calls it again
// whenever it has cleared or refilled the grid.
void frmPurging::layHeaders()
{
    gridPurging->setFormatString(kLayout);
    // The blanks inside a heading widen its column.
    const QVector<ui::ColumnFormat> cols = ui::parseFormatString(kLayout);
    for (int c = 0; c < cols.size(); ++c)
        gridPurging->setColWidth(c, qMax(300, int(cols[c].heading.size()) * 110));
}

// Gives an empty text for the heading row 0 and for a row outside the grid. The tag and delete
// handlers rely on this: an empty ADM # means that no claim is selected, and they return.
QString frmPurging::cell(int row, int col) const
{
    return row > 0 && row < gridPurging->Rows() ? gridPurging->TextMatrix(row, col) : QString();
}

void frmPurging::cmdSearch_Click()
{
    m_purgeType = cmbPurging->currentData().toInt();
    ui::BusyCursor busy;
    const db::ResultSet rows =
        data().purgeList(db::date::toMdy(DTstart->date()), db::date::toMdy(DTend->date()),
                         m_purgeType, txtName->text());
    if (rows.isEmpty()) {
        // Old rows must not stay behind a search that found nothing, since the deletes read the
        // grid. One row remains, the heading.
        gridPurging->Clear();
        layHeaders();
        gridPurging->setRows(1);
        tell(QStringLiteral("No record found."), QStringLiteral("Message"), ui::Icon::Information);
        return;
    }
    // The added column moves the query's first field to index 1, where Column expects the mark.
    gridPurging->setResultSet(app::withLeadingColumn(rows));
    layHeaders();
    gridPurging->setRow(1);
}

// Turns the selected claim's mark on or off; the button, a double click and Enter in the list all
// lead here. The row is read once at the start and used through both dialogs.
void frmPurging::cmdTag_Click()
{
    const int row = gridPurging->Row();
    if (cell(row, AdmNum).isEmpty())
        return;
    if (!app::RequireSupervisor(QStringLiteral("Tag Selected"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    if (ask(QStringLiteral("Are sure you want to Tag/Untaged this record for purging?"),
            QStringLiteral("QUESTION"), ui::Buttons::YesNo,
            ui::Icon::Question) != ui::Answer::Yes) {
        tell(QStringLiteral("Cancelled"), QString(), ui::Icon::None);
        return;
    }
    // A blank mark means tag and any other means untag: a blank cell becomes "*", and a "*"
    // becomes empty. The cell is set after the database call, so if that throws the list still
    // shows the old mark.
    const bool tag = cell(row, Marked).trimmed().isEmpty();
    data().tagForPurging(cell(row, AdmNum), tag, employeeCode());
    gridPurging->setTextMatrix(row, Marked, tag ? QStringLiteral("*") : QString());
}

void frmPurging::cmdDelete_Click()
{
    const int row = gridPurging->Row();
    if (cell(row, AdmNum).isEmpty())
        return;
    if (!app::RequireSupervisor(QStringLiteral("Delete (Purging)"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    // An unmarked claim is left alone without a message; a record has to be tagged before it can
    // be deleted.
    if (cell(row, Marked) != QLatin1String("*"))
        return;
    if (ask(QStringLiteral("Permanently delete this record?"), QStringLiteral("Message"),
            ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes) {
        tell(QStringLiteral("Cancelled"), QString(), ui::Icon::Information);
        return;
    }
    const QString name = cell(row, FullName);
    // The grid can be older than the database. A claim untagged since the search still shows its
    // "*" here, and purge then reports that it was not deleted.
    if (data().purge(cell(row, AdmNum), employeeCode()) == PurgeOutcome::Purged)
        tell(name + QStringLiteral(" was successfully deleted"), QString(), ui::Icon::Information);
    else
        tell(name + QStringLiteral(" is no longer tagged for purging and was not deleted."),
             QString(), ui::Icon::Information);
    // Searches with the dates, kind and name as they stand now, which can differ from those the
    // list was made with.
    cmdSearch_Click();
}

// Goes through the rows in the grid, not through the whole database, so a tagged claim that the
// last search did not return is not deleted. Those purge declines are collected by ADM # and named
// in the closing message.
void frmPurging::cmdDeleteAll_Click()
{
    if (!app::RequireSupervisor(QStringLiteral("Delete All"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    if (ask(QStringLiteral("Permanently delete this all marked record?"), QStringLiteral("Message"),
            ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes) {
        tell(QStringLiteral("Cancelled"), QString(), ui::Icon::Information);
        return;
    }
    int count = 0;
    QStringList left;
    {
        // The inner block ends the busy cursor before the message is shown.
        ui::BusyCursor busy;
        for (int row = 1; row < gridPurging->Rows(); ++row) {
            if (cell(row, Marked) != QLatin1String("*"))
                continue;
            // Each claim its own transaction: those purged before a failure stay purged.
            if (data().purge(cell(row, AdmNum), employeeCode()) == PurgeOutcome::Purged)
                ++count;
            else
                left << cell(row, AdmNum);
        }
    }
    QString text = QString::number(count) + QStringLiteral("  Record Deleted!");
    if (!left.isEmpty())
        text += QStringLiteral("\n\nNo longer tagged for purging, not deleted: ") +
                left.join(QStringLiteral(", "));
    tell(text, QStringLiteral("Message"), ui::Icon::Information);
    cmdSearch_Click();
}

void frmPurging::cmdReport_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = this;
    // The report takes its dates from the pickers; the kind and the last name of the search are
    // not passed on.
    r.set(QStringLiteral("WhatReport"), 26)
        .set(QStringLiteral("StartDate"), db::date::toMdy(DTstart->date()))
        .set(QStringLiteral("EndDate"), db::date::toMdy(DTend->date()));
    app::WindowDispatch::open(r);
}

BENEVANT_WINDOW_OPENER("frmPurging", app::propertyOpener<frmPurging>());

} // namespace master_files
