/*
 * Lets a clerk activate and tag the items of one claim, with pharmacy() splitting the work: the
 * pharmacy handles the lines of its own location, everyone else the remaining lines, with amounts
 * posted into a computation window. Form_Load chooses saving, editing or viewing from who posted
 * the claim, and keeps the loaded rows in m_opened. Activation stores those rows, after which
 * reloadFromDump fills the grid from the database. A tag is stored first and shown second.
 * Department and Refreshed steer the loading, so they must be set before Form_Load runs.
 */
#include "deductions/frmSlashingNew.h"

#include "deductions/DeductionsDb.h"
#include "deductions/HostPosting.h"

#include "app/AppState.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"

#include "components/login/clsCurrentUser.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/OnFailure.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <set>

BENEVANT_WINDOW_OPENER("frmSlashingNew", app::propertyOpener<frmSlashingNew>());

using deductions::DeductionsDb;
using deductions::Department;

namespace {
constexpr int kColumns = 14;
// Columns of width 0 are not seen but remain in the grid and can be read through TextMatrix. An
// entry left out of this list would become 0 and hide its column.
const int kWidths[kColumns] = {250, 800, 5000, 1200, 1000, 1000, 1000, 0, 0, 0, 0, 0, 0, 0};
// The search list's category codes by position: PHARMACY, OTHERS, OR, ALL.
const char *const kSearchCodes[4] = {"2", "3", "4", "5"};
} // namespace

frmSlashingNew::frmSlashingNew(QWidget *parent)
    : SlashingWindowBase(parent, QStringLiteral("frmSlashingNew"),
                         QStringLiteral("Slashing of Items"), QStringLiteral("&Activate"))
{
    cmdPrint =
        ui::named<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print Charges"));
    cmdPrint->setAutoDefault(false);
    buttonRow()->insertWidget(buttonRow()->indexOf(cmdUpdate), cmdPrint);
    bind(cmdActivate, &QPushButton::clicked, &frmSlashingNew::cmdActivate_Click);
    bind(cmdUpdate, &QPushButton::clicked, &frmSlashingNew::cmdUpdate_Click);
    bind(cmdPrint, &QPushButton::clicked, &frmSlashingNew::cmdPrint_Click);
}

bool frmSlashingNew::pharmacy() const
{
    return deductions::departmentOf(Department) == Department::Pharmacy;
}

// Returns null for the pharmacy, so code that posts must test the result, as cmdActivate_Click and
// TagCurrentItem do.
app::ComputationHost *frmSlashingNew::callingWindow() const
{
    if (pharmacy())
        return nullptr;
    return deductions::callingHost(Host, PatientType, NewCircularPatient, IDNum);
}

// There are three outcomes. The clerk's own posting opens for editing with the lines of both
// departments; another user's posting opens for viewing if the clerk agrees; an unposted claim, or
// a declined viewing, opens in saving mode with the department filter on.
void frmSlashingNew::Form_Load()
{
    if (app::State().login)
        sbPanel[1]->setText(app::State().login->Initial());
    setMode(QStringLiteral("Saving Mode..."));
    m_viewing = false;
    // Has to come before the tests below, which ask hasPoster and poster.
    readPoster(IDNum);
    const QString me = app::EmployeeCode();
    bool filter = true;
    if (hasPoster() && poster() == me) {
        setMode(QStringLiteral("Editing Mode..."));
        filter = false; // the other department's rows stay visible until activation
    } else if (hasPoster() && askToView()) {
        // The mode is entered before the marks are shown, because showMarksOfUser chooses between
        // the poster and the signed-in user by m_viewing.
        enterViewingMode();
        setupGrid(kWidths, kColumns);
        loadItems();
        showMarksOfUser();
        showTotals();
        Refreshed = false;
        return;
    }
    setupGrid(kWidths, kColumns);
    loadItems();
    showMarksOfUser();
    if (filter)
        applyDepartmentFilter();
    showTotals();
    resetProgress();
    // Refreshed counts for one loading only. Clearing it before loadItems would load the current
    // items instead of the new ones.
    Refreshed = false;
}

void frmSlashingNew::loadItems()
{
    DeductionsDb &d = data();
    db::ResultSet rows =
        Refreshed ? d.newItems(IDNum, deductions::departmentOf(Department)) : d.currentItems(IDNum);
    // The copy must be taken before rows is moved into the grid. cmdActivate_Click stores from
    // this copy, not from the grid.
    m_opened = rows;
    bindItems(std::move(rows));
}

// Marks and hidden rows belong to the rows now in the grid, so both are applied again after the
// binding. m_opened keeps the rows of the opening.
void frmSlashingNew::reloadFromDump()
{
    setupGrid(kWidths, kColumns);
    bindItems(data().loadedItems(IDNum));
    showMarksOfUser();
    applyDepartmentFilter();
    showTotals();
}

void frmSlashingNew::showMarksOfUser()
{
    const QString user = m_viewing ? poster() : app::EmployeeCode();
    showMarks(data().hasUserRows(IDNum, user), true);
}

// Rows are hidden, not removed, so row numbers stay the same. A line at the pharmacy location
// shows for the pharmacy and is hidden for billing; a line elsewhere is the reverse. A viewer's
// rows are left alone.
void frmSlashingNew::applyDepartmentFilter()
{
    if (m_viewing)
        return;
    ui::BoundGrid &g = *grdCompensable;
    const bool pharma = pharmacy();
    for (int r = 1; r < g.Rows(); ++r) {
        const bool pharmacyLine =
            g.TextMatrix(r, ColLocation).trimmed() == deductions::pharmacyLocation();
        g.setGridRowHidden(r, pharma ? !pharmacyLine : pharmacyLine);
    }
}

void frmSlashingNew::resetProgress()
{
    pb1->setMinimum(0);
    // Rows() counts the heading, so 12 items give a maximum of 12. With no items the maximum is
    // still 1, since a range of 0 to 0 turns a QProgressBar into a busy indicator.
    pb1->setMaximum(qMax(1, grdCompensable->Rows() - 1));
    pb1->setValue(0);
}

void frmSlashingNew::cmdActivate_Click()
{
    const QString me = app::EmployeeCode();
    // The first activation of a claim (nothing saved, no work rows at all) posts the
    // insurer's amounts of the last rebuild once.
    const bool first = !hasPoster() && !data().hasAnyRows(IDNum);
    // Whether this is the first activation is settled above, before activateWithDump stores rows
    // that would change the answer.
    const std::vector<deductions::SlashItem> items = deductions::itemsOf(m_opened, true);
    pb1->show();
    std::optional<DeductionsDb::PostedSums> sums;
    {
        // Nothing was stored on a failure: the window stays as it was, waiting for the
        // activation.
        ui::OnFailure waitAgain([this] {
            pb1->hide();
            resetProgress();
        });
        ui::BusyCursor busy;
        sums = data().activateWithDump(IDNum, CaseType, MedType, me, items, first,
                                       [this](int done) { pb1->setValue(done); });
    }
    fraActivate->hide();
    cmbSearch->setEnabled(true);
    fraCompensable->setEnabled(true);
    if (app::ComputationHost *host = callingWindow(); host && sums) {
        // Many items share a position, but the sum covers the whole category and is posted once
        // for each. Positions "2", "2 " and "3" give two postings: the drugs sum for 2 and the
        // others sum for 3.
        std::set<QString> posted;
        for (const auto &item : items) {
            if (!posted.insert(item.position.trimmed()).second)
                continue;
            deductions::postCategoryAmount(
                *host, item.position,
                item.position.trimmed() == QLatin1String("2") ? sums->drugs : sums->others);
        }
    }
    reloadFromDump();
    cmdPrint->setVisible(pharmacy());
    cmdUpdate->setVisible(true);
    pb1->hide();
    cmdActivate->setEnabled(false);
    cmdActivate->hide();
    cmdExit->setEnabled(true);
}

void frmSlashingNew::TagCurrentItem()
{
    if (m_viewing) {
        tell(QStringLiteral("You are not allowed to slash! This is a Viewing Only!"),
             QStringLiteral("Slashing Message"));
        return;
    }
    ui::BoundGrid &g = *grdCompensable;
    const int r = g.Row();
    if (r < 1 || r >= g.Rows())
        return;
    const QString position = g.TextMatrix(r, ColPosition).trimmed();
    // These positions are refused before anything is stored or changed in the grid.
    if (position == QLatin1String("1") || position == QLatin1String("4")) {
        tell(QStringLiteral("This item is Viewing only!"), QString(), ui::Icon::None);
        return;
    }
    ui::BusyCursor busy;
    // Only "0" counts as untagged; any other text, even a blank, makes this an untagging.
    const bool tagging = g.TextMatrix(r, ColTag).trimmed() == QLatin1String("0");
    const db::Money quantity = db::Money::fromVariant(g.value(r, ColQuantity));
    const db::Money amount = db::Money::fromVariant(g.value(r, ColAmount));
    // Stored first: a failure leaves the row as it shows.
    data().tagLine(IDNum, g.TextMatrix(r, ColCode), g.TextMatrix(r, ColRevenue),
                   g.TextMatrix(r, ColRefNum), tagging, quantity, amount);
    g.setRedraw(false);
    g.setTextMatrix(r, ColTag, tagging ? QStringLiteral("1") : QStringLiteral("0"));
    markRow(r, tagging, true);
    g.setRedraw(true);
    // The host receives the new sum of the whole position, read after tagLine, and not the amount
    // of this line. Tagging and untagging the same line therefore does not pile up amounts.
    if (app::ComputationHost *host = callingWindow())
        deductions::postCategoryAmount(*host, position, data().postedSum(IDNum, position));
    showTotals();
    g.setRow(r);
}

void frmSlashingNew::Search(int index)
{
    if (index < 0 || index > 3)
        return;
    // The pharmacy may use only the first entry, the others only the second to the fourth.
    const bool allowed = pharmacy() ? index == 0 : index != 0;
    if (!allowed) {
        // Puts the combo back to the last search that was allowed. Before the first one
        // m_lastSearch is -1, which leaves nothing selected.
        cmbSearch->setCurrentIndex(m_lastSearch);
        tell(QStringLiteral("Sorry you cannot search this option!"), QString(),
             ui::Icon::Information);
        return;
    }
    m_lastSearch = index;
    const QString user = m_viewing ? poster() : app::EmployeeCode();
    bindItems(data().searchItems(IDNum, user, QString::fromLatin1(kSearchCodes[index])));
    showMarksOfUser();
    showTotals();
}

void frmSlashingNew::cmdUpdate_Click()
{
    // Without the supervisor's consent the method ends before the window is opened or the grid
    // reloaded.
    if (!app::RequireSupervisor(QStringLiteral("Update Charges"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    app::WindowRequest r;
    r.window = QStringLiteral("frmOverMedication");
    r.parent = this;
    r.set(QStringLiteral("Department"), Department).set(QStringLiteral("IDNum"), IDNum);
    app::WindowDispatch::open(r);
    reloadFromDump();
    cmdPrint->setVisible(pharmacy());
    cmdUpdate->setVisible(true);
    data().rebuildChargeDump(IDNum);
}

void frmSlashingNew::cmdPrint_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = this;
    r.set(QStringLiteral("WhatReport"), 60).set(QStringLiteral("IDNum"), IDNum);
    app::WindowDispatch::open(r);
}
