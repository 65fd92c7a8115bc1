/*
 * Lets a clerk activate a claim's items, tag them one at a time and see the totals follow, on top
 * of the grid and buttons of SlashingWindowBase. Form_Load finds out who saved the claim and
 * settles the mode; shownUser then decides whose work rows every list reads. After each load the
 * marks are drawn first and the totals shown next. m_listed records whether the last load found
 * items, and tagging and activation depend on it.
 */
#include "deductions/frmSlashing.h"

#include "deductions/DeductionsDb.h"
#include "deductions/HostPosting.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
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

BENEVANT_WINDOW_OPENER("frmSlashing",
                       app::propertyOpener<frmSlashing>({QStringLiteral("ViewingOnly")}));

namespace {
constexpr int kColumns = 13;
const int kWidths[kColumns] = {250, 800, 6000, 1200, 1200, 1000, 1000, 0, 0, 0, 0, 0, 0};
} // namespace

frmSlashing::frmSlashing(QWidget *parent)
    : SlashingWindowBase(parent, QStringLiteral("frmSlashing"), QStringLiteral("SLASHING OF ITEMS"),
                         QStringLiteral("&ACTIVATE"))
{
    cmdDx = ui::named<QPushButton>(this, QStringLiteral("cmdDx"), QStringLiteral("IC&D"));
    cmdDx->setAutoDefault(false);
    // ICD and Update stay hidden and Exit disabled until cmdActivate_Click has succeeded; Update
    // then also needs its setting.
    buttonRow()->insertWidget(buttonRow()->indexOf(cmdUpdate), cmdDx);
    cmdDx->hide();
    cmdUpdate->hide();
    cmdExit->setEnabled(false);
    bind(cmdActivate, &QPushButton::clicked, &frmSlashing::cmdActivate_Click);
    bind(cmdUpdate, &QPushButton::clicked, &frmSlashing::cmdUpdate_Click);
    bind(cmdDx, &QPushButton::clicked, &frmSlashing::cmdDx_Click);
}

// Loads follow this code, while writes use the clerk's own employee code. The two are the same
// unless the window is viewing another user's claim.
QString frmSlashing::shownUser() const { return m_viewing ? poster() : app::EmployeeCode(); }

app::ComputationHost *frmSlashing::callingWindow() const
{
    return deductions::callingHost(Host, PatientType, NewCircularPatient, IDNum);
}

bool frmSlashing::CheckCompensable() { return data().hasUserRows(IDNum.trimmed(), shownUser()); }

// Reads the poster anew; poster and hasPoster are of use to Form_Load only after this call.
bool frmSlashing::CheckMedActual()
{
    readPoster(IDNum);
    return hasPoster();
}

void frmSlashing::Form_Load()
{
    m_viewing = false;
    if (app::State().login)
        sbPanel[1]->setText(app::State().login->Initial());
    setMode(QStringLiteral("Saving Mode..."));
    const QString me = app::EmployeeCode();
    // Three cases: another user's claim is viewed if the clerk agrees, or worked on under the
    // clerk's own code if not; the clerk's own saved claim is edited; a claim nobody saved stays
    // in saving mode.
    if (CheckMedActual() && poster() != me) {
        if (askToView()) {
            // The mode must be settled before the items load, because shownUser depends on it.
            enterViewingMode();
            setupGrid(kWidths, kColumns);
            loadItems();
            showMarksOfShownUser();
            if (m_listed)
                showTotals();
            return;
        }
        // Working under the clerk's own code on a claim another user saved: the opener may
        // not save over that computation.
        if (Host)
            Host->setSaveEnabled(false);
    } else if (hasPoster()) {
        setMode(QStringLiteral("Editing Mode..."));
    }
    setupGrid(kWidths, kColumns);
    loadItems();
    showMarksOfShownUser();
    if (m_listed)
        showTotals();
    pb1->setMinimum(0);
    // The heading row is not counted, so 13 grid rows give a maximum of 12. The lower limit of 1
    // matters because a QProgressBar whose minimum and maximum are both 0 shows a busy animation.
    pb1->setMaximum(qMax(1, grdCompensable->Rows() - 1));
    pb1->setValue(0);
}

void frmSlashing::loadItems()
{
    db::ResultSet rows = data().userItems(IDNum, shownUser());
    // This is read before the rows are moved into bindItems and can no longer be asked.
    m_listed = !rows.isEmpty();
    if (m_listed) {
        bindItems(std::move(rows));
        return;
    }
    // No items: the header and one empty row.
    grdCompensable->setRows(2);
    grdCompensable->setEnabled(false);
}

void frmSlashing::showMarksOfShownUser()
{
    if (!m_listed)
        return;
    showMarks(CheckCompensable(), false);
}

// With no items listed, a click only tries the load again and leaves the button for another go.
// Otherwise it activates the listed items, reloads them as stored and opens the commands.
void frmSlashing::cmdActivate_Click()
{
    if (!m_listed) {
        setupGrid(kWidths, kColumns);
        loadItems();
        showMarksOfShownUser();
        return;
    }
    const QString me = app::EmployeeCode();
    pb1->show();
    {
        // If the activation throws, the bar is hidden and reset, and the button lines below are
        // never reached, so the clerk can activate again.
        ui::OnFailure waitAgain([this] {
            pb1->hide();
            pb1->setValue(0);
        });
        ui::BusyCursor busy;
        data().activateThird(IDNum, CaseType, MedType, me,
                             deductions::itemsOf(grdCompensable->resultSet(), false),
                             [this](int done) { pb1->setValue(done); });
    }
    setupGrid(kWidths, kColumns);
    bindItems(data().loadedUserItems(IDNum, shownUser()));
    showMarks(CheckCompensable(), false);
    showTotals();
    fraActivate->hide();
    cmbSearch->setEnabled(true);
    fraCompensable->setEnabled(true);
    pb1->hide();
    cmdActivate->setEnabled(false);
    cmdActivate->hide();
    cmdExit->setEnabled(true);
    cmdDx->show();
    cmdUpdate->setVisible(app::Settings().isAllowUpdateSlashingCharges);
}

void frmSlashing::TagCurrentItem()
{
    if (m_viewing) {
        tell(QStringLiteral("You are not allowed to slash! This is a Viewing Only!"),
             QStringLiteral("Slashing Message"));
        return;
    }
    ui::BoundGrid &g = *grdCompensable;
    const int r = g.Row();
    if (r < 1 || r >= g.Rows() || !m_listed)
        return;
    ui::BusyCursor busy;
    // Lines at position 1 or 4 are refused before anything is written.
    const QString position = g.TextMatrix(r, ColPosition).trimmed();
    if (position == QLatin1String("1") || position == QLatin1String("4")) {
        tell(QStringLiteral("This item is Viewing only!"), QString(), ui::Icon::None);
        return;
    }
    // Only "0" leads to tagging; any other text, a blank included, is untagged and becomes "0".
    const bool tagging = g.TextMatrix(r, ColTag).trimmed() == QLatin1String("0");
    // The database comes first: if the write throws, the grid still shows the stored tag.
    data().tagUserLine(IDNum, app::EmployeeCode(), g.TextMatrix(r, ColCode),
                       g.TextMatrix(r, ColRevenue), g.TextMatrix(r, ColRefNum), tagging);
    g.setTextMatrix(r, ColTag, tagging ? QStringLiteral("1") : QStringLiteral("0"));
    markRow(r, tagging, false);
    showTotals();
    g.setRow(r);
}

void frmSlashing::Search(int index)
{
    if (index < 0 || index > 3)
        return;
    // The four choices 0 to 3 are sent as categories "2" to "5".
    db::ResultSet rows = data().searchItems(IDNum, shownUser(), QString::number(index + 2));
    m_listed = !rows.isEmpty();
    bindItems(std::move(rows));
    if (grdCompensable->Cols() > 13)
        grdCompensable->setCols(13);
    showMarks(CheckCompensable(), false);
    showTotals();
}

void frmSlashing::cmdUpdate_Click()
{
    if (!app::RequireSupervisor(QStringLiteral("Update Charges"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    app::WindowRequest r;
    r.window = QStringLiteral("frmOverMedicationNew");
    r.parent = this;
    r.set(QStringLiteral("UserID"), shownUser()).set(QStringLiteral("IDNum"), IDNum);
    app::WindowDispatch::open(r);
    // The window just opened works on the same user's rows, so list, marks and totals are built
    // again from the database.
    setupGrid(kWidths, kColumns);
    bindItems(data().loadedUserItems(IDNum, shownUser()));
    showMarks(CheckCompensable(), false);
    showTotals();
    data().recomputeCompensable(IDNum, app::EmployeeCode());
}

void frmSlashing::cmdDx_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmDiagnosis");
    r.parent = this;
    r.set(QStringLiteral("IDNum"), IDNum);
    app::WindowDispatch::open(r);
}
