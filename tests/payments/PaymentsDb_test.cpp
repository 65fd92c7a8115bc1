/*
 * Records, edits, batches and selects payments on the test database, partly by calling the stored
 * procedures and partly through PaymentsDb, then reads the tables back to see what was kept. Most
 * tests work on the claim kInPatient, which the base fixture adds without a payment, so a first
 * payment on it takes order 1. The selection test adds its own claims in a period of their own.
 * The last test starts child processes that run TwoProgramsChild.post_receipt from this same
 * program and compares the outcome lines they report.
 */
#include "PaymentsTest.h"
#include "support/Amounts.h"
#include "support/ChildRuns.h"

#include "payments/PaymentsDb.h"

#include "platform/db/DbError.h"

using payments::PaymentsDb;

class PaymentProcedures : public PaymentsTest
{
protected:
    // Reads one payment of kInPatient by its order. When no row matches, money() gives a default
    // Money instead of failing, so the checks compare with the definite amounts 1000 and 1500.
    db::Money amountOf(int order)
    {
        return money(
            QStringLiteral(
                "SELECT Amount FROM Benevant.tbMedPayment WHERE IDNum = ? AND PaymentOrder = ?"),
            {kInPatient, order});
    }
};

// A claim's payments are numbered 1, 2, ...; the number is unique per claim.
TEST_F(PaymentProcedures, numbers_each_claims_payments)
{
    // No order is passed: the procedure chooses it and returns it in its result row. Both calls
    // use the receipt OR1, so at this level a repeated receipt is accepted and just takes the next
    // number. The last argument is the tax, read back below.
    for (int i = 1; i <= 2; ++i) {
        const db::ResultSet rs =
            conn().callQuery(QStringLiteral("Benevant..Medic_InsertPayment"),
                             {kInPatient, 100 * i, QStringLiteral("11/25/2026"),
                              QStringLiteral("OR1"), QStringLiteral("CLERK"), 2});
        EXPECT_EQ(rs.integer(QStringLiteral("PaymentOrder")), i);
    }
    EXPECT_EQ(
        money(QStringLiteral(
                  "SELECT Tax FROM Benevant.tbMedPayment WHERE IDNum = ? AND PaymentOrder = 2"),
              {kInPatient}),
        exact("2"));
    // Inserts directly with order 2, already taken, and a new receipt number, so the refusal comes
    // from the table's own rule on claim and order and not from the procedure's numbering.
    EXPECT_THROW(addPayment(kInPatient, QStringLiteral("OR2"), 5, 0, 2), db::DbError);
}

// An edit names its payment by claim and order, and the old receipt when given; one that
// names no payment fails and changes nothing.
TEST_F(PaymentProcedures, an_edit_matching_no_payment_fails)
{
    addPayment(kInPatient, QStringLiteral("OR1"), 1000, 0, 1);
    // The cases run in sequence on one stored payment. The matching case has to stay last: it
    // changes the amount to 1500, and the failing ones expect to find 1000 still there.
    struct Case
    {
        const char *what, *oldOR, *order;
        bool matches;
    };
    // clang-format off
    const Case cases[] = {
        {"another order", "OR1", "2", false},
        {"another receipt", "OR9", "1", false},
        {"not a number", "", "x", false},
        {"any receipt of the order", "", "1", true},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The fourth argument is the receipt to store, the fifth the old receipt that helps to
        // find the payment, and the last its order. The order travels as text, which is why the
        // case with x can reach the procedure at all.
        const QVariantList args{kInPatient,
                                1500,
                                QStringLiteral("11/26/2026"),
                                QStringLiteral("OR1"),
                                QString::fromLatin1(c.oldOR),
                                QStringLiteral("CLERK"),
                                QString::fromLatin1(c.order)};
        if (c.matches) {
            conn().call(QStringLiteral("Benevant..Medic_EditPayment"), args);
            EXPECT_EQ(amountOf(1), exact("1500"));
        } else {
            EXPECT_THROW(conn().call(QStringLiteral("Benevant..Medic_EditPayment"), args),
                         db::DbError);
            // Read again after the error, since a throw alone would not prove that the row kept
            // its old amount.
            EXPECT_EQ(amountOf(1), exact("1000"));
        }
    }
}

// The client that records with the tax passes it through the recording procedure; a failing
// split posting leaves the batch's payment unrecorded as well.
TEST_F(PaymentProcedures, saves_are_one_transaction)
{
    PaymentsDb data(conn());
    payments::PaymentEntry e;
    e.idNum = kInPatient;
    // The amount is what remains after the tax: 980 + 20 = 1000, the room and board figure below.
    e.payment = exact("980");
    e.tax = exact("20");
    e.roomBoard = exact("1000");
    e.datePaid = QDate(2026, 11, 25);
    e.orNumber = QStringLiteral("OR1");
    e.employeeCode = QStringLiteral("CLERK");
    e.withTax = true;
    e.updateAllDates = true;
    // The claim had no payment, so the save must report order 1.
    EXPECT_EQ(data.savePayment(e).order, 1);
    EXPECT_EQ(money(QStringLiteral("SELECT Tax FROM Benevant.tbMedPayment WHERE IDNum = ?"),
                    {kInPatient}),
              exact("20"));

    // The payment part of this entry is valid and uses a new receipt; just the over-payment text
    // cannot be read as an amount. The failure therefore belongs to the split posting, and the
    // payment of 50 has to go with it.
    payments::BatchEntry b;
    b.idNum = kInPatient;
    b.payment = exact("50");
    b.datePaid = e.datePaid;
    b.orNumber = QStringLiteral("OR2");
    b.employeeCode = QStringLiteral("CLERK");
    b.overPayment = QStringLiteral("1,0x");
    b.amountText = QStringLiteral("50");
    EXPECT_THROW(data.saveBatch(b), db::DbError)
        << "an over-payment that is no amount fails the posting";
    // The one row is the payment saved under OR1 above; a second would mean that the batch's
    // payment had outlived its failed posting.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPayment WHERE IDNum = ?"),
                    {kInPatient}),
              1);
    // The over-payment is now a proper amount, so the repeated receipt is the reason left for the
    // failure. A batch throws here, whereas savePayment reports the same situation as an outcome.
    b.orNumber = QStringLiteral("OR1");
    b.overPayment = QStringLiteral("10");
    EXPECT_THROW(data.saveBatch(b), db::DbError) << "the claim is already paid under the receipt";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPayment WHERE IDNum = ?"),
                    {kInPatient}),
              1);
}

// The payments-by-patient selection: by status, member type, patient type and member scope,
// each user's rows kept apart.
TEST_F(PaymentProcedures, selects_claims_into_the_users_rows)
{
    // A month well after the demo's confinements and the fixture's own claim, so the selections
    // below find just the four claims added here.
    const QDate day(2031, 3, 10);
    struct Claim
    {
        const char *id;
        int type;
        // An empty employer makes the claim an individual one, any other value a company one; the
        // scope cases separate 810001 from 810002 by this alone.
        const char *employer;
        double claim, paid;
    };
    // clang-format off
    const Claim claims[] = {
        {"810001", 1, "", 1000, 400},   // under, individual, in-patient
        {"810002", 1, "E1", 1000, 400}, // under, company
        {"810003B", 2, "", 1000, 1000}, // fully paid out-patient visit
        {"810004", 2, "", 1000, 1200},  // over
    };
    // clang-format on
    for (const Claim &c : claims) {
        const QString id = QString::fromLatin1(c.id);
        addClaim(id, QStringLiteral("P") + id, QStringLiteral("Q"), c.type, day);
        run(QStringLiteral("UPDATE Benevant.tbMedPatient SET EmployerNum = ? WHERE IDNum = ?"),
            {QString::fromLatin1(c.employer), id});
        // An id ending in B stands for an out-patient visit, whose charges are in another table.
        // Charged to the daily bill instead, 810003B would not have its claim of 1000 where a
        // visit's charges are kept.
        run(id.endsWith(QLatin1Char('B'))
                ? QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, Amount) "
                                 "VALUES (?, 'SS', ?)")
                : QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, Amount) "
                                 "VALUES (?, 'SS', ?)"),
            {id, c.claim});
        addPayment(id, QStringLiteral("ORZ"), c.paid, 0, 1);
    }
    PaymentsDb data(conn());
    const QString from = QStringLiteral("03/01/2031"), to = QStringLiteral("03/31/2031");
    struct Case
    {
        // The third argument depends on the procedure. With All in the name it picks the patient
        // type: the visit 810003B is found with 3 and not with 2. In MedicRep_GetPaymentOverPaid
        // it picks the member type: 810004, of type 2, is found with 2 and not with 1.
        const char *procedure;
        QVariantList args;
        QStringList expected;
    };
    // clang-format off
    const Case cases[] = {
        {"MedicRep_GetPaymentUnderPaidAll",
         {from, to, QStringLiteral("1"), QStringLiteral("CLERK")},
         {QStringLiteral("810001"), QStringLiteral("810002")}},
        {"MedicRep_GetPaymentUnderPaidByIndividual",
         {from, to, QStringLiteral("1"), QStringLiteral("CLERK"), QStringLiteral("1")},
         {QStringLiteral("810001")}},
        {"MedicRep_GetPaymentUnderPaidAllByCompany",
         {from, to, QStringLiteral("1"), QStringLiteral("CLERK")},
         {QStringLiteral("810002")}},
        {"MedicRep_GetPaymentFullyPaidAll",
         {from, to, QStringLiteral("3"), QStringLiteral("CLERK")},
         {QStringLiteral("810003B")}},
        {"MedicRep_GetPaymentFullyPaidAll",
         {from, to, QStringLiteral("2"), QStringLiteral("CLERK")},
         {}},
        {"MedicRep_GetPaymentOverPaid",
         {from, to, QStringLiteral("2"), QStringLiteral("CLERK"), QStringLiteral("1")},
         {QStringLiteral("810004")}},
        {"MedicRep_GetPaymentOverPaid",
         {from, to, QStringLiteral("1"), QStringLiteral("CLERK"), QStringLiteral("1")},
         {}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.procedure);
        // Each run replaces CLERK's earlier rows, which the cases with an empty expectation rely
        // on: the run just before each of them has stored a claim.
        data.runSelection(QString::fromLatin1(c.procedure), c.args);
        QStringList ids;
        const db::ResultSet rs = data.selectedClaims(QStringLiteral("CLERK"));
        for (const auto &row : rs.rows())
            ids << row[0].toString();
        // The expected ids are listed in ascending order, so the test does not depend on the order
        // in which the rows are read.
        ids.sort();
        EXPECT_EQ(ids, c.expected);
    }
    data.runSelection(QStringLiteral("MedicRep_GetPaymentOverPaidAll"),
                      {from, to, QStringLiteral("1"), QStringLiteral("OTHER")});
    EXPECT_EQ(data.selectedClaims(QStringLiteral("OTHER")).rowCount(), 1);
    // CLERK's last search found nothing, so a row here could only be the one just stored for
    // OTHER.
    EXPECT_EQ(data.selectedClaims(QStringLiteral("CLERK")).rowCount(), 0)
        << "the last search of this user stays its own";
    // Claim less payments for 810004: 1000 - 1200 = -200.
    EXPECT_EQ(money(QStringLiteral(
                  "SELECT Balance FROM Benevant.Medic_Underpaid WHERE EmployeeCode = 'OTHER'")),
              exact("-200"));
}

// One workstation's posting of a receipt to a claim, as a program of its own: arguments the
// claim, the receipt and the clerk.
TEST(TwoProgramsChild, post_receipt)
{
    // Arguments are present only when the parent test starts this one in a process of its own; an
    // ordinary run of the suite skips it. Being a plain TEST, it does not run the fixture's setup,
    // and it finds the claim the parent has already stored.
    const auto args = testproc::childArguments();
    if (!args)
        GTEST_SKIP() << "a step of two_programs_posting_one_receipt_store_it_once";
    auto c = testproc::childConnection();
    payments::PaymentEntry e;
    e.idNum = args->at(0);
    e.payment = db::Money::fromDecimalText(QStringLiteral("1000")).value();
    e.roomBoard = e.payment;
    e.datePaid = QDate(2026, 11, 25);
    e.orNumber = args->at(1);
    e.employeeCode = args->at(2);
    // The connection and the entry are ready before the wait, so that little but the save itself
    // follows the start signal and the two saves overlap as closely as possible.
    testproc::waitForTheStart();
    const payments::PaymentSaved saved = PaymentsDb(*c).savePayment(e);
    // The outcome goes out as its enum number; the parent builds the same text from the enum and
    // compares the two.
    testproc::report(QStringLiteral("outcome=%1").arg(int(saved.outcome)));
}

// Two clerks' programs post the same receipt to one claim at the same moment: one payment is
// stored, the other clerk is asked about the receipt already there ("OR # already exists");
// two different receipts are both stored, each under its own order.
TEST_F(PaymentProcedures, two_programs_posting_one_receipt_store_it_once)
{
    for (const bool sameReceipt : {true, false}) {
        SCOPED_TRACE(sameReceipt ? "one receipt" : "two receipts");
        // Clears the previous round, so that the orders start from 1 again and the row counts
        // below hold for this round alone.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedPayment"));
        const QList<QStringList> told = testproc::runChildren(
            QStringLiteral("TwoProgramsChild.post_receipt"), database().info(),
            {{kInPatient, QStringLiteral("OR7001"), QStringLiteral("CLERK")},
             {kInPatient, sameReceipt ? QStringLiteral("OR7001") : QStringLiteral("OR7002"),
              QStringLiteral("CLERK2")}});
        ASSERT_EQ(told.size(), 2);
        // value(0) gives an empty string for a child that reported nothing, so such a child fails
        // the comparison below instead of causing an index error.
        QStringList outcomes = {told[0].value(0), told[1].value(0)};
        // Either program may win, so the outcomes are compared without regard to which child
        // reported them. The expected pair is sorted as well, because its text order depends on
        // the enum's numbers.
        outcomes.sort();
        const QString saved = QStringLiteral("outcome=%1").arg(int(payments::PaymentSaved::Saved));
        const QString asked =
            QStringLiteral("outcome=%1").arg(int(payments::PaymentSaved::ReceiptOnClaim));
        if (sameReceipt) {
            QStringList expected = {saved, asked};
            expected.sort();
            EXPECT_EQ(outcomes, expected);
        } else {
            EXPECT_EQ(outcomes, QStringList({saved, saved}));
        }
        const db::ResultSet rows = conn().query(
            QStringLiteral("SELECT ORNumber, PaymentOrder FROM Benevant.tbMedPayment WHERE "
                           "IDNum = ? ORDER BY PaymentOrder"),
            {kInPatient});
        // Fatal on a mismatch, since the loop below relies on the rows. It then checks that the
        // orders run from 1 without a gap: 1 alone for one receipt, 1 and 2 for two.
        ASSERT_EQ(rows.rowCount(), sameReceipt ? 1 : 2);
        for (int i = 0; i < rows.rowCount(); ++i)
            EXPECT_EQ(rows.rows()[i][1].toInt(), i + 1);
    }
}
