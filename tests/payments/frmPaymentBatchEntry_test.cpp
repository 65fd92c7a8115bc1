/*
 * Exercises the payment entry window against a seeded receipt: confirming it, finding a claim,
 * entering a split, then saving, editing, printing or deleting. A receipt is confirmed before
 * claims are searched, because the remaining amount, the list and the payment date come from it.
 * Prompts are answered by a uitest::PromptScript set up before the action that raises them.
 * Results are checked both in the window and in Benevant.tbMedPayment, so a refusal has to leave
 * the table as it was.
 */
#include "PaymentsTest.h"
#include "support/Amounts.h"

#include "payments/frmPaymentBatchEntry.h"

#include "platform/ui/BoundGrid.h"

#include <QDateEdit>
#include <QLineEdit>

using payments::frmPaymentBatchEntry;

// Gives each test receipt OR9001 of 10000, with claim 800002 paid 5000 from it and a doctor's
// share of 1000, and the helpers that drive the window. Tests that need other receipts or claims
// add them on top. The amounts are traced in several expectations, so changing one here changes
// the remaining amount, the list rows and the payment orders expected below.
class BatchEntry : public PaymentsTest
{
protected:
    void SetUpDb() override
    {
        PaymentsTest::SetUpDb();
        // A failed ASSERT in the base setup returns only from that function, so without this check
        // the seeding would go on against a database that is not ready.
        if (HasFatalFailure())
            return;
        addReceipt(QStringLiteral("OR9001"), 10000);
        addClaim(QStringLiteral("800002"), QStringLiteral("REYES"), QStringLiteral("ANA"));
        // This is the claim's payment order 1; tests that pay the claim again pass 2.
        addPayment(QStringLiteral("800002"), QStringLiteral("OR9001"), 5000, 0, 1);
        run(QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, DocCode, "
                           "ORNumber, Payment) "
                           "VALUES ('800002', 'P', 1, 'D1', 'OR9001', 1000)"));
    }
    // The date the clerk has in the picker when the receipt is confirmed.
    const QDate kTyped{2026, 12, 10};
    // Kept in one place because confirm() answers it with Yes while the test of refused receipts
    // answers No.
    static QString question()
    {
        return QStringLiteral("Pls make sure that the ORNumber and Date of payment are "
                              "correct. Do you wish to continue?");
    }
    // Confirms the receipt; the picker takes the receipt's date, and the clerk is told when
    // that is not the date typed.
    void confirm(frmPaymentBatchEntry &w, const QString &orNumber = QStringLiteral("OR9001"),
                 const QDate &receiptDate = QDate(2026, 11, 25))
    {
        // The typed date must be in the picker before Enter, since the window compares it with the
        // receipt's date at that moment.
        uitest::find<QDateEdit>(&w, QStringLiteral("dtPayment"))->setDate(kTyped);
        uitest::PromptScript script;
        script.expect(question(), ui::Answer::Yes).title("Message");
        // The second prompt is expected only when the dates differ. By default the clerk reads
        // "changed from 12/10/2026 to 11/25/2026, the date of receipt OR9001."; a caller passing
        // kTyped expects the question alone.
        if (receiptDate != kTyped)
            script
                .expect(QStringLiteral("Date of payment changed from 12/10/2026 to %1, the date "
                                       "of receipt %2.")
                            .arg(receiptDate.toString(QStringLiteral("MM/dd/yyyy")), orNumber),
                        ui::Answer::Ok)
                .title("Message");
        // Enter in the receipt box starts the lookup, and with it the prompts scripted above.
        uitest::type(&w, QStringLiteral("txtPayment"), orNumber);
        uitest::key(&w, QStringLiteral("txtPayment"), Qt::Key_Return);
    }
    // Replaces the search text and presses Enter. It scripts no prompt, so a caller expecting a
    // refusal must set one up first.
    void searchClaim(frmPaymentBatchEntry &w, const QString &id)
    {
        uitest::retype(&w, QStringLiteral("txtSearch"), id);
        uitest::key(&w, QStringLiteral("txtSearch"), Qt::Key_Return);
    }
    ui::BoundGrid *list(frmPaymentBatchEntry &w)
    {
        return uitest::find<ui::BoundGrid>(&w, QStringLiteral("flexMSHList"));
    }
};

// What is left of the receipt: its amount less the claims' payments and the doctors' shares;
// one client nets 0.02 % and 0.2 % off them first.
TEST_F(BatchEntry, shows_what_is_left_of_the_receipt)
{
    // The first client takes the plain sums: 10000 - 5000 - 1000 = 4000. The second nets 0.02 %
    // off the claim's 5000 (1) and 0.2 % off the doctor's 1000 (2), so 10000 - 4999 - 998 = 4003.
    for (const auto &[client, left] :
         {std::pair{"YBAV", "4,000.00"}, std::pair{"WYQ", "4,003.00"}}) {
        SCOPED_TRACE(client);
        setClient(QString::fromLatin1(client));
        frmPaymentBatchEntry w;
        w.show();
        confirm(w);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtORAmount")), QString::fromLatin1(left));
        EXPECT_EQ(list(w)->TextMatrix(1, 1), QStringLiteral("800002"));
        // No bill is seeded for claim 800002, so any payment on it exceeds what was billed.
        EXPECT_EQ(list(w)->TextMatrix(1, 7), QStringLiteral("Over paid"))
            << "5000.00 paid on no hospital claim";
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtTotalAmount")), QStringLiteral("5,000.00"));
    }
}

// The payment is the split plus the over-payment (the tax is not in it); the save records the
// claim's payment, its split and its over-payment on every payment row of the claim.
TEST_F(BatchEntry, saves_a_claims_payment_with_its_split)
{
    // An earlier payment under another receipt serves two checks: the new payment has to take
    // order 2, and the over-payment has to reach this older row too.
    addPayment(kInPatient, QStringLiteral("OR1111"), 300, 0, 1);
    frmPaymentBatchEntry w;
    w.show();
    confirm(w);
    searchClaim(w, kInPatient);
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(0)")),
              QStringLiteral(" DELA CRUZ, JUAN"));
    // 1000 + 500 + 250 + 0 is 1750, and the over-payment of 100 makes 1850; the tax of 40 is
    // stored in its own column and left out of the sum.
    const std::pair<const char *, const char *> split[] = {
        {"txtRoomBoard", "1000"}, {"txtDrugs", "500"}, {"txtOthers", "250"},
        {"txtORAmt", "0"},        {"txtTax", "40"},    {"txtOverPayment", "100"}};
    for (const auto &[box, value] : split) {
        uitest::retype(&w, QString::fromLatin1(box), QString::fromLatin1(value));
        // Each box is confirmed with Enter, as the clerk would do, before the total is read.
        uitest::key(&w, QString::fromLatin1(box), Qt::Key_Return);
    }
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtEntry")), QStringLiteral("1850.00"));
    uitest::PromptScript script;
    script.expect(QStringLiteral("Are you sure?"), ui::Answer::Yes).title("MESSAGE");
    uitest::click(&w, QStringLiteral("cmdSave"));
    // The row is read by claim and receipt together, since the claim also has its payment under
    // OR1111.
    const db::ResultSet row =
        conn().query(QStringLiteral("SELECT Amount, Tax, RoomBoardAmt, RefundAmount, "
                                    "PaymentAmount, PaymentOrder FROM Benevant.tbMedPayment "
                                    "WHERE IDNum = ? AND ORNumber = 'OR9001'"),
                     {kInPatient});
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.money(QStringLiteral("Amount")), exact("1850"));
    EXPECT_EQ(row.money(QStringLiteral("Tax")), exact("40"));
    EXPECT_EQ(row.money(QStringLiteral("RoomBoardAmt")), exact("1000"));
    EXPECT_EQ(row.integer(QStringLiteral("PaymentOrder")), 2) << "the claim's next order";
    EXPECT_EQ(money(QStringLiteral("SELECT RefundAmount FROM Benevant.tbMedPayment WHERE IDNum = ? "
                                   "AND ORNumber = 'OR1111'"),
                    {kInPatient}),
              exact("100"))
        << "the over-payment stands on every payment of the claim";
    // After a save the search box is empty for the next claim, and the list holds the header,
    // claim 800002 and the new payment.
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtSearch")), QString());
    EXPECT_EQ(list(w)->Rows(), 3);
}

// A claim already paid under the receipt is refused by the search; clicked in the list first,
// it loads; a new save of it still records nothing.
TEST_F(BatchEntry, refuses_a_claim_already_paid_under_the_receipt)
{
    frmPaymentBatchEntry w;
    w.show();
    confirm(w);
    {
        // The inner scope ends this script before the later steps, which raise other prompts.
        uitest::PromptScript script;
        script
            .expect(
                QStringLiteral(
                    "Patient you search is already in the list please double check the entry.."),
                ui::Answer::Ok)
            .title("Information");
        searchClaim(w, QStringLiteral("800002"));
    }
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(0)")), QString());
    // Emitting Click does not itself move the grid's current row, so the row is set first.
    list(w)->setRow(1);
    Q_EMIT list(w)->Click(1, 1);
    uitest::find<QLineEdit>(&w, QStringLiteral("txtSearch"))->setText(QStringLiteral("800002"));
    // The same number that was refused above now loads, with no prompt scripted, because its row
    // was clicked.
    uitest::key(&w, QStringLiteral("txtSearch"), Qt::Key_Return);
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(0)")), QStringLiteral(" REYES, ANA"));
    uitest::retype(&w, QStringLiteral("txtRoomBoard"), QStringLiteral("10"));
    uitest::key(&w, QStringLiteral("txtRoomBoard"), Qt::Key_Return);
    uitest::PromptScript script;
    // The confirmation comes first and the refusal after it, so answering Yes is not enough to
    // record a second payment.
    script.expect(QStringLiteral("Are you sure?"), ui::Answer::Yes);
    script
        .expect(QStringLiteral("OR # already exists.  Please type the correct OR #."),
                ui::Answer::Ok)
        .title("MESSAGE");
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPayment WHERE IDNum = '800002'")),
        1);
    // The amount is still the seeded 5000, not the 10 just typed: the refused save neither adds a
    // row nor changes the old one.
    EXPECT_EQ(
        money(QStringLiteral("SELECT Amount FROM Benevant.tbMedPayment WHERE IDNum = '800002'")),
        exact("5000"));
}

// The print commands ask the viewers for the receipt's reports.
TEST_F(BatchEntry, prints_the_receipts_reports)
{
    frmPaymentBatchEntry w;
    w.show();
    confirm(w);
    // Each command goes to its own viewer: the receipt's report 27 to frmView and the doctors'
    // report 35 to frmView2, which gets the receipt number under another property name.
    uitest::click(&w, QStringLiteral("cmdPrint"));
    uitest::click(&w, QStringLiteral("cmdPrintDoctor"));
    ASSERT_EQ(openedOf(QStringLiteral("frmView")).size(), 1u);
    const QVariantMap v = openedOf(QStringLiteral("frmView"))[0].properties;
    EXPECT_EQ(v.value(QStringLiteral("WhatReport")).toInt(), 27);
    EXPECT_EQ(v.value(QStringLiteral("ORNumber")).toString(), QStringLiteral("OR9001"));
    // The date handed over is 11/25/2026, which the picker took on confirming, not the 12/10/2026
    // typed before.
    EXPECT_EQ(v.value(QStringLiteral("ReportDate")).toString(), QStringLiteral("11/25/2026"))
        << "the receipt's date";
    ASSERT_EQ(openedOf(QStringLiteral("frmView2")).size(), 1u);
    const QVariantMap v2 = openedOf(QStringLiteral("frmView2"))[0].properties;
    EXPECT_EQ(v2.value(QStringLiteral("WhatReport")).toInt(), 35);
    EXPECT_EQ(v2.value(QStringLiteral("mvarPackageRefnum")).toString(), QStringLiteral("OR9001"));
}

// A double-clicked payment is edited in place: the claim's payment under the receipt takes the
// new split and amount, and the save button is back to a new payment afterwards.
TEST_F(BatchEntry, edits_a_listed_payment)
{
    frmPaymentBatchEntry w;
    w.show();
    confirm(w);
    list(w)->setRow(1);
    // The row is selected and clicked before the double click, in the order a real double click
    // would send them.
    Q_EMIT list(w)->Click(1, 1);
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Do you want to update this patient?"), ui::Answer::Yes)
            .title("Message");
        Q_EMIT list(w)->DblClick(1, 1);
    }
    // The button's caption shows the mode: "Update" while a listed payment is being edited, "Save"
    // for a new one.
    EXPECT_EQ(uitest::text(&w, QStringLiteral("cmdSave")), QStringLiteral("Update"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(0)")), QStringLiteral(" REYES, ANA"));
    EXPECT_EQ(list(w)->TextMatrix(1, 1), QString()) << "the row leaves the list while it is edited";
    uitest::retype(&w, QStringLiteral("txtRoomBoard"), QStringLiteral("4000"));
    uitest::key(&w, QStringLiteral("txtRoomBoard"), Qt::Key_Return);
    uitest::PromptScript script;
    script.expect(QStringLiteral("Are you sure?"), ui::Answer::Yes);
    uitest::click(&w, QStringLiteral("cmdSave"));
    // Still one row, so the save changed the payment instead of inserting another; its order stays
    // 1 as well.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPayment WHERE IDNum = '800002'")),
        1);
    EXPECT_EQ(money(QStringLiteral("SELECT Amount FROM Benevant.tbMedPayment WHERE IDNum = "
                                   "'800002' AND PaymentOrder = 1")),
              exact("4000"));
    EXPECT_EQ(money(QStringLiteral(
                  "SELECT RoomBoardAmt FROM Benevant.tbMedPayment WHERE IDNum = '800002'")),
              exact("4000"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("cmdSave")), QStringLiteral("Save"));
    // The list is filled again after the update and shows 4000.00 in place of the former 5000.
    EXPECT_EQ(list(w)->TextMatrix(1, 5), QStringLiteral("4000.00"));
}

// Remaining amount exactly zero stops the save; a refused password deletes nothing but the
// list is read again.
TEST_F(BatchEntry, stops_at_a_used_receipt_and_a_refused_password)
{
    addReceipt(QStringLiteral("OR9002"), 5000);
    // Uses up the whole receipt: 5000 - 5000 = 0. The doctor's share was seeded under OR9001 and
    // does not count here.
    addPayment(QStringLiteral("800002"), QStringLiteral("OR9002"), 5000, 0, 2);
    frmPaymentBatchEntry w;
    w.show();
    confirm(w, QStringLiteral("OR9002"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtORAmount")), QStringLiteral("00.00"));
    searchClaim(w, kInPatient);
    uitest::retype(&w, QStringLiteral("txtRoomBoard"), QStringLiteral("10"));
    uitest::key(&w, QStringLiteral("txtRoomBoard"), Qt::Key_Return);
    {
        uitest::PromptScript script;
        // Only the limit message is scripted: the save stops there, ahead of the usual "Are you
        // sure?".
        script.expect(QStringLiteral("You have already reached the maximum OR Amount!"),
                      ui::Answer::Ok);
        uitest::click(&w, QStringLiteral("cmdSave"));
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPayment WHERE IDNum = ?"),
                    {kInPatient}),
              0);
    // The fixture's switch decides the outcome of the password check, so the same delete is tried
    // first refused, then accepted.
    passwordAccepted = false;
    list(w)->setRow(1);
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Sorry.. you are not allowed to remove payments."),
                      ui::Answer::Ok);
        uitest::click(&w, QStringLiteral("cmdDelete"));
    }
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM Benevant.tbMedPayment WHERE ORNumber = 'OR9002'")),
              1);
    passwordAccepted = true;
    // The row is not set again, so this delete works on the row that is current after the list was
    // read again.
    uitest::click(&w, QStringLiteral("cmdDelete"));
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM Benevant.tbMedPayment WHERE ORNumber = 'OR9002'")),
              0);
    EXPECT_EQ(list(w)->Rows(), 2);
    EXPECT_EQ(list(w)->TextMatrix(1, 1), QString()) << "the header and one empty row";
    // The 10 typed for the other claim was never saved, so the dirty mark is cleared before the
    // window goes away.
    w.setDirty(false);
}

// The receipt gives the payments its date (its payments' latest, or the cashier's day before
// any): the picker shows it and the clerk is told, once it differs from the date typed. The
// clerk may set the date again; the save stores the date shown.
TEST_F(BatchEntry, tells_the_receipts_date_and_saves_the_date_shown)
{
    addReceipt(QStringLiteral("OR9003"), 8000); // booked 11/24/2026, nothing applied yet
    // One case for each source of the date: OR9001 has a payment, OR9003 has none and falls back
    // to the cashier's day, and the payment of OR9004 carries the typed date, so no change is
    // announced.
    const struct
    {
        const char *receipt;
        QDate date;
    } cases[] = {
        {"OR9001", QDate(2026, 11, 25)}, {"OR9003", QDate(2026, 11, 24)}, {"OR9004", kTyped}};
    addReceipt(QStringLiteral("OR9004"), 100);
    addPayment(QStringLiteral("800002"), QStringLiteral("OR9004"), 50, 0, 2, kTyped);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.receipt);
        // A new window for each receipt, so that no date or list carries over from the case
        // before.
        frmPaymentBatchEntry w;
        w.show();
        confirm(w, QString::fromLatin1(c.receipt), c.date);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("dtPayment")),
                  c.date.toString(QStringLiteral("MM/dd/yyyy")));
    }

    // The insurer's shares seed the default split: 1000 + 500 + 250 + 0 gives the 1750.00 expected
    // in txtEntry without typing anything.
    run(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, MedRoomBoard, MedDrug, "
                       "MedOthers, MedOR) VALUES (?, 1000, 500, 250, 0)"),
        {kInPatient});
    frmPaymentBatchEntry w;
    w.show();
    confirm(w, QStringLiteral("OR9003"), QDate(2026, 11, 24));
    // Set after confirm(), because confirming overwrites the picker with 11/24/2026; this later
    // choice is the one the save must store.
    uitest::find<QDateEdit>(&w, QStringLiteral("dtPayment"))->setDate(QDate(2026, 12, 10));
    searchClaim(w, kInPatient);
    // The default split is the claim's insurer share in "#######.00": zero reads ".00".
    const std::pair<const char *, const char *> split[] = {{"txtRoomBoard", "1000.00"},
                                                           {"txtDrugs", "500.00"},
                                                           {"txtOthers", "250.00"},
                                                           {"txtORAmt", ".00"},
                                                           {"txtEntry", "1750.00"}};
    for (const auto &[box, shown] : split)
        EXPECT_EQ(uitest::text(&w, QString::fromLatin1(box)), QString::fromLatin1(shown)) << box;
    uitest::PromptScript script;
    script.expect(QStringLiteral("Are you sure?"), ui::Answer::Yes).title("MESSAGE");
    uitest::click(&w, QStringLiteral("cmdSave"));
    const db::ResultSet row = conn().query(
        QStringLiteral("SELECT Amount, DatePaid FROM Benevant.tbMedPayment WHERE IDNum = ? AND "
                       "ORNumber = 'OR9003'"),
        {kInPatient});
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.money(QStringLiteral("Amount")), exact("1750"));
    EXPECT_EQ(row.value(QStringLiteral("DatePaid")).toDateTime().date(), QDate(2026, 12, 10))
        << "the date the clerk set after being told";
}

// Only the insurer's receipts are applied: the cashier's "CP" lines under the insurer's
// accounts or the hospital's own. A member's receipt of a direct-filed claim is the member's
// payment to the hospital, not the insurer's, and is refused as unknown.
TEST_F(BatchEntry, applies_only_the_insurers_receipts)
{
    // Makes HOSP-01 the hospital's own account, which the last case needs to be accepted.
    app::Settings().AccountNum = QStringLiteral("HOSP-01");
    const struct
    {
        const char *refNum, *account, *revenue;
        // Account and revenue must both fit: 800002D is refused even with "CP", and VLDA is
        // refused with "PH" but found with "CP". The suffixed VLDA-OWW is found as well.
        bool found;
    } cases[] = {
        {"OR-D0021", "800002D", "PH", false}, // a member's direct-filing receipt
        {"OR-D0022", "800002D", "CP", false}, {"OR-D0023", "VLDA", "PH", false},
        {"OR-D0024", "VLDA", "CP", true},     {"OR-D0025", "VLGS", "CP", true},
        {"OR-D0026", "VLDA-OWW", "CP", true}, {"OR-D0027", "HOSP-01", "CP", true},
    };
    // Amount and date are the same for all cases, so only the account and the revenue code can
    // decide the result.
    for (const auto &c : cases)
        run(QStringLiteral("INSERT INTO Billing.tbCashORMaster (RefNum, IDNum, RevenueID, Amount, "
                           "TransDate) VALUES (?, ?, ?, 8400, ?)"),
            {QString::fromLatin1(c.refNum), QString::fromLatin1(c.account),
             QString::fromLatin1(c.revenue), QDateTime(QDate(2026, 11, 24), QTime(9, 0))});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refNum);
        frmPaymentBatchEntry w;
        w.show();
        {
            uitest::PromptScript script;
            if (c.found)
                script.expect(question(), ui::Answer::No).title("Message");
            else
                script.expect(QStringLiteral("OR Number does not exists!"), ui::Answer::Ok)
                    .title("Benevant"); // no title of its own
            uitest::type(&w, QStringLiteral("txtPayment"), QString::fromLatin1(c.refNum));
            uitest::key(&w, QStringLiteral("txtPayment"), Qt::Key_Return);
        }
        // A found receipt can be printed and shows its full 8,400.00 even though the question was
        // answered No; an unknown one leaves the amount empty and both print buttons disabled.
        EXPECT_EQ(uitest::isEnabled(&w, QStringLiteral("cmdPrint")), c.found);
        EXPECT_EQ(uitest::isEnabled(&w, QStringLiteral("cmdPrintDoctor")), c.found);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtORAmount")),
                  c.found ? QStringLiteral("8,400.00") : QString());
    }
}
