// The main window's printing and report commands: claim form 2 and its parts, claim forms 3
// and 4, the statements, summaries, ledgers and exam results.

#include "main_window/MainCommands.h"

#include "main_window/ClaimStatusPanel.h"
#include "main_window/EraDispatch.h"
#include "main_window/MainLookups.h"
#include "main_window/PatientLists.h"
#include "main_window/frmBenevant.h"

#include "app/AppState.h"
#include "app/ChargesReport.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/PrintCheck.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/ClaimPrintLookups.h"
#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Prompt.h"

#include <QAction>

#include <algorithm>
#include <optional>

namespace main_window {

// Prints the claim of the current row of tab 4; on another tab nothing happens. The claim is
// loaded into the application's shared claim object, the window gets only the number, the form
// type and the HideDoctor flag, and the print log is written once the window has reported back.
void MainCommands::printClaimForm2(int formType, const QString &progressText)
{
    if (m_w.currentTab() != 4)
        return;
    QString n = m_w.lists().GetIDNUM(4);
    clsBenevant &claim = *app::State().claims;
    // No stored claim: nothing is printed, shown or logged.
    if (!claim.Load(n))
        return;
    // The form has five final-diagnosis lines; the missing ones print blank.
    colFinalDiagnoses &dx = claim.Diagnosis.FinalDiagnoses;
    // The test runs against the count on each pass, so stored lines are kept and only the
    // positions after them are filled: with two diagnoses, passes 1 and 2 add nothing and passes
    // 3, 4 and 5 add a blank line. dx is a reference, so the lines go into the loaded claim itself
    // and not into a copy.
    for (int i = 1; i <= 5; ++i)
        if (i > dx.Count())
            dx.Add(i, QString(), QString());
    m_w.setProgressText(progressText);
    app::WindowRequest r;
    r.window = QStringLiteral("PrintClaimFormII");
    r.set(QStringLiteral("IDNum"), n.trimmed())
        .set(QStringLiteral("FormType"), formType)
        .set(QStringLiteral("HideDoctor"), false);
    const app::WindowResult result = open(r);
    // A window that opened but returned no "Printed" value counts as printed, because the lookup
    // defaults to true. Only an explicit false, or a window that did not open, keeps the print out
    // of the log.
    if (result.opened && result.values.value(QStringLiteral("Printed"), true).toBool())
        claim.SavePrintLog(claim.IDNum, app::EmployeeCode());
    m_w.setProgressText(QString());
}

void MainCommands::mnuSFNew_Click()
{
    // From the claim-form date on, the standard claim form 2 (the printer picks the era's
    // layout) rather than the TB-DOTS pre-printed one.
    printClaimForm2(3, QStringLiteral("Generating Form II..."));
}

// The admission number comes from CurrentIDNum, but the signatory comes from whatever claim the
// shared claim object holds, since nothing is loaded here.
void MainCommands::mnuPart4and5_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.set(QStringLiteral("MedicType"), QStringLiteral("5"))
        .set(QStringLiteral("IDNum"), app::State().CurrentIDNum)
        .set(QStringLiteral("Signatory"), app::State().claims->Signatory.SignatoryName.toUpper())
        .set(QStringLiteral("OffCap"), app::State().claims->Signatory.OfficialCapacity)
        .set(QStringLiteral("WhatReport"), 37);
    open(r);
}

// Prints Part V for one admission, and the admission's own date decides which form is used. From
// the implementation date on it is a blank part 4 and 5 form, before it the frmView report that
// carries the patient's data.
void MainCommands::mnuPartVStandard_Click()
{
    const int tab = m_w.currentTab();
    // Tabs 3 and 4 replace CurrentIDNum with their current row, and an empty row clears it, which
    // ends the command below. On the other tabs the number set earlier is used as it stands.
    if (tab == 3 || tab == 4)
        app::State().CurrentIDNum = m_w.lists().GetIDNUM(tab).trimmed();
    const QString n = app::State().CurrentIDNum;
    if (n.isEmpty())
        return;
    const auto &s = app::Settings();
    const auto admitted = admissionDateFromText(app::lookups::GetAdmissionDate(n));
    if (!admitted)
        return; // no admission record: nothing to print
    if (onOrAfter(admitted, s.FormsImplementationDate.date())) {
        m_w.setProgressText(QStringLiteral("Generating Blank Part 4 And 5..."));
        app::WindowRequest r;
        // Both windows serve the same era; the setting only chooses between the separate part 4
        // and 5 report and the numbered blank form.
        if (s.IsAllowSeparatePart45) {
            r.window = QStringLiteral("frmView2");
            r.set(QStringLiteral("WhatReport"), 3);
        } else {
            r.window = QStringLiteral("PrintBlankForm");
            r.set(QStringLiteral("FormNumber"), 4);
        }
        open(r);
        m_w.setProgressText(QString());
        return;
    }
    // Asked only for admissions before the implementation date, so it never suppresses the newer
    // form.
    if (app::clients::skipsOldEraPartV())
        return;
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.set(QStringLiteral("MedicType"), QStringLiteral("2"))
        .set(QStringLiteral("Title"), m_w.GetPTB(n))
        .set(QStringLiteral("IDNum"), n)
        .set(QStringLiteral("TotalPF"), QStringLiteral("0"))
        .set(QStringLiteral("WhatReport"), 37);
    open(r);
}

void MainCommands::mnuPartVBlank_Click()
{
    const auto &s = app::Settings();
    app::WindowRequest r;
    // A blank form is dated by the server's current date, where mnuPartVStandard_Click goes by the
    // admission date. The two commands can therefore choose different eras for the same patient.
    if (app::State().ServerDate.date() >= s.FormsImplementationDate.date()) {
        r.window = QStringLiteral("frmView2");
        r.set(QStringLiteral("WhatReport"), 3);
    } else {
        if (app::clients::skipsOldEraPartV())
            return;
        const QString n = app::State().CurrentIDNum;
        r.window = QStringLiteral("frmView");
        r.set(QStringLiteral("MedicType"), QStringLiteral("3"))
            .set(QStringLiteral("Title"), m_w.GetPTB(n))
            .set(QStringLiteral("IDNum"), n)
            .set(QStringLiteral("WhatReport"), 37);
    }
    open(r);
}

namespace {

// The lines of a doctor list that name a doctor: a stored claim keeps the empty rows of the
// entry grid as lines too, and those print no copy.
template <typename List> int namedDoctors(const List &list)
{
    int n = 0;
    // Items are numbered from 1, and a code of spaces counts as empty. A list of five lines of
    // which two have a code gives 2.
    for (int i = 1; i <= list.Count(); ++i)
        if (!list.Item(i).DocCode.trimmed().isEmpty())
            ++n;
    return n;
}

} // namespace

// Prints claim forms 3 and 4 in one of three formats. With an empty idNum it takes the current row
// of tabs 0 to 3; with a number given, as openParts34ACR does, the tab is not restricted and the
// passed name is used. The order matters: the print check comes first, then the work tables and
// charges, then the totals, then the viewer.
void MainCommands::form3And4(Form34 format, const QString &idNum, const QString &patientName)
{
    const int tab = m_w.currentTab();
    PatientLists &lists = m_w.lists();
    QString n = idNum, name = patientName;
    if (idNum.isEmpty()) {
        if (tab < 0 || tab > 3)
            return;
        n = lists.GetRowIDNum(tab);
        // On tab 2 the admission number comes from the confinements sub-list, so the name has to
        // be read from that list too.
        name = lists.selectedValue(tab == 2 ? PatientLists::kConfinements : tab,
                                   PatientLists::PatientName);
    }
    if (n.isEmpty())
        return;
    // Held in an optional so that the busy cursor can be ended before the message box further
    // down; on the other paths it ends with the function.
    std::optional<ui::BusyCursor> busy(std::in_place);
    m_w.setProgressText(QStringLiteral("Gathering Data..."));
    const QString employee = app::EmployeeCode();
    QString user = employee;
    // The old format works under the employee's own code. The others use the user recorded for the
    // claim and fall back to the employee when there is none. This same user is passed to the
    // charge computation and to the viewer, so the two must stay equal.
    if (format != Form34::Old) {
        user = app::lookups::GetClaimUserID(n).trimmed();
        if (user.isEmpty())
            user = employee;
    }
    const QString id = n.trimmed();
    // A numeric admission number gives type 1 and any other gives 2. The old format ignores the
    // number and goes by the lists: tab 1, or tab 3 with the O.P. option chosen, gives 2, and
    // everything else gives 1.
    int patientType = db::isNumericIDNum(id) ? 1 : 2;
    if (format == Form34::Old)
        patientType = (tab == 1 || (tab == 3 && lists.optInOutCode() == 2)) ? 2 : 1;

    // The viewer and report of the format, with what the request sets before the totals.
    app::WindowRequest base;
    base.window = QStringLiteral("frmView");
    int report = 8;
    if (format == Form34::New) {
        // Viewer and report number change together: report 26 belongs to frmView2 and report 2 to
        // frmView. Changing one without the other would ask a viewer for the wrong report.
        const bool zxot = app::clients::newPart34InSecondViewer();
        base.window = zxot ? QStringLiteral("frmView2") : QStringLiteral("frmView");
        report = zxot ? 26 : 2;
    } else if (format == Form34::ACR) {
        report = 73;
    }
    base.set(QStringLiteral("UserID"), format == Form34::Old ? employee : user)
        .set(QStringLiteral("IDNum"), n)
        .set(QStringLiteral("PatientName"), name);

    // A form that cannot be shown stops here, before the server's work tables change.
    app::WindowRequest check = base;
    check.set(QStringLiteral("WhatReport"), report);
    if (const auto why = app::whyCannotPrint(check)) {
        m_w.setProgressText(QString());
        // The busy cursor is released before the prompt, which waits for the user's answer.
        busy.reset();
        ui::Prompt::show(*why, QString(), ui::Icon::Information, ui::Buttons::Ok, std::nullopt,
                         &m_w);
        return;
    }

    // Only the new format fills the charge work tables here, and it must do so before the charges
    // are computed below. The last argument is true for a number that is not numeric.
    if (format == Form34::New) {
        app::computeChargeWorkTables(app::Db(), n, user, !db::isNumericIDNum(id));
    }
    // The charges the report prints; without actual charges there is nothing to print.
    clsBenevant &claims = *app::State().claims;
    claims.ActualCharges.Prepare(n, user);
    if (!claims.ActualCharges.Compute(app::Db(), n, user, patientType)) {
        m_w.setProgressText(QString());
        return;
    }
    m_w.setProgressText(QStringLiteral("Generating Report"));
    const app::lookups::DeductionAndPFTexts totals = app::lookups::GetDeductionAndPFTexts(n);
    const app::lookups::HospitalNumberAndRoom place = app::lookups::GetHospitalNumberAndRoom(id);
    // Each call starts from a fresh copy of base, so values set for one copy of the form do not
    // carry over to the next.
    auto request = [&] {
        app::WindowRequest r = base;
        r.set(QStringLiteral("TotalDeduction"), totals.TotalDeduction)
            .set(QStringLiteral("TotalPF"), totals.TotalPF)
            .set(QStringLiteral("HospNum"), place.HospNum)
            .set(QStringLiteral("RoomID"), place.RoomID);
        return r;
    };
    if (format != Form34::ACR) {
        open(request().set(QStringLiteral("WhatReport"), report));
    } else {
        // One copy per group of doctors of the stored claim, which stays loaded.
        int groups = 0;
        QString claimId = n;
        // This loads into the same shared object that printClaimForm2 reads for its print log, so
        // the number loaded must remain the one being printed. If the load fails, groups stays 0
        // and one copy is still printed.
        if (claims.Load(claimId))
            groups = std::max({namedDoctors(claims.Doctors.Physicians),
                               namedDoctors(claims.Doctors.Surgeons),
                               namedDoctors(claims.Doctors.Anesthesiologists)});
        static const char *const positions[4][3] = {
            {"1", "2", "3"}, {"4", "5", "6"}, {"9", "7", "8"}, {"13", "11", "12"}};
        // The longest of the three doctor lists sets the number of copies. Two physicians, one
        // surgeon and no anesthesiologist give 2, so the loop uses the first two rows of
        // positions. With no named doctor there is still one copy.
        const int copies = std::max(1, groups);
        for (int copy = 0; copy < copies; ++copy) {
            // The table has four rows, so the index is held at 3 for later copies.
            const auto &p = positions[std::min(copy, 3)];
            app::WindowRequest r = request();
            r.set(QStringLiteral("DocCount"), QString::fromLatin1(p[0]))
                .set(QStringLiteral("SurCount"), QString::fromLatin1(p[1]))
                .set(QStringLiteral("Anecount"), QString::fromLatin1(p[2]))
                .set(QStringLiteral("WhatReport"), report);
            // A copy that does not open ends the run, so the remaining copies are not tried.
            if (!open(r).opened)
                break;
        }
    }
    m_w.setProgressText(QString());
}

void MainCommands::claimForm3(bool maternity)
{
    PatientLists &lists = m_w.lists();
    const QString n = lists.GetIDNUM(3);
    if (!n.isEmpty()) {
        app::WindowRequest r;
        // The server's current date, not the admission date, chooses between the report and the
        // frmClaimForm3 window. Only the latter is also given the name and the computation date
        // from the list.
        if (app::State().ServerDate.date() >= app::Settings().FormsImplementationDate.date()) {
            r.window = QStringLiteral("frmView");
            r.set(QStringLiteral("ReportType"), maternity ? 3 : 4)
                .set(QStringLiteral("WhatReport"), 64)
                .set(QStringLiteral("IDNum"), n.trimmed());
        } else {
            r.window = QStringLiteral("frmClaimForm3");
            r.set(QStringLiteral("IDNum"), n.trimmed())
                .set(QStringLiteral("PatientName"),
                     lists.selectedValue(3, PatientLists::PatientName).trimmed())
                .set(QStringLiteral("DCRDate"),
                     lists.selectedValue(3, PatientLists::DateComputed).trimmed());
        }
        open(r);
    }
    // Runs with or without a current row, so the menu entry is disabled after each use.
    m_w.menuAction(maternity ? QStringLiteral("mnuCF3MCP") : QStringLiteral("mnuCF3NonMCP"))
        ->setEnabled(false);
}

void MainCommands::statementOfAccount(int whatReport, std::optional<int> reportType)
{
    const QString n = m_w.GetRowIDNum();
    if (n.isEmpty())
        return;
    ui::BusyCursor busy;
    m_w.setProgressText(QStringLiteral("Generating Report"));
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.set(QStringLiteral("WhatReport"), whatReport);
    // ReportType is left out of the request altogether when the caller gives none, rather than
    // sent as 0.
    if (reportType)
        r.set(QStringLiteral("ReportType"), *reportType);
    r.set(QStringLiteral("IDNum"), n);
    open(r);
    m_w.setProgressText(QString());
}

void MainCommands::insurerSummary(int reportType)
{
    const QString n = m_w.GetRowIDNum();
    if (n.isEmpty())
        return;
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    // The summary does not block the main window, so no busy cursor or progress text is kept
    // around it.
    r.modal = false;
    r.set(QStringLiteral("IDNum"), n)
        .set(QStringLiteral("WhatReport"), 58)
        .set(QStringLiteral("ReportType"), reportType);
    open(r);
}

void MainCommands::ShowChargesStatement()
{
    const int tab = m_w.currentTab();
    if (tab == 4)
        return;
    const QString n = m_w.GetRowIDNum();
    if (n.isEmpty())
        return;
    ui::BusyCursor busy;
    m_w.setProgressText(QStringLiteral("Gathering Data..."));
    const QString employee = app::EmployeeCode();
    db::Connection &c = app::Db();
    // The charge rows belong to one admission and employee pair. They are cleared before filling,
    // so that rows left from an earlier run do not mix in, and cleared again after the viewer
    // returns.
    c.call(QStringLiteral("Benevant..Medic_ChargesClearTable"), {n, employee});
    bool numeric = false;
    // The number's form picks the procedure: "1234" converts and uses the patient one, while
    // "1234B" does not convert and uses the OP one.
    n.trimmed().toDouble(&numeric);
    c.call(numeric ? QStringLiteral("Benevant..Medic_ChargesPatient")
                   : QStringLiteral("Benevant..Medic_ChargesPatientOP"),
           {n, employee});
    m_w.setProgressText(QStringLiteral("Generating Report"));
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.set(QStringLiteral("WhatReport"), 1)
        .set(QStringLiteral("IDNum"), n)
        .set(QStringLiteral("UserID"), employee);
    open(r);
    m_w.setProgressText(QString());
    c.call(QStringLiteral("Benevant..Medic_ChargesClearTable"), {n, employee});
}

void MainCommands::mnuReceivable_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmReport");
    r.set(QStringLiteral("DescriptionType"), 149).set(QStringLiteral("ReportType"), 9);
    open(r);
}

void MainCommands::mnuHemoLedger_Click()
{
    const QString n = m_w.GetIDNUM();
    if (n.isEmpty())
        return;
    app::WindowRequest r;
    r.window = QStringLiteral("frmReportOthers");
    r.set(QStringLiteral("IDNum"), n)
        .set(QStringLiteral("strtype"), 1)
        .set(QStringLiteral("ReportType"), 29);
    open(r);
}

void MainCommands::ledger(int reportType)
{
    const QString n = m_w.GetIDNUM();
    if (n.isEmpty())
        return;
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.modal = false;
    r.set(QStringLiteral("IDNum"), n)
        .set(QStringLiteral("ReportType"), reportType)
        .set(QStringLiteral("WhatReport"), 39);
    open(r);
}

void MainCommands::mnuViewResults_Click()
{
    const QString cell = m_w.GetRowIDNum();
    // An empty number leaves the earlier SelectedIDNum in place, and that value is what the
    // request below sends.
    if (!cell.isEmpty())
        m_w.SelectedIDNum = cell;
    const int tab = m_w.currentTab();
    // Nothing is shown without a current row.
    if (m_w.lists().selectedValue(tab, PatientLists::PatientName).isEmpty())
        return;
    app::WindowRequest r;
    r.window = QStringLiteral("clsPatientResults");
    r.set(QStringLiteral("mvarIDNum"), m_w.SelectedIDNum)
        .set(QStringLiteral("mvarHospNum"), m_w.GetHospitalNumber());
    open(r);
}

} // namespace main_window

namespace {

// Parts 3 and 4 of the case-rate form after the claim form 2 printing's last sheet, of the
// admission it printed.
app::WindowResult openParts34ACR(const app::WindowRequest &request)
{
    // Both properties are named as required inputs because form3And4 would take an empty number as
    // a request for the current row.
    request.checkInputs({QStringLiteral("IDNum"), QStringLiteral("PatientName")});
    if (frmBenevant::exists())
        frmBenevant::instance().commands().form3And4(
            main_window::MainCommands::Form34::ACR,
            request.property(QStringLiteral("IDNum")).toString(),
            request.property(QStringLiteral("PatientName")).toString());
    // The request counts as opened whatever form3And4 did, since that method returns nothing to
    // pass on.
    return {true, {}};
}

} // namespace

// Registers the opener under this window name, so a request that names it runs the function above
// instead of showing a window of its own.
BENEVANT_WINDOW_OPENER("Parts34ACRFormat", &openParts34ACR);
