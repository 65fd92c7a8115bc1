/*
 * Drives the petty cash window through its own controls and checks both what it shows and what
 * lands in Benevant.tbMedPettyCash. OverPayment stores one overpaid claim with a first refund
 * entry, and each test then opens a fresh window, loads that claim with search() and presses its
 * buttons. Prompts are scripted before the click that raises them, because the answer has to be
 * waiting when the prompt appears. entries() reads the table back, so a refusal is proved by an
 * unchanged count and not by the message alone.
 */
#include "PaymentsTest.h"
#include "support/Amounts.h"

#include "payments/frmPettyCash.h"

#include "app/pickers/frmListPatients.h"

using payments::frmPettyCash;

class OverPayment : public PaymentsTest
{
protected:
    void SetUpDb() override
    {
        PaymentsTest::SetUpDb();
        // A fatal assertion in the base set-up only leaves that function, so this check keeps the
        // rows below from being added to a half-made database.
        if (HasFatalFailure())
            return;
        // 6000.00 paid on a 5000.00 claim: 1000.00 refundable, 200.00 of it already entered.
        addPayment(kInPatient, QStringLiteral("OR1"), 5900, 100, 1);
        // The entry carries OR9 while the payment carries OR1, which lets a test tell whose
        // receipt the window shows.
        run(QStringLiteral("INSERT INTO Benevant.tbMedPettyCash (idnum, ORNumber, DatePaid, "
                           "paymentfor, Entry, Refund) "
                           "VALUES (?, 'OR9', ?, 'Refund', 'first', 200)"),
            {kInPatient, QDateTime(QDate(2026, 11, 26), QTime(0, 0))});
    }
    void search(frmPettyCash &w, const QString &id)
    {
        uitest::retype(&w, QStringLiteral("txtSearch"), id);
        uitest::key(&w, QStringLiteral("txtSearch"), Qt::Key_Return);
    }
    int entries()
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPettyCash WHERE idnum = ?"),
                     {kInPatient});
    }
};

// The refund may reach the refundable amount, never pass it.
TEST_F(OverPayment, refuses_a_refund_above_the_refundable_amount)
{
    frmPettyCash w;
    w.show();
    search(w, kInPatient);
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtPayment")), QStringLiteral("6,000.00"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtOriginalRefund")), QStringLiteral("1000.00"));
    // The proposed refund is what is left: 6000.00 paid - 5000.00 claimed = 1000.00, less the
    // 200.00 entered = 800.00.
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtRefund")), QStringLiteral("800.00"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtOR")), QStringLiteral("OR9"))
        << "the first entry's receipt";
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Unable to save Greater than amount refund!"), ui::Answer::Ok)
            .title("Information")
            .icon(ui::Icon::Critical);
        // One cent above 1000.00 is the smallest amount that must be refused; the limit is the
        // whole refundable amount, not the 800.00 proposed.
        uitest::retype(&w, QStringLiteral("txtRefund"), QStringLiteral("1000.01"));
        uitest::click(&w, QStringLiteral("cmdSave"));
    }
    EXPECT_EQ(entries(), 1);
    uitest::PromptScript script;
    script.expect(QStringLiteral("Are you sure allocations amount is correct?"), ui::Answer::Yes);
    script.expect(QStringLiteral("Successfully save!"), ui::Answer::Ok).title("Information");
    uitest::retype(&w, QStringLiteral("txtRefund"), QStringLiteral("900"));
    uitest::retype(&w, QStringLiteral("txtPaymentFor"), QStringLiteral("Over payment's refund"));
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_EQ(entries(), 2);
    // Leaving out the set-up's 200 singles out the row just saved.
    EXPECT_EQ(
        money(QStringLiteral(
                  "SELECT Refund FROM Benevant.tbMedPettyCash WHERE idnum = ? AND Refund <> 200"),
              {kInPatient}),
        exact("900"));
    EXPECT_EQ(
        one(QStringLiteral("SELECT paymentfor FROM Benevant.tbMedPettyCash WHERE Refund = 900")),
        QStringLiteral("Over payments refund"))
        << "the apostrophe key is refused as typed";
    EXPECT_EQ(w.Amount, db::Money::fromUnits(900 * db::Money::Scale));
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdSave")));
}

// A search that loads no claim empties the window: nothing of the claim shown before can be
// saved or deleted under the new number. Delete removes the loaded claim's entries only.
TEST_F(OverPayment, deletes_only_the_loaded_claims_entries)
{
    // The second claim's entry of 50 is the control: Delete is pressed with 800002 in the search
    // box but kInPatient loaded, and must not touch it.
    addClaim(QStringLiteral("800002"), QStringLiteral("REYES"), QStringLiteral("ANA"));
    run(QStringLiteral(
        "INSERT INTO Benevant.tbMedPettyCash (idnum, Refund) VALUES ('800002', 50)"));
    frmPettyCash w;
    w.show();
    search(w, kInPatient);
    ASSERT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdDelete")));
    uitest::retype(&w, QStringLiteral("txtSearch"),
                   QStringLiteral("800002")); // typed, not searched
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Do you want to delete previous allocations?"),
                      ui::Answer::Yes);
        script.expect(QStringLiteral("Successfully delete!"), ui::Answer::Ok);
        uitest::click(&w, QStringLiteral("cmdDelete"));
    }
    EXPECT_EQ(entries(), 0);
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM Benevant.tbMedPettyCash WHERE idnum = '800002'")),
              1);

    // An unknown number opens the picker; cancelled, the window is emptied.
    search(w, kInPatient);
    // The handler is registered first, since the search below opens the picker itself and the test
    // has no later chance to cancel it.
    uitest::onNextWindow<app::frmListPatients>([](app::frmListPatients &p) { p.reject(); });
    search(w, QStringLiteral("NOSUCH"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtName")), QString());
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtOriginalRefund")), QString());
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdSave")));
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdDelete")));
}

// Save & Print shows the voucher; the list report opens the over-payment list dialog.
TEST_F(OverPayment, prints_the_voucher_and_the_list)
{
    frmPettyCash w;
    w.show();
    search(w, kInPatient);
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Are you sure allocations amount is correct?"),
                      ui::Answer::No);
        // Answering No skips the insert, yet the voucher still opens with the figures on the
        // window.
        uitest::click(&w, QStringLiteral("cmdSavePrint"));
    }
    EXPECT_EQ(entries(), 1) << "No writes nothing";
    ASSERT_EQ(openedOf(QStringLiteral("frmView2")).size(), 1u);
    EXPECT_EQ(openedOf(QStringLiteral("frmView2"))[0]
                  .properties.value(QStringLiteral("WhatReport"))
                  .toInt(),
              30);
    // The refund was not retyped, so the voucher gets the proposed 800.00 and the receipt of the
    // first entry.
    EXPECT_EQ(w.Amount, db::Money::fromUnits(800 * db::Money::Scale));
    EXPECT_EQ(w.ORandDate, QStringLiteral("OR9"));
    uitest::click(&w, QStringLiteral("cmdPrint"));
    // The size is asserted, not merely expected, because the next line indexes element 0.
    ASSERT_EQ(openedOf(QStringLiteral("frmReportOthers")).size(), 1u);
    const QVariantMap p = openedOf(QStringLiteral("frmReportOthers"))[0].properties;
    EXPECT_EQ(p.value(QStringLiteral("ReportType")).toInt(), 47);
    EXPECT_EQ(p.value(QStringLiteral("Caption")).toString(),
              QStringLiteral("List of Over Payment"));
    EXPECT_FALSE(p.value(QStringLiteral("fraType.Visible")).toBool());
}
