/*
 * Posts to a small payment table through the lookup routines and reads the rows back, so that what
 * was stored is checked as well as what was returned. The fixture gives patient 100 two payment
 * orders under one OR number and patient 200 one, which shows whether a posting reaches a row it
 * was not asked for. A PromptScript stands in for the clerk and has to exist before the call whose
 * message box it answers. Refused postings are also checked for what they leave behind, since the
 * batch routine writes in steps that must succeed or fail together.
 */
#include "LookupFixture.h"
#include "support/Amounts.h"

#include "support/Prompts.h"

#include "app/lookups/PaymentPosting.h"

using namespace app::lookups;

namespace {

class PaymentPosting : public LookupTest
{
protected:
    void SetUpDb() override
    {
        // The base saves the program-wide values and clears the lookup results, so it runs before
        // this fixture adds its rows.
        LookupTest::SetUpDb();
        // A fatal assertion in the base ends only that function; without this check the insert
        // would still run on a database that failed to set up.
        if (HasFatalFailure())
            return;
        // The split columns are left out, so they start as null, and a null found later shows that
        // nothing was posted to that row.
        run(QStringLiteral(
            "INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount, PaymentOrder) VALUES "
            "('100', 'OR1', 5000, 1), ('100', 'OR1', 700, 2), ('200', 'OR2', 900, 1)"));
    }
    // Reads one payment order of patient 100 straight from the table, independent of the routines
    // under test.
    db::ResultSet payment(int order)
    {
        return conn().query(
            QStringLiteral(
                "SELECT RoomBoardAmt, DrugAmt, OthersAmt, ORAmt, Tax, DatePaid, UserID, APVNum, "
                "RefundAmount, PaymentAmount FROM Benevant.tbMedPayment "
                "WHERE IDNum = '100' AND PaymentOrder = ?"),
            {order});
    }
};

TEST_F(PaymentPosting, posts_the_split_of_the_payment_order)
{
    uitest::PromptScript script; // no prompt expected
    // The range's edge, a half cent a double would hold below the tie (1234567.884999...),
    // and a sum binary fractions miss.
    EXPECT_TRUE(UpdatePayment(conn(), QStringLiteral(" 100 "), QStringLiteral(" OR1 "),
                              db::Money::maxAmount(), exact("1234567.885"), db::Money(),
                              exact("0.1") + exact("0.2"), exact("75"),
                              QStringLiteral("03/04/2021"), QStringLiteral("CLERK"),
                              QStringLiteral("2"), QStringLiteral(" APV-9 ")));
    // The order was passed as the text 2 and the ids with blanks around them; finding the values
    // here shows that the row was matched all the same.
    const db::ResultSet second = payment(2);
    EXPECT_EQ(second.money(QStringLiteral("RoomBoardAmt")), exact("999999999999.99"));
    // The tie 1234567.885 goes up to .89; cut off, or held just below the tie, it would end in
    // .88.
    EXPECT_EQ(second.money(QStringLiteral("DrugAmt")), exact("1234567.89"));
    EXPECT_EQ(second.money(QStringLiteral("OthersAmt")), db::Money());
    EXPECT_EQ(second.money(QStringLiteral("ORAmt")), exact("0.3"));
    EXPECT_EQ(second.money(QStringLiteral("Tax")), exact("75"));
    // The text 03/04/2021 is read month first, as 4 March and not 3 April.
    EXPECT_EQ(second.date(QStringLiteral("DatePaid")), QDate(2021, 3, 4));
    EXPECT_EQ(second.text(QStringLiteral("UserID")), QStringLiteral("CLERK"));
    EXPECT_EQ(second.text(QStringLiteral("APVNum")), QStringLiteral("APV-9"));
    EXPECT_TRUE(payment(1).isNull(QStringLiteral("RoomBoardAmt")))
        << "another payment order is left alone";
}

TEST_F(PaymentPosting, a_refused_posting_shows_the_error_and_answers_false)
{
    struct Case
    {
        const char *what;
        QString idNum, orNumber, date, order;
    };
    // clang-format off
    const Case cases[] = {
        {"no such payment", QStringLiteral("100"), QStringLiteral("OR9"), QStringLiteral("03/04/2021"), QStringLiteral("0")},
        {"date that is not a date", QStringLiteral("100"), QStringLiteral("OR1"), QStringLiteral("2021-03-04"), QStringLiteral("1")},
        {"order that is not a number", QStringLiteral("100"), QStringLiteral("OR1"), QStringLiteral("03/04/2021"), QStringLiteral("x")},
    };
    // clang-format on
    for (const Case &c : cases) {
        // A new script for each case keeps the pending count to that case's one prompt.
        uitest::PromptScript script;
        // The clerk is told which procedure refused the posting.
        script.expect(QStringLiteral("Medic_UpdatePaymentRoomDrugOthers"), ui::Answer::Ok)
            .containing()
            .title(QStringLiteral("Error"))
            .icon(ui::Icon::Critical)
            .buttons(ui::Buttons::Ok);
        // The five amounts are well formed in all the cases, which leaves the payment key, the
        // date or the order as the reason for the refusal.
        EXPECT_FALSE(UpdatePayment(conn(), c.idNum, c.orNumber, exact("1"), exact("2"), exact("3"),
                                   exact("4"), exact("5"), c.date, QStringLiteral("CLERK"), c.order,
                                   QString()))
            << c.what;
        // Zero pending means that the box was really shown; a silent false would leave the prompt
        // waiting.
        EXPECT_EQ(script.pending(), 0) << c.what;
    }
    // The bad-date case names the existing order 1, so a null here shows that its refusal left no
    // split behind.
    EXPECT_TRUE(payment(1).isNull(QStringLiteral("RoomBoardAmt")));
}

TEST_F(PaymentPosting, batch_posting_is_all_or_nothing)
{
    {
        // The block ends this script before the refused posting below sets up its own.
        uitest::PromptScript script;
        EXPECT_TRUE(UpdatePaymentBatch(conn(), QStringLiteral("100"), QStringLiteral("OR1"),
                                       exact("10"), exact("20"), exact("30"), exact("40"),
                                       exact("5"), QStringLiteral("03/05/2021"),
                                       QStringLiteral("CLERK"), QStringLiteral("1"), QString(),
                                       QStringLiteral(" 1,250.50 "), QStringLiteral("")));
        const db::ResultSet first = payment(1);
        EXPECT_EQ(first.money(QStringLiteral("RoomBoardAmt")), exact("10"));
        // The over-payment text 1,250.50 is read in spite of its outer blanks and its thousands
        // comma.
        EXPECT_EQ(first.money(QStringLiteral("RefundAmount")), exact("1250.5"));
        EXPECT_TRUE(first.isNull(QStringLiteral("PaymentAmount")))
            << "an empty box passes an empty text";
    }
    // The split is written before the over-payment is read; a refused over-payment takes
    // the split back with it.
    uitest::PromptScript script;
    script.expect(QStringLiteral("over-payment"), ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("Error"));
    // The amounts and the date differ from the first posting, 99 against 10 and 6 March against 5
    // March, so a split left behind would show in the row read next.
    EXPECT_FALSE(UpdatePaymentBatch(
        conn(), QStringLiteral("100"), QStringLiteral("OR1"), exact("99"), exact("99"), exact("99"),
        exact("99"), exact("9"), QStringLiteral("03/06/2021"), QStringLiteral("CLERK"),
        QStringLiteral("1"), QString(), QStringLiteral("abc"), QStringLiteral("100")));
    const db::ResultSet first = payment(1);
    EXPECT_EQ(first.money(QStringLiteral("RoomBoardAmt")), exact("10"));
    EXPECT_EQ(first.date(QStringLiteral("DatePaid")), QDate(2021, 3, 5));
    EXPECT_EQ(first.money(QStringLiteral("RefundAmount")), exact("1250.5"));
}

TEST_F(PaymentPosting, deleting_the_allocation_tells_the_clerk_in_mode_two)
{
    // Two lines for patient 100 and one for patient 200: the counts tell a deletion by patient
    // from one that empties the table.
    run(QStringLiteral("INSERT INTO Benevant.tbMedSOA (IDNum, ItemID) VALUES ('100', 'A'), ('100', "
                       "'B'), ('200', 'C')"));
    auto lines = [&](const char *id) {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedSOA WHERE IDNum = ?"),
                   {QString::fromLatin1(id)})
            .integer(QStringLiteral("n"));
    };
    {
        uitest::PromptScript script;
        script
            .expect(
                QStringLiteral(
                    "Previous computation is greater than the amount of this package. It will be "
                    "automatically deleted. "),
                ui::Answer::Ok)
            .title(QStringLiteral("MESSAGE"))
            .icon(ui::Icon::Information)
            .buttons(ui::Buttons::Ok);
        DeleteSOAIfOverPackage(conn(), QStringLiteral("100"), QStringLiteral("2"));
    }
    EXPECT_EQ(lines("100"), 0);
    EXPECT_EQ(lines("200"), 1);
    // Mode 1 deletes without telling the clerk, so this script expects no prompt.
    uitest::PromptScript quiet;
    DeleteSOAIfOverPackage(conn(), QStringLiteral("200"), QStringLiteral("1"));
    // Patient 300 has no lines; deleting nothing passes quietly too.
    DeleteSOAIfOverPackage(conn(), QStringLiteral("300"), QStringLiteral("1"));
    EXPECT_EQ(lines("200"), 0);
}

} // namespace
