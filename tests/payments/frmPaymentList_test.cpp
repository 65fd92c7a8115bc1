/*
 * Drives the claim payment window against a real database and checks what it shows and what it
 * writes. Claims, bills and payments are inserted first, the window is opened on one claim number,
 * and its labels, radio buttons and list are read back as the clerk would see them. Two tests
 * compare those readings with expected text, one of them also against two stored procedures that
 * judge the same claim. The other two click through a deletion and a refund, then query the
 * payment and patient tables for the result.
 */
#include "PaymentsTest.h"
#include "support/Amounts.h"

#include "payments/frmPaymentList.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTreeWidget>

#include <array>

using payments::frmPaymentList;

// Adds two helpers to the shared payments fixture: one reads the window for a claim, the other
// stores a direct claim's charges. The rest, such as addClaim, addPayment and kInPatient, is
// inherited.
class PaymentList : public PaymentsTest
{
protected:
    struct Shown
    {
        // Kept as displayed text, not as amounts, so leading and trailing spaces count: a settled
        // balance is " 0.00 " while an amount is " 1000.01".
        QString claim, paid, third, caption, status;
        bool newEnabled;
        int rows;
    };
    // Opens a new window for each call, so the rows a test needs must be in the database
    // beforehand. The result is a copy and outlives the window, which closes on return.
    Shown show(const QString &id)
    {
        frmPaymentList w;
        // The claim number has to be set before show(), as nothing else tells the window which
        // claim to read.
        w.IDNum = id;
        w.show();
        Shown s;
        s.claim = uitest::text(&w, QStringLiteral("lblDetails(0)"));
        s.paid = uitest::text(&w, QStringLiteral("lblDetails(1)"));
        s.third = uitest::text(&w, QStringLiteral("lblDetails(2)"));
        s.caption = uitest::text(&w, QStringLiteral("Label1(6)"));
        // Leaves status empty if no button is checked, which then fails against any expected name.
        for (const char *o : {"optUnder", "optFull", "optOver"})
            if (uitest::find<QRadioButton>(&w, QString::fromLatin1(o))->isChecked())
                s.status = QString::fromLatin1(o);
        s.newEnabled = uitest::isEnabled(&w, QStringLiteral("cmdNew"));
        s.rows = uitest::find<QTreeWidget>(&w, QStringLiteral("lvPayment"))->topLevelItemCount();
        return s;
    }
    // The charges grid of a direct claim as its save stores it: actual and hospital claim of
    // the five rows, the patient's part the difference.
    void addDirectCharges(const QString &id, const std::array<int, 5> &actual,
                          const std::array<int, 5> &claimed)
    {
        // Values bind by position: the claim number, five actual, five claimed, five patient
        // amounts, 16 in all. This order must stay that of the column list below.
        db::Params p{id};
        for (int a : actual)
            p.add(a);
        for (int c : claimed)
            p.add(c);
        // For example, actual 900 and claimed 100 store a patient part of 800.
        for (int i = 0; i < 5; ++i)
            p.add(actual[size_t(i)] - claimed[size_t(i)]);
        run(QStringLiteral(
                "INSERT INTO Benevant.tbMedClaimCharges (IDNum, ActualRoomBoard, ActualDrugs, "
                "ActualXrayLabOthers, ActualOR, ActualOutside, ClaimRoomBoard, ClaimDrugs, "
                "ClaimXrayLabOthers, ClaimOR, ClaimOutside, PatientRoomBoard, PatientDrugs, "
                "PatientXrayLabOthers, PatientOR, PatientOutside) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            p);
    }
};

// The status of each kind of claim, with the hospital claim read where its kind keeps it.
TEST_F(PaymentList, shows_the_claims_status)
{
    // Paid to the cent: amount plus tax equals the hospital claim.
    addClaim(QStringLiteral("800010"), QStringLiteral("A"), QStringLiteral("A"));
    run(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, Amount) VALUES "
                       "('800010', 'SS', 1000.01)"));
    // 980.01 plus 20 tax gives 1000.01. The odd cent would show up a balance that was rounded or
    // compared loosely.
    addPayment(QStringLiteral("800010"), QStringLiteral("OR1"), 980.01, 20, 1);
    // Over paid by 500.00 with 200.00 refunded.
    addClaim(QStringLiteral("800011"), QStringLiteral("B"), QStringLiteral("B"));
    // The third label works out as 1000 - 1500 + 200 = -300.00, so a refund given reduces what is
    // still to be refunded, and the caption turns from "Balance" to "Refund".
    run(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, Amount) VALUES "
                       "('800011', 'SS', 1000)"));
    addPayment(QStringLiteral("800011"), QStringLiteral("OR2"), 1500, 0, 1);
    run(QStringLiteral(
            "UPDATE Benevant.tbMedPatient SET TotalRefunded = 200, isRefunded = 1, RefundDate = ? "
            "WHERE IDNum = '800011'"),
        {QDateTime(QDate(2026, 11, 30), QTime(0, 0))});
    // No claim and no payment.
    addClaim(QStringLiteral("800012"), QStringLiteral("C"), QStringLiteral("C"));
    // A direct filer's claim is the "Hospital Claim" column its window saved, not the actual
    // charges beside it; an out-patient visit's its 'SS' bill lines.
    addClaim(QStringLiteral("800013D"), QStringLiteral("D"), QStringLiteral("D"));
    // The claimed column adds up to 1005, the actual one to 4500, so reading the wrong column
    // cannot pass.
    addDirectCharges(QStringLiteral("800013D"), {900, 900, 900, 900, 900}, {100, 200, 300, 400, 5});
    addClaim(QStringLiteral("800014B"), QStringLiteral("E"), QStringLiteral("E"));
    // The 'XR' line is there to be left out: counting it would give a claim of 849 instead of 750,
    // and a balance of 599 instead of 500.
    run(QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, Amount) VALUES "
                       "('800014B', 'SS', 750), "
                       "('800014B', 'XR', 99)"));
    addPayment(QStringLiteral("800014B"), QStringLiteral("OR3"), 250, 0, 1);

    struct Case
    {
        QString id;
        Shown expected;
    };
    // clang-format off
    const Case cases[] = {
        {kInPatient, {" 5000.00", "", " 5000.00", "Balance", "optUnder", true, 0}},
        {QStringLiteral("800010"),
         {" 1000.01", " 1000.01", " 0.00 ", "Balance", "optFull", false, 1}},
        {QStringLiteral("800011"),
         {" 1000.00", " 1500.00", " -300.00", "Refund", "optOver", true, 1}},
        {QStringLiteral("800012"), {" 0.00", "", " 0.00 ", "Balance", "optFull", true, 0}},
        {QStringLiteral("800013D"), {" 1005.00", "", " 1005.00", "Balance", "optUnder", true, 0}},
        {QStringLiteral("800014B"),
         {" 750.00", " 250.00", " 500.00", "Balance", "optUnder", true, 1}},
    };
    // clang-format on
    for (const Case &c : cases) {
        // The checks below do not stop the loop, so the trace tells which claim a failure belongs
        // to.
        SCOPED_TRACE(c.id.toStdString());
        const Shown s = show(c.id);
        EXPECT_EQ(s.claim, c.expected.claim);
        EXPECT_EQ(s.paid, c.expected.paid);
        EXPECT_EQ(s.third, c.expected.third);
        EXPECT_EQ(s.caption, c.expected.caption);
        EXPECT_EQ(s.status, c.expected.status);
        // New is disabled for 800010 alone. 800012 also reads optFull, yet with nothing claimed
        // and nothing paid it still takes a payment.
        EXPECT_EQ(s.newEnabled, c.expected.newEnabled);
        EXPECT_EQ(s.rows, c.expected.rows);
    }
}

// A direct claim paid to the cent what its window asked of the insurer reads fully paid in
// the payment window and in the lists that judge a claim by the same figure: the receipt's
// payments and the payment-status report.
TEST_F(PaymentList, a_direct_claim_paid_what_it_asked_reads_fully_paid_in_every_list)
{
    const QString id = QStringLiteral("800020D");
    addClaim(id, QStringLiteral("ROXAS"), QStringLiteral("ELENA"));
    // Actual charges 7,500.00; the hospital claim 4,000.00.
    addDirectCharges(id, {2000, 3000, 1500, 0, 1000}, {1200, 1800, 900, 0, 100});
    // 3950 plus 50 tax meets the 4000 claimed. Measured against the actual 7500 the claim would
    // read 3500 under paid.
    addPayment(id, QStringLiteral("OR-D20"), 3950, 50, 1);

    const Shown s = show(id);
    EXPECT_EQ(s.claim, QStringLiteral(" 4000.00"));
    EXPECT_EQ(s.paid, QStringLiteral(" 4000.00"));
    EXPECT_EQ(s.third, QStringLiteral(" 0.00 "));
    EXPECT_EQ(s.caption, QStringLiteral("Balance"));
    EXPECT_EQ(s.status, QStringLiteral("optFull"));
    EXPECT_FALSE(s.newEnabled);

    const db::ResultSet receipt =
        conn().callQuery(QStringLiteral("Benevant..Medic_LoadListORPayment"),
                         {QStringLiteral("OR-D20"), QStringLiteral("11/25/2026")});
    // Stops here unless exactly one row came back, since the two checks after it read that row.
    ASSERT_EQ(receipt.rowCount(), 1);
    EXPECT_EQ(receipt.text(QStringLiteral("Claim")), QStringLiteral("4000.00"));
    EXPECT_EQ(receipt.text(QStringLiteral("Status")), QStringLiteral("Fully paid"));

    // Report types 2, 3 and 4: under paid, fully paid and over paid, direct filers only.
    for (int type = 2; type <= 4; ++type) {
        SCOPED_TRACE(type);
        const db::ResultSet status =
            conn().callQuery(QStringLiteral("Benevant..MedicRep_PaymentStatusList"),
                             {QStringLiteral("11/01/2026"), QStringLiteral("11/30/2026"),
                              QStringLiteral(" %1").arg(type), QStringLiteral("3"), QString()});
        bool listed = false;
        // Looks through the whole report, as other claims may be listed too; an empty report
        // leaves listed false.
        for (int r = 0; r < status.rowCount(); ++r)
            listed = listed || status.at(r, status.columnIndex(QStringLiteral("IDNum"))) == id;
        // Checks absence as well as presence: the claim must be missing from types 2 and 4, so a
        // report that ignored its type would fail.
        EXPECT_EQ(listed, type == 3);
    }
}

// Delete waits for a clicked row, the sign-in and the password; refused, nothing goes.
TEST_F(PaymentList, deletes_a_receipts_payments_after_the_password)
{
    addPayment(kInPatient, QStringLiteral("OR1"), 1000, 0, 1);
    addPayment(kInPatient, QStringLiteral("OR2"), 1000, 0, 2);
    app::Settings().isAllowUserVerification = true;
    frmPaymentList w;
    w.IDNum = kInPatient;
    w.show();
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdDelete")));
    auto *lv = uitest::find<QTreeWidget>(&w, QStringLiteral("lvPayment"));
    lv->setCurrentItem(lv->topLevelItem(0));
    // Selecting a row in code does not emit itemClicked, so the signal is sent by hand to stand
    // for the mouse click that enables Delete.
    Q_EMIT lv->itemClicked(lv->topLevelItem(0), 0);
    ASSERT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdDelete")));

    passwordAccepted = false;
    {
        // The script must exist before the click, because the message comes up while the click is
        // being handled.
        uitest::PromptScript script;
        script
            .expect(QStringLiteral("Sorry.. you are not allowed to remove payments."),
                    ui::Answer::Ok)
            .title("Message");
        uitest::click(&w, QStringLiteral("cmdDelete"));
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPayment WHERE IDNum = ?"),
                    {kInPatient}),
              2);
    // The same row is still selected after the refusal, so a second click on Delete is enough to
    // remove OR1.
    passwordAccepted = true;
    uitest::click(&w, QStringLiteral("cmdDelete"));
    EXPECT_EQ(one(QStringLiteral("SELECT ORNumber FROM Benevant.tbMedPayment WHERE IDNum = ?"),
                  {kInPatient}),
              QStringLiteral("OR2"));
    EXPECT_EQ(lv->topLevelItemCount(), 1);
    // Both attempts went through the sign-in, the refused one included. The size is asserted
    // because the next check indexes the first entry.
    ASSERT_EQ(openedOf(QStringLiteral("frmTransaction_UserValidation")).size(), 2u);
    EXPECT_EQ(openedOf(QStringLiteral("frmTransaction_UserValidation"))[0].properties.value(
                  QStringLiteral("Remarks")),
              QStringLiteral("Delete Payment"));

    // passwordAccepted is still true here, so the sign-in alone is what stops this deletion.
    signInSucceeds = false;
    // The first row is now OR2; the item is fetched again instead of reusing one from before the
    // deletion.
    lv->setCurrentItem(lv->topLevelItem(0));
    Q_EMIT lv->itemClicked(lv->topLevelItem(0), 0);
    uitest::click(&w, QStringLiteral("cmdDelete"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPayment WHERE IDNum = ?"),
                    {kInPatient}),
              1)
        << "a refused sign-in deletes nothing";
}

// The refund of an over-paid claim is stored on the claim and read back as its refund.
TEST_F(PaymentList, saves_the_refund_of_an_over_payment)
{
    // Against the in-patient claim of 5000 this is 600 too much, the amount refunded below.
    addPayment(kInPatient, QStringLiteral("OR1"), 5600, 0, 1);
    frmPaymentList w;
    w.IDNum = kInPatient;
    w.show();
    ASSERT_TRUE(uitest::find<QRadioButton>(&w, QStringLiteral("optOver"))->isChecked());
    uitest::click(&w, QStringLiteral("cmdActivate"));
    uitest::click(&w, QStringLiteral("chkRefund"));
    // The refund boxes are filled in only once their panel is showing, which takes cmdActivate and
    // then chkRefund.
    ASSERT_TRUE(uitest::isShown(&w, QStringLiteral("picRefunded")));
    uitest::type(&w, QStringLiteral("txtVoucherNum"), QStringLiteral("V-1"));
    uitest::type(&w, QStringLiteral("txtDebitMemo"), QStringLiteral("DM'7"));
    uitest::retype(&w, QStringLiteral("txtRefund"), QStringLiteral("600"));
    uitest::retype(&w, QStringLiteral("txtDoctorRefunded"), QStringLiteral("12.5"));
    uitest::click(&w, QStringLiteral("cmdOk"));
    uitest::click(&w, QStringLiteral("cmdSaveRefunded"));
    const db::ResultSet row =
        conn().query(QStringLiteral("SELECT isRefunded, TotalRefunded, VoucherNum, DebitMemo, "
                                    "DoctorRefunded FROM Benevant.tbMedPatient "
                                    "WHERE IDNum = ?"),
                     {kInPatient});
    EXPECT_EQ(row.integer(QStringLiteral("isRefunded")), 1);
    EXPECT_EQ(row.money(QStringLiteral("TotalRefunded")), exact("600"));
    EXPECT_EQ(row.text(QStringLiteral("DebitMemo")), QStringLiteral("DM'7"))
        << "an apostrophe is stored as typed";
    EXPECT_EQ(row.money(QStringLiteral("DoctorRefunded")), exact("12.5"));
    // Read from the window still open, so the save has to refresh it: 5000 - 5600 + 600 = 0. The
    // doctor's 12.50 does not enter this balance.
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblDetails(2)")), QStringLiteral(" 0.00"))
        << "all of it refunded";
}
