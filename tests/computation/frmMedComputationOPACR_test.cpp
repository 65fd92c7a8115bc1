// The out-patient case-rate computation window, driven offscreen on the demo hospital.

#include "ComputationWindowTest.h"
#include "support/WriteFaults.h"

#include "computation/frmMedComputationOPACR.h"

#include "app/lookups/GeneralLookups.h"
#include "components/doctors/clsDoctorList.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/GridEntry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

using db::Money;

namespace {

// The question cmdCancel asks on a window that has saved nothing. Tests that cancel such a window
// script a Yes for it, while tests that saved or printed first cancel without scripting it.
const QString kExit = QStringLiteral("Are you sure to exit this window?");

// Text that does not parse becomes a default Money, which the sums below start from as zero.
// Comparing parsed amounts instead of strings lets "5600" equal a total built from cells such as
// "2500.50", whatever the number of decimals shown.
Money amount(const QString &t) { return Money::parse(t).value_or(Money()); }

class OpComputationWindowTest : public ComputationWindowTest
{
protected:
    void SetUpDb() override
    {
        // The base goes first, so that a value it may set is overridden by the ones below.
        ComputationWindowTest::SetUpDb();
        app::Settings().isallowSplitCaserate = false;
        app::Settings().isAllowMaximize = false;
        app::Settings().isAllowPatientAutomaticCompute = false;
        app::Settings().SlashingForm = QStringLiteral("1");
        slashings = 0;
        m_slashing = app::WindowDispatch::opener(QStringLiteral("frmSlashing"));
        m_rvs = app::WindowDispatch::opener(QStringLiteral("frmRVS"));
        app::WindowDispatch::registerOpener(
            QStringLiteral("frmSlashing"), [this](const app::WindowRequest &r) {
                ++slashings;
                slashingCaseType = r.property(QStringLiteral("CaseType")).toString();
                return app::WindowResult{true, {{QStringLiteral("ViewingOnly"), false}}};
            });
    }
    // Undoes SetUpDb in reverse: this fixture's openers and the doctor list go first, the base's
    // own teardown last.
    void TearDownDb() override
    {
        restore(QStringLiteral("frmSlashing"), m_slashing);
        restore(QStringLiteral("frmRVS"), m_rvs);
        // The list sits in global application state, so one connected by connectDoctorList would
        // otherwise live on into the next test.
        app::State().doctorList.reset();
        ComputationWindowTest::TearDownDb();
    }

    // A closed out-patient visit of the case-rate era without a computation, whose patient
    // has no other benefit-bearing visit, billed 2,500.50 drugs, 1,800.25 x-ray/lab and
    // 4,000.00 operating room.
    QString newVisit(int skip = 0)
    {
        // The skip argument is a zero-based place in the list ordered by IDNum, which makes the
        // pick repeatable. A visit given a row by savedBy drops out of this list, as do other
        // visits of the same patient, so a later call counts over a shorter list.
        db::ResultSet rs = conn().query(
            QStringLiteral(
                "SELECT o.IDNum AS v FROM Patient_Data.tbOutPatient o WHERE o.AdmDate > ? "
                "AND o.AdmDate >= '2013-02-01' AND o.DcrDate IS NOT NULL "
                "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedActual a WHERE a.IDNum = o.IDNum) "
                "AND NOT EXISTS (SELECT 1 FROM Patient_Data.tbOutPatient q JOIN "
                "Benevant.tbMedActual b "
                "ON b.IDNum = q.IDNum WHERE q.HospNum = o.HospNum) AND o.InvoiceNumber IS NULL "
                "ORDER BY o.IDNum"),
            {app::Settings().BenefitsImplementationDate});
        // A skip of 1 needs at least two rows. EXPECT is used because the fatal ASSERT macros work
        // only in functions returning void, and this one returns the ID.
        EXPECT_GT(rs.rowCount(), skip);
        rs.move(skip);
        const QString id = rs.text(QStringLiteral("v"));
        // The demo visit may carry a billing date and temporary computation rows. Both are cleared
        // before the charges go in, so the window does not open on leftovers of either kind.
        conn().execute(
            QStringLiteral(
                "UPDATE Patient_Data.tbOutPatient SET BillingDate = NULL WHERE IDNum = ?"),
            {id});
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedTempActual WHERE IDNum = ?"),
                       {id});
        // The charges are dated 1 March 2014 whatever the visit's own dates are. They add up to
        // 2,500.50 + 1,800.25 + 4,000.00 = 8,300.75, the total that the tests expect in the fourth
        // row of the grid.
        testdb::billVisit(conn(), id, QDateTime(QDate(2014, 3, 1), QTime(9, 0)));
        return id;
    }
    // A new visit that this clerk computed, sent in transmittal batch T-77.
    QString transmittedVisit()
    {
        const QString id = newVisit();
        savedBy(id, app::EmployeeCode());
        // The batch number is kept in tbMedPatient, apart from the computation in tbMedActual, so
        // the recompute tests can check whether the visit left its batch without looking at the
        // shares.
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedPatient (IDNum, TransmittalNum) VALUES (?, 'T-77')"),
            {id});
        return id;
    }
    // The number of the patient behind a visit. Tests use it to plant further stays for the same
    // patient, which the 45-day count and the 90-day notice depend on.
    QString visitHospNum(const QString &id)
    {
        return first(
            QStringLiteral("SELECT HospNum AS v FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
            {id});
    }
    // The result, with its SavedEntry flag, comes back once the window has closed. The action
    // therefore has to end with the window closed, by a save, a cancel, or a command or answer
    // that closes it.
    app::WindowResult openVisit(const QString &id,
                                std::function<void(frmMedComputationOPACR &)> action)
    {
        // Queued before the dispatch, because the window runs inside open() and there is no chance
        // to reach it afterwards.
        uitest::onNextWindow<frmMedComputationOPACR>(std::move(action));
        app::WindowRequest r;
        r.window = QStringLiteral("frmMedComputationOPACR");
        r.set(QStringLiteral("IDNum"), id);
        return app::WindowDispatch::open(r);
    }
    // Picks a case rate through the look-up: index 0 fills the first case rate and index 1 the
    // second. The search text has to lead the look-up to the wanted entry, since no row is chosen
    // by hand.
    static void pickFirst(frmMedComputationOPACR &w, int index, const QString &search)
    {
        // The handler must be waiting before cmdLookPackage is clicked, since that click opens the
        // look-up and the handler is what answers it.
        uitest::onNextWindow<frmLookUp>([search](frmLookUp &p) {
            uitest::type(&p, QStringLiteral("txtSearch"), search);
            uitest::click(&p, QStringLiteral("cmdOptions(1)"));
        });
        uitest::click(&w, QStringLiteral("cmdLookPackage(%1)").arg(index));
    }
    // Opens the deductions (which enables the frames of a new visit) and picks a case rate.
    void slashAndPick(frmMedComputationOPACR &w, const QString &search)
    {
        // The permission is given while the window is already open, so the button is also shown by
        // hand before it is clicked.
        app::Settings().isAllowSlashing = true;
        w.cmdSlashing->show();
        uitest::click(&w, QStringLiteral("cmdSlashing"));
        pickFirst(w, 0, search);
    }
    // The doctor of the lowest code, with no accreditation expiry unless a test sets one.
    QString quietDoctor()
    {
        // Returns a code that can be entered in the doctor grid without bringing up the
        // accreditation reminder, which would otherwise be a prompt the test has not scripted.
        const QString code =
            first(QStringLiteral("SELECT MIN(DoctorID) AS v FROM Build_File.tbcoDoctor"));
        conn().execute(QStringLiteral("UPDATE Build_File.tbcoDoctor SET AccreditationExpiry = "
                                      "NULL WHERE DoctorID = ?"),
                       {code});
        return code;
    }
    // Needed by tests that open the doctor list from the grid. A failed ASSERT here ends this
    // helper, not the test that called it. TearDownDb releases the list.
    void connectDoctorList()
    {
        app::State().doctorList = std::make_unique<clsDoctorList>();
        QString cs = app::State().login->ConnectionString();
        ASSERT_TRUE(app::State().doctorList->InitConnection(cs));
    }
    // In geCompute row 1 is drugs, row 2 x-ray/lab and others, row 3 operating room and row 4 the
    // totals. Column 1 holds the charge, column 2 the insurer's share, column 3 what is left and
    // column 4 the credit memo amount. A saved drug share of 1,000.00 thus reads 2500.50, 1000.00,
    // 1500.50.
    static QString cell(frmMedComputationOPACR &w, int row, int col)
    {
        return w.geCompute->TextMatrix(row, col);
    }
    // A saved computation of the visit by `user`, as an earlier opening left it.
    void savedBy(const QString &id, const QString &user)
    {
        // The actual amounts equal what newVisit bills, while the insurer's shares come to 1,000 +
        // 500 + 0 = 1,500. The row names no usable case rate, so cmdPrint34 stays disabled when
        // the window loads it. The 'N' in isPTB comes back as optPTB[0] being ticked.
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedActual (IDNum, UserID, CaseType, MedDrug, MedOthers, "
                "MedOR, ActualDrugs, ActualXrayLabOthers, ActualOR, FirstICDRVS, SecondICDRVS, "
                "FirstMultiplier, isPTB) VALUES (?, ?, 'O', 1000, 500, 0, 2500.50, 1800.25, "
                "4000, '1', '1', 1, 'N')"),
            {id, user});
    }
    // Counts the save log apart from the computation itself. A save that fails or is refused as
    // endorsed still leaves one row, whereas a refused sign-in leaves none.
    int logRows(const QString &id)
    {
        return first(QStringLiteral(
                         "SELECT COUNT(*) AS v FROM Benevant.tbMedComputedLog WHERE IDNum = ?"),
                     {id})
            .toInt();
    }

    // Number of times the deductions window was asked for. The function-key test relies on it to
    // tell one press from two.
    int slashings = 0;
    QString slashingCaseType;

private:
    static void restore(const QString &window, const app::WindowOpener &opener)
    {
        // An empty opener means nothing was registered under that name before, so the name is
        // unregistered instead of being bound to an empty function.
        if (opener)
            app::WindowDispatch::registerOpener(window, opener);
        else
            app::WindowDispatch::unregisterOpener(window);
    }
    app::WindowOpener m_slashing, m_rvs;
};

} // namespace

// Follows a visit from no computation to a saved one and then to a recompute by the same clerk.
// The 5,600 case rate is less than the 8,300.75 billed, so it must be used up in full.
TEST_F(OpComputationWindowTest,
       a_new_visit_is_slashed_given_a_case_rate_spread_over_its_rows_and_saved)
{
    const QString id = newVisit();
    // Declared outside the window's action because the same total is compared later with the saved
    // row, the reopened grid and the posted claim.
    Money spread;
    const app::WindowResult saved = openVisit(id, [&](frmMedComputationOPACR &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Automatic Computation (Out-Patient)"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(2)")).trimmed(), id);
        // The first row shows the drugs alone and the fourth the whole bill: 2,500.50 + 1,800.25 +
        // 4,000.00 = 8,300.75.
        EXPECT_EQ(cell(w, 1, 1), QStringLiteral("2500.50"));
        EXPECT_EQ(cell(w, 4, 1), QStringLiteral("8300.75"));
        // No computation yet: nothing to save, the frames wait for the deductions.
        EXPECT_FALSE(w.cmdSave->isEnabled());
        EXPECT_FALSE(w.fraCaseRate->isEnabled());
        EXPECT_FALSE(w.fraComputation->isEnabled());
        EXPECT_TRUE(w.optOrdinary->isChecked());
        slashAndPick(w, QStringLiteral("Urinary"));
        EXPECT_EQ(slashings, 1);
        EXPECT_EQ(slashingCaseType, QStringLiteral("O"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblCaseRates(0)")),
                  QStringLiteral("Urinary Tract Infection"));
        EXPECT_EQ(w.txtTotalPackageAmount[0]->currentText(), QStringLiteral("5600"));
        // Once a case rate is in place the case type can no longer be switched.
        EXPECT_FALSE(w.fraCaseType->isEnabled());
        // The test does not fix how the rate is divided. It asks that no row gets more than its
        // own charge and, below, that the three shares add up to exactly 5,600, so no amount is
        // lost or gained by rounding.
        for (int r = 1; r <= 3; ++r) {
            spread += amount(cell(w, r, 2));
            EXPECT_LE(amount(cell(w, r, 2)), amount(cell(w, r, 1)));
        }
        EXPECT_EQ(spread, amount(QStringLiteral("5600")));
        EXPECT_EQ(amount(cell(w, 4, 2)), spread);
        ASSERT_TRUE(w.cmdSave->isEnabled());
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    // The save closed the window by itself, with no cancel click and no exit question, and reports
    // that through the flag.
    EXPECT_TRUE(saved.flag(QStringLiteral("SavedEntry")));

    const db::ResultSet row = conn().query(
        QStringLiteral(
            "SELECT FirstICDRVS, PackageID, CaseType, UserID, MedDrug, MedOthers, MedOR, "
            "ActualDrugs, "
            "FirstICDRVSAmount, isPTB, MedRoomBoard FROM Benevant.tbMedActual WHERE IDNum = ?"),
        {id});
    ASSERT_FALSE(row.isEmpty());
    // The look-up shows the name of the illness but the row stores its code: the entry found by
    // "Urinary" is N39.0, with its 5,600 kept beside it in FirstICDRVSAmount.
    EXPECT_EQ(row.text(QStringLiteral("FirstICDRVS")), QStringLiteral("N39.0"));
    EXPECT_EQ(row.text(QStringLiteral("CaseType")), QStringLiteral("O"));
    EXPECT_EQ(row.text(QStringLiteral("UserID")), app::EmployeeCode());
    // Compared as a sum, for the same reason as in the grid: the three stored shares must give
    // back the spread, however it was divided.
    EXPECT_EQ(row.money(QStringLiteral("MedDrug")) + row.money(QStringLiteral("MedOthers")) +
                  row.money(QStringLiteral("MedOR")),
              spread);
    // Nothing of the case rate may land on room and board for an out-patient.
    EXPECT_TRUE(row.money(QStringLiteral("MedRoomBoard")).isZero());
    EXPECT_EQ(row.money(QStringLiteral("ActualDrugs")), amount(QStringLiteral("2500.50")));
    EXPECT_EQ(row.money(QStringLiteral("FirstICDRVSAmount")), amount(QStringLiteral("5600")));
    // The first save of a visit without an earlier computation gets this remark. The second save
    // below gets a different one.
    EXPECT_EQ(
        first(QStringLiteral("SELECT Remarks AS v FROM Benevant.tbMedComputedLog WHERE IDNum = ?"),
              {id}),
        QStringLiteral("Computed!"));

    // Reopened by the same clerk: the saved shares show, the frames are open, and a save logs
    // a recompute that, once the box was ticked, refreshes the slashed items.
    openVisit(id, [&](frmMedComputationOPACR &w) {
        EXPECT_TRUE(w.cmdSave->isEnabled());
        EXPECT_TRUE(w.fraComputation->isEnabled());
        Money shown;
        for (int r = 1; r <= 3; ++r)
            shown += amount(cell(w, r, 2));
        EXPECT_EQ(shown, spread);
        // The box is ticked and cleared again before the save, so the remark expected below shows
        // that having ticked it once is enough. Its state at the moment of saving does not decide.
        w.chkRecompute->setChecked(true);
        w.chkRecompute->setChecked(false);
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    // The log now holds a row from each of the two saves, so the newest is taken by LogID.
    EXPECT_EQ(
        first(QStringLiteral("SELECT Remarks AS v FROM Benevant.tbMedComputedLog WHERE IDNum = ? "
                             "ORDER BY LogID DESC LIMIT 1"),
              {id}),
        QStringLiteral("Recompute with refreshing the Slashed Items!"));
    // Each save posts the visit's hospital claim, the second in place of the first.
    EXPECT_EQ(
        conn()
            .query(QStringLiteral(
                       "SELECT SUM(Amount) AS v FROM Billing.tbBillOPDailyOut WHERE IDNum = ? "
                       "AND RevenueID = 'SS'"),
                   {id})
            .money(QStringLiteral("v")),
        spread);
}

// The save button and the three frames share one rule: they are open when the signed-in clerk
// saved the computation, and closed both for another clerk's computation and for a visit without
// one.
TEST_F(OpComputationWindowTest, the_save_and_the_frames_follow_who_saved_the_computation)
{
    // The empty owner means no saved row at all. SELF is a marker replaced by the signed-in
    // employee's code below, and the flag is whether the window should be open for changes.
    const std::pair<const char *, bool> owners[] = {{"", false}, {"OTHER", false}, {"SELF", true}};
    int skip = 0;
    for (const auto &[owner, open] : owners) {
        SCOPED_TRACE(owner);
        // The skip grows with each pass so that a visit used earlier is not taken again. The first
        // pass saves nothing, so its visit is still at place 0 when the second pass asks for place
        // 1.
        const QString id = newVisit(skip++);
        const QString user = QLatin1String(owner) == QLatin1String("SELF") ? app::EmployeeCode()
                                                                           : QLatin1String(owner);
        if (!user.isEmpty())
            savedBy(id, user);
        // A fresh script for each pass, since each of the three windows is cancelled without a
        // save and so asks the exit question once.
        uitest::PromptScript script;
        script.expect(kExit, ui::Answer::Yes);
        // The flag comes from a structured binding, which C++17 does not let a lambda capture
        // directly. The open = open form makes a plain copy the lambda can hold.
        openVisit(id, [&, open = open](frmMedComputationOPACR &w) {
            EXPECT_EQ(w.cmdSave->isEnabled(), open);
            EXPECT_EQ(w.fraCaseRate->isEnabled(), open);
            EXPECT_EQ(w.fraComputation->isEnabled(), open);
            EXPECT_EQ(w.fraDoctor->isEnabled(), open);
            if (!user.isEmpty()) {
                // The saved shares and the saved hospital-claim answer show.
                EXPECT_EQ(cell(w, 1, 2), QStringLiteral("1000.00"));
                // The charge less the saved share: 2,500.50 - 1,000.00 = 1,500.50.
                EXPECT_EQ(cell(w, 1, 3), QStringLiteral("1500.50"));
                EXPECT_TRUE(w.optPTB[0]->isChecked());
            }
            // No first case rate: parts 3 and 4 wait for one.
            EXPECT_FALSE(w.cmdPrint34->isEnabled());
            // The member type is picked from the list, never typed.
            const int type = w.cmbType->currentIndex();
            // In a stock Qt combo box the Down key moves to the next entry and a letter jumps to
            // an entry starting with it. Both are tried, and the index must stay where it was.
            uitest::key(w.cmbType, Qt::Key_Down);
            uitest::key(w.cmbType, Qt::Key_S);
            EXPECT_EQ(w.cmbType->currentIndex(), type);
            uitest::click(&w, QStringLiteral("cmdCancel"));
        });
    }
}

// Saving over another clerk's work must record whose computation it started from and then make the
// saving clerk its owner.
TEST_F(OpComputationWindowTest, another_clerks_computation_is_logged_as_a_recompute_from_it)
{
    const QString id = newVisit();
    savedBy(id, QStringLiteral("OTHER"));
    openVisit(id, [&](frmMedComputationOPACR &w) {
        // The window keeps these closed for a computation saved by someone else, so the test opens
        // them by hand to reach the save path.
        w.fraCaseRate->setEnabled(true);
        w.cmdSave->setEnabled(true);
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    // The remark carries the name looked up for the user code, not the code itself, and so is
    // built here with the same look-up.
    EXPECT_EQ(
        first(QStringLiteral("SELECT Remarks AS v FROM Benevant.tbMedComputedLog WHERE IDNum = ?"),
              {id}),
        QStringLiteral("Recompute from the last computation of ") +
            app::lookups::GetUserName(QStringLiteral("OTHER")) + QLatin1Char('!'));
    // The row now belongs to the saving clerk, so by the ownership rule the next opening by that
    // clerk would find the frames open.
    EXPECT_EQ(
        first(QStringLiteral("SELECT UserID AS v FROM Benevant.tbMedActual WHERE IDNum = ?"), {id}),
        app::EmployeeCode());
}

// Checks both sides of the limit: at 44 planted days no warning comes and the window is left
// through cancel, at 45 the warning comes and a No closes the window straight away.
TEST_F(OpComputationWindowTest,
       forty_five_days_warn_owwa_first_and_no_closes_without_the_exit_question)
{
    const QString owwa =
        QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for "
                       "OWWA.\r\nDo you wish to continue?");
    const QString insurer =
        QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for "
                       "Valdunia.\r\nDo you wish to continue?");
    for (const int days : {44, 45}) {
        SCOPED_TRACE(days);
        // The two passes use different visits, since the stay planted in the first one remains in
        // the database during the second.
        const QString id = newVisit(days == 44 ? 0 : 1);
        const int year = QDate::currentDate().year();
        // The stay goes into tbPatient, not the out-patient table, and lies in the current year
        // because the limit is per year. From 5 January, 45 days end on 19 February.
        conn().execute(
            QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) "
                           "VALUES (?, ?, ?, ?)"),
            {QStringLiteral("97000%1").arg(days), visitHospNum(id),
             QDateTime(QDate(year, 1, 5), QTime(8, 0)),
             QDateTime(QDate(year, 1, 5).addDays(days), QTime(8, 0))});
        // The OWWA count is tested first and may or may not reach 45 for the demo patient. Asking
        // the same look-up tells which of the two warnings to expect, instead of fixing one in the
        // test.
        const bool owwaCounts =
            app::lookups::GetConfinementCount(visitHospNum(id), QString(), true) >= 45;
        uitest::PromptScript script;
        // With the No scripted for the warning there is no exit question in the script, so the
        // window has to close without asking it. The 44-day pass scripts the reverse.
        if (days == 45)
            script.expect(owwaCounts ? owwa : insurer, ui::Answer::No)
                .title(QStringLiteral("Warning"));
        else
            script.expect(kExit, ui::Answer::Yes);
        // Starts as true and is cleared only if the action finds the window still visible.
        bool closedByWarning = true;
        const app::WindowResult r = openVisit(id, [&](frmMedComputationOPACR &w) {
            // The warning is tied to the window's activation, so waiting events are handled before
            // the test looks whether the window is still there.
            uitest::processEvents();
            if (w.isVisible()) {
                closedByWarning = false;
                uitest::click(&w, QStringLiteral("cmdCancel"));
            }
        });
        EXPECT_EQ(closedByWarning, days == 45);
        EXPECT_FALSE(r.flag(QStringLiteral("SavedEntry")));
    }
}

// The doctor lines are made to fail in the middle of a save. What the same save writes to the
// other tables must be undone with them, and the clerk must be able to go on from the entries on
// screen.
TEST_F(OpComputationWindowTest, a_failing_save_leaves_nothing_but_its_log_row_and_keeps_the_entries)
{
    const QString id = newVisit();
    const QString doctor =
        first(QStringLiteral("SELECT MIN(DoctorID) AS v FROM Build_File.tbcoDoctor"));
    // Only this table refuses its inserts, so the error comes from the doctor lines while the rest
    // of the save is able to write.
    testdb::refuseInserts(conn(), QStringLiteral("Benevant"), QStringLiteral("tbMedActualDoctor"),
                          QStringLiteral("doctor lines are refused"));
    uitest::PromptScript script;
    script.expect(QStringLiteral("doctor lines are refused"), ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("Error"));
    script.expect(kExit, ui::Answer::Yes);
    const app::WindowResult result = openVisit(id, [&](frmMedComputationOPACR &w) {
        slashAndPick(w, QStringLiteral("Urinary"));
        // A filled doctor line is needed for the save to try an insert into the refusing table.
        // Without one the save would have nothing to fail on.
        w.geDoctor->setTextMatrix(1, 0, doctor);
        w.geDoctor->setTextMatrix(1, 1, QStringLiteral("DR TEST"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        // After the error the window stays open with the case rate and the doctor still in place.
        // Since nothing was saved, the cancel below asks the exit question.
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblCaseRates(0)")),
                  QStringLiteral("Urinary Tract Infection"));
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 0), doctor);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_FALSE(result.flag(QStringLiteral("SavedEntry")));
    // Checks the computation, the credit memo and the doctor lines, so that a save undone in part
    // would show up under the name of the table concerned.
    for (const char *table : {"tbMedActual", "tbMedCM", "tbMedActualDoctor"})
        EXPECT_EQ(first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.%1 WHERE IDNum = ?")
                            .arg(QLatin1String(table)),
                        {id}),
                  QStringLiteral("0"))
            << table;
    // The log row outlives the failed save, so it must not be part of the work that is undone with
    // it.
    EXPECT_EQ(logRows(id), 1);
}

// An endorsed visit is one with an invoice number and isAdjust at 0. The clerk owns the
// computation here, so the save button is open and the refusal comes from the save itself.
TEST_F(OpComputationWindowTest, an_endorsed_visit_is_refused_after_its_log_row)
{
    const QString id = newVisit();
    savedBy(id, app::EmployeeCode());
    conn().execute(
        QStringLiteral("UPDATE Patient_Data.tbOutPatient SET InvoiceNumber = 'INV1', isAdjust = 0 "
                       "WHERE IDNum = ?"),
        {id});
    uitest::PromptScript script;
    script.expect(computation::kEndorsedMessage, ui::Answer::Ok)
        .title(QStringLiteral("MESSAGE"))
        .icon(ui::Icon::Information);
    // A refused save does not count as saved: the window stays open and the cancel still asks.
    script.expect(kExit, ui::Answer::Yes);
    const app::WindowResult r = openVisit(id, [&](frmMedComputationOPACR &w) {
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_FALSE(r.flag(QStringLiteral("SavedEntry")));
    // The attempt is logged before the endorsement is checked, so the refusal leaves a row behind.
    EXPECT_EQ(logRows(id), 1);
    EXPECT_EQ(
        first(QStringLiteral("SELECT MedDrug AS v FROM Benevant.tbMedActual WHERE IDNum = ?"), {id})
            .toDouble(),
        1000.0);
    // The refused save must not touch the adjustment mark, on which the refusal of the next
    // attempt depends.
    EXPECT_EQ(
        first(QStringLiteral("SELECT isAdjust AS v FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
              {id}),
        QStringLiteral("0"));
}

// One visit is printed under five combinations, and the report number and type passed to the
// report window are compared with the table. Each print also saves, so the later passes open on a
// computation the clerk still owns.
TEST_F(OpComputationWindowTest,
       the_final_print_chooses_its_report_by_setting_client_and_distribution)
{
    // Type 1 of report 2 needs everything at once: the setting on, client TQWN, a distributed item
    // and package "4". With package "9" the same conditions give report 61. Undistributed items or
    // client YBAV give report 2 with type 0, and with the setting off it is report 73 even though
    // the items are distributed.
    struct Case
    {
        bool distributeSetting;
        const char *client;
        bool distributed;
        const char *package; // the first package ID shown
        int report, reportType;
    };
    // clang-format off
    const Case cases[] = {
        {false, "TQWN", true, "4", 73, 0}, {true, "TQWN", true, "4", 2, 1},
        {true, "TQWN", true, "9", 61, 0},  {true, "TQWN", false, "4", 2, 0},
        {true, "YBAV", true, "4", 2, 0},
    };
    // clang-format on
    const QString id = newVisit();
    savedBy(id, app::EmployeeCode());
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4")
                         .arg(c.distributeSetting)
                         .arg(QLatin1String(c.client))
                         .arg(c.distributed)
                         .arg(QLatin1String(c.package))
                         .toStdString());
        // Set before the window opens, so that the choice holds whether the window reads these at
        // load or at the print.
        app::Settings().isAllowDistributeSlashing = c.distributeSetting;
        app::Settings().ClientName = QLatin1String(c.client);
        // Removes the row of the previous pass, so that the single item inserted next decides
        // whether the visit counts as distributed.
        conn().execute(QStringLiteral("DELETE FROM Benevant.Medic_Compensable WHERE IDNum = ?"),
                       {id});
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.Medic_Compensable (IDNum, ItemID, Amount, Position, "
                "isCompensable, isDistribute) VALUES (?, 'X1', 10, '2', 0, ?)"),
            {id, c.distributed ? 1 : 0});
        // The reports list gathers each report asked for, so it is emptied to keep index 0 for
        // this pass.
        reports.clear();
        openVisit(id, [&](frmMedComputationOPACR &w) {
            // The package ID is set as typed text without going through the look-up, and the print
            // button is then enabled by hand, because the saved computation has no first case rate
            // to enable it.
            w.cmbPackageID[0]->setEditText(QLatin1String(c.package));
            w.cmdPrint34->setEnabled(true);
            uitest::click(&w, QStringLiteral("cmdPrint34"));
            EXPECT_TRUE(w.isVisible()); // the save of a print keeps the window open
            uitest::click(&w, QStringLiteral("cmdCancel")); // saved: no exit question
        });
        // Fatal on purpose, since the lines below read the first entry.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].value(QStringLiteral("WhatReport")).toInt(), c.report);
        EXPECT_EQ(reports[0].value(QStringLiteral("ReportType")).toInt(), c.reportType);
        EXPECT_EQ(reports[0].value(QStringLiteral("RoomID")).toString(), QStringLiteral("OPD"));
        EXPECT_EQ(reports[0].value(QStringLiteral("HospNum")).toString(), visitHospNum(id));
    }
}

// The tentative print must work from what is on the screen. The amounts are therefore changed
// first, away from the saved 1,000 and 500, to make the two sources differ.
TEST_F(OpComputationWindowTest, the_tentative_print_dumps_the_screen_and_the_next_save_stays_open)
{
    const QString id = newVisit();
    savedBy(id, app::EmployeeCode());
    openVisit(id, [&](frmMedComputationOPACR &w) {
        // With 700.00 in the first row, 0.00 in the second and the saved zero in the third, the
        // total deduction is 700.00. Taken from the saved computation it would be 1,500.00.
        w.geCompute->setTextMatrix(1, 2, QStringLiteral("700.00"));
        w.geCompute->setTextMatrix(2, 2, QStringLiteral("0.00"));
        w.geDoctor->setTextMatrix(1, 0, QStringLiteral("D1"));
        w.geDoctor->setTextMatrix(1, 1, QStringLiteral("DR 1"));
        // The doctor's fee in column 3 is entered with a thousands separator and must reach the
        // report's TotalPF as the same text.
        w.geDoctor->setTextMatrix(1, 3, QStringLiteral("1,250.00"));
        uitest::click(&w, QStringLiteral("cmdTentative"));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].value(QStringLiteral("WhatReport")).toInt(), 44);
        // The totals line is the screen's, as the form's lines are: not the saved claim's.
        EXPECT_EQ(reports[0].value(QStringLiteral("TotalDeduction")).toString(),
                  QStringLiteral("700.00"));
        EXPECT_EQ(reports[0].value(QStringLiteral("TotalPF")).toString(),
                  QStringLiteral("1,250.00"));
        EXPECT_EQ(reports[0].value(QStringLiteral("RoomID")).toString(), QStringLiteral("OPD"));
        // The dump row is looked up by visit and user, because it holds one clerk's screen and not
        // the computation of record.
        EXPECT_EQ(first(QStringLiteral("SELECT MedDrug AS v FROM Benevant.Medic_DumpActual WHERE "
                                       "IDNum = ? AND UserID = ?"),
                        {id, app::EmployeeCode()})
                      .toDouble(),
                  700.0);
        EXPECT_EQ(first(QStringLiteral(
                            "SELECT CaseType AS v FROM Benevant.Medic_DumpActual WHERE IDNum = ?"),
                        {id}),
                  QStringLiteral("O"));
        // A plain save closes the window, but not after a tentative print. The cancel that follows
        // is needed to end the action, and asks nothing because the save went through.
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    // The changed cell reached the saved computation too: 700 in place of the earlier 1,000.
    EXPECT_EQ(
        first(QStringLiteral("SELECT MedDrug AS v FROM Benevant.tbMedActual WHERE IDNum = ?"), {id})
            .toDouble(),
        700.0);
}

// With user verification on, the save and the print each ask for a sign-in under their own title.
// The first half refuses both, the second half accepts them.
TEST_F(OpComputationWindowTest, the_print_and_the_save_each_go_on_by_their_own_sign_in)
{
    const QString id = newVisit();
    savedBy(id, app::EmployeeCode());
    app::Settings().isAllowUserVerification = true;
    // A sign-in accepted earlier elsewhere does not let a refused one through.
    app::State().TransactionValidated = true;
    signInAccepts = false;
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openVisit(id, [&](frmMedComputationOPACR &w) {
        uitest::click(&w, QStringLiteral("cmdSave"));
        w.cmdPrint34->setEnabled(true);
        uitest::click(&w, QStringLiteral("cmdPrint34"));
        EXPECT_TRUE(w.isVisible());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    // Each refused command asked exactly once, in the order the buttons were pressed.
    EXPECT_EQ(signIns, (QStringList{QStringLiteral("OP Computation - Save"),
                                    QStringLiteral("OP Computation - Print Part 2 and 3")}));
    // A refusal comes before any lasting step: no report is opened and no log row is written,
    // unlike the endorsed save, which is logged first.
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(logRows(id), 0);
    signInAccepts = true;
    signIns.clear();
    // Only the print is pressed this time, but a print saves as well. That is why two sign-ins are
    // expected below, the print's first and the save's second, and why the cancel has no exit
    // question scripted.
    openVisit(id, [&](frmMedComputationOPACR &w) {
        w.cmdPrint34->setEnabled(true);
        uitest::click(&w, QStringLiteral("cmdPrint34"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_EQ(signIns, (QStringList{QStringLiteral("OP Computation - Print Part 2 and 3"),
                                    QStringLiteral("OP Computation - Save")}));
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(logRows(id), 1);
}

// A confirmed credit memo moves the insurer's shares into the memo column, hands the full charges
// back to the patient's column and clears the doctors' fees.
TEST_F(OpComputationWindowTest, a_credit_memo_takes_the_insurers_share_out_and_its_box_stays_usable)
{
    const QString id = newVisit();
    savedBy(id, app::EmployeeCode());
    uitest::PromptScript script;
    // The same question is scripted twice because the box is clicked twice: the No must leave it
    // cleared, the Yes must let the memo through.
    script.expect(QStringLiteral("Are you sure to issue CREDIT MEMO for this patient?"),
                  ui::Answer::No);
    script.expect(QStringLiteral("Are you sure to issue CREDIT MEMO for this patient?"),
                  ui::Answer::Yes);
    openVisit(id, [&](frmMedComputationOPACR &w) {
        // A fee is planted so that the test can see the memo empty it. The cell ends as an empty
        // string and not as 0.00.
        w.geDoctor->setTextMatrix(1, 3, QStringLiteral("300.00"));
        w.chkCM->click();
        EXPECT_FALSE(w.chkCM->isChecked());
        EXPECT_FALSE(w.fraCM->isEnabled());
        // A refused memo leaves its box reachable: it sits outside the number's frame.
        ASSERT_TRUE(w.chkCM->isEnabled());
        w.chkCM->click();
        EXPECT_TRUE(w.fraCM->isEnabled());
        // The memo amounts use the same numbers as the grid rows, so index 1 is the saved drug
        // share of 1,000 and index 2 the 500 of the others.
        EXPECT_EQ(w.creditMemoAmounts()[1], amount(QStringLiteral("1000")));
        EXPECT_EQ(w.creditMemoAmounts()[2], amount(QStringLiteral("500")));
        // Column 4 shows the moved amount without decimals, whereas the emptied share reads 0.00.
        // These are text comparisons, so the format counts.
        EXPECT_EQ(cell(w, 1, 4), QStringLiteral("1000"));
        EXPECT_EQ(cell(w, 1, 2), QStringLiteral("0.00"));
        // With the share gone, what is left equals the charge: 2,500.50 in both columns.
        EXPECT_EQ(cell(w, 1, 3), cell(w, 1, 1));
        EXPECT_EQ(cell(w, 4, 2), QStringLiteral("0.00"));
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 3), QString());
        // Typed with a blank on purpose. The number is stored, and shown again on reopening, as
        // CM77.
        uitest::type(&w, QStringLiteral("txtCM"), QStringLiteral("CM 77"));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    const db::ResultSet cm = conn().query(
        QStringLiteral("SELECT Drugs, Others, CMNumber FROM Benevant.tbMedCM WHERE IDNum = ?"),
        {id});
    ASSERT_FALSE(cm.isEmpty());
    EXPECT_EQ(cm.money(QStringLiteral("Drugs")), amount(QStringLiteral("1000")));
    EXPECT_EQ(cm.text(QStringLiteral("CMNumber")), QStringLiteral("CM77"));
    // Reloaded: the box is ticked without the question and the number shows.
    openVisit(id, [&](frmMedComputationOPACR &w) {
        // Both scripted answers are used up by now, so the box has to be set by the load without
        // going through the question.
        EXPECT_TRUE(w.chkCM->isChecked());
        EXPECT_EQ(w.txtCM->text(), QStringLiteral("CM77"));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
}

// Covers the additional package tables, which come into play with the split of case rates turned
// on. The totals must be worked out from the doctor lines at the moment of saving.
TEST_F(OpComputationWindowTest,
       the_fee_total_is_saved_from_the_lines_and_the_package_codes_default_to_the_slots)
{
    const QString id = newVisit();
    savedBy(id, app::EmployeeCode());
    // The fixture turns this off, and it has to be on before the window opens for this test's
    // package rows.
    app::Settings().isallowSplitCaserate = true;
    const QString doctor =
        first(QStringLiteral("SELECT MIN(DoctorID) AS v FROM Build_File.tbcoDoctor"));
    openVisit(id, [&](frmMedComputationOPACR &w) {
        w.txtIcdCode1->setText(QStringLiteral("N39.0"));
        w.geDoctor->setTextMatrix(1, 0, doctor);
        w.geDoctor->setTextMatrix(1, 1, QStringLiteral("DR TEST"));
        // Column 2 is the doctor's actual fee and column 3 the part the insurer pays. They differ,
        // 900 against 800, so the checks below can tell which one was stored.
        w.geDoctor->setTextMatrix(1, 2, QStringLiteral("900.00"));
        w.geDoctor->setTextMatrix(1, 3, QStringLiteral("800.00"));
        w.txtTotalActualPF->setText(QStringLiteral("0")); // left behind: no key press since
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    const db::ResultSet pf = conn().query(
        QStringLiteral(
            "SELECT TotalPF, BenevantPF FROM Benevant.tbMedActualDoctor_Package WHERE IDNum = ?"),
        {id});
    ASSERT_FALSE(pf.isEmpty());
    // 800 is the insurer's column of the one filled line. Reading the stale box would have given
    // 0, and adding up the actual fees 900.
    EXPECT_EQ(pf.money(QStringLiteral("TotalPF")), amount(QStringLiteral("800")));
    EXPECT_EQ(
        first(QStringLiteral(
                  "SELECT FirstICDRVS AS v FROM Benevant.tbMedActual_Package WHERE IDNum = ?"),
              {id}),
        QStringLiteral("N39.0"));
    EXPECT_EQ(first(QStringLiteral(
                        "SELECT BenevantPF AS v FROM Benevant.tbMedActualDoctor WHERE IDNum = ?"),
                    {id})
                  .toDouble(),
              800.0);
}

// newVisit guarantees that the patient has no other visit with a benefit, so the one planted below
// is the only other one that can bring up the notice.
TEST_F(OpComputationWindowTest, the_90_day_notice_shows_whenever_the_benefits_list_loads)
{
    const QString id = newVisit();
    const QString hosp = visitHospNum(id);
    const QDate admitted =
        conn()
            .query(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                   {id})
            .date(QStringLiteral("AdmDate"));
    // This visit and an earlier one 30 days before both carry a benefit; no other hospital.
    savedBy(id, QStringLiteral("OTHER"));
    // Thirty days before the visit's own admission lies well inside the 90 days. The date is
    // worked out from the visit, so it holds for whichever demo visit was picked.
    conn().execute(
        QStringLiteral(
            "INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
            "('999990B', ?, ?, ?)"),
        {hosp, QDateTime(admitted.addDays(-30), QTime(9, 0)),
         QDateTime(admitted.addDays(-30), QTime(11, 0))});
    // Without a computation of its own the earlier visit would carry no benefit and would not
    // count.
    savedBy(QStringLiteral("999990B"), QStringLiteral("OTHER"));
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openVisit(id, [&](frmMedComputationOPACR &w) {
        // The notice appears on load without a click. The details frame is separate: it opens with
        // cmdDetails and goes again with cmdBenefitsExit, while the window itself stays open.
        EXPECT_TRUE(w.Picture1->isVisible());
        EXPECT_TRUE(w.grdBenefits->isEnabled());
        EXPECT_FALSE(w.fraBenefitsLeft->isVisible());
        uitest::click(&w, QStringLiteral("cmdDetails"));
        EXPECT_TRUE(w.fraBenefitsLeft->isVisible());
        uitest::click(&w, QStringLiteral("cmdBenefitsExit"));
        EXPECT_FALSE(w.fraBenefitsLeft->isVisible());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// The flag in the picker's answer decides, not the values that come with it.
TEST_F(OpComputationWindowTest, an_rvs_picker_closed_without_ok_changes_neither_label_nor_fee)
{
    const QString id = newVisit();
    savedBy(id, app::EmployeeCode());
    // The answer has TheresSelection false but still carries a code and zero points. If the window
    // used them, the label would change and the surgeon's fee would fall to 0.00. The fixture's
    // teardown puts the earlier opener back.
    app::WindowDispatch::registerOpener(QStringLiteral("frmRVS"), [](const app::WindowRequest &) {
        return app::WindowResult{true,
                                 {{QStringLiteral("TheresSelection"), false},
                                  {QStringLiteral("RVSCode"), QStringLiteral("X")},
                                  {QStringLiteral("RVSPoints"), 0.0}}};
    });
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openVisit(id, [&](frmMedComputationOPACR &w) {
        w.lblRVS->setText(QStringLiteral(" 10060"));
        w.lblRUV->setText(QStringLiteral(" 10"));
        // A complete line tagged S is exactly the kind an accepted choice recalculates, so its
        // 123.00 staying put shows that no calculation ran.
        w.geDoctor->setTextMatrix(1, 0, QStringLiteral("D1"));
        w.geDoctor->setTextMatrix(1, 1, QStringLiteral("DR TEST"));
        w.geDoctor->setTextMatrix(1, 3, QStringLiteral("123.00"));
        w.geDoctor->setTextMatrix(1, 4, QStringLiteral("S"));
        uitest::click(&w, QStringLiteral("cmdRUV"));
        EXPECT_EQ(w.lblRVS->text(), QStringLiteral(" 10060"));
        EXPECT_EQ(w.lblRUV->text(), QStringLiteral(" 10"));
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 3), QStringLiteral("123.00"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// The doctors' fees the RVS choice gives, case by case, on one open window: each case fills
// the doctor grid, picks an RVS whose points × PCF 40 is the case's RUV amount, and reads
// the insurer's column back.
TEST_F(OpComputationWindowTest, the_rvs_choice_pays_surgeons_and_anesthesiologists_by_the_pools)
{
    // One line of the doctor grid: the tag goes to column 4, the actual fee to column 2 and the
    // insurer's current fee to column 3.
    struct Line
    {
        const char *tag, *actual, *current;
    };
    // For client YBAV a surgeon who billed gets the RUV amount, and one without an actual fee gets
    // what the 16,000 pool still holds. With 150 points the amount is 6,000, so two billed
    // surgeons leave 16,000 - 12,000 = 4,000 for the third.
    struct Case
    {
        const char *what;
        const char *client;
        double points; // × 40 is the RUV amount
        // The order matters, because the pool is spent from the top down. For client FYRADE with
        // 250 points the first surgeon keeps his 480.00, yet 10,000 is taken from the pool, and
        // the next one without an actual fee gets 6,000.
        std::vector<Line> lines;
        // The expected column 3, one entry for each line. An anesthesiologist without an actual
        // fee gets 0.3 of the amount: 250 points give 10,000 and a fee of 3,000, while 500 points
        // give 20,000, whose 6,000 is cut to 5,000.
        QStringList fees;
    };
    // clang-format off
    const Case cases[] = {
        {"a surgeon who billed above the amount gets it; a second surgeon is left alone",
         "YBAV",
         250,
         {{"S", "20000.00", "0.00"}, {"S2", "20000.00", "7.00"}},
         {"10000.00", "7.00"}},
        {"two surgeons of 6000 leave 16000 - 2 x 6000 of the pool",
         "YBAV",
         150,
         {{"S", "20000.00", "0.00"}, {"S", "20000.00", "0.00"}, {"S", "0.00", ""}},
         {"6000.00", "6000.00", "4000.00"}},
        // Each billed surgeon takes the amount whole, the pool going to 16000 - 2 x 10000.
        {"past 8000 the second surgeon still gets the amount",
         "YBAV",
         250,
         {{"S", "20000.00", "0.00"}, {"S", "20000.00", "0.00"}},
         {"10000.00", "10000.00"}},
        {"a second surgeon holding more than is left keeps his fee",
         "YBAV",
         250,
         {{"S", "20000.00", "0.00"}, {"S", "20000.00", "9000.00"}},
         {"10000.00", "9000.00"}},
        {"without an actual fee a surgeon gets the pool at most",
         "YBAV",
         500,
         {{"S", "0.00", ""}},
         {"16000.00"}},
        {"without an actual fee an anesthesiologist gets 0.3, 5000 at most",
         "YBAV",
         500,
         {{"A", "0.00", ""}},
         {"5000.00"}},
        {"0.3 of 10000", "YBAV", 250, {{"A", "0.00", ""}}, {"3000.00"}},
        {"an anesthesiologist who billed is paid as a surgeon, from the surgeons' pool",
         "YBAV",
         150,
         {{"A", "8000.00", "0.00"}, {"S", "20000.00", "0.00"}, {"S", "0.00", ""}},
         {"6000.00", "6000.00", "4000.00"}},
        {"client XPB: billed lines stay, the others follow the amount",
         "XPB",
         250,
         {{"S", "20000.00", "1.00"}, {"A", "0.00", ""}},
         {"1.00", "3000.00"}},
        {"client FYRADE keeps a billed fee but spends the pool",
         "FYRADE",
         250,
         {{"S", "20000.00", "480.00"}, {"S", "0.00", ""}},
         {"480.00", "6000.00"}},
        {"no RUV: 0.00 for every surgeon and anesthesiologist in reach",
         "YBAV",
         0,
         {{"S", "0.00", "300.00"}, {"A", "500.00", "0.00"}, {"P", "0.00", "250.00"}},
         {"0.00", "0.00", "250.00"}},
    };
    // clang-format on
    const QString id = newVisit();
    savedBy(id, app::EmployeeCode());
    // The factor is given in Money's own units, so 40 is multiplied by the scale. 250 points then
    // make 10,000.
    app::Settings().PCF = db::Money::fromUnits(40 * db::Money::Scale);
    double points = 0;
    app::WindowDispatch::registerOpener(QStringLiteral("frmRVS"), [&](const app::WindowRequest &) {
        return app::WindowResult{true,
                                 {{QStringLiteral("TheresSelection"), true},
                                  {QStringLiteral("RVSCode"), QStringLiteral("10060")},
                                  {QStringLiteral("RVSPoints"), points}}};
    });
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openVisit(id, [&](frmMedComputationOPACR &w) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            // Changed while the window stays open, so the rule for the client has to be chosen at
            // the click and not once at load.
            app::Settings().ClientName = QLatin1String(c.client);
            points = c.points;
            // One row more than there are lines, for the heading in row 0. This also drops rows a
            // longer previous case left behind, which would otherwise show up in the fees read
            // back.
            w.geDoctor->setRows(int(c.lines.size()) + 1);
            for (int i = 0; i < int(c.lines.size()); ++i) {
                const int row = i + 1;
                w.geDoctor->setTextMatrix(row, 0, QStringLiteral("D%1").arg(row));
                w.geDoctor->setTextMatrix(row, 1, QStringLiteral("DR %1").arg(row));
                w.geDoctor->setTextMatrix(row, 2, QLatin1String(c.lines[i].actual));
                w.geDoctor->setTextMatrix(row, 3, QLatin1String(c.lines[i].current));
                w.geDoctor->setTextMatrix(row, 4, QLatin1String(c.lines[i].tag));
            }
            uitest::click(&w, QStringLiteral("cmdRUV"));
            QStringList fees;
            for (int row = 1; row < w.geDoctor->Rows(); ++row)
                fees << w.geDoctor->TextMatrix(row, 3);
            EXPECT_EQ(fees, c.fees);
        }
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// Walks through the refusal of the right, the No and the Yes. The first window is closed by a
// save, so it needs no script.
TEST_F(OpComputationWindowTest,
       a_confirmed_recompute_takes_a_transmitted_visit_out_of_its_batch_and_closes)
{
    const QString id = transmittedVisit();
    // Without right 211 the command stays off.
    openVisit(id, [&](frmMedComputationOPACR &w) {
        EXPECT_FALSE(w.cmdRecompute->isEnabled());
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    // The right is a row in the user settings for menu 211. It is added between two openings, and
    // the next window to open finds the command enabled.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedUserSetting (EmployeeID, MenuID, "
                                  "Status) VALUES (?, '211', 1)"),
                   {app::EmployeeCode()});
    const QString asked =
        QStringLiteral("Patient have been already transmitted, Do you want to Recompute?");
    // The prompts are answered in this order: the question with No, the question again with Yes,
    // the removal from the batch, the success message, and last the exit question.
    uitest::PromptScript script;
    script.expect(asked, ui::Answer::No).title(QStringLiteral("REMINDER"));
    script.expect(asked, ui::Answer::Yes);
    script
        .expect(QStringLiteral("Patient has been remove from transmittal batch no: T-77."),
                ui::Answer::Ok)
        .title(QStringLiteral("Message"));
    script.expect(QStringLiteral("Patient Recompute Slashing Successfully Done..!"),
                  ui::Answer::Ok);
    // Nothing in the action presses cancel. The recompute closes the window itself, and still
    // passes through the exit question on the way.
    script.expect(kExit, ui::Answer::Yes);
    openVisit(id, [&](frmMedComputationOPACR &w) {
        ASSERT_TRUE(w.cmdRecompute->isEnabled());
        uitest::click(&w, QStringLiteral("cmdRecompute"));
        EXPECT_TRUE(w.isVisible()); // No: nothing happens
        EXPECT_EQ(
            first(QStringLiteral(
                      "SELECT TransmittalNum AS v FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                  {id}),
            QStringLiteral("T-77"));
        uitest::click(&w, QStringLiteral("cmdRecompute"));
    });
    // The visit's row stays and loses its number. COALESCE accepts either a NULL or an empty text
    // as being out of the batch.
    EXPECT_EQ(first(QStringLiteral("SELECT COALESCE(TransmittalNum, '') AS v FROM "
                                   "Benevant.tbMedPatient WHERE IDNum = ?"),
                    {id}),
              QString());
}

// Recompute has two effects, replacing the compensable items and taking the visit out of its
// batch. When the first fails, neither may remain, and neither success message may be shown.
TEST_F(OpComputationWindowTest, a_failed_recompute_tells_no_success_and_leaves_the_visit_as_it_was)
{
    const QString id = transmittedVisit();
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedUserSetting (EmployeeID, MenuID, "
                                  "Status) VALUES (?, '211', 1)"),
                   {app::EmployeeCode()});
    // The clerk's deduction rows, and the items the last recompute left.
    conn().execute(QStringLiteral("INSERT INTO Benevant.Medic_DumpCompensable (IDNum, UserID, "
                                  "Code, RevenueID, Amount, Position, isCompensable) "
                                  "VALUES (?, ?, 'I1', 'PH', 100, '2', 1)"),
                   {id, app::EmployeeCode()});
    // The item named OLD stands for the state before the attempt. A recompute that cleared it and
    // then failed without undoing that would lose it.
    conn().execute(QStringLiteral("INSERT INTO Benevant.Medic_Compensable (IDNum, ItemID, "
                                  "Amount, Position, isCompensable) VALUES (?, 'OLD', 50, '2', 0)"),
                   {id});
    // Set up after the OLD row went in, because from here on the table refuses inserts, the test's
    // own included.
    testdb::refuseInserts(conn(), QStringLiteral("Benevant"), QStringLiteral("Medic_Compensable"),
                          QStringLiteral("compensable items are refused"));
    uitest::PromptScript script;
    script.expect(
        QStringLiteral("Patient have been already transmitted, Do you want to Recompute?"),
        ui::Answer::Yes);
    script.expect(QStringLiteral("compensable items are refused"), ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("Error"));
    script.expect(kExit, ui::Answer::Yes);
    openVisit(id, [&](frmMedComputationOPACR &w) {
        ASSERT_TRUE(w.cmdRecompute->isEnabled());
        uitest::click(&w, QStringLiteral("cmdRecompute"));
        EXPECT_TRUE(w.isVisible());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    // Every scripted prompt was used, so the error message did appear and the window did ask
    // before closing.
    EXPECT_EQ(script.pending(), 0);
    // Looks through all the texts shown, so that a success message coming before or after the
    // error would be found as well.
    for (const QString &shown : script.shownTexts())
        EXPECT_FALSE(shown.contains(QStringLiteral("remove from transmittal")) ||
                     shown.contains(QStringLiteral("Successfully")))
            << shown.toStdString();
    EXPECT_EQ(first(QStringLiteral(
                        "SELECT TransmittalNum AS v FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                    {id}),
              QStringLiteral("T-77"));
    // Joins the lowest item ID and the row count in one value: OLD:1 means that the old item is
    // there and that nothing was added beside it.
    EXPECT_EQ(first(QStringLiteral("SELECT MIN(ItemID) || ':' || COUNT(*) AS v FROM "
                                   "Benevant.Medic_Compensable WHERE IDNum = ?"),
                    {id}),
              QStringLiteral("OLD:1"));
}

// A key pressed in the grid could be handled by both the grid and the window. The count of
// deductions openings shows that F4 has its effect once.
TEST_F(OpComputationWindowTest, a_function_key_in_the_charge_grid_presses_its_button_once)
{
    const QString id = newVisit();
    savedBy(id, app::EmployeeCode());
    // Given before the window opens, so cmdSlashing is usable from the start and needs no help
    // from slashAndPick.
    app::Settings().isAllowSlashing = true;
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openVisit(id, [&](frmMedComputationOPACR &w) {
        ASSERT_TRUE(w.cmdSlashing->isEnabled());
        uitest::key(w.geCompute, Qt::Key_F4);
        uitest::processEvents();
        EXPECT_EQ(slashings, 1);
        // The key has to respect the button's state: with the button disabled the count stays at
        // 1.
        w.cmdSlashing->setEnabled(false);
        uitest::key(w.geCompute, Qt::Key_F4);
        uitest::processEvents();
        EXPECT_EQ(slashings, 1);
        // No cancel click follows. F3 itself brings up the exit question and closes the window.
        uitest::key(w.geCompute, Qt::Key_F3);
    });
}

// The in-patient window keeps a static flag for its own look-ups. The out-patient distribution
// must go by the case rates picked in its own window, whatever that flag says.
TEST_F(OpComputationWindowTest, the_distribution_asks_for_this_windows_own_case_rates)
{
    const QString id = newVisit();
    // The in-patient window's last look-up was its first: that must not cut this one's share.
    frmMedComputationACR::FirstCaseRateOnly = true;
    openVisit(id, [&](frmMedComputationOPACR &w) {
        // The entry found by "Acute" is worth 4,200. That is below the bill, so the three shares
        // must add up to all of it.
        slashAndPick(w, QStringLiteral("Acute"));
        Money first;
        for (int r = 1; r <= 3; ++r)
            first += amount(cell(w, r, 2));
        EXPECT_EQ(first, amount(QStringLiteral("4200")));
        uitest::onNextWindow<frmLookUp>([](frmLookUp &p) {
            uitest::type(&p, QStringLiteral("txtSearch"), QStringLiteral("Cerebral"));
            uitest::click(&p, QStringLiteral("cmdOptions(1)"));
        });
        uitest::click(&w, QStringLiteral("cmdLookPackage(1)"));
        // 4,200 + 19,600 = 23,800 is more than the 8,300.75 billed. The shares therefore stop at
        // the charges, which the next lines compare row by row.
        EXPECT_EQ(w.txtTotalPackageAmount[1]->currentText(), QStringLiteral("19600"));
        // Both case rates (23,800.00) reach past the bill: every row keeps its charge.
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(cell(w, r, 2), cell(w, r, 1)) << r;
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    // A static member outlives the window and the test, so it is put back for the tests that run
    // after this one.
    frmMedComputationACR::FirstCaseRateOnly = false;
    EXPECT_EQ(
        first(QStringLiteral("SELECT SecondICDRVS AS v FROM Benevant.tbMedActual WHERE IDNum = ?"),
              {id}),
        QStringLiteral("I63.9"));
    // The operating room's full 4,000 was saved, which needs both rates: the first alone would
    // have spread just 4,200 over the three rows.
    EXPECT_EQ(
        first(QStringLiteral("SELECT MedOR AS v FROM Benevant.tbMedActual WHERE IDNum = ?"), {id})
            .toDouble(),
        4000.0);
}

// The button is pressed twice on one open window, first with the visit endorsed and then with it
// marked for adjustment.
TEST_F(OpComputationWindowTest,
       the_manual_allocation_is_refused_when_endorsed_and_else_spreads_the_allocated_total)
{
    const QString id = newVisit();
    savedBy(id, app::EmployeeCode());
    // Client QRV is what makes cmdManual appear, so it is set before the window opens.
    app::Settings().ClientName = QStringLiteral("QRV");
    QVariantMap asked;
    // Kept here because the fixture looks after frmSlashing and frmRVS, not this window.
    const app::WindowOpener before =
        app::WindowDispatch::opener(QStringLiteral("frmManualComputation"));
    app::WindowDispatch::registerOpener(
        QStringLiteral("frmManualComputation"), [&](const app::WindowRequest &r) {
            for (const auto &[name, value] : r.properties)
                asked.insert(name, value);
            // What the allocation leaves in the work rows: 1,000.00 over the visit's items.
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Benevant.Medic_DumpCompensable (IDNum, Code, Amount, UserID) "
                    "VALUES (?, 'X1', 600, ?), (?, 'X2', 400, ?)"),
                {id, app::EmployeeCode(), id, app::EmployeeCode()});
            return app::WindowResult{true, {}};
        });
    conn().execute(QStringLiteral("UPDATE Patient_Data.tbOutPatient SET InvoiceNumber = 'INV1', "
                                  "isAdjust = 0 WHERE IDNum = ?"),
                   {id});
    uitest::PromptScript script;
    script.expect(computation::kEndorsedMessage, ui::Answer::Ok).title(QStringLiteral("MESSAGE"));
    openVisit(id, [&](frmMedComputationOPACR &w) {
        ASSERT_TRUE(w.cmdManual->isVisible());
        w.cmdManual->setEnabled(true);
        // The endorsement is checked before the allocation window opens, so the message appears
        // and no property is recorded.
        uitest::click(&w, QStringLiteral("cmdManual"));
        EXPECT_TRUE(asked.isEmpty());
        // Changed in the database while the window is open. The second press gets through, so the
        // mark is read at each press and not remembered from the load.
        conn().execute(
            QStringLiteral("UPDATE Patient_Data.tbOutPatient SET isAdjust = 1 WHERE IDNum = ?"),
            {id});
        // The amount is typed without picking a case rate. The request therefore carries 5,600 as
        // its amount, NONE as its package and no secondary package at all.
        w.txtTotalPackageAmount[0]->setEditText(QStringLiteral("5600"));
        uitest::click(&w, QStringLiteral("cmdManual"));
        EXPECT_EQ(asked.value(QStringLiteral("PatientType")).toString(),
                  QStringLiteral("OUTPATIENT"));
        EXPECT_EQ(asked.value(QStringLiteral("PackageAmount")).value<Money>(),
                  amount(QStringLiteral("5600")));
        EXPECT_EQ(asked.value(QStringLiteral("Package")).toString(), QStringLiteral("NONE"));
        EXPECT_FALSE(asked.contains(QStringLiteral("PackageIDSecondary")));
        Money spread;
        for (int r = 1; r <= 3; ++r) {
            spread += amount(cell(w, r, 2));
            EXPECT_LE(amount(cell(w, r, 2)), amount(cell(w, r, 1)));
        }
        // The total comes from the work rows, 600 + 400 = 1,000, and not from the 5,600 package
        // amount that was sent along.
        EXPECT_EQ(spread, amount(QStringLiteral("1000")));
        EXPECT_TRUE(w.cmdSave->isEnabled());
        EXPECT_TRUE(w.cmdPrint34->isEnabled());
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    if (before)
        app::WindowDispatch::registerOpener(QStringLiteral("frmManualComputation"), before);
}

// For this client a picked case rate is not spread automatically. The window empties the insurer's
// column and leaves the manual allocation as the way forward.
TEST_F(OpComputationWindowTest, a_qrv_pick_clears_the_insurers_column_for_a_manual_allocation)
{
    const QString id = newVisit();
    app::Settings().ClientName = QStringLiteral("QRV");
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openVisit(id, [&](frmMedComputationOPACR &w) {
        EXPECT_TRUE(w.cmdManual->isVisible());
        EXPECT_FALSE(w.cmdManual->isEnabled());
        app::Settings().isAllowSlashing = true;
        w.cmdSlashing->show();
        // Enabled and shown by hand, since for this client the state of the button at load is not
        // what is being tested.
        w.cmdSlashing->setEnabled(true);
        uitest::click(&w, QStringLiteral("cmdSlashing"));
        pickFirst(w, 0, QStringLiteral("Urinary"));
        // With no share given, what is left equals the charge in each of the three rows.
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(cell(w, r, 2), QStringLiteral("0.00")) << r;
            EXPECT_EQ(cell(w, r, 3), cell(w, r, 1)) << r;
        }
        // The buttons now lead to one step: the allocation is open, while the deductions, the save
        // and the print are closed. The previous test shows that save and print are enabled after
        // the allocation.
        EXPECT_TRUE(w.cmdManual->isEnabled());
        EXPECT_FALSE(w.cmdSlashing->isEnabled());
        EXPECT_FALSE(w.cmdSave->isEnabled());
        EXPECT_FALSE(w.cmdPrint34->isEnabled());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// Three ways into the doctor list: a name typed in the code cell, the list key on a filled line,
// and an unknown code whose list is cancelled.
TEST_F(OpComputationWindowTest, a_code_the_doctor_master_does_not_know_is_picked_from_the_list)
{
    const QString id = newVisit();
    // A doctor without an expiry date keeps the accreditation reminder out of this test, whose
    // script holds nothing but the exit question.
    const QString doctor = quietDoctor();
    const QString lastName =
        first(QStringLiteral("SELECT LastName AS v FROM Build_File.tbcoDoctor WHERE DoctorID = ?"),
              {doctor});
    // The list windows opened from the grid read from this connection, so it is made before the
    // window opens.
    connectDoctorList();
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openVisit(id, [&](frmMedComputationOPACR &w) {
        slashAndPick(w, QStringLiteral("Urinary"));
        // Enter on a name instead of a code: the list opens filtered by it.
        uitest::onNextWindow([&](QWidget *list) {
            EXPECT_EQ(uitest::text(list, QStringLiteral("txtSearch")), lastName.left(15));
            auto *rows = uitest::find<QTableWidget>(list, QStringLiteral("lstDoctors"));
            // The filter goes by name and may leave several doctors, so the row is found by its
            // code and not taken from the top.
            int found = -1;
            for (int r = 0; r < rows->rowCount(); ++r)
                if (rows->item(r, 0)->text() == doctor)
                    found = r;
            ASSERT_GE(found, 0);
            rows->selectRow(found);
            uitest::click(list, QStringLiteral("cmdOK"));
        });
        uitest::typeInCell(w.geDoctor, 1, 0, lastName.left(15));
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 0), doctor);
        EXPECT_TRUE(w.geDoctor->TextMatrix(1, 1).contains(lastName, Qt::CaseInsensitive));
        // Choosing a doctor also fills the insurer's fee. Its value depends on the demo data, so
        // only the form is checked: digits, a point and two decimals, with no thousands separator.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]{2}$"))
                        .match(w.geDoctor->TextMatrix(1, 3))
                        .hasMatch())
            << w.geDoctor->TextMatrix(1, 3).toStdString();
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 4), QString());

        // A list request on a filled line opens the whole list; cancelling it keeps the line.
        const QString name = w.geDoctor->TextMatrix(1, 1);
        // The search box must be empty this time, although the line holds a code, and more than
        // one doctor must be listed.
        uitest::onNextWindow([&](QWidget *list) {
            EXPECT_EQ(uitest::text(list, QStringLiteral("txtSearch")), QString());
            EXPECT_GT(uitest::find<QTableWidget>(list, QStringLiteral("lstDoctors"))->rowCount(),
                      1);
            uitest::click(list, QStringLiteral("cmdCancel"));
        });
        // Counted before and after the key press, so that a list opening twice, or not at all,
        // would be noticed.
        const int shown = ui::ModalHost::shownCount();
        w.geDoctor->setFocus();
        w.geDoctor->setRow(1);
        w.geDoctor->setCol(0);
        uitest::key(w.geDoctor, Qt::Key_Down, Qt::AltModifier);
        EXPECT_EQ(ui::ModalHost::shownCount(), shown + 1);
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 0), doctor);
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 1), name);

        // An unknown code whose list closes without a choice leaves the line as it was.
        uitest::onNextWindow(
            [](QWidget *list) { uitest::click(list, QStringLiteral("cmdCancel")); });
        // Adds a second line below the filled one, so that the unknown code starts from an empty
        // row.
        w.geDoctor->setRows(3);
        uitest::typeInCell(w.geDoctor, 2, 0, QStringLiteral("ZZNOBODY"));
        EXPECT_EQ(w.geDoctor->TextMatrix(2, 1), QString());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// The expiry is rewritten between key presses on one open window, so the reminder must be worked
// out from the doctor master at each Enter.
TEST_F(OpComputationWindowTest, the_accreditation_reminder_comes_at_each_enter_by_the_expiry)
{
    const QString id = newVisit();
    const QString doctor = quietDoctor();
    const QDate today = QDate::currentDate();
    struct Case
    {
        // Days counted from today, so the cases do not grow old: -3 lies in the past, 1 is near
        // enough to warn, and 3650 is too far off to.
        std::optional<int> days; // the expiry from today; none for no expiry
        const char *middle;      // nullptr: no reminder
        int col;                 // where Enter is pressed
    };
    // clang-format off
    const Case cases[] = {
        {-3, " was already expired : ", 0},
        {1, " will be expired on : ", 0},
        {1, " will be expired on : ", 3}, // any column, again on the same line
        {3650, nullptr, 0},
        {std::nullopt, nullptr, 0},
    };
    // clang-format on
    uitest::PromptScript script;
    openVisit(id, [&](frmMedComputationOPACR &w) {
        slashAndPick(w, QStringLiteral("Urinary"));
        // This first entry only loads the doctor's name, which the reminder texts below are built
        // from. It must come before the cases set an expiry.
        uitest::typeInCell(w.geDoctor, 1, 0, doctor); // no expiry: no reminder
        const QString name = w.geDoctor->TextMatrix(1, 1).trimmed();
        ASSERT_FALSE(name.isEmpty());
        for (const Case &c : cases) {
            SCOPED_TRACE(c.days.value_or(0));
            const QVariant expiry =
                c.days ? QVariant(QDateTime(today.addDays(*c.days), QTime(0, 0))) : QVariant();
            // An empty variant is written as NULL, which gives the case without an expiry.
            conn().execute(QStringLiteral("UPDATE Build_File.tbcoDoctor SET "
                                          "AccreditationExpiry = ? WHERE DoctorID = ?"),
                           {expiry, doctor});
            // Cases without a middle text script nothing, so a reminder appearing there would be a
            // prompt the test does not expect.
            if (c.middle) {
                script
                    .expect(QStringLiteral("Valdunia Acrreditation License for Dr. ") + name +
                                QLatin1String(c.middle) +
                                today.addDays(*c.days).toString(QStringLiteral("MM/dd/yyyy")),
                            ui::Answer::Ok)
                    .title(QStringLiteral("REMINDERS!!"))
                    .icon(ui::Icon::Warning);
            }
            // In the code column the same doctor is entered again. In the fee column a plain
            // amount is typed, which shows that the reminder belongs to the line and not to the
            // code cell.
            uitest::typeInCell(w.geDoctor, 1, c.col, c.col == 0 ? doctor : QStringLiteral("100"));
            EXPECT_EQ(script.pending(), 0);
        }
        // Added after the loop, because an exit question waiting in the script would make the
        // pending count in each case 1 instead of 0.
        script.expect(kExit, ui::Answer::Yes);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// The box shows while the current cell is in the code column of a line with a doctor. It is hidden
// in other columns, on an empty line and when the grid loses the focus.
TEST_F(OpComputationWindowTest, the_specialization_box_follows_the_code_cell)
{
    const QString id = newVisit();
    const QString withCode = quietDoctor();
    // The next code above the first doctor's, so the two lines are certain to hold different
    // doctors.
    const QString without = first(
        QStringLiteral("SELECT MIN(DoctorID) AS v FROM Build_File.tbcoDoctor WHERE DoctorID > ?"),
        {withCode});
    conn().execute(
        QStringLiteral("UPDATE Build_File.tbcoDoctor SET PMCC = 'PMCC-77' WHERE DoctorID = ?"),
        {withCode});
    conn().execute(
        QStringLiteral("UPDATE Build_File.tbcoDoctor SET PMCC = NULL WHERE DoctorID = ?"),
        {without});
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openVisit(id, [&](frmMedComputationOPACR &w) {
        slashAndPick(w, QStringLiteral("Urinary"));
        // Room for three lines. The third is left empty on purpose, for the step in which there is
        // no doctor to describe.
        w.geDoctor->setRows(4);
        w.geDoctor->setTextMatrix(1, 0, withCode);
        w.geDoctor->setTextMatrix(2, 0, without);
        // Shift enters nothing in the cell. It is sent to give the grid the focus, just as the
        // same key sent to cmdCancel takes it away at the end.
        uitest::key(w.geDoctor, Qt::Key_Shift);
        // The steps build on each other: the box must appear, go and come back as the cell moves.
        // The message for a doctor without a code is longer and is shown in a smaller font, 9
        // points instead of 12.
        const struct
        {
            int row, col;
            const char *text; // nullptr: the box is hidden
            int points;
        } steps[] = {
            {1, 1, nullptr, 0},
            {1, 0, "Specialization Code: PMCC-77", 12},
            {1, 1, nullptr, 0},
            {2, 0, "No Doctor's Specialization! Contact EDP for more assistance!", 9},
            {3, 0, nullptr, 0},
            {1, 0, "Specialization Code: PMCC-77", 12},
        };
        for (const auto &s : steps) {
            // Packs row and column in one number for the failure message: 20 is row 2, column 0.
            SCOPED_TRACE(s.row * 10 + s.col);
            w.geDoctor->setRow(s.row);
            w.geDoctor->setCol(s.col);
            EXPECT_EQ(w.fraDocSpec->isVisible(), s.text != nullptr);
            if (s.text) {
                EXPECT_EQ(w.lblDocSpec->text(), QLatin1String(s.text));
                EXPECT_EQ(w.lblDocSpec->font().pointSize(), s.points);
            }
        }
        // Leaving the grid hides it too.
        uitest::key(w.cmdCancel, Qt::Key_Shift);
        EXPECT_FALSE(w.fraDocSpec->isVisible());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// The 45-day warning is tied to activation, which makes it a probe: it must come again when a
// child window closes, and must not when a message box does.
TEST_F(OpComputationWindowTest, each_child_window_activates_it_again_and_a_prompt_does_not)
{
    const QString id = newVisit(1);
    const int year = QDate::currentDate().year();
    // A stay of exactly 45 days is enough to bring the warning. Unlike in the earlier test it is
    // answered with Yes, so the window stays open.
    conn().execute(
        QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) "
                       "VALUES ('9700045', ?, ?, ?)"),
        {visitHospNum(id), QDateTime(QDate(year, 1, 5), QTime(8, 0)),
         QDateTime(QDate(year, 1, 5).addDays(45), QTime(8, 0))});
    const QString warning =
        (app::lookups::GetConfinementCount(visitHospNum(id), QString(), true) >= 45
             ? QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a "
                              "year for OWWA.")
             : QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a "
                              "year for Valdunia.")) +
        QStringLiteral("\r\nDo you wish to continue?");
    // The fixture does not restore this opener, so the test keeps it and puts it back at the end.
    const app::WindowOpener before = app::WindowDispatch::opener(QStringLiteral("frmDiagnosis"));
    QStringList children;
    app::WindowDispatch::registerOpener(
        QStringLiteral("frmDiagnosis"), [&](const app::WindowRequest &r) {
            children << r.property(QStringLiteral("IDNum")).toString();
            return app::WindowResult{true, {}};
        });
    app::Settings().ClientName = QStringLiteral("QRV"); // shows cmdManual
    uitest::PromptScript script;
    script.expect(warning, ui::Answer::Yes); // the first activation
    openVisit(id, [&](frmMedComputationOPACR &w) {
        // The warning of the opening was already answered before the action began, so what is
        // scripted from here belongs to the clicks below.
        EXPECT_EQ(script.pending(), 0);
        // Scripted just before the click. The diagnosis window opens and closes at once, and the
        // warning must come as this window becomes active again.
        script.expect(warning, ui::Answer::Yes);
        uitest::click(&w, QStringLiteral("cmdDx"));
        EXPECT_EQ(children, QStringList{id});
        EXPECT_EQ(script.pending(), 0);
        // A message box closing is no child: no activation, so no further warning.
        conn().execute(QStringLiteral("UPDATE Patient_Data.tbOutPatient SET InvoiceNumber = "
                                      "'INV1', isAdjust = 0 WHERE IDNum = ?"),
                       {id});
        // The endorsement message is the only prompt allowed for this click. A second activation
        // would bring a warning the script has no answer for.
        script.expect(computation::kEndorsedMessage, ui::Answer::Ok);
        w.cmdManual->setEnabled(true);
        uitest::click(&w, QStringLiteral("cmdManual"));
        EXPECT_EQ(script.pending(), 0);
        w.done(QDialog::Rejected); // closed without the exit question, which is not tested here
    });
    if (before)
        app::WindowDispatch::registerOpener(QStringLiteral("frmDiagnosis"), before);
    else
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmDiagnosis"));
}

// A credit line larger than the drugs billed makes the drugs' charges negative: no insurer share
// is below zero, so the save names the category and stores nothing.
TEST_F(OpComputationWindowTest, a_negative_category_is_named_and_its_share_is_not_saved)
{
    const QString id = newVisit();
    // Added to what newVisit billed, this leaves 2,500.50 - 7,500.50 = -5,000.00 for the drugs.
    conn().execute(QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (IDNum, TransDate, "
                                  "RevenueID, ItemID, Quantity, Amount, Discount) VALUES "
                                  "(?, ?, 'PH', 'X2', 1, -7500.50, 0)"),
                   {id, QDateTime(QDate(2014, 3, 1), QTime(10, 0))});
    uitest::PromptScript script;
    // Matched as a part of the message, so text around the named category does not matter. The
    // amount has a thousands separator here, unlike in the grid.
    script
        .expect(QStringLiteral("No insurer share can be less than zero. The charges of this "
                               "category are negative:\nDrugs: charges -5,000.00"),
                ui::Answer::Ok)
        .containing();
    script.expect(kExit, ui::Answer::Yes);
    const app::WindowResult r = openVisit(id, [&](frmMedComputationOPACR &w) {
        ASSERT_EQ(amount(cell(w, 1, 1)), amount(QStringLiteral("-5000")));
        slashAndPick(w, QStringLiteral("Urinary"));
        // The spread passes the negative charge on as a negative share. The save button stays
        // enabled all the same, so the refusal has to come from the save itself.
        ASSERT_LT(amount(cell(w, 1, 2)), Money());
        ASSERT_TRUE(w.cmdSave->isEnabled());
        // The window names the category as soon as the shares show.
        const auto *notice = w.findChild<QLabel *>(QStringLiteral("lblNegativeShares"));
        ASSERT_TRUE(notice);
        // isVisibleTo asks whether the label would show whenever the window does, so the answer
        // does not depend on the window being on screen at that moment.
        EXPECT_TRUE(notice->isVisibleTo(&w));
        EXPECT_TRUE(notice->text().contains(QStringLiteral("Drugs: charges -5,000.00")))
            << notice->text().toStdString();
        uitest::click(&w, QStringLiteral("cmdSave"));
        // The refused save keeps the window open, and the cancel then asks the exit question as
        // for any unsaved window.
        EXPECT_TRUE(w.isVisible());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_EQ(script.pending(), 0);
    EXPECT_FALSE(r.flag(QStringLiteral("SavedEntry")));
    EXPECT_EQ(
        first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedActual WHERE IDNum = ?"),
              {id}),
        QStringLiteral("0"));
}
