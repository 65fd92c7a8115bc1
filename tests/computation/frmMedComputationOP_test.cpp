// The oldest era's out-patient computation window, driven offscreen on the demo hospital.

#include "FirstGenWindowTest.h"

#include "deductions/frmNewSlashing.h"

#include "platform/ui/GridEntry.h"

#include <QLabel>

using db::Money;

namespace {

// PromptScript expects this text word for word when cmdCancel is clicked on a window whose entries
// were not saved. A visit that ends with a successful cmdSave closes without it.
const QString kExit = QStringLiteral("Are you sure to exit this window?");

// Turns cell text or a database value into Money, so that assertions compare values and do not
// depend on how many decimals the text carries.
Money amount(const QString &t) { return Money::fromVariant(t); }

} // namespace

// Walks one visit through two openings. The first chooses a case and saves it, the database
// columns are then checked, and the second opening must restore the same choices from what was
// stored.
TEST_F(FirstGenTest, out_patient_computes_by_case_saves_the_cataract_answer_and_reopens)
{
    const QString id = outPatient();
    // The callback works on the open window, and openOut hands back its result after the window
    // has closed. Here cmdSave closes it, so no exit question is scripted.
    const app::WindowResult saved = openOut(id, [&](frmMedComputationOP &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Automatic Computation (Out-Patient)"));
        EXPECT_EQ(w.shownIdNum(), id);
        // An out-patient grid has no room and board row, so drugs stand in row 1 and the total in
        // row 4. In the in-patient grid drugs are row 2 and the total is row 5.
        EXPECT_EQ(w.geCompute->TextMatrix(1, 0), QStringLiteral("Drugs"));
        EXPECT_EQ(w.geCompute->TextMatrix(4, 0), QStringLiteral("TOTAL:"));
        // The bill was computed, so no case is chosen for the clerk.
        EXPECT_TRUE(w.GetCase().isEmpty());
        uitest::click(&w, QStringLiteral("optOrdinary"));
        // Column 2 holds the insurer's shares and the fourth value is their sum: 2500.50 + 1600.00
        // + 1200.00 = 5300.50.
        EXPECT_EQ(column(w, 2, 4), (QStringList{"2500.50", "1600.00", "1200.00", "5300.50"}));
        // Column 3 is what the shares leave of the charges. For the last category, 4000.00 billed
        // less 1200.00 leaves 2800.00, and the three remainders add up to 3000.25.
        EXPECT_EQ(column(w, 3, 4), (QStringList{"0.00", "200.25", "2800.00", "3000.25"}));
        // Answering the cataract question also turns slashing off. The reopened window must show
        // both effects again, from the stored isCataract of 1.
        uitest::click(&w, QStringLiteral("optCataract(0)"));
        EXPECT_FALSE(w.cmdSlashing->isEnabled());
        // This answer makes the claim not the hospital's. It is what gives HospitalClaim 2 and
        // isPTB N below, where the in-patient test that leaves it alone stores 1 and Y.
        uitest::click(&w, QStringLiteral("optPTB(0)"));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    EXPECT_TRUE(saved.flag(QStringLiteral("SavedEntry")));
    // A visit has no room and board, so the column must read as zero money.
    EXPECT_EQ(amount(actualColumn(id, QStringLiteral("ActualRoomBoard"))), Money());
    EXPECT_EQ(amount(actualColumn(id, QStringLiteral("MedDrug"))), amount("2500.50"));
    EXPECT_EQ(amount(actualColumn(id, QStringLiteral("MedOR"))), amount("1200"));
    // Not a hospital claim: filing code 2.
    EXPECT_EQ(actualColumn(id, QStringLiteral("HospitalClaim")), QStringLiteral("2"));
    EXPECT_EQ(actualColumn(id, QStringLiteral("isPTB")), QStringLiteral("N"));
    EXPECT_EQ(actualColumn(id, QStringLiteral("isCataract")), QStringLiteral("1"));
    EXPECT_EQ(actualColumn(id, QStringLiteral("CaseType")), QStringLiteral("O"));

    // The second visit ends with cmdCancel instead of a save, so the exit question has to be
    // scripted before the window opens.
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openOut(id, [&](frmMedComputationOP &w) {
        EXPECT_TRUE(w.optCataract[0]->isChecked());
        EXPECT_TRUE(w.optPTB[0]->isChecked());
        EXPECT_TRUE(w.cmdSave->isEnabled());
        EXPECT_FALSE(w.cmdSlashing->isEnabled());
        // Three rows are read this time, without the total. They must equal the shares computed
        // before the save, which shows that reopening does not alter them.
        EXPECT_EQ(column(w, 2, 3), (QStringList{"2500.50", "1600.00", "1200.00"}));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    // The stored letter stays for the next visit that has none of its own.
    EXPECT_EQ(frmMedComputationOP::SavedCaseType, QStringLiteral("O"));
}

// Checks the chain from RUV to fee: 25 units at a PCF of 400.00 give 10,000.00, and a doctor in
// role A is then given 3,000.00 of it, which is 30 percent.
TEST_F(FirstGenTest, out_patient_fees_take_the_ruv_at_the_pcf)
{
    const QString id = outPatient();
    // Money counts in scaled units, so 400 whole units are multiplied by Money::Scale. A bare 400
    // would be a far smaller amount.
    app::Settings().PCF = Money::fromUnits(400 * Money::Scale);
    // The RUV reaches the window through a stored computation. The three shares are zero because
    // this test looks at the doctor's fee alone.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, MedDrug, MedOthers, "
                                  "MedOR, RUV, RVSCode, CaseType) VALUES (?, 0, 0, 0, 25, "
                                  "'44950', 'O')"),
                   {id});
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openOut(id, [&](frmMedComputationOP &w) {
        EXPECT_EQ(w.lblRUV->text().trimmed(), QStringLiteral("25"));
        EXPECT_EQ(w.lblAmt->text(), QStringLiteral("10,000.00"));
        w.geDoctor->setTextMatrix(1, 0, QStringLiteral("D1"));
        w.geDoctor->setTextMatrix(1, 1, QStringLiteral("DR ONE"));
        w.geDoctor->setTextMatrix(1, 4, QStringLiteral("A"));
        // Emitting the grid's signal by hand takes the place of the clerk opening the list in
        // column 0. The fee in column 3 is filled in response, so ID, name and role must already
        // be in the row.
        Q_EMIT w.geDoctor->ListRequest(1, 0);
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 3), QStringLiteral("3000.00"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// RUV 25 at 400.00: an amount of 10,000.00. Two surgeons from a saved claim, each billed
// 12,000.00, are each paid it whole; a third billed nothing gets nothing of the overdrawn pool,
// and a fee below the amount is the share as the cell shows it.
TEST_F(FirstGenTest, out_patient_billed_surgeons_are_paid_whole)
{
    const QString id = outPatient();
    app::Settings().PCF = Money::fromUnits(400 * Money::Scale);
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, MedDrug, MedOthers, "
                                  "MedOR, RUV, RVSCode, CaseType) VALUES (?, 0, 0, 0, 25, "
                                  "'44950', 'O')"),
                   {id});
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openOut(id, [&](frmMedComputationOP &w) {
        // Each entry gives role, billed fee and the share before the computation, in that order.
        // The loop below spreads them over columns 4, 2 and 3.
        const char *rows[][3] = {
            {"S", "12000.00", ""}, {"S", "12000.00", ""}, {"S", "", ""}, {"A", "2000", ""}};
        // Five rows are the heading, row 0, and four doctors. This is also why the loop reads
        // rows[r - 1]: grid row 1 takes array entry 0.
        w.geDoctor->setRows(5);
        for (int r = 1; r <= 4; ++r) {
            w.geDoctor->setTextMatrix(r, 0, QStringLiteral("D%1").arg(r));
            w.geDoctor->setTextMatrix(r, 1, QStringLiteral("DR %1").arg(r));
            w.geDoctor->setTextMatrix(r, 2, QLatin1String(rows[r - 1][1]));
            w.geDoctor->setTextMatrix(r, 3, QLatin1String(rows[r - 1][2]));
            w.geDoctor->setTextMatrix(r, 4, QLatin1String(rows[r - 1][0]));
        }
        w.geDoctor->setRow(1);
        // One request on row 1 is enough to fill the shares of the other rows too. Row 2 starts
        // with a blank share and ends at 10000.00 without a request of its own.
        Q_EMIT w.geDoctor->ListRequest(1, 0);
        QStringList shares;
        for (int r = 1; r <= 4; ++r)
            shares << w.geDoctor->TextMatrix(r, 3);
        // The 12,000.00 billed is cut to the amount of 10,000.00 for each of the first two. The
        // last share keeps the typed text 2000 without decimals, so the comparison is on text and
        // not on Money.
        EXPECT_EQ(shares, (QStringList{"10000.00", "10000.00", "0.00", "2000"}));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// A tentative print writes the screen to Medic_DumpActual and asks for a report. It does not count
// as a save, so cancelling afterwards still raises the exit question.
TEST_F(FirstGenTest, out_patient_tentative_parts_print_the_visit_as_opd)
{
    const QString id = outPatient();
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openOut(id, [&](frmMedComputationOP &w) {
        uitest::click(&w, QStringLiteral("optIntensive"));
        uitest::click(&w, QStringLiteral("cmdTentative"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    // The check on the size has to stop the test when it fails, since reports[0] is read right
    // after it.
    ASSERT_EQ(reports.size(), 1u);
    // The in-patient tentative print carries the same report number, while the print that follows
    // a real save carries 2.
    EXPECT_EQ(reports[0].value(QStringLiteral("WhatReport")).toInt(), 44);
    EXPECT_EQ(reports[0].value(QStringLiteral("RoomID")).toString(), QStringLiteral("OPD"));
    // No room and board in the dump of a visit.
    EXPECT_EQ(amount(first(QStringLiteral("SELECT ActualRoomBoard AS v FROM "
                                          "Benevant.Medic_DumpActual WHERE IDNum = ?"),
                           {id})),
              Money());
    EXPECT_EQ(amount(first(QStringLiteral("SELECT MedDrug AS v FROM Benevant.Medic_DumpActual "
                                          "WHERE IDNum = ?"),
                           {id})),
              amount("2500.50"));
}

TEST_F(FirstGenTest, out_patient_slashing_without_a_case_hands_over_the_kept_letter)
{
    const QString id = outPatient();
    app::Settings().isAllowSlashing = true;
    // The setting picks the slashing window: 3 opens frmNewSlashing here, and the in-patient tests
    // use 1 for frmSlashing and 2 for frmSlashingNew.
    app::Settings().SlashingForm = QStringLiteral("3");
    // SavedCaseType is static and outlives a window, so the test sets its own letter instead of
    // depending on what an earlier test left there.
    frmMedComputationOP::SavedCaseType = QStringLiteral("D");
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openOut(id, [&](frmMedComputationOP &w) {
        EXPECT_TRUE(w.GetCase().isEmpty());
        EXPECT_FALSE(w.chkRecompute->isEnabled());
        // The button is enabled by hand, so the test reaches the hand-over whatever state the load
        // left it in.
        w.cmdSlashing->setEnabled(true);
        // The checks in the handler run only if the window opens. Without this flag a slashing
        // window that did not appear would let them pass unnoticed.
        bool seen = false;
        // The handler must be registered before the click that opens the window, and each
        // registration serves one opening. The second slashing below therefore registers again.
        uitest::onNextWindow<frmNewSlashing>([&](frmNewSlashing &s) {
            seen = true;
            EXPECT_EQ(s.CaseType, QStringLiteral("D"));
            EXPECT_EQ(s.PatientType, QStringLiteral("OUTPATIENT"));
            EXPECT_EQ(s.IDNum, id);
            // The cast compares pointers of the same base type, because a base subobject need not
            // have the same address as the whole window.
            EXPECT_EQ(s.Host, static_cast<app::ComputationHost *>(&w));
            s.close();
        });
        uitest::click(&w, QStringLiteral("cmdSlashing"));
        EXPECT_TRUE(seen);
        // A case chosen afterwards is the letter kept for the next slashing.
        uitest::click(&w, QStringLiteral("optIntensive"));
        uitest::onNextWindow<frmNewSlashing>([&](frmNewSlashing &s) {
            EXPECT_EQ(s.CaseType, QStringLiteral("I"));
            s.close();
        });
        uitest::click(&w, QStringLiteral("cmdSlashing"));
        EXPECT_EQ(frmMedComputationOP::SavedCaseType, QStringLiteral("I"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// A visit saved under case A whose member type is not the first of the list, opened after
// another opening left its letter: the load selects the member type once and then the stored
// case, so it asks nothing and shows the saved shares.
TEST_F(FirstGenTest, out_patient_saved_under_a_later_member_type_reopens_without_a_question)
{
    const QString id = outPatient();
    conn().execute(
        QStringLiteral("UPDATE Patient_Data.tbOutPatient SET MemberType = 2 WHERE IDNum = ?"),
        {id});
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, MedDrug, MedOthers, "
                                  "MedOR, CaseType) VALUES (?, 700, 300, 0, 'O')"),
                   {id});
    // The letter is planted to copy the state another window leaves behind, so the load runs with
    // a kept case already present.
    frmMedComputationOP::SavedCaseType = QStringLiteral("O");
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openOut(id, [&](frmMedComputationOP &w) {
        // The stored member type counts from 1 and the list from 0, so MemberType 2 is index 1.
        EXPECT_EQ(w.cmbType->currentIndex(), 1);
        EXPECT_TRUE(w.optOrdinary->isChecked());
        EXPECT_EQ(column(w, 2, 3), (QStringList{"700.00", "300.00", "0.00"}));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    // Comparing all the texts shown proves that the load asked nothing: the exit question is the
    // sole entry.
    EXPECT_EQ(script.shownTexts(), QStringList{kExit});
}

// A credit line larger than the drugs billed makes the drugs' charges negative: the save
// names the category and stores no computation.
TEST_F(FirstGenTest, out_patient_negative_charges_are_named_and_not_saved)
{
    const QString id = outPatient();
    // The credit goes in as a drugs line: 2,500.50 already billed less 7,500.50 gives -5,000.00.
    conn().execute(QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (IDNum, TransDate, "
                                  "RevenueID, ItemID, Quantity, Amount, Discount) VALUES "
                                  "(?, ?, 'PH', 'X2', 1, -7500.50, 0)"),
                   {id, QDateTime(QDate(2008, 3, 10), QTime(9, 30))});
    uitest::PromptScript script;
    script
        .expect(QStringLiteral("No insurer share can be less than zero. The charges of this "
                               "category are negative:\nDrugs: charges -5,000.00"),
                ui::Answer::Ok)
        .containing();
    // The refused save leaves the window open with unsaved entries, so cancelling it still asks.
    script.expect(kExit, ui::Answer::Yes);
    const app::WindowResult r = openOut(id, [&](frmMedComputationOP &w) {
        // Column 1 holds the charges. Checking it first separates a wrong test bill from a fault
        // in the notice or the save.
        ASSERT_EQ(amount(w.geCompute->TextMatrix(1, 1)), amount(QStringLiteral("-5000")));
        // The window names the category as soon as the shares show.
        const auto *notice = w.findChild<QLabel *>(QStringLiteral("lblNegativeShares"));
        // findChild returns null when there is no such label, and the next lines dereference it.
        // The assertion leaves the callback in that case.
        ASSERT_TRUE(notice);
        EXPECT_TRUE(notice->isVisibleTo(&w));
        EXPECT_TRUE(notice->text().contains(QStringLiteral("Drugs: charges -5,000.00")))
            << notice->text().toStdString();
        uitest::click(&w, QStringLiteral("cmdSave"));
        // A successful save would have closed the window, so its being visible shows that the
        // refusal came before anything was finished.
        EXPECT_TRUE(w.isVisible());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_FALSE(r.flag(QStringLiteral("SavedEntry")));
    EXPECT_EQ(
        first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedActual WHERE IDNum = ?"),
              {id}),
        QStringLiteral("0"));
}
