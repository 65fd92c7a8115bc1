/*
 * Lists members or employers that match the typed text and deletes the selected one. Each edit of
 * the text starts a new paged read, and its result decides whether Delete is enabled. Deleting
 * passes a supervisor check, a selection test and a confirmation before the data layer is called,
 * and its outcome decides between a refusal message and a fresh search. m_members selects the
 * wording, the query and the kind of record removed, so DeleteType has to be set before the window
 * is first shown, when the titles are written.
 */
#include "master_files/frmDeleteMember.h"

#include "app/AppState.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ListPager.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace master_files {

frmDeleteMember::frmDeleteMember(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmDeleteMember"));
    auto *root = new QVBoxLayout(this);
    Frame1 = ui::named<QGroupBox>(this, QStringLiteral("Frame1"));
    auto *v1 = new QVBoxLayout(Frame1);
    txtSearch = ui::named<QLineEdit>(Frame1, QStringLiteral("txtSearch"));
    txtSearch->installEventFilter(this);
    v1->addWidget(txtSearch);
    root->addWidget(Frame1);
    Frame2 = ui::named<QGroupBox>(this, QStringLiteral("Frame2"));
    auto *v2 = new QVBoxLayout(Frame2);
    flexMSHList = ui::named<ui::BoundGrid>(Frame2, QStringLiteral("flexMSHList"));
    v2->addWidget(flexMSHList);
    m_pager = new ui::ListPager(flexMSHList);
    root->addWidget(Frame2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdDelete =
        ui::named<QPushButton>(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdClose = ui::named<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    for (QPushButton *b : {cmdDelete, cmdClose}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);
    resize(640, 440);
    // Stays disabled until a search finds something; txtSearch_Change is the only place that
    // enables it.
    cmdDelete->setEnabled(false);
    // Typed in capitals; every change of the text searches again.
    ui::typeInCapitals(txtSearch);
    bind(txtSearch, &QLineEdit::textChanged, &frmDeleteMember::txtSearch_Change);
    bind(cmdDelete, &QPushButton::clicked, &frmDeleteMember::cmdDelete_Click);
    bind(cmdClose, &QPushButton::clicked, [this] { reject(); });
    loadOnFirstShow(&frmDeleteMember::Form_Load);
}

frmDeleteMember::~frmDeleteMember() = default;

void frmDeleteMember::Form_Load()
{
    setWindowTitle(m_members ? QStringLiteral("Delete Member") : QStringLiteral("Delete Employer"));
    Frame1->setTitle(
        m_members ? QStringLiteral("1. Type few letters of the number, first name or last name of "
                                   "the Valdunia member.")
                  : QStringLiteral("1. Type few letters of the number or name of the employer."));
    Frame2->setTitle(
        m_members
            ? QStringLiteral("2. Select the Valdunia member you want to delete then click delete.")
            : QStringLiteral("2. Select the employer you want to delete then click delete."));
}

// Lets the Down key move from the search box into the list. The first row must have both a number
// and a name, so the blank row left by a search without results does not take the focus; the key
// then goes on to the base class like any other event.
bool frmDeleteMember::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtSearch && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down) {
        if (flexMSHList->Rows() > 1 && !flexMSHList->TextMatrix(1, 0).isEmpty() &&
            !flexMSHList->TextMatrix(1, 1).isEmpty()) {
            flexMSHList->setFocus();
            // True ends the handling of the key here, so the search box does not see it as well.
            return true;
        }
    }
    return ui::TaskWindow::eventFilter(watched, event);
}

void frmDeleteMember::showHeadings()
{
    flexMSHList->setFormatString(m_members ? QStringLiteral("Member # |<Name of Member")
                                           : QStringLiteral("Employer # |<Name of Employer"));
    // The name column takes what is left rather than a computed two thirds, so integer division
    // loses nothing: 1000 twips give 333 and 667.
    const int third = flexMSHList->WidthTwips() / 3;
    flexMSHList->setColWidth(0, third);
    flexMSHList->setColWidth(1, flexMSHList->WidthTwips() - third);
}

void frmDeleteMember::txtSearch_Change()
{
    ui::BusyCursor busy;
    const QString text = txtSearch->text();
    // Set before the first page binds, which keeps them and names the columns as read; a
    // failed read leaves the list shown before.
    if (!text.isEmpty())
        showHeadings();
    // The lambda holds its own copy of the text because the pager calls it again for later pages,
    // after this method has returned. All pages of one search thus use the same text, and the
    // offset and count come from the pager.
    const bool found = m_pager->start([this, text](int offset, int count) {
        return data().list(m_members, text, offset, count);
    });
    if (found) {
        flexMSHList->setRow(1);
    } else {
        flexMSHList->Clear();
        // A search that finds nobody shows one blank row under the headings.
        if (!text.isEmpty()) {
            showHeadings();
            // Two rows are the heading row and one blank row. The blank row has no number, so
            // neither the Down key nor Delete accepts it.
            flexMSHList->setRows(2);
        }
    }
    cmdDelete->setEnabled(found);
}

void frmDeleteMember::cmdDelete_Click()
{
    if (!app::RequireSupervisor(QStringLiteral("Delete Member"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    // Row 0 is the heading row, so it counts as no selection, and a row whose number is only
    // spaces ends the same way.
    const int row = flexMSHList->Row();
    const QString number = row > 0 ? flexMSHList->TextMatrix(row, 0).trimmed() : QString();
    if (number.isEmpty()) {
        tell(QStringLiteral("Select a patient first!"), QString(), ui::Icon::Information);
        return;
    }
    if (ask(m_members ? QStringLiteral("Are you sure you want to delete this Valdunia member?")
                      : QStringLiteral("Are you sure you want to delete this employer?"),
            QStringLiteral("WARNING"), ui::Buttons::YesNo, ui::Icon::Critical) != ui::Answer::Yes)
        return;
    // The three refusals return with the list and selection as they were. Deleted and Gone share
    // one path, because in both cases the list has to be read again.
    switch (data().remove(m_members, number)) {
    case DeleteOutcome::NamedByClaims:
        tell(m_members ? QStringLiteral("This member is named by claims and cannot be deleted.")
                       : QStringLiteral("This employer is named by claims and cannot be deleted."),
             QStringLiteral("Message"), ui::Icon::Information);
        return;
    case DeleteOutcome::NamedByForm1:
        tell(QStringLiteral("This member is named by claim form 1 records and cannot be deleted."),
             QStringLiteral("Message"), ui::Icon::Information);
        return;
    case DeleteOutcome::NamedByMembers:
        tell(QStringLiteral("This employer is named by members and cannot be deleted."),
             QStringLiteral("Message"), ui::Icon::Information);
        return;
    case DeleteOutcome::Deleted:
    case DeleteOutcome::Gone:
        break;
    }
    // Called directly because the search text has not changed, so no textChanged signal would
    // refresh the list. It also sets the Delete button again, which goes off if nothing matches
    // any more.
    txtSearch_Change();
}

BENEVANT_WINDOW_OPENER("frmDeleteMember", app::propertyOpener<frmDeleteMember>());

} // namespace master_files
