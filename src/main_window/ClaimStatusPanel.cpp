/*
 * Keeps the main window in step with the row the clerk is on in the five patient lists. Grid
 * signals and event filters lead to focusStep(), which reads the row's key, stores it as the
 * window's selected admission and refreshes the treatment boxes and the caption; a click then also
 * runs statusPanelStep() for the claim frames. Changes to the boxes go back to the database
 * through flagWrite(), which finds its record with the same keyOf(). The steps take the current
 * tab and row from the window each time, so they must run while that list is still the one on
 * show.
 */
#include "main_window/ClaimStatusPanel.h"

#include "app/WindowDispatch.h"
#include "main_window/PatientLists.h"
#include "main_window/frmBenevant.h"

#include "app/AppState.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimStatusLookups.h"

#include "platform/db/DateText.h"
#include "platform/db/Text.h"
#include "platform/ui/Bind.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace main_window {

namespace {

// Focus, arrow keys and the right button of a list, before the grid acts on them.
class ListEvents : public QObject
{
public:
    ListEvents(ClaimStatusPanel &panel, frmBenevant &window, int tab, QObject *parent)
        : QObject(parent)
        , m_panel(panel)
        , m_window(window)
        , m_tab(tab)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        // Focus and key events are only observed: they go on to the base filter below, and the
        // grid still handles them.
        case QEvent::FocusIn:
            ui::runGuarded([this] { m_panel.focusStep(); }, &m_window);
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down)
                ui::runGuarded([this] { m_panel.focusStep(); }, &m_window);
            break;
        }
        case QEvent::MouseButtonPress: {
            auto *m = static_cast<QMouseEvent *>(event);
            // The press is swallowed even when there is no menu to show, so a right click never
            // reaches the grid. popup() returns at once and does not wait for a choice.
            if (m->button() == Qt::RightButton) {
                if (QMenu *menu = m_panel.dataEntryPopup())
                    menu->popup(m->globalPosition().toPoint());
                return true; // the current row stays as it was
            }
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ClaimStatusPanel &m_panel;
    frmBenevant &m_window;
    int m_tab;
};

} // namespace

ClaimStatusPanel::ClaimStatusPanel(frmBenevant &window)
    : QObject(&window)
    , m_w(window)
{
    PatientLists &lists = m_w.lists();
    for (int tab = 0; tab < 5; ++tab) {
        ui::BoundGrid *grid = lists.list(tab);
        // Both objects need a filter: in a Qt scroll area the viewport receives the mouse presses,
        // while focus and keys go to the grid itself. The grid owns both filters.
        grid->viewport()->installEventFilter(new ListEvents(*this, m_w, tab, grid));
        grid->installEventFilter(new ListEvents(*this, m_w, tab, grid));
        // focusStep() goes first, so the selected admission is already set when the claim frames
        // are filled.
        ui::bind(grid, &ui::BoundGrid::Click, this, [this] {
            focusStep();
            statusPanelStep();
        });
        ui::bind(grid, &ui::BoundGrid::DblClick, this, &ClaimStatusPanel::dblClickStep);
        // The tab is captured by value, so the handler knows its own list and does not depend on
        // which one is current when the signal comes.
        ui::bind(grid, &ui::BoundGrid::RowColChange, this, [this, tab] { enterCellStep(tab); });
    }
    // The flags are stored only when the clerk changes a box, never when a row shows them.
    ui::bind(m_w.chkChemo, &QCheckBox::clicked, this,
             [this] { flagWrite(m_w.chkChemo, QStringLiteral("IsChemo")); });
    ui::bind(m_w.chkHemo, &QCheckBox::clicked, this,
             [this] { flagWrite(m_w.chkHemo, QStringLiteral("IsHemodialysis")); });
    ui::bind(m_w.chkRT, &QCheckBox::clicked, this,
             [this] { flagWrite(m_w.chkRT, QStringLiteral("IsRadiotherapy")); });
    ui::bind(lists.cmdPrintCM, &QPushButton::clicked, this, &ClaimStatusPanel::cmdPrintCM_Click);
}

QMenu *ClaimStatusPanel::dataEntryPopup() const
{
    QAction *item = m_w.menuAction(QStringLiteral("mnuDataEntry"));
    if (!item || !item->isVisible() || !item->isEnabled())
        return nullptr;
    // May still be null for an item without a sub-menu; the caller tests for that.
    return item->menu();
}

// The key is returned as the list holds it, possibly with blanks around it. Callers trim it where
// they compare or store it.
QString ClaimStatusPanel::keyOf(int tab) const
{
    // The discharged list names the patient's last discharged admission.
    const PatientLists &lists = m_w.lists();
    return tab == 2 ? lists.selectedValue(2, PatientLists::LastAdmission) : lists.GetIDNUM(tab);
}

void ClaimStatusPanel::focusStep()
{
    const int tab = m_w.currentTab();
    const QString key = keyOf(tab).trimmed();
    m_w.SelectedIDNum = key;
    // Without an admission there is no record to write a flag to, so the boxes are disabled.
    for (QCheckBox *c : {m_w.chkHemo, m_w.chkChemo, m_w.chkRT})
        c->setEnabled(!key.isEmpty());
    if (!key.isEmpty()) {
        // The tab == 1 argument must stay the same as in flagWrite(), or the boxes would show one
        // record and change another.
        if (const auto flags = app::lookups::treatmentFlags(app::Db(), key, tab == 1)) {
            m_w.chkHemo->setChecked(flags->hemodialysis);
            m_w.chkChemo->setChecked(flags->chemo);
            m_w.chkRT->setChecked(flags->radiotherapy);
        }
    }
    // An empty key skips the lookup and brings back the bare caption. A package named X is shown
    // in brackets after it.
    const QString package = key.isEmpty() ? QString() : app::lookups::GetPackageName(key);
    m_w.setWindowTitle(package.isEmpty() ? QStringLiteral("Valdunia")
                                         : QStringLiteral("Valdunia (%1)").arg(package));
}

void ClaimStatusPanel::statusPanelStep()
{
    const int tab = m_w.currentTab();
    PatientLists &lists = m_w.lists();
    if (tab == 3) {
        // The three values are stored before the lookup, so the claim form commands have them even
        // when no transmittal is found.
        claimForm3IDNum = lists.GetIDNUM(3).trimmed();
        claimForm3PatientName = lists.selectedValue(3, PatientLists::PatientName).trimmed();
        claimForm3DCRDate = lists.selectedValue(3, PatientLists::DateComputed).trimmed();
        m_w.menuAction(QStringLiteral("mnuCF3NonMCP"))->setEnabled(true);
        m_w.menuAction(QStringLiteral("mnuCF3MCP"))->setEnabled(true);
        if (const auto t = app::lookups::claimTransmittal(app::Db(), claimForm3IDNum)) {
            // Both a missing date and the 1900 placeholder mean not transmitted. Without the
            // second test, the frame would appear with a date in 1900.
            const bool transmitted = t->transDate && *t->transDate != db::date::sentinel1900();
            lists.fraTransDate->setVisible(transmitted);
            if (transmitted)
                lists.lblTransDate->setText(db::text::mdy(*t->transDate));
        }
    } else if (tab == 4) {
        claimForm3IDNum = lists.GetIDNUM(4).trimmed();
        if (const auto t = app::lookups::claimTransmittal(app::Db(), claimForm3IDNum)) {
            const bool transmitted = t->transDate && *t->transDate != db::date::sentinel1900();
            lists.fraTransBy->setVisible(transmitted);
            if (transmitted)
                lists.lblName->setText(t->lastName + QStringLiteral(" , ") + t->firstName);
            lists.lblDeied->setVisible(t->denied);
            lists.lblRTH->setVisible(t->returned);
            // A denied or returned claim shows the frame even without a transmittal date. This has
            // to follow the setVisible(transmitted) above, which would otherwise hide it again.
            if (t->denied || t->returned)
                lists.fraTransBy->setVisible(true);
        }
    }
}

void ClaimStatusPanel::dblClickStep()
{
    const int tab = m_w.currentTab();
    PatientLists &lists = m_w.lists();
    // Only a direct filing on list 4 can be deleted by double-click, and only after a Yes. The
    // empty key test keeps the question from appearing with no row chosen.
    if (tab == 4 && lists.directFilerChosen() && !lists.GetIDNUM(4).isEmpty()) {
        if (ui::Prompt::show(QStringLiteral("Are you sure you want to delete this record?"),
                             QStringLiteral("Message"), ui::Icon::Information, ui::Buttons::YesNo,
                             std::nullopt, &m_w) == ui::Answer::Yes) {
            app::lookups::deleteDirectFiling(app::Db(), lists.GetIDNUM(4).trimmed());
            lists.LoadLists(4);
            lists.searchButton(4)->setEnabled(false);
        }
    }
    // Runs after the reload, so the selected admission is read from the new rows and not from the
    // record just deleted.
    focusStep();
    if (tab == 0 || tab == 1) {
        app::WindowRequest r;
        r.window = QStringLiteral("frmPatientAccount");
        r.parent = &m_w;
        r.set(QStringLiteral("HospNum"), m_w.GetHospitalNumber());
        app::WindowDispatch::open(r);
    }
}

void ClaimStatusPanel::enterCellStep(int tab)
{
    // Only the discharged list has a sub-list; a row change on the others does nothing here.
    if (tab == 2) {
        PatientLists &lists = m_w.lists();
        lists.LoadSubReceivableList(lists.selectedValue(2, PatientLists::HospitalNumber));
    }
}

void ClaimStatusPanel::flagWrite(QCheckBox *box, const QString &column)
{
    const int tab = m_w.currentTab();
    // Reads the key afresh from the current row. The trimmed copy serves only the empty test, and
    // the key goes to the database as the list holds it.
    const QString key = keyOf(tab);
    if (key.trimmed().isEmpty())
        return;
    app::lookups::setTreatmentFlag(app::Db(), key, tab == 1, column, box->isChecked());
}

void ClaimStatusPanel::clearFlagBoxes()
{
    // setChecked() does not emit clicked, the signal that flagWrite() is bound to, so this clears
    // the display without touching the stored flags.
    for (QCheckBox *c : {m_w.chkChemo, m_w.chkHemo, m_w.chkRT})
        c->setChecked(false);
}

void ClaimStatusPanel::cmdPrintCM_Click()
{
    PatientLists &lists = m_w.lists();
    // The cell is compared as text and with its case: anything but exactly "True", an empty cell
    // included, opens no report.
    if (lists.selectedValue(3, PatientLists::CreditMemo) != QLatin1String("True"))
        return;
    app::WindowRequest r;
    r.window = QStringLiteral("frmView3");
    r.parent = &m_w;
    r.set(QStringLiteral("IDNum"), lists.GetIDNUM(3)).set(QStringLiteral("WhatReport"), 18);
    app::WindowDispatch::open(r);
}

} // namespace main_window
