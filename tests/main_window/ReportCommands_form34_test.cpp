/*
 * Triggers the claim-form commands of the main window on a test database and checks which report
 * viewers open, what values they carry and which rows remain in the work table. SetUpDb starts the
 * program as CLERK, grants the menu rights and points the reports at the source tree. A test then
 * selects an admission and calls run, which queues its hooks before triggering the action, because
 * a viewer is read and closed from inside its own showing. Settings, login, claims and the reports
 * folder are shared by the whole process, so TearDownDb puts them back.
 */
#include "main_window/PatientLists.h"
#include "main_window/frmBenevant.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "components/claims/clsBenevant.h"
#include "platform/report/Printing.h"
#include "platform/report/Report.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/ModalHost.h"
#include "reports/frmView.h"
#include "reports/frmView2.h"

#include "support/Prompts.h"
#include "support/StartedProgram.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Expected both when a template is missing and when the admission is too old for the case-rate
// form.
const QString kUnable =
    QStringLiteral("Unable to open the report! Please contact EDP personell for assistance.");

// What one showing of a viewer held while it was on the screen.
struct Shown
{
    QString window, caption, report;
    // Stays 0, with the strings empty, when the widget shown is not a report viewer.
    int whatReport = 0;
    // The last of these, positions, joins DocCount, SurCount and Anecount with slashes, as in
    // 4/5/6.
    QString idNum, userId, patientName, totalDeduction, totalPF, hospNum, roomId, positions;
    QStringList doctors; // the professional-fee lines printed
};

// The "Form III and IV" commands of the main window on the demo hospital, through the real
// report viewers: each showing is looked at and closed.
class Form34Commands : public DbTest
{
protected:
    void SetUpDb() override
    {
        testdb::startProgram(database(), QStringLiteral("CLERK"), QStringLiteral("clerk"));
        // A fatal assertion leaves only the function it is written in, so a failed start has to be
        // noticed here before the state below is touched.
        if (HasFatalFailure())
            return;
        app::State().MenuRightFlags.fill(true);
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
        // Kept because a test overwrites the client name to reach another form; TearDownDb
        // restores it.
        m_client = app::Settings().ClientName;
    }
    void TearDownDb() override
    {
        // Hooks left over from a test must not fire in the next one.
        ui::ModalHost::clearHooks();
        app::Settings().ClientName = m_client;
        report::setReportsFolder(QString());
        // The window goes before the claims and the login, so it is destroyed while the state its
        // commands work on still exists.
        m_window.reset();
        app::State().claims.reset();
        app::State().login.reset();
        app::State().MenuRightFlags.fill(false);
    }
    // Built on first use and then kept, so a selection made by select is still there when run
    // triggers a command.
    frmBenevant &window()
    {
        if (!m_window) {
            m_window = std::make_unique<frmBenevant>();
            m_window->show();
        }
        return *m_window;
    }
    // Selects the admission on the computed list (in-patients or out-patients).
    void select(const QString &id, bool outPatient = false)
    {
        frmBenevant &w = window();
        w.showTab(3);
        w.lists().chkRecent->setChecked(false);
        uitest::click(&w,
                      outPatient ? QStringLiteral("optInOut(1)") : QStringLiteral("optInOut(0)"));
        // Loaded only after the check box and the in/out option are set, so the rows searched
        // below reflect both.
        w.lists().LoadLists(3);
        ui::BoundGrid *g = w.lists().list(3);
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 1).trimmed() == id) {
                g->setRow(r);
                // The name as the list shows it, later compared with the one handed to the viewer.
                m_name = g->TextMatrix(r, 0);
                return;
            }
        // Not fatal: the test goes on with whatever row was selected before, so later failures may
        // stem from this one.
        ADD_FAILURE() << id.toStdString() << " is not on the computed list";
    }
    // Runs a menu command; every viewer it shows is recorded and closed.
    std::vector<Shown> run(const char *menu, int expectedShowings)
    {
        std::vector<Shown> shown;
        // One hook for each expected showing, queued before the trigger, since the command shows
        // its viewers before trigger returns.
        for (int i = 0; i < expectedShowings; ++i)
            ui::ModalHost::onNextShown([&shown](QWidget *widget) {
                // Gives null for any other widget. An empty record is still added then, so the
                // records stay in step with the showings.
                auto *v = qobject_cast<ReportViewerWindow *>(widget);
                Shown s;
                if (v) {
                    s.window = v->objectName();
                    s.caption = v->windowTitle();
                    s.whatReport = v->WhatReport;
                    s.idNum = v->IDNum;
                    s.userId = v->UserID;
                    s.patientName = v->PatientName;
                    s.totalDeduction = v->TotalDeduction;
                    s.totalPF = v->TotalPF;
                    s.hospNum = v->HospNum;
                    s.roomId = v->RoomID;
                    s.positions = v->DocCount + QLatin1Char('/') + v->SurCount + QLatin1Char('/') +
                                  v->Anecount;
                    // Without a current report the name stays empty, which the out-patient test
                    // looks for.
                    if (report::Report *r = v->currentReport()) {
                        s.report = r->name();
                        const auto doc = r->document();
                        // A row counts as a doctor's line when its first column contains a colon
                        // followed by a space; the part before the first colon is kept.
                        for (int row = 0; row < doc->rows.size(); ++row) {
                            const QString line = doc->rows[row][0].toString();
                            if (line.contains(QStringLiteral(": ")))
                                s.doctors << line.section(QLatin1Char(':'), 0, 0);
                        }
                    }
                }
                shown.push_back(s);
                // Closing ends this showing and lets the command go on to its next copy.
                widget->close();
            });
        // The counter runs on across commands, so only the difference belongs to this one.
        const int before = ui::ModalHost::shownCount();
        window().menuAction(QLatin1String(menu))->trigger();
        // Catches showings beyond those expected, which no hook would record; the check after it
        // catches hooks that were never used.
        EXPECT_EQ(ui::ModalHost::shownCount() - before, expectedShowings) << menu;
        EXPECT_EQ(ui::ModalHost::pendingHooks(), 0) << menu;
        // A leftover hook holds a reference to the local vector shown and would write to a dead
        // object after the return.
        ui::ModalHost::clearHooks();
        // The progress text must be empty again on each path, also when nothing opened.
        EXPECT_EQ(window().progressText(), QString());
        return shown;
    }
    QString text(const QString &sql, const QVariantList &params, const char *column)
    {
        return conn().query(sql, db::Params(params)).text(QLatin1String(column));
    }
    // Counts the rows of all users for this admission, not only those of the clerk.
    int workRows(const QString &id)
    {
        return conn()
            .query(QStringLiteral(
                       "SELECT COUNT(*) AS N FROM Benevant.tbMedTempActual WHERE IDNum = ?"),
                   {id})
            .integer(QStringLiteral("N"));
    }
    // A stored claim with these doctors' lines (and the empty lines a claim stored before
    // may hold beside them).
    void storeDoctors(const QString &id, int physicians, int surgeons, int anesthesiologists)
    {
        conn().execute(
            QStringLiteral("UPDATE Benevant.tbMedPatient SET isClaimStored = 1 WHERE IDNum = ?"),
            {id});
        // Clears the lines of the previous case, which could otherwise add doctors to this one.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedDoctors WHERE IDNum = ?"), {id});
        const std::pair<const char *, int> roles[] = {
            {"P", physicians}, {"S", surgeons}, {"A", anesthesiologists}};
        for (const auto &[type, count] : roles)
            for (int line = 1; line <= std::max(count, 4); ++line)
                conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, "
                                              "LineNo, DocCode, ActualPF, "
                                              "BenevantPF) VALUES (?, ?, ?, ?, 1000, 500)"),
                               {id, QString::fromLatin1(type), line,
                                line <= count
                                    ? QStringLiteral("D10%1").arg(line, 2, 10, QLatin1Char('0'))
                                    : QString()});
    }

    // A claim of the case-rate era with its computation, bill and one doctor.
    const QString kClaim = QStringLiteral("100053");
    QString m_name;
    QString m_client;
    std::unique_ptr<frmBenevant> m_window;
};

} // namespace

TEST_F(Form34Commands,
       each_format_computes_the_charges_and_opens_its_form_with_the_totals_and_the_room)
{
    // The computation granted nothing of the charges and 1234.50 of its one doctor's fee.
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedActual SET MedRoomBoard = 0, MedDrug = 0, "
                                  "MedOthers = 0, MedOR = 0 "
                                  "WHERE IDNum = ?"),
                   {kClaim});
    // Exactly one row must change, because the expected total of 1,234.50 is the fee of a single
    // doctor.
    ASSERT_EQ(conn().execute(QStringLiteral("UPDATE Benevant.tbMedActualDoctor SET BenevantPF = "
                                            "1234.5 WHERE IDNum = ?"),
                             {kClaim}),
              1);
    // Read before the loop, as the last case sets this column to NULL.
    const QString computedBy =
        text(QStringLiteral("SELECT UserID FROM Benevant.tbMedActual WHERE IDNum = ?"), {kClaim},
             "UserID");
    const QString hosp =
        text(QStringLiteral("SELECT HospNum FROM Patient_Data.tbPatient WHERE IDNum = ?"), {kClaim},
             "HospNum");
    const QString room =
        text(QStringLiteral("SELECT RoomID FROM Patient_Data.tbPatient WHERE IDNum = ?"), {kClaim},
             "RoomID");
    ASSERT_FALSE(computedBy.isEmpty());
    // If the two codes were equal, the cases could not tell the computing user from the clerk
    // signed in.
    ASSERT_NE(computedBy, QStringLiteral("CLERK"));
    ASSERT_FALSE(room.isEmpty());
    struct Case
    {
        const char *menu, *client, *window;
        int report;
        const char *name, *caption;
        bool computingUser;
        // False only in the last case. Its UPDATE is not undone, so a case that needs the recorded
        // user has to come before it.
        bool userRecorded = true;
    } const cases[] = {
        {"mnuOldFormat", "YBAV", "frmView", 8, "Part3And4_Old", "Form 3 and 4 (Old Format)", false},
        {"mnuNewFormat", "YBAV", "frmView", 2, "Part2And3", "Form 2 and 3", true},
        {"mnuNewFormat", "ZXOT", "frmView2", 26, "Part3And4", "Form 3 and 4", true},
        {"mnuACRFormat", "YBAV", "frmView", 73, "Part3And4ACR", "Form 3 and 4", true},
        // A computation whose user is not recorded: the clerk's code all through.
        {"mnuNewFormat", "YBAV", "frmView", 2, "Part2And3", "Form 2 and 3", false, false},
    };
    select(kClaim);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.menu) + " " + c.client);
        // The client decides which form the New format opens: report 2 for YBAV, report 26 for
        // ZXOT.
        app::Settings().ClientName = QLatin1String(c.client);
        // Emptied for each case, so rows found after the run were written by that run.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedTempActual WHERE IDNum = ?"),
                       {kClaim});
        if (!c.userRecorded)
            conn().execute(
                QStringLiteral("UPDATE Benevant.tbMedActual SET UserID = NULL WHERE IDNum = ?"),
                {kClaim});
        const auto shown = run(c.menu, 1);
        // Fatal, because the next line reads the first element.
        ASSERT_EQ(shown.size(), 1u);
        const Shown &s = shown[0];
        EXPECT_EQ(s.window, QLatin1String(c.window));
        EXPECT_EQ(s.whatReport, c.report);
        EXPECT_EQ(s.report, QLatin1String(c.name));
        EXPECT_EQ(s.caption, QLatin1String(c.caption));
        EXPECT_EQ(s.idNum.trimmed(), kClaim);
        EXPECT_EQ(s.patientName, m_name);
        EXPECT_EQ(s.userId, c.computingUser ? computedBy : QStringLiteral("CLERK"));
        EXPECT_EQ(s.totalDeduction, QString());
        EXPECT_EQ(s.totalPF, QStringLiteral("1,234.50"));
        EXPECT_EQ(s.hospNum, hosp);
        EXPECT_EQ(s.roomId, room);
        // The New format rebuilt the computing user's charge totals first; the others leave them.
        EXPECT_EQ(workRows(kClaim) > 0, QLatin1String(c.menu) == QLatin1String("mnuNewFormat"));
        if (workRows(kClaim) > 0) {
            // The rebuilt rows carry the same user as the viewer, so the form finds the totals
            // under the code it was given.
            EXPECT_EQ(text(QStringLiteral("SELECT MIN(UserID) AS UserID FROM "
                                          "Benevant.tbMedTempActual WHERE IDNum = ?"),
                           {kClaim}, "UserID"),
                      s.userId);
        }
        // The component holds the actual charges it computed.
        EXPECT_GT(app::State().claims->ActualCharges.Amounts[0], db::Money());
    }
}

TEST_F(Form34Commands, an_out_patient_gets_the_opd_room_and_its_visits_hospital_number)
{
    // A number ending in B marks an out-patient visit; MIN makes the choice the same on each run.
    const QString visit =
        text(QStringLiteral(
                 "SELECT MIN(IDNum) AS IDNum FROM Benevant.tbMedActual WHERE IDNum LIKE '%B'"),
             {}, "IDNum");
    ASSERT_FALSE(visit.isEmpty());
    const QString hosp =
        text(QStringLiteral("SELECT HospNum FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
             {visit}, "HospNum");
    select(visit, true);
    // Both formats compute it as an out-patient: the in-patient bill holds nothing of it.
    for (const char *menu : {"mnuOldFormat", "mnuNewFormat"}) {
        SCOPED_TRACE(menu);
        const auto shown = run(menu, 1);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].roomId, QStringLiteral("OPD"));
        EXPECT_EQ(shown[0].hospNum, hosp);
        EXPECT_FALSE(shown[0].report.isEmpty());
    }
}

// There are as many copies as the largest of the three counts. With 2 physicians, 1 surgeon and 3
// anesthesiologists, copy 1 prints one of each (3 lines), copy 2 the second physician and
// anesthesiologist (2), and copy 3 the last anesthesiologist (1). From the fourth copy on the
// positions stay at 13/11/12.
TEST_F(Form34Commands, acr_format_prints_one_copy_per_doctor_group_each_with_its_doctors)
{
    struct Case
    {
        int physicians, surgeons, anesthesiologists;
        bool stored;
        QStringList positions;
        QList<int> doctorsPerCopy;
    } const cases[] = {
        {2, 1, 3, true, {"1/2/3", "4/5/6", "9/7/8"}, {3, 2, 1}},
        {0, 0, 5, true, {"1/2/3", "4/5/6", "9/7/8", "13/11/12", "13/11/12"}, {1, 1, 1, 1, 1}},
        {1, 1, 1, true, {"1/2/3"}, {3}},
        {2, 1, 3, false, {"1/2/3"}, {3}}, // no stored claim: no doctor groups, one copy
    };
    select(kClaim);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.positions.join(QLatin1Char(' ')).toStdString() +
                     (c.stored ? " stored" : " not stored"));
        storeDoctors(kClaim, c.physicians, c.surgeons, c.anesthesiologists);
        // Has to follow storeDoctors, which sets the flag to 1. The doctor lines stay in the
        // table, so only the flag separates this case from the first.
        if (!c.stored)
            conn().execute(
                QStringLiteral(
                    "UPDATE Benevant.tbMedPatient SET isClaimStored = 0 WHERE IDNum = ?"),
                {kClaim});
        // The number of expected positions doubles as the number of showings that run insists on.
        const auto shown = run("mnuACRFormat", int(c.positions.size()));
        QStringList positions;
        QList<int> doctors;
        for (const Shown &s : shown) {
            EXPECT_EQ(s.report, QStringLiteral("Part3And4ACR"));
            positions << s.positions;
            doctors << int(s.doctors.size());
        }
        EXPECT_EQ(positions, c.positions);
        EXPECT_EQ(doctors, c.doctorsPerCopy);
        if (c.stored) {
            EXPECT_EQ(app::State().claims->IDNum.trimmed(), kClaim); // the claim stays loaded
        }
    }
}

TEST_F(Form34Commands,
       a_form_that_cannot_print_stops_before_the_server_work_and_no_charges_open_nothing)
{
    select(kClaim);
    const QString computedBy =
        text(QStringLiteral("SELECT UserID FROM Benevant.tbMedActual WHERE IDNum = ?"), {kClaim},
             "UserID");
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedTempActual WHERE IDNum = ?"),
                   {kClaim});
    // A planted row under the computing user's code. The New format rebuilds that user's totals,
    // so the row would not survive if the command got as far as the server work.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedTempActual (IDNum, UserID, Category, "
                                  "Amount) VALUES (?, ?, '9', 99.99)"),
                   {kClaim, computedBy});
    // Queries again at each call and holds while the admission has exactly one work row.
    auto untouched = [&] {
        return conn()
                   .query(
                       QStringLiteral(
                           "SELECT Category, Amount FROM Benevant.tbMedTempActual WHERE IDNum = ?"),
                       {kClaim})
                   .rowCount() == 1;
    };
    {
        // The templates are not there: each format says so and prepares nothing.
        QTemporaryDir empty;
        // The folder exists but is empty, and it disappears at the end of this block, so the real
        // folder is set again before the next step.
        report::setReportsFolder(empty.path());
        for (const char *menu : {"mnuNewFormat", "mnuOldFormat", "mnuACRFormat"}) {
            SCOPED_TRACE(menu);
            uitest::PromptScript script;
            // Scripted before the run, because the prompt comes up while the action is being
            // triggered.
            script.expect(kUnable, ui::Answer::Ok).icon(ui::Icon::Information);
            run(menu, 0);
            EXPECT_TRUE(untouched());
        }
        // An admission too old for the case-rate form is refused the same way.
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
        // Kept so the real admission date can be put back after the refusal.
        const QVariant admitted =
            conn()
                .query(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                       {kClaim})
                .value(QStringLiteral("AdmDate"));
        // One day before the case-rate start used in the dispatch tests, so the templates are
        // present and only the date stands in the way.
        conn().execute(
            QStringLiteral("UPDATE Patient_Data.tbPatient SET AdmDate = ? WHERE IDNum = ?"),
            {QDateTime(QDate(2011, 8, 31), QTime(8, 0)), kClaim});
        uitest::PromptScript script;
        script.expect(kUnable, ui::Answer::Ok);
        run("mnuACRFormat", 0);
        EXPECT_TRUE(untouched());
        // Without this the ACR run below would still be refused with the prompt, instead of ending
        // silently for want of charges.
        conn().execute(
            QStringLiteral("UPDATE Patient_Data.tbPatient SET AdmDate = ? WHERE IDNum = ?"),
            {admitted, kClaim});
    }
    // Without billed charges nothing opens and nothing is said.
    conn().execute(QStringLiteral("DELETE FROM Billing.tbBillDailyBill WHERE IDNum = ?"), {kClaim});
    // These two leave the work table alone, so they run while the planted row is still there.
    for (const char *menu : {"mnuOldFormat", "mnuACRFormat"}) {
        SCOPED_TRACE(menu);
        run(menu, 0);
        EXPECT_TRUE(untouched());
    }
    // Runs last because its rebuild removes the planted row even though no viewer opens.
    run("mnuNewFormat", 0);
    EXPECT_EQ(workRows(kClaim), 0); // rebuilt from an empty bill
}
