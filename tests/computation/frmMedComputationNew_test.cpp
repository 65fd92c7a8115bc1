// The fee-for-service in-patient computation window, driven offscreen on the demo hospital:
// its load and fresh computation by the dated rates, the save's checks and refusals, the
// save as one transaction, and reopening what was saved.

#include "NewComputationWindowTest.h"

#include "app/lookups/LookupResults.h"

#include "support/Prompts.h"

using db::Money;

namespace {

// Scripted with Yes wherever a test leaves by cmdCancel without a save. The printing test has
// saved by then, so its first cancel is scripted with no such question.
const QString kExit = QStringLiteral("Are you sure to exit this window?");

// Meant for fixed literals: the parse result is dereferenced unchecked, so text that is no amount
// must not come here. Comparing as Money lets "1500" equal a stored 1500.00, where the grid checks
// compare exact text.
Money amount(const QString &t) { return *Money::parse(t); }

} // namespace

// Takes one claim through its whole life: the figures on load, two edits that change the shares,
// the stored row, then a second window that must show the stored shares rather than newly computed
// ones. The later figures build on the earlier edits, so changing a click above moves the numbers
// further down.
TEST_F(NewComputationWindow, a_fresh_claim_is_computed_by_its_rates_saved_and_shown_again)
{
    const QString id = eraAdmission();
    const app::WindowResult saved = openNew(id, [&](frmMedComputationNew &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Automatic Computation (In-Patient)"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(3)")), QLatin1Char(' ') + id);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtDays")), QStringLiteral("3"));
        EXPECT_TRUE(w.optOrdinary->isChecked());
        EXPECT_TRUE(w.optPTB[1]->isChecked());
        EXPECT_TRUE(w.optCataract[1]->isChecked());
        // Case A, member type 1: 300.00 a day, drugs 4,000.00 capped at their 2,500.50 (the
        // Actual text as shown), others 1,800.00, the operating room's first band 1,200.00.
        EXPECT_EQ(column(w, 1),
                  (QStringList{"3000.00", "2500.50", "1800.25", "4000.00", "11300.75"}));
        // Room and board is 3 days at 300.00, and the last row adds the four above it: 900.00 +
        // 2,500.50 + 1,800.00 + 1,200.00 = 6,400.50. The comparison is by text, so the comma in
        // the drugs cell is part of what is expected.
        EXPECT_EQ(column(w, 2),
                  (QStringList{"900.00", "2,500.50", "1800.00", "1200.00", "6400.50"}));
        // The patient's column is the bill less the covered share, row by row: 1800.25 - 1800.00
        // leaves 0.25, and 11300.75 - 6400.50 leaves the total of 4900.25.
        EXPECT_EQ(column(w, 3), (QStringList{"2100.00", "0.00", "0.25", "2800.00", "4900.25"}));
        // Two more days: only room and board follows.
        uitest::click(&w, QStringLiteral("updDays(0)"));
        // The two clicks take the stay from 3 days to 5, so room and board becomes 5 x 300.00 =
        // 1500.00 and the total rises by the same 600.00.
        uitest::click(&w, QStringLiteral("updDays(0)"));
        EXPECT_EQ(w.geCompute->TextMatrix(1, 2), QStringLiteral("1500.00"));
        EXPECT_EQ(w.geCompute->TextMatrix(5, 2), QStringLiteral("7000.50"));
        uitest::click(&w, QStringLiteral("optMajor"));
        // 3500.00 is still under the 4000.00 billed, so no cap applies. The covered total is now
        // 7000.50 - 1200.00 + 3500.00 = 9300.50, the figure the reopened window has to show.
        EXPECT_EQ(w.geCompute->TextMatrix(4, 2), QStringLiteral("3500.00"));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    // The flag comes from the result handed back after the window is gone, so it proves that the
    // save is reported to the caller as well as written.
    EXPECT_TRUE(saved.flag(QStringLiteral("SavedEntry")));

    const db::ResultSet row = conn().query(
        QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR, ActualDrugs, isPTB, "
                       "CaseType, OperationType, HospitalClaim, UserID FROM Benevant.tbMedActual "
                       "WHERE IDNum = ?"),
        {id});
    // Stops the test here if nothing was stored, since the column checks below have no meaning
    // without a row.
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.money(QStringLiteral("MedRoomBoard")), amount(QStringLiteral("1500")));
    EXPECT_EQ(row.money(QStringLiteral("MedDrug")), amount(QStringLiteral("2500.50")));
    EXPECT_EQ(row.money(QStringLiteral("MedOR")), amount(QStringLiteral("3500")));
    EXPECT_EQ(row.money(QStringLiteral("ActualDrugs")), amount(QStringLiteral("2500.50")));
    EXPECT_EQ(row.text(QStringLiteral("isPTB")), QStringLiteral("Y"));
    // O is stored for the ordinary case ticked on load, and the 3 below for the major operation
    // picked just before the save.
    EXPECT_EQ(row.text(QStringLiteral("CaseType")), QStringLiteral("O"));
    EXPECT_EQ(row.text(QStringLiteral("OperationType")), QStringLiteral("3"));
    EXPECT_EQ(row.integer(QStringLiteral("HospitalClaim")), 1);
    EXPECT_EQ(row.text(QStringLiteral("UserID")), app::EmployeeCode());
    EXPECT_EQ(logRemarks(id), QStringLiteral("Computed!"));

    // Reopened: the saved shares under the saved case, the saved operation size. The first
    // other case still shows them; the next one asks before it computes afresh, each row
    // capped at its Actual charges (the operating room's written plain).
    uitest::PromptScript script;
    // The two prompts are listed in the order they come up: the case question on the click of
    // optCatastrophic, the exit question on cmdCancel. The click of optIntensive between them has
    // no prompt scripted.
    script.expect(QStringLiteral("Do you want to compute under Catastrophic Case"), ui::Answer::Yes)
        .title(QStringLiteral("REMARKS"));
    script.expect(kExit, ui::Answer::Yes);
    openNew(id, [&](frmMedComputationNew &w) {
        // The drugs cell now reads 2500.50 without a comma, unlike on the fresh claim: it is
        // filled from the stored share and not from the text of the Actual column.
        EXPECT_EQ(column(w, 2),
                  (QStringList{"1500.00", "2500.50", "1800.00", "3500.00", "9300.50"}));
        EXPECT_TRUE(w.optMajor->isChecked());
        uitest::click(&w, QStringLiteral("optIntensive"));
        EXPECT_EQ(column(w, 2),
                  (QStringList{"1500.00", "2500.50", "1800.00", "3500.00", "9300.50"}));
        uitest::click(&w, QStringLiteral("optCatastrophic"));
        // Others and the operating room rise to their full charges, 1,800.25 and 4000.00, while
        // room and board stays at 1500.00, below its 3000.00. The sum is 9800.75. The mix of cells
        // with and without commas is expected as it stands.
        EXPECT_EQ(column(w, 2),
                  (QStringList{"1500.00", "2,500.50", "1,800.25", "4000.00", "9800.75"}));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// The cases share one admission and run in order, so database changes made by one are still there
// for the next. None may store a computation, which is what lets each case open on a claim that is
// still uncomputed.
TEST_F(NewComputationWindow, the_save_refuses_what_it_cannot_store_and_keeps_the_entries)
{
    const QString id = eraAdmission();
    // One refusal to provoke. The database is prepared before the window opens, the entries are
    // made in the open window, and the save must then answer with the message.
    struct Case
    {
        const char *name;
        // Runs before the window is opened, so its changes are already in place when the claim is
        // loaded.
        std::function<void()> arrange;
        // Runs in the open window just before the save, for refusals that depend on what the clerk
        // typed or ticked.
        std::function<void(frmMedComputationNew &)> enter;
        // Matched as a part of the prompt, so a fragment is enough, as with "Drugs, Patient: ".
        const char *message;
        // Empty for the two refusals over a cell's content. The two over the account leave
        // "Computed!" behind even though no computation is stored.
        const char *log; // the log row left behind
    };
    const Case cases[] = {
        {"a share above its bill", [] {},
         [](frmMedComputationNew &w) {
             // One hundredth above the 1800.25 billed, the smallest excess the check has to catch.
             w.geCompute->setTextMatrix(3, 2, QStringLiteral("1800.26"));
         },
         "The Xray/Lab/Others must not exceed the benevant amount", ""},
        {"a cell that is no amount", [] {},
         [](frmMedComputationNew &w) { w.geCompute->setTextMatrix(2, 3, QStringLiteral("12a")); },
         "Drugs, Patient: ", ""},
        {"an endorsed account",
         [&] {
             // An invoice number together with isAdjust = 0 is what makes the save treat the
             // account as closed to adjustment.
             conn().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET InvoiceNumber = "
                                           "'INV-1', isAdjust = 0 WHERE IDNum = ?"),
                            {id});
         },
         [](frmMedComputationNew &) {}, "You cannot make any adjustments", "Computed!"},
        {"an unpaid bill of the patient's own account",
         [&] {
             // Takes away the invoice number set by the case before, which would otherwise still
             // be on the shared admission. Ticking optPTB(0) in the window then supplies the other
             // half of the condition.
             conn().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET InvoiceNumber = "
                                           "NULL WHERE IDNum = ?"),
                            {id});
         },
         [](frmMedComputationNew &w) { uitest::click(&w, QStringLiteral("optPTB(0)")); },
         "This patient has an unpaid bill! ", "Computed!"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // Log rows outlive a refused save, so those of the previous case are cleared to let the
        // check at the end see this case's alone.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedComputedLog WHERE IDNum = ?"),
                       {id});
        k.arrange();
        QString kept;
        uitest::PromptScript script;
        script.expect(QLatin1String(k.message), ui::Answer::Ok).containing();
        script.expect(kExit, ui::Answer::Yes);
        openNew(id, [&](frmMedComputationNew &w) {
            k.enter(w);
            // Read after the entries are made, because entering a case may itself change the
            // shares. What has to hold is that the refused save leaves the cell as it found it.
            kept = w.geCompute->TextMatrix(1, 2);
            uitest::click(&w, QStringLiteral("cmdSave"));
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.geCompute->TextMatrix(1, 2), kept);
            EXPECT_FALSE(w.SavedEntry());
            uitest::click(&w, QStringLiteral("cmdCancel"));
        });
        // The log is checked apart from the computation because the two can differ: an account
        // refusal leaves a log row but no computation.
        EXPECT_EQ(computations(id), 0);
        EXPECT_EQ(logRemarks(id), QLatin1String(k.log));
    }
}

// Shows that the save is all or nothing: a second save with a changed share is made to fail late,
// and the row stored by the first must come through unchanged.
TEST_F(NewComputationWindow, a_failing_write_keeps_the_earlier_computation_whole)
{
    const QString id = eraAdmission();
    openNew(id, [&](frmMedComputationNew &w) { uitest::click(&w, QStringLiteral("cmdSave")); });
    ASSERT_EQ(computations(id), 1);
    // The amount stored by the first save, kept for comparison after the failed one. It is the
    // 900.00 the reopened window shows.
    const Money before =
        conn()
            .query(QStringLiteral("SELECT MedRoomBoard FROM Benevant.tbMedActual WHERE IDNum = ?"),
                   {id})
            .money(QStringLiteral("MedRoomBoard"));

    // The package's billing is the save's last write: with its table gone the save fails.
    const QString package = first(QStringLiteral("SELECT MIN(PackageID) AS v FROM "
                                                 "Benevant.tbMedPackage"));
    // Deleting first leaves exactly one row for the admission, whatever was there before. The
    // package it names is what brings the billing step into the save.
    conn().execute(QStringLiteral("DELETE FROM Patient_Data.tbPatient2 WHERE IDNum = ?"), {id});
    conn().execute(
        QStringLiteral("INSERT INTO Patient_Data.tbPatient2 (IDNum, PackageID) VALUES (?, ?)"),
        {id, package.toInt()});
    uitest::PromptScript script;
    // The prompt is recognised by the name of the failing procedure, so a refusal for some other
    // reason would not match it.
    script.expect(QStringLiteral("sp_TOLV_LoadSOA_PackageVLDA"), ui::Answer::Ok).containing();
    script.expect(kExit, ui::Answer::Yes);
    openNew(id, [&](frmMedComputationNew &w) {
        EXPECT_EQ(w.geCompute->TextMatrix(1, 2), QStringLiteral("900.00"));
        // Must differ from the stored 900.00. If the failing save left any of its work behind, the
        // row would read 800.00 and the last comparison would show it.
        w.geCompute->setTextMatrix(1, 2, QStringLiteral("800.00"));
        // Dropped once the window is open, so the load is not disturbed and the save is the first
        // to miss the table.
        conn().execute(QStringLiteral("DROP TABLE Billing.tbBillVLDAComputation"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        // The typed share stays in the grid after the failure, so the clerk can try again without
        // entering it a second time.
        EXPECT_EQ(w.geCompute->TextMatrix(1, 2), QStringLiteral("800.00"));
        EXPECT_FALSE(w.SavedEntry());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_EQ(
        conn()
            .query(QStringLiteral("SELECT MedRoomBoard FROM Benevant.tbMedActual WHERE IDNum = ?"),
                   {id})
            .money(QStringLiteral("MedRoomBoard")),
        before);
    // Only the log rows are left of the refused save.
    EXPECT_EQ(logRemarks(id), QStringLiteral("Computed!|Recompute without refreshing the "
                                             "Slashed Items!"));
}

// Covers an IDNum without an admission at both points where it matters: on opening the window and
// on trying to save from it.
TEST_F(NewComputationWindow, a_number_that_names_no_admission_is_told_and_never_saved)
{
    uitest::PromptScript script;
    // The same message is queued twice, once for the load and once for the save, with the exit
    // question last.
    script.expect(QStringLiteral("The admission 9999999 was not found"), ui::Answer::Ok)
        .containing();
    script.expect(QStringLiteral("The admission 9999999 was not found"), ui::Answer::Ok)
        .containing();
    script.expect(kExit, ui::Answer::Yes);
    const app::WindowResult r = openNew(QStringLiteral("9999999"), [&](frmMedComputationNew &w) {
        // A click on a disabled button does nothing, so the button is enabled by hand to make sure
        // the save's own check is reached.
        w.cmdSave->setEnabled(true);
        uitest::click(&w, QStringLiteral("cmdSave"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_FALSE(r.flag(QStringLiteral("SavedEntry")));
    EXPECT_EQ(computations(QStringLiteral("9999999")), 0);
    // Unlike an account refusal, this one writes no log row either.
    EXPECT_EQ(logRemarks(QStringLiteral("9999999")), QString());
}

// The RVS window is replaced by an opener that answers as the test tells it to, first with a pick
// and then with a cancellation, so the effect of each on the labels and the surgeons' shares can
// be compared.
TEST_F(NewComputationWindow, surgeons_share_their_pool_and_a_cancelled_rvs_pick_changes_nothing)
{
    const QString id = eraAdmission();
    // An RUV of 450 at 40.00 a unit: 18,000.00, above the surgeons' pool of 16,000.00.
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedHospital SET PCF = 40"));
    const db::ResultSet doctors = conn().query(
        QStringLiteral("SELECT DoctorID FROM Build_File.tbcoDoctor ORDER BY DoctorID LIMIT 2"));
    // Asserted before the opener is registered, so leaving the test early here leaves no opener
    // behind.
    ASSERT_EQ(doctors.rowCount(), 2);
    // Captured by reference below, so changing it later turns the same opener from a pick into a
    // cancellation.
    bool choose = true;
    app::WindowDispatch::registerOpener(QStringLiteral("frmRVS"), [&](const app::WindowRequest &) {
        // A cancelled pick still returns a result, and TheresSelection = false is what marks it.
        // No code or points are passed along.
        if (!choose)
            return app::WindowResult{true, {{QStringLiteral("TheresSelection"), false}}};
        // The 450 points are the RUV the amount is worked from: 450 x 40.00 = 18,000.00.
        return app::WindowResult{true,
                                 {{QStringLiteral("TheresSelection"), true},
                                  {QStringLiteral("RVSCode"), QStringLiteral("47562")},
                                  {QStringLiteral("RVSPoints"), 450}}};
    });
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openNew(id, [&](frmMedComputationNew &w) {
        // Row 0 is the heading, so three rows make room for two surgeons.
        w.geDoctor->setRows(3);
        // These fill columns 1 to 4: the name, the amount billed, the share left blank for the
        // window to work out, and the role. The doctor's number goes into column 0 separately.
        const char *const lines[2][4] = {{"SURGEON ONE", "20000.00", "", "S"},
                                         {"SURGEON TWO", "", "", "S2"}};
        for (int r = 0; r < 2; ++r) {
            w.geDoctor->setTextMatrix(r + 1, 0, doctors.rows()[r][0].toString());
            for (int c = 0; c < 4; ++c)
                w.geDoctor->setTextMatrix(r + 1, c + 1, QLatin1String(lines[r][c]));
        }
        uitest::click(&w, QStringLiteral("cmdRUV"));
        // The leading space is part of the label's text, here and in the RUV label.
        EXPECT_EQ(w.lblRVS->text(), QStringLiteral(" 47562"));
        EXPECT_EQ(w.lblRUV->text(), QStringLiteral(" 450"));
        EXPECT_EQ(w.lblAmt->text(), QStringLiteral("18,000.00"));
        // The billed surgeon gets the amount whole, past the pool; the second, billed nothing,
        // gets nothing of the overdrawn pool rather than a share below zero.
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 3), QStringLiteral("18000.00"));
        // The pool less the first share is 16,000.00 - 18,000.00 = -2,000.00, which is held at
        // 0.00.
        EXPECT_EQ(w.geDoctor->TextMatrix(2, 3), QStringLiteral("0.00"));
        // A typed share that differs from the computed 18000.00. If the cancelled pick ran the
        // sharing again, this cell would go back to that figure.
        w.geDoctor->setTextMatrix(1, 3, QStringLiteral("5000.00"));
        choose = false;
        uitest::click(&w, QStringLiteral("cmdRUV"));
        EXPECT_EQ(w.lblRVS->text(), QStringLiteral(" 47562"));
        EXPECT_EQ(w.lblRUV->text(), QStringLiteral(" 450"));
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 3), QStringLiteral("5000.00"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    // The opener refers to locals of this test, so it must not outlive them.
    app::WindowDispatch::unregisterOpener(QStringLiteral("frmRVS"));
}

// Printing needs a stored computation, so it runs the save on the way. The test follows the order
// of the sign-ins, the report requested, and what a refused sign-in leaves behind.
TEST_F(NewComputationWindow, printing_saves_first_by_its_own_sign_ins_and_keeps_the_window)
{
    const QString id = eraAdmission();
    // With verification on, printing and saving each ask for a sign-in of their own, so one click
    // on the print button leads to two.
    app::Settings().isAllowUserVerification = true;
    // The print's sign-in, then the save's own; the window stays and closes unasked.
    const app::WindowResult printed = openNew(id, [&](frmMedComputationNew &w) {
        uitest::click(&w, QStringLiteral("cmdPrint34"));
        EXPECT_TRUE(w.isVisible());
        // Already true while the window is open. This is why the cancel below brings no exit
        // question.
        EXPECT_TRUE(w.SavedEntry());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_TRUE(printed.flag(QStringLiteral("SavedEntry")));
    EXPECT_EQ(signIns, (QStringList{QStringLiteral("IP Computation - Print Part 3 and 4"),
                                    QStringLiteral("IP Computation - Save")}));
    // Guards the reads of the first element below, and shows that one print asks for one report.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].value(QStringLiteral("WhatReport")).toInt(), 2);
    // The key must be absent altogether; an empty value would not pass.
    EXPECT_FALSE(reports[0].contains(QStringLiteral("ReportType")));
    EXPECT_EQ(reports[0].value(QStringLiteral("IDNum")).toString(), id);
    EXPECT_EQ(computations(id), 1);

    // A refused sign-in saves nothing; with verification off an earlier refusal elsewhere
    // does not stop the save.
    signInAccepts = false;
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openNew(id, [&](frmMedComputationNew &w) {
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(w.SavedEntry());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    // Still the single row from the printing save: a refused sign-in stops the save before it logs
    // anything.
    EXPECT_EQ(logRemarks(id), QStringLiteral("Computed!"));
    app::Settings().isAllowUserVerification = false;
    // Stands for a refusal left over from another window. signInAccepts is also still false, so a
    // save that asked for a sign-in here would be refused.
    app::State().TransactionValidated = false;
    const app::WindowResult saved =
        openNew(id, [&](frmMedComputationNew &w) { uitest::click(&w, QStringLiteral("cmdSave")); });
    EXPECT_TRUE(saved.flag(QStringLiteral("SavedEntry")));
    // The second remark marks a save over an existing computation, so the two rows tell the first
    // save from the last.
    EXPECT_EQ(logRemarks(id),
              QStringLiteral("Computed!|Recompute without refreshing the Slashed Items!"));
}

// Runs the recompute twice on a saved claim, first with the table it needs moved away and then
// with it back. The success message is scripted for the second pass alone.
TEST_F(NewComputationWindow, recompute_tells_success_only_once_the_deductions_were_reapplied)
{
    const QString id = eraAdmission();
    // Stores a computation first, so the recompute below works on a claim that has been saved.
    openNew(id, [&](frmMedComputationNew &w) { uitest::click(&w, QStringLiteral("cmdSave")); });
    // Removed before the insert so that exactly one row, with Status 1, stands for this employee
    // and menu whatever was there before. The loop then requires cmdRecompute to be enabled.
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedUserSetting WHERE EmployeeID = ? AND "
                                  "MenuID = '211'"),
                   {app::EmployeeCode()});
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedUserSetting (EmployeeID, MenuID, "
                                  "Status) VALUES (?, '211', 1)"),
                   {app::EmployeeCode()});
    // The failing pass comes first and puts the table back before it ends, so the second pass
    // finds it in place.
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails);
        uitest::PromptScript script;
        if (fails) {
            script.expect(QStringLiteral("Medic_ReSlashing"), ui::Answer::Ok).containing();
            script.expect(kExit, ui::Answer::Yes);
        } else {
            script.expect(QStringLiteral("Patient Recompute Slashing Successfully Done..!"),
                          ui::Answer::Ok);
            // The exit question is expected here too, although this pass never clicks cmdCancel.
            script.expect(kExit, ui::Answer::Yes);
        }
        openNew(id, [&](frmMedComputationNew &w) {
            ASSERT_TRUE(w.cmdRecompute->isEnabled());
            // Renamed after the window has opened, so the load still finds the table and the
            // recompute alone fails.
            if (fails)
                conn().execute(QStringLiteral("ALTER TABLE Benevant.Medic_DumpCompensable RENAME "
                                              "TO Medic_DumpCompensable_Away"));
            uitest::click(&w, QStringLiteral("cmdRecompute"));
            if (fails) {
                // An EXPECT rather than an ASSERT: a failed check must not leave the callback
                // early, or the table would keep its temporary name.
                EXPECT_TRUE(w.isVisible());
                conn().execute(QStringLiteral("ALTER TABLE Benevant.Medic_DumpCompensable_Away "
                                              "RENAME TO Medic_DumpCompensable"));
                uitest::click(&w, QStringLiteral("cmdCancel"));
            }
        });
    }
}

// An emergency visit lives in the out-patient tables and is billed from tbBillOPDailyOut, so the
// test prepares its own visit there instead of using the in-patient admission of the other tests.
TEST_F(NewComputationWindow, an_er_visit_of_zveo_is_computed_by_todays_rates_and_saved_as_the_visit)
{
    app::Settings().ClientName = QStringLiteral("ZVEO");
    // Picks a visit that has no computation yet, so the window computes it afresh instead of
    // showing stored shares.
    const QString id = first(QStringLiteral(
        "SELECT MIN(o.IDNum) AS v FROM Patient_Data.tbOutPatient o WHERE o.AdmDate >= "
        "'2009-04-05' AND o.AdmDate < '2011-09-01' AND NOT EXISTS (SELECT 1 FROM "
        "Benevant.tbMedActual a WHERE a.IDNum = o.IDNum)"));
    ASSERT_FALSE(id.isEmpty());
    // Fixes the fields the checks rely on, so the result does not depend on which visit was
    // picked.
    conn().execute(QStringLiteral("UPDATE Patient_Data.tbOutPatient SET AdmDate = '2010-05-01 "
                                  "09:00:00', DcrDate = NULL, ERNum = 'ER-1', MemberType = 1, "
                                  "InvoiceNumber = NULL WHERE IDNum = ?"),
                   {id});
    // Clears the visit's charges so that the two lines inserted next are its whole bill.
    conn().execute(QStringLiteral("DELETE FROM Billing.tbBillOPDailyOut WHERE IDNum = ?"), {id});
    // PH becomes the drugs charge in row 2 and LB the charge for others in row 3, the same amounts
    // as on the in-patient claim.
    for (const auto &[revenue, amount] : {std::pair{"PH", "2500.50"}, std::pair{"LB", "1800.25"}})
        conn().execute(QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (IDNum, TransDate, "
                                      "RevenueID, ItemID, Quantity, Amount, Discount) VALUES (?, "
                                      "'2010-05-01 10:00:00', ?, 'X1', 1, ?, 0)"),
                       {id, QLatin1String(revenue), QLatin1String(amount)});
    // Kept to show at the end that the computation was stored under the visit's own hospital
    // number.
    const QString hospNum = first(
        QStringLiteral("SELECT HospNum AS v FROM Patient_Data.tbOutPatient WHERE IDNum = ?"), {id});
    const app::WindowResult saved = openNew(id, [&](frmMedComputationNew &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Automatic Computation (ER-Patient)"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(3)")), QLatin1Char(' ') + id);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(4)")), QString());
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtDays")), QStringLiteral("1"));
        // isVisibleTo asks whether the control would show along with its window, so the answer
        // does not hang on the window being on screen.
        EXPECT_FALSE(w.fraOperation->isVisibleTo(&w));
        EXPECT_FALSE(w.chkCM->isVisibleTo(&w));
        // Today's rates (4,500.00 and 2,100.00), not those of the visit's date, leave both
        // rows at their charges.
        EXPECT_EQ(w.geCompute->TextMatrix(2, 2), QStringLiteral("2,500.50"));
        // This row tells the rates apart. The dated ceiling of 1,800.00 would leave 0.25 to the
        // patient, while today's 2,100.00 covers all of 1,800.25. The drugs would be covered in
        // full under either rate.
        EXPECT_EQ(w.geCompute->TextMatrix(3, 2), QStringLiteral("1,800.25"));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    EXPECT_TRUE(saved.flag(QStringLiteral("SavedEntry")));
    const db::ResultSet row = conn().query(
        QStringLiteral("SELECT MedOthers, HospNum FROM Benevant.tbMedActual WHERE IDNum = ?"),
        {id});
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.money(QStringLiteral("MedOthers")), amount(QStringLiteral("1800.25")));
    EXPECT_EQ(row.text(QStringLiteral("HospNum")), hospNum);
}

// Ticking the memo sets the covered shares to zero in the grid, but the amounts they had must
// still reach the memo's own table on saving.
TEST_F(NewComputationWindow, a_credit_memo_moves_the_bill_to_the_patient_and_is_kept_on_reopening)
{
    const QString id = eraAdmission();
    uitest::PromptScript script;
    script
        .expect(QStringLiteral("Are you sure to issue CREDIT MEMO for this patient?"),
                ui::Answer::Yes)
        .title(QStringLiteral("MESSAGE"));
    openNew(id, [&](frmMedComputationNew &w) {
        uitest::click(&w, QStringLiteral("chkCM"));
        EXPECT_EQ(column(w, 2), (QStringList{"0.00", "0.00", "0.00", "0.00", "0.00"}));
        // The total row is left out of this comparison; the four charge rows now stand in full
        // against the patient.
        EXPECT_EQ(column(w, 3).mid(0, 4),
                  (QStringList{"3000.00", "2500.50", "1800.25", "4000.00"}));
        uitest::type(&w, QStringLiteral("txtCM"), QStringLiteral("CM-1"));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    // The memo's row holds the shares as computed before the tick (900.00, 2,500.50 and 1,200.00),
    // not the zeros the grid shows when it is saved.
    const db::ResultSet cm =
        conn().query(QStringLiteral("SELECT RoomBoard, Drugs, Others, ORAmt, CMNumber FROM "
                                    "Benevant.tbMedCM WHERE IDNum = ?"),
                     {id});
    ASSERT_FALSE(cm.isEmpty());
    EXPECT_EQ(cm.money(QStringLiteral("RoomBoard")), amount(QStringLiteral("900")));
    EXPECT_EQ(cm.money(QStringLiteral("Drugs")), amount(QStringLiteral("2500.50")));
    EXPECT_EQ(cm.money(QStringLiteral("ORAmt")), amount(QStringLiteral("1200")));
    EXPECT_EQ(cm.text(QStringLiteral("CMNumber")), QStringLiteral("CM-1"));

    // Reopened: ticked without the question, the saved shares as they stand, the late
    // submission ticked by the memo's number.
    uitest::PromptScript reopen;
    // The credit memo question is left out of this script on purpose: ticking the box while
    // loading must not ask it again.
    reopen.expect(kExit, ui::Answer::Yes);
    openNew(id, [&](frmMedComputationNew &w) {
        EXPECT_TRUE(w.chkCM->isChecked());
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtCM")), QStringLiteral("CM-1"));
        EXPECT_TRUE(w.chkLate->isChecked());
        // Still zero, so loading the memo neither brings the covered shares back nor computes them
        // afresh.
        EXPECT_EQ(w.geCompute->TextMatrix(5, 2), QStringLiteral("0.00"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// Gives the patient a second stay long enough to use up the yearly allowance, then answers No to
// the warning. The exit question is not scripted, so the window has to close without asking it.
TEST_F(NewComputationWindow, forty_five_days_in_the_year_warn_and_no_closes_without_the_question)
{
    const QString id = eraAdmission();
    const QString hospNum = first(
        QStringLiteral("SELECT HospNum AS v FROM Patient_Data.tbPatient WHERE IDNum = ?"), {id});
    // Taken from today's date because the allowance is counted by year; a fixed year would stop
    // counting once it had passed.
    const int year = QDate::currentDate().year();
    // The stay is a separate admission tied to the claim's patient by HospNum, so the count has to
    // go by patient and not by IDNum. From 5 January, 45 days run to 19 February, which reaches
    // the maximum exactly.
    conn().execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, "
                                  "DcrDate) VALUES ('9800045', ?, ?, ?)"),
                   {hospNum, QDateTime(QDate(year, 1, 5), QTime(8, 0)),
                    QDateTime(QDate(year, 1, 5).addDays(45), QTime(8, 0))});
    uitest::PromptScript script;
    script
        .expect(QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a "
                               "year for Valdunia.\r\nDo you wish to continue?"),
                ui::Answer::No)
        .title(QStringLiteral("Warning"));
    // Starts as true and is cleared if the window is found still open, so it also holds when the
    // window closes before the callback has anything to do.
    bool closedByWarning = true;
    const app::WindowResult r = openNew(id, [&](frmMedComputationNew &w) {
        // Lets a close that is still queued take effect before visibility is tested.
        uitest::processEvents();
        if (w.isVisible()) {
            closedByWarning = false;
            // Reached when the warning did not close the window; it is closed here so the test can
            // go on to report that.
            uitest::click(&w, QStringLiteral("cmdCancel"));
        }
    });
    EXPECT_TRUE(closedByWarning);
    EXPECT_FALSE(r.flag(QStringLiteral("SavedEntry")));
}
