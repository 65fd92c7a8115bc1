// The oldest era's in-patient computation window, driven offscreen on the demo hospital.

#include "FirstGenWindowTest.h"
#include "RvsLabelCheck.h"
#include "support/WriteFaults.h"

#include "computation/frmRVS.h"
#include "deductions/frmSlashing.h"
#include "deductions/frmSlashingNew.h"
#include "deductions/frmVLDAAmountNew.h"

#include "app/classes/LateSubmission.h"
#include "app/lookups/GeneralLookups.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/GridEntry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QTest>
#include <QTimer>

using db::Money;

namespace {

// Expected where cmdCancel leaves unsaved entries. Tests that save first, or answer No to the
// warning about the 45 days, leave it out of their script on purpose.
const QString kExit = QStringLiteral("Are you sure to exit this window?");

// Compares by value, so "1200" matches a stored 1200.00. Where the grouping or the decimals of a
// cell matter, the tests compare the text itself.
Money amount(const QString &t) { return Money::fromVariant(t); }

// Chooses `item` of the role menu the right button opens on the current doctor row.
void roleMenu(computation::FirstGenWindow &w, const QString &item)
{
    // The callback is queued before MouseUp is emitted, since it has to run while the menu is the
    // active popup. Queued afterwards, it could come too late if the menu holds control until it
    // closes.
    QTimer::singleShot(0, [item] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // An assertion in a lambda leaves only the lambda. The failure is recorded, but the test
        // itself goes on after roleMenu returns.
        ASSERT_NE(menu, nullptr);
        for (QAction *a : menu->actions())
            if (a->objectName() == item) {
                // The menu is closed before the action runs, so that a message the action raises,
                // such as "Physician is still available!", does not come up over an open popup.
                menu->close();
                a->trigger();
                return;
            }
        // An unknown object name is reported as a failure, and the menu is closed all the same so
        // that it does not stay open over the rest of the test.
        ADD_FAILURE() << "no item " << qPrintable(item);
        menu->close();
    });
    // Button 2 is the right button. The menu acts on the grid's current row, so callers set the
    // row first.
    Q_EMIT w.geDoctor->MouseUp(2, 0, 0, 0);
}

} // namespace

// Follows one claim through two saves. The first stores case O with a doctor's fee, and the second
// reopens that computation, moves it to case C after a question and saves again. Both the stored
// amounts and the log remarks must follow.
TEST_F(FirstGenTest, in_patient_loads_computes_case_a_saves_and_reopens_it)
{
    const QString id = inPatient();
    // Taking the lowest ID in the table gives a doctor who exists there, without tying the test to
    // a fixed ID.
    const QString doctor =
        first(QStringLiteral("SELECT MIN(DoctorID) AS v FROM Build_File.tbcoDoctor"));
    const app::WindowResult saved = openIn(id, [&](frmMedComputation &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Automatic Computation (In-Patient)"));
        EXPECT_EQ(w.shownIdNum(), id);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(1)")), QStringLiteral(" 06/01/2008"));
        // 06/01 to 06/05: four days at 300.00; the drugs within their ceiling keep their text.
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtDays")), QStringLiteral("4"));
        // A new computation starts with the first member type and the ordinary case already
        // chosen, unlike the out-patient window, which leaves the case open.
        EXPECT_EQ(w.cmbType->currentIndex(), 0);
        EXPECT_TRUE(w.optOrdinary->isChecked());
        // Four days at 300.00 give 1200.00, and the five values end with their sum, 6500.50. The
        // drugs keep their comma because their text was taken over as it stood, while the
        // calculated cells have none.
        EXPECT_EQ(column(w, 2, 5),
                  (QStringList{"1200.00", "2,500.50", "1600.00", "1200.00", "6500.50"}));
        // Each value is the charge less the share above: room and board 3000.00 - 1200.00 =
        // 1800.00, and drugs 2500.50 - 2500.50 = 0.00.
        EXPECT_EQ(column(w, 3, 5),
                  (QStringList{"1800.00", "0.00", "200.25", "2800.00", "4800.25"}));
        // The total charge must equal both columns together: 6500.50 + 4800.25 = 11300.75.
        EXPECT_EQ(w.geCompute->TextMatrix(5, 1), QStringLiteral("11300.75"));
        w.geDoctor->setTextMatrix(1, 0, doctor);
        w.geDoctor->setTextMatrix(1, 1, QStringLiteral("DR TEST"));
        // Column 2 is the fee billed and column 3 the insurer's part of it. The 700.00 is what
        // must arrive in BenevantPF after the save.
        w.geDoctor->setTextMatrix(1, 2, QStringLiteral("1,500.00"));
        w.geDoctor->setTextMatrix(1, 3, QStringLiteral("700.00"));
        w.geDoctor->setTextMatrix(1, 4, QStringLiteral("P"));
        EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdSave")));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    EXPECT_TRUE(saved.flag(QStringLiteral("SavedEntry")));
    EXPECT_EQ(amount(actualColumn(id, QStringLiteral("MedRoomBoard"))), amount("1200"));
    EXPECT_EQ(amount(actualColumn(id, QStringLiteral("MedDrug"))), amount("2500.50"));
    EXPECT_EQ(amount(actualColumn(id, QStringLiteral("ActualOR"))), amount("4000"));
    // The claim type was left as the load set it, so the claim is the hospital's: 1 here goes with
    // Y in isPTB.
    EXPECT_EQ(actualColumn(id, QStringLiteral("HospitalClaim")), QStringLiteral("1"));
    EXPECT_EQ(actualColumn(id, QStringLiteral("isPTB")), QStringLiteral("Y"));
    EXPECT_EQ(actualColumn(id, QStringLiteral("CaseType")), QStringLiteral("O"));
    // The first save of a claim logs this remark. The second save below writes a different one, so
    // the log tells a first computation from a repeated one.
    EXPECT_EQ(first(QStringLiteral("SELECT Remarks AS v FROM Benevant.tbMedComputedLog WHERE "
                                   "IDNum = ?"),
                    {id}),
              QStringLiteral("Computed!"));
    EXPECT_EQ(amount(first(QStringLiteral("SELECT BenevantPF AS v FROM Benevant.tbMedActualDoctor "
                                          "WHERE IDNum = ?"),
                           {id})),
              amount("700"));

    // The saved computation comes back under its case; another case asks first.
    uitest::PromptScript script;
    // Changing a stored computation to another case must be confirmed first. The script also
    // checks title, buttons and icon, so a changed message box fails the test even when its text
    // is right.
    script.expect(QStringLiteral("Do you want to compute under Catastrophic Case"), ui::Answer::Yes)
        .title(QStringLiteral("REMARKS"))
        .buttons(ui::Buttons::YesNo)
        .icon(ui::Icon::None);
    openIn(id, [&](frmMedComputation &w) {
        EXPECT_TRUE(w.optOrdinary->isChecked());
        // The drugs now come from the stored amount and show no comma, where the first opening
        // showed 2,500.50 from the bill. Choosing case C computes again and brings the grouped
        // text back.
        EXPECT_EQ(w.geCompute->TextMatrix(2, 2), QStringLiteral("2500.50"));
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 0), doctor);
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 4), QStringLiteral("P"));
        uitest::click(&w, QStringLiteral("optCatastrophic"));
        // Case C: 600.00 a day, the O.R. at 3,600.00.
        EXPECT_EQ(column(w, 2, 4), (QStringList{"2400.00", "2,500.50", "1,800.25", "3600.00"}));
        // Saving closes the window, so the script ends with the question about the case and needs
        // no exit question.
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    EXPECT_EQ(actualColumn(id, QStringLiteral("CaseType")), QStringLiteral("C"));
    EXPECT_EQ(amount(actualColumn(id, QStringLiteral("MedOR"))), amount("3600"));
    // The claim has more than one log row by now, so the newest is picked by descending LogID.
    // Without the order, the row of the first save could be returned.
    EXPECT_EQ(first(QStringLiteral("SELECT Remarks AS v FROM Benevant.tbMedComputedLog WHERE "
                                   "IDNum = ? ORDER BY LogID DESC LIMIT 1"),
                    {id}),
              QStringLiteral("Recompute without refreshing the Slashed Items!"));
}

// The member type is chosen with the mouse only: keys change neither the list nor the shares,
// in both windows.
TEST_F(FirstGenTest, the_member_type_takes_no_keys)
{
    // The lambda takes the common base class, so the same checks run on the in-patient and the
    // out-patient window.
    const auto check = [](computation::FirstGenWindow &w) {
        // With a single entry in the list no key could move the selection, and the test would pass
        // without proving anything.
        ASSERT_GT(w.cmbType->count(), 1);
        w.cmbType->setFocus();
        const int picked = w.cmbType->currentIndex();
        const QStringList shares = column(w, 2, 3);
        // The keys cover stepping, jumping and typing to search, the usual ways a combo box
        // changes its entry from the keyboard.
        for (const Qt::Key key :
             {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_PageDown, Qt::Key_S, Qt::Key_1}) {
            SCOPED_TRACE(int(key));
            QTest::keyClick(w.cmbType, key);
            EXPECT_EQ(w.cmbType->currentIndex(), picked);
        }
        // The shares are compared once, after all the keys, to catch a computation that ran
        // although the selection stayed the same.
        EXPECT_EQ(column(w, 2, 3), shares);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    };
    {
        // The inner block ends this script before the second one is created, so each window
        // answers to its own expectations.
        uitest::PromptScript script;
        script.expect(kExit, ui::Answer::Yes);
        openIn(inPatient(), [&](frmMedComputation &w) { check(w); });
    }
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openOut(outPatient(), [&](frmMedComputationOP &w) { check(w); });
}

// Covers the cap on the days, the recomputation after a typed number and the lower end of the two
// day buttons.
TEST_F(FirstGenTest, in_patient_days_count_to_45_and_a_change_recomputes_room_and_board)
{
    const QString id = inPatient();
    // The admission is set relative to the server date and the discharge is cleared, so the stay
    // runs to the current day and lasts 50 days whenever the test is run.
    conn().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET AdmDate = ?, DcrDate = NULL "
                                  "WHERE IDNum = ?"),
                   {app::State().ServerDate.addDays(-50), id});
    // Expectations are listed in the order they come up: the warning while the window opens, then
    // the exit question from cmdCancel.
    uitest::PromptScript script;
    // 50 days confined this year: the insurer's warning, and Yes goes on.
    script
        .expect(QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a "
                               "year for Valdunia.\r\nDo you wish to continue?"),
                ui::Answer::Yes)
        .title(QStringLiteral("Warning"))
        .icon(ui::Icon::Information);
    script.expect(kExit, ui::Answer::Yes);
    openIn(id, [&](frmMedComputation &w) {
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtDays")), QStringLiteral("45"));
        // 45 days at 300.00 pass the room's bill: it takes the compensable amount.
        EXPECT_EQ(w.geCompute->TextMatrix(1, 2), QStringLiteral("3,000.00"));
        // A marker value goes into the drugs' share. It must still be there after the days change,
        // which shows that only room and board is computed again.
        w.geCompute->setTextMatrix(2, 2, QStringLiteral("1.00"));
        // Two days at 300.00 give 600.00, and the 3,000.00 billed leaves 2400.00 for the patient.
        uitest::retype(&w, QStringLiteral("txtDays"), QStringLiteral("2"));
        EXPECT_EQ(w.geCompute->TextMatrix(1, 2), QStringLiteral("600.00"));
        EXPECT_EQ(w.geCompute->TextMatrix(1, 3), QStringLiteral("2400.00"));
        EXPECT_EQ(w.geCompute->TextMatrix(2, 2), QStringLiteral("1.00"));
        uitest::retype(&w, QStringLiteral("txtDays"), QStringLiteral("1"));
        // UpDown(1) counts down and must stop at one day. UpDown(0) counts up, and takes 1 to 2.
        uitest::click(&w, QStringLiteral("UpDown(1)"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtDays")), QStringLiteral("1"));
        uitest::click(&w, QStringLiteral("UpDown(0)"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtDays")), QStringLiteral("2"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// Two saves are refused for different reasons, and each leaves its single log row but no
// computation. Refusals of bad input, tested further down, come before the log and leave no row
// there either.
TEST_F(FirstGenTest, in_patient_refusals_keep_the_log_row_and_store_nothing_else)
{
    // Endorsed: an invoice and no adjustment allowed.
    const QString endorsed = inPatient(0);
    conn().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET InvoiceNumber = 'INV1', "
                                  "isAdjust = 0 WHERE IDNum = ?"),
                   {endorsed});
    // Not a hospital claim of a patient who still owes on his own account.
    const QString unpaid = inPatient(1);
    conn().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET AccountNum = '12345' WHERE "
                                  "IDNum = ?"),
                   {unpaid});
    // The script must follow the loop's order: message and exit question for the endorsed claim,
    // then the same pair for the unpaid one.
    uitest::PromptScript script;
    script.expect(computation::kEndorsedMessage, ui::Answer::Ok).title(QStringLiteral("MESSAGE"));
    script.expect(kExit, ui::Answer::Yes);
    script.expect(QStringLiteral("This patient has an unpaid bill! "), ui::Answer::Ok)
        .icon(ui::Icon::None);
    script.expect(kExit, ui::Answer::Yes);
    for (const QString &id : {endorsed, unpaid}) {
        const app::WindowResult r = openIn(id, [&](frmMedComputation &w) {
            // Only the second claim is changed to one that is not the hospital's, because the
            // unpaid bill matters for that kind of claim.
            if (id == unpaid)
                uitest::click(&w, QStringLiteral("optPTB(0)"));
            uitest::click(&w, QStringLiteral("cmdSave"));
            EXPECT_TRUE(w.isVisible());
            uitest::click(&w, QStringLiteral("cmdCancel"));
        });
        EXPECT_FALSE(r.flag(QStringLiteral("SavedEntry")));
        // The results are counted per claim, so a row belonging to another patient cannot hide or
        // cause a failure.
        EXPECT_EQ(first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedActual WHERE "
                                       "IDNum = ?"),
                        {id}),
                  QStringLiteral("0"));
        EXPECT_EQ(first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedComputedLog "
                                       "WHERE IDNum = ?"),
                        {id}),
                  QStringLiteral("1"));
    }
}

// Makes the save fail at the doctor lines and checks both sides of it: the database holds no
// computation for the claim, and the window still shows what the clerk entered.
TEST_F(FirstGenTest, in_patient_failing_save_rolls_back_and_keeps_the_entries)
{
    const QString id = inPatient();
    const QString doctor =
        first(QStringLiteral("SELECT MIN(DoctorID) AS v FROM Build_File.tbcoDoctor"));
    // Inserts into the doctor table alone are made to fail. The rows a save writes to other tables
    // would stay behind if they did not share its transaction.
    testdb::refuseInserts(conn(), QStringLiteral("Benevant"), QStringLiteral("tbMedActualDoctor"),
                          QStringLiteral("doctor lines are refused"));
    uitest::PromptScript script;
    // The database error is shown with other text around it, so the script looks for this part of
    // the message only.
    script.expect(QStringLiteral("doctor lines are refused"), ui::Answer::Ok).containing();
    script.expect(kExit, ui::Answer::Yes);
    const app::WindowResult r = openIn(id, [&](frmMedComputation &w) {
        // Without a doctor in the grid there would be no doctor line to insert, and the planted
        // failure would not be reached.
        w.geDoctor->setTextMatrix(1, 0, doctor);
        w.geDoctor->setTextMatrix(1, 1, QStringLiteral("DR TEST"));
        uitest::click(&w, QStringLiteral("optIntensive"));
        // cmdPrint34 saves before it prints. It is used here so that the test can also see that a
        // failed save stops the print.
        uitest::click(&w, QStringLiteral("cmdPrint34"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.optIntensive->isChecked());
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 0), doctor);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_FALSE(r.flag(QStringLiteral("SavedEntry")));
    // Nothing of the save stays, and the failed save printed nothing.
    EXPECT_EQ(
        first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedActual WHERE IDNum = ?"),
              {id}),
        QStringLiteral("0"));
    EXPECT_TRUE(reports.empty());
}

// Two refusals in a row, each met by its own message. The cell is checked before the member type,
// so the second message appears only once the first fault is corrected.
TEST_F(FirstGenTest, in_patient_save_refuses_a_cell_that_is_no_amount_and_a_missing_member_type)
{
    const QString id = inPatient();
    conn().execute(
        QStringLiteral("UPDATE Patient_Data.tbPatient SET MemberType = 99 WHERE IDNum = ?"), {id});
    uitest::PromptScript script;
    // The message names the row and the column as well as the text, so the clerk can find the cell
    // among the shares.
    script.expect(QStringLiteral("Drugs, Benevant: \"12x\" is no amount."), ui::Answer::Ok);
    script.expect(QStringLiteral("Please choose the member type."), ui::Answer::Ok);
    script.expect(kExit, ui::Answer::Yes);
    openIn(id, [&](frmMedComputation &w) {
        // Member type 99 matches no entry of the list, so nothing is selected and the index is -1.
        EXPECT_EQ(w.cmbType->currentIndex(), -1);
        w.geCompute->setTextMatrix(2, 2, QStringLiteral("12x"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        // The corrected value contains a comma, which also shows that grouped amounts are
        // accepted. The save then gets as far as the missing member type.
        w.geCompute->setTextMatrix(2, 2, QStringLiteral("1,200.00"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    // Not even a log row is written, because both checks come before the save records its attempt.
    EXPECT_EQ(first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedComputedLog WHERE "
                                   "IDNum = ?"),
                    {id}),
              QStringLiteral("0"));
}

// cmdPrint34 combines a save with the final print. The window stays open afterwards, unlike after
// cmdSave, and counts as saved.
TEST_F(FirstGenTest, in_patient_prints_parts_3_and_4_after_saving_and_stays_open)
{
    const QString id = inPatient();
    app::Settings().isAllowDistributeSlashing = true;
    // The script is left empty on purpose: no question is expected anywhere in this visit.
    uitest::PromptScript script;
    openIn(id, [&](frmMedComputation &w) {
        // With distribution of the slashing allowed, the tentative print is not offered.
        EXPECT_FALSE(w.cmdTentative->isVisibleTo(&w));
        uitest::click(&w, QStringLiteral("cmdPrint34"));
        EXPECT_TRUE(w.isVisible());
        // Saved: closing asks nothing.
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].value(QStringLiteral("WhatReport")).toInt(), 2);
    EXPECT_EQ(reports[0].value(QStringLiteral("IDNum")).toString(), id);
    // The deduction passed to the report is the total of the insurer's shares, 6500.50 in the
    // grid, here grouped for printing.
    EXPECT_EQ(reports[0].value(QStringLiteral("TotalDeduction")).toString(),
              QStringLiteral("6,500.50"));
    EXPECT_EQ(reports[0].value(QStringLiteral("HospNum")).toString(), hospNum(id));
}

// The tentative print sends the figures on the screen to the dump table and the report. The save
// that follows is a separate step, and after it cmdCancel closes without a question.
TEST_F(FirstGenTest, in_patient_tentative_parts_dump_the_screen_without_saving)
{
    const QString id = inPatient();
    uitest::PromptScript script;
    openIn(id, [&](frmMedComputation &w) {
        uitest::click(&w, QStringLiteral("cmdTentative"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        // The save after the tentative print leaves the window open.
        EXPECT_TRUE(w.isVisible());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    // A single report is expected although a save follows the print, which shows that cmdSave
    // prints nothing itself.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].value(QStringLiteral("WhatReport")).toInt(), 44);
    EXPECT_EQ(reports[0].value(QStringLiteral("TotalDeduction")).toString(),
              QStringLiteral("6,500.50"));
    // Room and board is part of an in-patient's dump: four days at 300.00. The out-patient
    // counterpart of this test expects zero in its own column.
    EXPECT_EQ(amount(first(QStringLiteral("SELECT MedRoomBoard AS v FROM Benevant.Medic_DumpActual "
                                          "WHERE IDNum = ?"),
                           {id})),
              amount("1200"));
}

// The search is opened twice. The first time a procedure is chosen, so the labels hold something,
// and the second time the search is rejected and must leave them as they were.
TEST_F(FirstGenTest, in_patient_rvs_search_closed_without_a_choice_keeps_the_labels)
{
    const QString id = inPatient();
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openIn(id, [&](frmMedComputation &w) {
        // Admitted before 04/01/2009: the component's search.
        uitest::onNextWindow<frmRVSSearch>([](frmRVSSearch &s) {
            auto *grid = uitest::find<ui::BoundGrid>(&s, QStringLiteral("flexMSH"));
            // Row 0 is the heading, so at least two rows are needed before row 1 can be chosen.
            ASSERT_GT(grid->Rows(), 1);
            grid->setRow(1);
            uitest::click(&s, QStringLiteral("cmdOK"));
        });
        uitest::click(&w, QStringLiteral("cmdRUV"));
        const QString code = w.lblRVS->text(), ruv = w.lblRUV->text();
        // If the labels were blank, the comparison after the second search would hold even when
        // the first choice had been lost.
        EXPECT_FALSE(code.trimmed().isEmpty());
        uitest::onNextWindow<frmRVSSearch>([](frmRVSSearch &s) { s.reject(); });
        uitest::click(&w, QStringLiteral("cmdRUV"));
        EXPECT_EQ(w.lblRVS->text(), code);
        EXPECT_EQ(w.lblRUV->text(), ruv);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// Under this client name, giving a doctor a role fills in the fees and adds to the fee already
// remembered. The test follows one loaded fee, then a second claim that must not inherit it, and
// last a row far down the grid.
TEST_F(FirstGenTest, in_patient_role_menu_orders_roles_and_fyrade_fees_start_fresh)
{
    app::Settings().ClientName = QStringLiteral("FYRADE");
    const QString withFees = inPatient(0);
    const QString doctor =
        first(QStringLiteral("SELECT MIN(DoctorID) AS v FROM Build_File.tbcoDoctor"));
    // Fee lines the claim may already have are removed, so the inserted physician is sure to be
    // the one in row 1.
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActualDoctor WHERE IDNum = ?"),
                   {withFees});
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActualDoctor (IDNum, DoctorID, "
                                  "ActualPF, BenevantPF, DocType, SortOrder) "
                                  "VALUES (?, ?, 2000, 1200, 'P', 1)"),
                   {withFees, doctor});
    // One message for the role that is refused, then one exit question for each of the two
    // windows.
    uitest::PromptScript script;
    script.expect(QStringLiteral("Physician is still available!"), ui::Answer::Ok)
        .icon(ui::Icon::None);
    script.expect(kExit, ui::Answer::Yes);
    script.expect(kExit, ui::Answer::Yes);
    openIn(withFees, [&](frmMedComputation &w) {
        ASSERT_EQ(w.geDoctor->TextMatrix(1, 0), doctor);
        w.geDoctor->setRow(1);
        // The row already has the role P, so the second physician role is refused with the
        // scripted message and the role must stay P.
        roleMenu(w, QStringLiteral("mnuPhysician2"));
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 4), QStringLiteral("P"));
        // The Benevant fee of a 4-day physician, and the loaded 2,000.00 added, one decimal.
        roleMenu(w, QStringLiteral("mnuPhysician"));
        // The insurer's fee becomes 1000.00. The billed fee adds it to the 2,000.00 that was
        // loaded and gives 3000.0, shown with one decimal.
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 3), QStringLiteral("1000.00"));
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 2), QStringLiteral("3000.0"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    // Another claim: no fee remembered from the one before.
    openIn(inPatient(1), [&](frmMedComputation &w) {
        w.geDoctor->setTextMatrix(1, 0, doctor);
        w.geDoctor->setTextMatrix(1, 1, QStringLiteral("DR TEST"));
        w.geDoctor->setTextMatrix(1, 2, QStringLiteral("500.00"));
        w.geDoctor->setRow(1);
        roleMenu(w, QStringLiteral("mnuPhysician"));
        // The result holds nothing of the 2,000.00 loaded for the first claim, which had made
        // 3000.0 there.
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 2), QStringLiteral("1000.0"));
        // A doctor row past the 31st remembers its defaulted fee like the others.
        w.geDoctor->setRows(34);
        w.geDoctor->setTextMatrix(33, 0, doctor);
        w.geDoctor->setTextMatrix(33, 1, QStringLiteral("DR LATE"));
        w.geDoctor->setTextMatrix(33, 3, QStringLiteral("400.00"));
        w.geDoctor->setRow(33);
        // The billed fee of this row is empty, so the first choice copies the 400.00 from column 3
        // into column 2. The second choice finds that amount remembered in column 5 and adds it
        // again: 400.00 + 400.00 = 800.0.
        roleMenu(w, QStringLiteral("mnuBlank"));
        EXPECT_EQ(w.geDoctor->TextMatrix(33, 2), QStringLiteral("400.00"));
        roleMenu(w, QStringLiteral("mnuBlank"));
        EXPECT_EQ(w.geDoctor->TextMatrix(33, 5), QStringLiteral("400.00"));
        EXPECT_EQ(w.geDoctor->TextMatrix(33, 2), QStringLiteral("800.0"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// Checks the layout with the optional features switched on, so that the controls they add are part
// of the measured size and of the search for shared Alt letters.
TEST_F(FirstGenTest, both_windows_fit_the_clerks_screen_with_one_alt_letter_per_control)
{
    app::Settings().isAllowSlashing = true;
    app::Settings().isAllowDistributeSlashing = true;
    app::Settings().isAllowMaximize = true;
    app::Settings().ClientName = QStringLiteral("RWYF");
    uitest::PromptScript script;
    // One exit question for each window, as both are left with cmdCancel.
    script.expect(kExit, ui::Answer::Yes);
    script.expect(kExit, ui::Answer::Yes);
    auto check = [](computation::FirstGenWindow &w) {
        // The smallest size the layout can take is measured, not the present one. If it exceeded
        // the limits, the window could not be made to fit.
        const QSize hint = w.minimumSizeHint();
        EXPECT_LE(hint.width(), 1366);
        EXPECT_LE(hint.height(), 738);
        // Maps each Alt letter to the control that claimed it first, so a clash can name both
        // controls.
        QMap<QChar, QString> letters;
        auto note = [&](QWidget *c, const QString &text) {
            const qsizetype i = text.indexOf(QLatin1Char('&'));
            // Skips texts without an ampersand, those with nothing after it, and controls that are
            // hidden in this window, since a hidden control competes for no key.
            if (i < 0 || i + 1 >= text.size() || !c->isVisibleTo(&w))
                return;
            // Alt letters do not depend on case, so "&Save" and "e&sc" would both count as s.
            const QChar m = text[i + 1].toLower();
            EXPECT_FALSE(letters.contains(m))
                << qPrintable(c->objectName()) << " and " << qPrintable(letters.value(m))
                << " share Alt+" << m.toLatin1();
            letters.insert(m, c->objectName());
        };
        // Buttons of every kind, check boxes and option buttons included, derive from
        // QAbstractButton. Group boxes do not, so their titles need the second loop.
        for (QAbstractButton *b : w.findChildren<QAbstractButton *>())
            note(b, b->text());
        for (QGroupBox *g : w.findChildren<QGroupBox *>())
            note(g, g->title());
        // Makes sure that letters were collected at all. An empty map would report no clash and
        // let the test pass.
        EXPECT_TRUE(letters.contains(QLatin1Char('s')));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    };
    openIn(inPatient(), [&](frmMedComputation &w) {
        EXPECT_TRUE(w.chkPackage->isVisibleTo(&w));
        check(w);
    });
    openOut(outPatient(), [&](frmMedComputationOP &w) { check(w); });
}

// With slashing form 1 the deductions come before the save. Loading a claim that has no
// computation clears old tagging and locks cmdSave, and the slashing window unlocks it and
// refreshes the drugs' share.
TEST_F(FirstGenTest, in_patient_slashing_clears_at_load_and_recaps_drugs_after_the_deductions)
{
    const QString id = inPatient();
    app::Settings().isAllowSlashing = true;
    app::Settings().SlashingForm = QStringLiteral("1");
    app::State().TransactionValidated = true;
    // Plants tagging left by another user. The load has to remove it, as the claim has no stored
    // computation it could belong to.
    conn().execute(QStringLiteral("INSERT INTO Benevant.Medic_DumpCompensable (IDNum, UserID) "
                                  "VALUES (?, 'SOMEONE')"),
                   {id});
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openIn(id, [&](frmMedComputation &w) {
        // No computation yet: the earlier tagging is gone, and nothing is saved before it.
        EXPECT_EQ(first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.Medic_DumpCompensable "
                                       "WHERE IDNum = ?"),
                        {id}),
                  QStringLiteral("0"));
        EXPECT_FALSE(w.cmdSave->isEnabled());
        EXPECT_TRUE(w.cmdSlashing->isEnabled());
        // A wrong share is put in on purpose, so the value found after the slashing must have been
        // computed again.
        w.geCompute->setTextMatrix(2, 2, QStringLiteral("1.00"));
        uitest::onNextWindow<frmSlashing>([&](frmSlashing &s) {
            EXPECT_EQ(s.IDNum, id);
            EXPECT_EQ(s.CaseType, QStringLiteral("O"));
            // The deductions are activated before leaving, so the window closes with its work
            // done. The form 2 test covers closing without posting.
            uitest::click(&s, QStringLiteral("cmdActivate"));
            uitest::click(&s, QStringLiteral("cmdExit"));
        });
        uitest::click(&w, QStringLiteral("cmdSlashing"));
        EXPECT_TRUE(w.cmdSave->isEnabled());
        // The drugs share follows the new compensable amount up to its ceiling.
        const QString drugs = w.geCompute->TextMatrix(2, 4);
        // The second argument names the category and matches the grid row: 2 is drugs.
        EXPECT_EQ(drugs, app::lookups::GetTempActualTotal(id, QStringLiteral("2")));
        // The share is the smaller of the new compensable amount and the ceiling of 2,700.00. The
        // comma is removed first because column 4 holds text meant for display.
        EXPECT_EQ(amount(w.geCompute->TextMatrix(2, 2)),
                  std::min(amount(QString(drugs).remove(QLatin1Char(','))), amount("2700")));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// Two earlier stays in the same year differ only in their distance. From 06/01/2008, 80 days back
// is 03/13 and 150 days back is 01/03, and only the nearer one may bring up the notice.
TEST_F(FirstGenTest, in_patient_notice_of_a_confinement_within_90_days_of_the_same_year)
{
    for (const int days : {80, 150}) {
        SCOPED_TRACE(days);
        // Each pass uses another patient, so the stay added in the first pass cannot count as an
        // earlier confinement in the second.
        const QString id = inPatient(days == 80 ? 0 : 1);
        const QString earlier = QStringLiteral("97000%1").arg(days);
        const QDateTime admitted(QDate(2008, 6, 1).addDays(-days), QTime(8, 0));
        conn().execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, "
                                      "AdmDate, DcrDate) VALUES (?, ?, ?, ?)"),
                       {earlier, hospNum(id), admitted, admitted.addDays(3)});
        // The earlier stay gets a computation of its own, so it stands as a claim already made and
        // not just as an admission.
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, MedRoomBoard, MedDrug, "
                           "MedOthers, MedOR) VALUES (?, 100, 0, 0, 0)"),
            {earlier});
        uitest::PromptScript script;
        script.expect(kExit, ui::Answer::Yes);
        openIn(id, [&](frmMedComputation &w) {
            // The notice is expected at 80 days and not at 150. The details button stays hidden in
            // both cases.
            EXPECT_EQ(w.Picture1->isVisible(), days == 80);
            EXPECT_FALSE(w.cmdDetails->isVisible());
            uitest::click(&w, QStringLiteral("cmdCancel"));
        });
    }
}

// Answering No to the warning must close the window by itself. The script holds no exit question
// and no second warning, so it expects neither.
TEST_F(FirstGenTest, in_patient_activation_warns_once_and_no_closes_without_the_exit_question)
{
    const QString id = inPatient();
    conn().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET AdmDate = ?, DcrDate = NULL "
                                  "WHERE IDNum = ?"),
                   {app::State().ServerDate.addDays(-50), id});
    uitest::PromptScript script;
    script.expect(QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a "
                                 "year for Valdunia.\r\nDo you wish to continue?"),
                  ui::Answer::No);
    bool closedByWarning = true;
    const app::WindowResult r = openIn(id, [&](frmMedComputation &w) {
        // Pending events are handled first, because the window may still be waiting to close when
        // the callback starts.
        uitest::processEvents();
        // If the window is still open, the test records that and closes it itself, so the failure
        // is reported instead of leaving a window that waits for input.
        if (w.isVisible()) {
            closedByWarning = false;
            w.reject();
        }
    });
    EXPECT_TRUE(closedByWarning);
    EXPECT_FALSE(r.flag(QStringLiteral("SavedEntry")));
}

// Follows the late mark through its stages: set at load because the bill was closed the day
// before, stored with the save, shown again and cleared on reopening, and last read for a claim
// form that has no mark.
TEST_F(FirstGenTest, in_patient_bill_closed_before_today_ticks_late_submission)
{
    const QString id = inPatient();
    app::Settings().isAllowLateSubmission = true;
    conn().execute(
        QStringLiteral("UPDATE Patient_Data.tbPatient SET BillingDate = ? WHERE IDNum = ?"),
        {app::State().ServerDate.addDays(-1), id});
    // The window is opened twice but the warning is scripted once. The second opening finds a
    // stored computation and is not expected to warn again.
    uitest::PromptScript script;
    script
        .expect(
            QStringLiteral("Patient's bill was closed last %1. Please make sure that LATE "
                           "SUBMISSION option is checked.")
                .arg(app::State().ServerDate.addDays(-1).toString(QStringLiteral("MM/dd/yyyy"))),
            ui::Answer::Ok)
        .icon(ui::Icon::Warning);
    openIn(id, [&](frmMedComputation &w) {
        EXPECT_TRUE(w.chkLate->isChecked());
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    // The late submission goes with the save: filing code 2 where the hospital files them.
    EXPECT_EQ(actualColumn(id, QStringLiteral("HospitalClaim")), QStringLiteral("2"));
    // No claim form was entered for the admission: the mark is kept with the computation, and
    // the reopened computation shows it.
    EXPECT_EQ(first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedPatient WHERE "
                                   "IDNum = ?"),
                    {id}),
              QStringLiteral("0"));
    EXPECT_EQ(actualColumn(id, QStringLiteral("LateSubmission")), QStringLiteral("1"));
    openIn(id, [&](frmMedComputation &w) {
        EXPECT_TRUE(w.chkLate->isChecked());
        uitest::click(&w, QStringLiteral("chkLate"));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    // Clearing the box must overwrite the stored 1. A save that wrote the mark only when it was
    // set would leave the old one in place.
    EXPECT_EQ(actualColumn(id, QStringLiteral("LateSubmission")), QStringLiteral("0"));
    // A claim form entered afterwards without a mark of its own reads the computation's.
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedActual SET LateSubmission = 1 WHERE "
                                  "IDNum = ?"),
                   {id});
    // The claim form row carries nothing but its ID, so the answer below has to come from the
    // computation, which was just set to 1.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum) VALUES (?)"), {id});
    EXPECT_TRUE(app::LateSubmission::instance().IsLateSubmission(id));
}

// An unpaid claim that is not the hospital's is refused elsewhere in this file. For this client
// the package box lifts that refusal, and the empty script shows that the save goes through
// without a message.
TEST_F(FirstGenTest, in_patient_package_box_lets_an_unpaid_xpb_claim_be_saved)
{
    app::Settings().ClientName = QStringLiteral("XPB");
    const QString id = inPatient();
    conn().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET AccountNum = '12345' WHERE "
                                  "IDNum = ?"),
                   {id});
    uitest::PromptScript script;
    const app::WindowResult r = openIn(id, [&](frmMedComputation &w) {
        // Client XPB chooses the case itself.
        EXPECT_TRUE(w.GetCase().isEmpty());
        uitest::click(&w, QStringLiteral("optOrdinary"));
        // The box can be ticked only after the claim is marked as not the hospital's, so the order
        // of the clicks matters.
        EXPECT_FALSE(w.chkPackage->isEnabled());
        uitest::click(&w, QStringLiteral("optPTB(0)"));
        ASSERT_TRUE(w.chkPackage->isEnabled());
        uitest::click(&w, QStringLiteral("chkPackage"));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    EXPECT_TRUE(r.flag(QStringLiteral("SavedEntry")));
    EXPECT_EQ(actualColumn(id, QStringLiteral("isPTB")), QStringLiteral("N"));
}

// cmdDistribute first saves and then opens the distribution window, and the second step does not
// depend on the first. The endorsed claim is refused by the save and still reaches the
// distribution.
TEST_F(FirstGenTest, in_patient_distribute_saves_then_opens_the_distribution_even_after_a_refusal)
{
    app::Settings().isAllowSlashing = true;
    app::Settings().isAllowDistributeSlashing = true;
    const QString saved = inPatient(0);
    const QString endorsed = inPatient(1);
    conn().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET InvoiceNumber = 'INV1', "
                                  "isAdjust = 0 WHERE IDNum = ?"),
                   {endorsed});
    // The claim that was saved closes without a question, so both expectations belong to the
    // endorsed one: the refusal, then the exit question for its unsaved entries.
    uitest::PromptScript script;
    script.expect(computation::kEndorsedMessage, ui::Answer::Ok);
    script.expect(kExit, ui::Answer::Yes);
    for (const QString &id : {saved, endorsed}) {
        openIn(id, [&](frmMedComputation &w) {
            EXPECT_TRUE(w.cmdDistribute->isVisibleTo(&w));
            // Enabled by hand, because the test goes straight to the distribution without passing
            // through the slashing window first.
            w.cmdDistribute->setEnabled(true);
            QString distributed;
            uitest::onNextWindow<frmVLDAAmountNew>([&](frmVLDAAmountNew &d) {
                distributed = d.IDNum;
                d.close();
            });
            uitest::click(&w, QStringLiteral("cmdDistribute"));
            // The ID is recorded by the handler, so a match proves both that the window opened and
            // that it was given the right claim.
            EXPECT_EQ(distributed, id);
            EXPECT_TRUE(w.isVisible());
            uitest::click(&w, QStringLiteral("cmdCancel"));
        });
    }
    EXPECT_EQ(
        first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedActual WHERE IDNum = ?"),
              {saved}),
        QStringLiteral("1"));
    // The refused claim has no computation even though its distribution window was shown.
    EXPECT_EQ(
        first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedActual WHERE IDNum = ?"),
              {endorsed}),
        QStringLiteral("0"));
}

// Form 2 differs from form 1 in three ways seen here: its load keeps the earlier tagging,
// billing's own items are cleared when slashing starts with the recompute box ticked, and the
// Actual column is read again however the window is closed.
TEST_F(FirstGenTest, in_patient_slashing_form_2_refreshes_the_billing_items_and_always_reloads)
{
    const QString id = inPatient();
    app::Settings().isAllowSlashing = true;
    app::Settings().SlashingForm = QStringLiteral("2");
    app::State().TransactionValidated = true;
    // Items tagged earlier by the pharmacy ("20") and by billing.
    conn().execute(QStringLiteral("INSERT INTO Benevant.Medic_DumpCompensable (IDNum, UserID, "
                                  "LocationID) VALUES (?, 'SOMEONE', '20'), (?, 'SOMEONE', '30')"),
                   {id, id});
    // Reads the tagging from the database each time it is called. The rows are sorted so that they
    // can be compared with a fixed list.
    auto locations = [&] {
        QStringList out;
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT LocationID FROM Benevant.Medic_DumpCompensable WHERE IDNum = ? "
                           "ORDER BY LocationID"),
            {id});
        for (const auto &r : rs.rows())
            out << r[0].toString();
        return out;
    };
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openIn(id, [&](frmMedComputation &w) {
        // This form's load leaves the tagging alone.
        EXPECT_EQ(locations(), (QStringList{"20", "30"}));
        const bool saveBefore = w.cmdSave->isEnabled();
        EXPECT_FALSE(saveBefore);          // slashing comes first
        for (int row = 1; row <= 4; ++row) // stale Actual cells the reload replaces
            w.geCompute->setTextMatrix(row, 4, QStringLiteral("1.00"));
        // The box is ticked before cmdSlashing. The handler below then expects location 30 to be
        // gone while location 20 is still there.
        uitest::click(&w, QStringLiteral("chkRecompute"));
        ASSERT_TRUE(w.chkRecompute->isChecked());
        bool seen = false;
        uitest::onNextWindow<frmSlashingNew>([&](frmSlashingNew &s) {
            seen = true;
            EXPECT_EQ(s.IDNum, id);
            EXPECT_EQ(s.CaseType, w.GetCase());
            // The member type is handed over counting from 1, so the first entry of the list,
            // index 0, is passed as "1".
            EXPECT_EQ(s.MedType, QString::number(w.cmbType->currentIndex() + 1));
            EXPECT_EQ(s.PatientType, QStringLiteral("INPATIENT"));
            EXPECT_EQ(s.Department, QStringLiteral("BILLING"));
            EXPECT_FALSE(s.NewCircularPatient);
            EXPECT_EQ(s.Host, static_cast<app::ComputationHost *>(&w));
            // Billing's own tagging went before the window opened; the pharmacy's stays.
            EXPECT_EQ(locations(), QStringList{"20"});
            // Closing without posting is the case to prove: the reload below must take place
            // although nothing was decided in the window.
            s.close();
        });
        uitest::click(&w, QStringLiteral("cmdSlashing"));
        ASSERT_TRUE(seen);
        EXPECT_TRUE(w.cmdPrint34->isEnabled());
        EXPECT_TRUE(w.cmdDistribute->isEnabled());
        // Coming back enables the print and the distribution, but leaves cmdSave as it was, which
        // is disabled here.
        EXPECT_EQ(w.cmdSave->isEnabled(), saveBefore);
        // Closed without posting, the Actual column is read again all the same.
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(w.geCompute->TextMatrix(row, 4),
                      app::lookups::GetTempActualTotal(id, QString::number(row)))
                << row;
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// The rates of case D outlive the window that read them. The order of the steps matters: the first
// opening must read them while the row exists, and the second then works without it.
TEST_F(FirstGenTest, in_patient_case_d_rates_are_kept_from_one_opening_to_the_next)
{
    const QString id = inPatient();
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    script.expect(kExit, ui::Answer::Yes);
    // Four days: room and board at the case D rate of the last successful read.
    auto roomAndBoard = [&] {
        QString shown;
        openIn(id, [&](frmMedComputation &w) {
            uitest::click(&w, QStringLiteral("optD"));
            shown = w.geCompute->TextMatrix(1, 2);
            uitest::click(&w, QStringLiteral("cmdCancel"));
        });
        return shown;
    };
    // The rate is set to a known value: 600 a day for four days gives 2400.00, which stays below
    // the 3,000.00 billed and is therefore not cut.
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedRates SET RoomAndBoard = 600 WHERE "
                                  "Category = 'D' AND Type = '1'"));
    EXPECT_EQ(roomAndBoard(), QStringLiteral("2400.00"));
    // The rates row gone, the next opening still has the rates it read before.
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedRates WHERE Category = 'D'"));
    EXPECT_EQ(roomAndBoard(), QStringLiteral("2400.00"));
}

// Both windows of the oldest era: the in-patient's RVS label takes a double click, the
// out-patient's a single one.
TEST_F(FirstGenTest, the_rvs_label_removes_the_ruv_on_its_own_click_after_the_question)
{
    // The script is passed in by reference because the shared helper adds its own question to it.
    // The exit question is added after the helper returns, so it comes last in the order.
    const auto check = [](computation::FirstGenWindow &w, bool doubleClick,
                          uitest::PromptScript &script) {
        expectRvsLabelRemovesRuv(w, w.lblAmt, doubleClick, script);
        script.expect(kExit, ui::Answer::Yes);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    };
    {
        uitest::PromptScript script;
        // The flag selects the kind of click: true for the in-patient's double click, false for
        // the out-patient's single one.
        openIn(inPatient(), [&](frmMedComputation &w) { check(w, true, script); });
    }
    uitest::PromptScript script;
    openOut(outPatient(), [&](frmMedComputationOP &w) { check(w, false, script); });
}

// A credit line larger than the drugs billed makes the drugs' charges negative: the save names
// the category and stores no computation.
TEST_F(FirstGenTest, in_patient_negative_charges_are_named_and_not_saved)
{
    const QString id = inPatient();
    // The credit is dated within the stay and entered as a drugs line, so the drugs come to
    // 2,500.50 - 7,500.50 = -5,000.00.
    conn().execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, TransDate, "
                                  "RevenueID, ItemID, Quantity, Amount, Discount) VALUES "
                                  "(?, ?, 'PH', 'X2', 1, -7500.50, 0)"),
                   {id, QDateTime(QDate(2008, 6, 2), QTime(10, 0))});
    uitest::PromptScript script;
    script
        .expect(QStringLiteral("No insurer share can be less than zero. The charges of this "
                               "category are negative:\nDrugs: charges -5,000.00"),
                ui::Answer::Ok)
        .containing();
    script.expect(kExit, ui::Answer::Yes);
    const app::WindowResult r = openIn(id, [&](frmMedComputation &w) {
        ASSERT_EQ(amount(w.geCompute->TextMatrix(2, 1)), amount("-5000"));
        // The share column shows the drugs' share grouped, "-5,000.00".
        ASSERT_LT(Money::parse(w.geCompute->TextMatrix(2, 2)).value_or(Money()), Money());
        // The window names the category as soon as the shares show.
        const auto *notice = w.findChild<QLabel *>(QStringLiteral("lblNegativeShares"));
        // Stops here if the label does not exist, because the checks that follow use the pointer.
        ASSERT_TRUE(notice);
        EXPECT_TRUE(notice->isVisibleTo(&w));
        EXPECT_TRUE(notice->text().contains(QStringLiteral("Drugs: charges -5,000.00")))
            << notice->text().toStdString();
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    // Nothing may be left in the script: both the refusal and the exit question must have been
    // shown.
    EXPECT_EQ(script.pending(), 0);
    EXPECT_FALSE(r.flag(QStringLiteral("SavedEntry")));
    EXPECT_EQ(
        first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedActual WHERE IDNum = ?"),
              {id}),
        QStringLiteral("0"));
}
