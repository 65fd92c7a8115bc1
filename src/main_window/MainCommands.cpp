/*
 * Carries out the main window's menu commands: a handler typically reads the tab on show, takes a
 * key cell from that list, runs its checks and asks the window dispatch for a window by name. For
 * computation, data entry, direct filing and maternity the choice of window is left to the decide
 * functions, which receive cell text, settings and lookup callbacks and hand back a decision to
 * act on. The number goes to the new window as its IDNum property or, for some windows, through
 * the shared app state, which must then be set before the window opens.
 */
#include "main_window/MainCommands.h"

#include "main_window/ClaimStatusPanel.h"
#include "main_window/EraDispatch.h"
#include "main_window/MainLookups.h"
#include "main_window/PatientLists.h"
#include "main_window/frmBenevant.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "components/login/clsCurrentUser.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/ModalHost.h"
#include "platform/ui/Prompt.h"

#include <QPrintDialog>
#include <QPrinter>

namespace main_window {

MainCommands::MainCommands(frmBenevant &window)
    : QObject(&window)
    , m_w(window)
{}

// The request is taken by value, so setting the parent here leaves the caller's copy alone.
app::WindowResult MainCommands::open(app::WindowRequest request)
{
    request.parent = &m_w;
    return app::WindowDispatch::open(request);
}

// A window that takes no parameter is opened by leaving `property` empty; `value` is then ignored.
void MainCommands::openPlain(const QString &window, const QString &property, const QVariant &value)
{
    app::WindowRequest r;
    r.window = window;
    if (!property.isEmpty())
        r.set(property, value);
    open(r);
}

void MainCommands::mnuAutomaticComputation_Click()
{
    const int tab = m_w.currentTab();
    PatientLists &lists = m_w.lists();
    ComputationRequest req;
    req.tab = tab;
    // Ends before any cell is read: the lists are arrays indexed by tab, so a tab of -1 must not
    // reach them. The filed list, tab 4, has no automatic computation.
    if (tab < 0 || tab > 3)
        return;
    // On tab 2 this is the admission chosen in the confinements sub-list, while the hospital
    // number below comes from the patient row above it.
    req.idNum = lists.GetRowIDNum(tab);
    if (tab == 2)
        req.hospitalNumberCell = lists.selectedValue(2, PatientLists::HospitalNumber);
    if (tab == 3) {
        req.inPatient = lists.inPatientChosen();
        req.hospitalNumberCell = lists.selectedValue(3, PatientLists::ComputedHospitalNumber);
    }
    // The lookups are passed as callbacks, so one runs only when the decision calls it.
    ComputationLookups l;
    l.admissionDate = [](const QString &id) { return app::lookups::GetAdmissionDate(id); };
    l.hospitalNumber = [](const QString &id) { return lookups::hospitalNumberOf(id); };
    l.confinementDays = [](const QString &h, bool owwa) {
        return app::lookups::GetConfinementCount(h, QString(), owwa);
    };
    l.erFlag = [](const QString &id) { return app::lookups::GetERFlag(id); };
    const auto &s = app::Settings();
    const ComputationDecision d =
        decideComputation(req, l, s.ClientName, s.ACRFormsImplementationDate.date());
    // Done before the refusal and the open test, so a decision can change the selected admission
    // even when no window opens.
    if (d.setsSelectedIDNum)
        m_w.SelectedIDNum = d.idNum;
    if (d.action == ComputationDecision::Action::Refuse) {
        ui::Prompt::show(d.message, QStringLiteral("Warning"), ui::Icon::Information,
                         ui::Buttons::Ok, std::nullopt, &m_w);
        return;
    }
    if (d.action != ComputationDecision::Action::Open)
        return;
    app::WindowRequest r;
    r.window = d.window;
    r.set(QStringLiteral("IDNum"), d.idNum);
    const app::WindowResult result = open(r);
    // The row goes only when the window reports a saved entry; a cancelled computation leaves the
    // list as it was. On tab 2 the confinement row is removed, not the patient's.
    if (d.removeRowOnSave && result.flag(QStringLiteral("SavedEntry")))
        lists.removeCurrentRow(tab == 2 ? lists.subList() : lists.list(tab));
}

void MainCommands::mnuBenevantDataEntry_Click()
{
    const int tab = m_w.currentTab();
    PatientLists &lists = m_w.lists();
    const QString cell = lists.GetIDNUM(tab);
    const auto &s = app::Settings();
    const auto admissionDate = [](const QString &id) { return app::lookups::GetAdmissionDate(id); };
    const EntryDecision d =
        decideDataEntry(tab, s.ClientName, lists.directFilerChosen(), cell, admissionDate,
                        s.ACRFormsImplementationDate.date(), s.FormsImplementationDate.date());
    // Tested before the empty window, so a number without an admission record gets a message and
    // not a silent return.
    if (d.noAdmissionDate) {
        ui::Prompt::show(
            QStringLiteral("No admission record was found for %1.").arg(d.idNum.trimmed()),
            QString(), ui::Icon::Information, ui::Buttons::Ok, std::nullopt, &m_w);
        return;
    }
    if (d.window.isEmpty())
        return;
    // Set before the window opens, so the shared number is already right while the window is being
    // built.
    if (d.setsCurrentIDNum)
        app::State().CurrentIDNum = d.idNum;
    app::WindowRequest r;
    r.window = d.window;
    r.set(QStringLiteral("IDNum"), d.idNum);
    open(r);
}

// The filed list's row is not read: an empty cell is passed instead, which the decision turns into
// a "NEW" entry.
void MainCommands::mnuDirect_Click()
{
    const int tab = m_w.currentTab();
    PatientLists &lists = m_w.lists();
    const QString cell = tab == 4 ? QString() : lists.GetRowIDNum(tab);
    const EntryDecision d = decideDirectFiling(tab, cell);
    app::WindowRequest r;
    r.window = d.window;
    r.set(QStringLiteral("IDNum"), d.idNum);
    open(r);
}

void MainCommands::mnuMaternityEntry_Click()
{
    const int tab = m_w.currentTab();
    // Tabs other than 3 and 4 pass an empty cell, and an empty window in the answer ends the
    // command quietly.
    const EntryDecision d =
        decideMaternity(tab, tab == 3 || tab == 4 ? m_w.lists().GetIDNUM(tab) : QString());
    if (d.window.isEmpty())
        return;
    app::WindowRequest r;
    r.window = d.window;
    r.set(QStringLiteral("IDNum"), d.idNum);
    open(r);
}

void MainCommands::mnuSlashing_Click()
{
    const QString n = m_w.GetRowIDNum();
    if (n.isEmpty())
        return;
    openPlain(QStringLiteral("frmSlashingInfo"), QStringLiteral("IDNum"), n);
}

// The number travels through the app state, not as a property. The window is not modal, so the
// list selection can move on while it is open; it was given the number read at the click.
void MainCommands::mnuForm1_Click()
{
    const QString n = m_w.GetIDNUM();
    app::State().Form1IDNum = n;
    app::State().Form1LookupNum = n;
    app::WindowRequest r;
    r.window = QStringLiteral("frmForm1Entry");
    r.modal = false;
    open(r);
}

// Reads the filed list whichever tab is on show.
void MainCommands::mnuVLDAReceived_Click()
{
    const QString n = m_w.lists().GetIDNUM(4);
    if (n.isEmpty())
        return;
    openPlain(QStringLiteral("frmVLDAReceived"), QStringLiteral("IDNum"), n);
}

void MainCommands::mnuRTHClaims_Click()
{
    const int tab = m_w.currentTab();
    QString n;
    if (tab != 3 && tab != 4)
        return;
    n = m_w.lists().GetIDNUM(tab);
    if (n.isEmpty())
        return;
    // The transmittal check gets the trimmed number, while the window is given the cell text as
    // read.
    if (app::lookups::IsTransmitted(n.trimmed())) {
        openPlain(QStringLiteral("frmDeferredClaims"), QStringLiteral("IDNum"), n);
        return;
    }
    ui::Prompt::show(QStringLiteral("Patient claim was not yet transmitted!"), QString(),
                     ui::Icon::None, ui::Buttons::Ok, std::nullopt, &m_w);
}

void MainCommands::mnuPaymentEntry_Click()
{
    if (m_w.currentTab() != 4)
        return;
    // Trimmed first, since the direct-filer test looks at the last character: "1234D " with its
    // trailing blank would pass as an ordinary number.
    const QString n = m_w.lists().GetIDNUM(4).trimmed();
    if (!app::clients::postsPaymentsForDirectFilers() && n.endsWith(QLatin1Char('D'))) {
        ui::Prompt::show(QStringLiteral("You can't post payments for direct filers."), QString(),
                         ui::Icon::None, ui::Buttons::Ok, std::nullopt, &m_w);
        return;
    }
    if (n.isEmpty())
        return;
    // The filed list shows the payments after the clerk refreshes it, as after any window.
    openPlain(QStringLiteral("frmPaymentList"), QStringLiteral("IDNum"), n);
}

void MainCommands::mnuReason_Click()
{
    if (m_w.currentTab() != 4)
        return;
    const QString n = m_w.lists().GetIDNUM(4).trimmed();
    // The same suffix test as for payments, but here no client rule lifts it.
    if (n.endsWith(QLatin1Char('D'))) {
        ui::Prompt::show(QStringLiteral("You can't post reason for direct filers."), QString(),
                         ui::Icon::None, ui::Buttons::Ok, std::nullopt, &m_w);
        return;
    }
    openPlain(QStringLiteral("frmReason"), QStringLiteral("IDNum"), n);
}

void MainCommands::mnuBuildFilesClassification_Click()
{
    openPlain(app::Settings().isAllowBuildFileNew ? QStringLiteral("frmBuildFilesNew")
                                                  : QStringLiteral("frmBuildFiles"));
}

void MainCommands::mnuPrinterSetup_Click()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, &m_w);
    dialog.setObjectName(QStringLiteral("cdMed"));
    ui::ModalHost::exec(dialog);
}

void MainCommands::mnuUserSetting_Click()
{
    // Two gates, chosen by client: a password window that must answer OKCharge, or the rights of
    // the user logged in.
    if (app::clients::rightsEditorAsksBillingHead()) {
        app::WindowRequest r;
        r.window = QStringLiteral("frmPassword");
        const app::WindowResult result = open(r);
        // A password window that did not open ends the command without the "Access Denied"
        // message.
        if (!result.opened)
            return;
        if (!result.flag(QStringLiteral("OKCharge"))) {
            ui::Prompt::show(QStringLiteral("Access Denied"), QStringLiteral("Message"),
                             ui::Icon::Information, ui::Buttons::Ok, std::nullopt, &m_w);
            return;
        }
    } else {
        // A borrowed pointer, still owned by the app state. It is tested for null first, so the
        // rights calls run only with a login present.
        const clsCurrentUser *login = app::State().login.get();
        if (!login || !login->CheckUserSettings() || !login->Have_Rights(QStringLiteral("A"))) {
            ui::Prompt::show(QStringLiteral("Access Denied!"), QStringLiteral("Message"),
                             ui::Icon::Warning, ui::Buttons::Ok, std::nullopt, &m_w);
            return;
        }
    }
    openPlain(QStringLiteral("frmUserSetting"));
}

void MainCommands::mnuLock_Click()
{
    // The lock lives with the start-up it repeats; it is opened by name.
    app::WindowDispatch::open(QStringLiteral("frmStandBy"), &m_w);
    // Runs after the lock window's call returns, so the panel and the list rule follow the user
    // the app state names by then.
    m_w.setUserPanel(app::State().CurrentUserName);
    m_w.applyListRule();
}

} // namespace main_window
