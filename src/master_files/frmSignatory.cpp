/*
 * Lists the signatories in a grid and works on its current row. Activating, editing and deleting
 * read that row through cell() and do nothing when it has no code. After a change SignatoryList
 * reads the whole list again, so the grid shows what the database holds rather than a local edit.
 * Activating also copies the name and capacity into the current claim object.
 */
#include "master_files/frmSignatory.h"

#include "master_files/frmEntrySignatory.h"

#include "app/AppState.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"

#include "components/claims/clsBenevant.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/FormLayout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace master_files {

namespace {
// Positions of the grid columns. They must stay in step with the format string in SignatoryList
// and with the column order of the signatories query.
enum Column { Name = 0, Capacity = 1, Status = 2, Code = 3, Transmittal = 4 };
}

frmSignatory::frmSignatory(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmSignatory"));
    setWindowTitle(QStringLiteral("Signatory BuildFile"));
    auto *root = new QVBoxLayout(this);
    flexMSHList = ui::named<ui::BoundGrid>(this, QStringLiteral("flexMSHList"));
    // Lets eventFilter see the Space key before the grid does.
    flexMSHList->installEventFilter(this);
    root->addWidget(flexMSHList);
    auto *buttons = new QHBoxLayout;
    cmdAdd = ui::named<QPushButton>(this, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    cdmEdit = ui::named<QPushButton>(this, QStringLiteral("cdmEdit"), QStringLiteral("&Edit"));
    cmdDelete =
        ui::named<QPushButton>(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    Command1 = ui::named<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("&Close"));
    buttons->addStretch(1);
    for (QPushButton *b : {cmdAdd, cdmEdit, cmdDelete, Command1}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);
    resize(760, 380);
    bind(cmdAdd, &QPushButton::clicked, &frmSignatory::cmdAdd_Click);
    bind(cdmEdit, &QPushButton::clicked, &frmSignatory::cdmEdit_Click);
    bind(cmdDelete, &QPushButton::clicked, &frmSignatory::cmdDelete_Click);
    bind(Command1, &QPushButton::clicked, [this] { reject(); });
    // Only the column is checked; activate takes the signatory from the grid's current row.
    bind(flexMSHList, &ui::BoundGrid::DblClick, [this](int, int col) {
        if (col == Status)
            activate();
    });
    loadOnFirstShow(&frmSignatory::SignatoryList);
}

frmSignatory::~frmSignatory() = default;

// Space activates the current row and is consumed, so the grid does not act on it as well. Other
// events go on to the base class.
bool frmSignatory::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == flexMSHList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        guard([this] { activate(); });
        return true;
    }
    return ui::TaskWindow::eventFilter(watched, event);
}

// Rebuilds the grid from the database. With no signatories it keeps one blank row under the
// headings and is disabled.
void frmSignatory::SignatoryList()
{
    flexMSHList->Clear();
    flexMSHList->setFormatString(
        QStringLiteral("Name |<Official Capacity |< Status |<Code  |<TransSig"));
    flexMSHList->setRows(2);
    const db::ResultSet rows = data().signatories();
    if (!rows.isEmpty())
        flexMSHList->setResultSet(rows);
    // Applied again after the rows are bound, so the headings and alignment hold for the filled
    // grid.
    flexMSHList->setFormatString(
        QStringLiteral("Name |<Official Capacity |< Status |<Code  |<TransSig"));
    const int widths[] = {3500, 3500, 1000, 1000, 1000};
    for (int c = 0; c < 5; ++c)
        flexMSHList->setColWidth(c, widths[c]);
    flexMSHList->setEnabled(!rows.isEmpty());
    // Each reload selects the first signatory, whichever row was current before.
    if (!rows.isEmpty())
        flexMSHList->setRow(1);
}

// Row 0 holds the headings, so without a data row selected the result is empty, which callers take
// as nothing to do.
QString frmSignatory::cell(int col) const
{
    const int row = flexMSHList->Row();
    return row > 0 ? flexMSHList->TextMatrix(row, col) : QString();
}

// Stores the choice, then updates the claim object in memory, if there is one, so that it carries
// the new signatory without being reloaded.
void frmSignatory::activate()
{
    const QString code = cell(Code).trimmed();
    if (code.isEmpty())
        return;
    data().activateSignatory(code);
    if (clsBenevant *c = app::State().claims) {
        c->Signatory.SignatoryName = cell(Name).trimmed();
        c->Signatory.OfficialCapacity = cell(Capacity).trimmed();
    }
    // Must come after the cells are read, since the reload clears the grid and moves the selection
    // to row 1.
    SignatoryList();
}

// Mode 1 opens the entry window for a new signatory. The list is read again only if that window
// reports an update.
void frmSignatory::cmdAdd_Click()
{
    frmEntrySignatory w(this);
    w.setMode(1);
    w.showModal();
    if (w.Updated())
        SignatoryList();
}

// Mode 2 opens the entry window filled from the current row. The two flag columns hold "X" for
// yes; other text, blank included, counts as no.
void frmSignatory::cdmEdit_Click()
{
    if (cell(Code).trimmed().isEmpty())
        return;
    frmEntrySignatory w(this);
    w.setMode(2);
    w.setSignatoryName(cell(Name));
    w.setOfficialCapacity(cell(Capacity));
    w.setCode(cell(Code).trimmed().toInt());
    w.setActive(cell(Status).trimmed() == QLatin1String("X"));
    w.setTransmittalSignatory(cell(Transmittal).trimmed() == QLatin1String("X"));
    w.showModal();
    if (w.Updated())
        SignatoryList();
}

// The code is read before the dialogs open. Both the supervisor check and the Yes answer must pass
// before the row is deleted.
void frmSignatory::cmdDelete_Click()
{
    const QString code = cell(Code).trimmed();
    if (code.isEmpty())
        return;
    if (!app::RequireSupervisor(QStringLiteral("Delete Signatory"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    if (ask(QStringLiteral("Are you sure to delete?"), QString(), ui::Buttons::YesNo,
            ui::Icon::Question) != ui::Answer::Yes)
        return;
    data().deleteSignatory(code);
    SignatoryList();
}

BENEVANT_WINDOW_OPENER("frmSignatory", app::propertyOpener<frmSignatory>());

} // namespace master_files
