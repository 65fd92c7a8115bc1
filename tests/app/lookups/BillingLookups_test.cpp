/*
 * Checks lookups in the billing tables: the amount of an official receipt, what is left out or
 * added up in its balance, and the HMO, discount and doctor amounts of an admission. The receipt
 * lookup depends on the settings, because the client name chooses the table, the accepted accounts
 * and the way the typed number is completed. It leaves its amount in Results().ORAmountText, so
 * the tests put a foreign value there first. The fixture's rows are laid out so that a wrong rule
 * finds a different amount or none.
 */
#include "LookupFixture.h"
#include "support/Amounts.h"

#include "app/lookups/BillingLookups.h"

using namespace app::lookups;

namespace {

class BillingLookups : public LookupTest
{
protected:
    void SetUpDb() override
    {
        LookupTest::SetUpDb();
        if (HasFatalFailure())
            return;
        // The default rule accepts receipts of the hospital's own account, so this has to match
        // the account of OR101 below.
        app::Settings().AccountNum = QStringLiteral("HOSP-01");
        // Both forms of the number exist. A lookup that forgets the prefix would find 99 instead
        // of 1250.50.
        run(QStringLiteral("INSERT INTO Billing.tbCashLumpSum (RefNum, Amount) VALUES ('OR12345', "
                           "1250.5), ('12345', 99)"));
        // Most rows fail or pass on a single column, either account or revenue. The numbers ending
        // in N hold 10 as amount and another value as check amount, so reading the wrong column
        // shows at once.
        run(QStringLiteral(
            "INSERT INTO Billing.tbCashORMaster (RefNum, IDNum, RevenueID, Amount, CheckAmount) "
            "VALUES "
            "('OR100', 'VLDA', 'CP', 5000, NULL), ('OR101', 'HOSP-01', 'CP', 1234567.8, NULL), "
            "('OR102', '100200', 'CP', 700, NULL), ('OR103', 'VLDA', 'MU', 800, NULL), "
            "('12345', 'VLDA-SSS', 'CP', 300, NULL), "
            "('OR200', 'CASH', 'MU', 2100, NULL), ('OR201', 'CASH', 'XX', 2200, NULL), "
            "('OR202', 'P99', 'PM', 2300, NULL), ('OR300', 'P12', 'CP', 3100, NULL), "
            "('OR12345N', 'ANY', 'ZZ', 10, 4321.25), ('OR400N', 'ANY', 'ZZ', 10, NULL)"));
    }
    // Runs one receipt lookup for a client and folds the result and the shared text into one
    // string, so that a table of cases can compare both at once.
    QString amountFor(const QString &client, const QString &typed)
    {
        app::Settings().ClientName = client;
        Results().ORAmountText = QStringLiteral("999.00"); // left by another receipt
        // The condition is evaluated first, so either branch reads the text that this call has
        // left.
        return GetORAmount(conn(), typed) ? Results().ORAmountText
                                          : QStringLiteral("not found:") + Results().ORAmountText;
    }
};

TEST_F(BillingLookups, official_receipt_by_client)
{
    // A receipt that is not found resets the text to 0. One that is found with a null check amount
    // gives 0.00, so the two can be told apart.
    const QString notFound = QStringLiteral("not found:0");
    // Numbers are completed before the search: under the default rule 100 becomes OR100, and under
    // the rule that adds both parts 12345 becomes OR12345N. Parts already typed are not added
    // twice.
    expectCases({
        {"lump sum, prefixed",
         [&] { return amountFor(QStringLiteral("YJU"), QStringLiteral("12345")); },
         QStringLiteral("1250.50")},
        {"lump sum, as typed",
         [&] { return amountFor(QStringLiteral("GOTRA"), QStringLiteral("OR12345")); },
         QStringLiteral("1250.50")},
        {"TQWN keeps the number",
         [&] { return amountFor(QStringLiteral("TQWN"), QStringLiteral("12345")); },
         QStringLiteral("300.00")},
        {"ZVEO, OR and N added",
         [&] { return amountFor(QStringLiteral("ZVEO"), QStringLiteral("12345")); },
         QStringLiteral("4321.25")},
        {"ZVEO, N added",
         [&] { return amountFor(QStringLiteral("ZVEO"), QStringLiteral("OR12345")); },
         QStringLiteral("4321.25")},
        {"ZVEO, as typed",
         [&] { return amountFor(QStringLiteral("ZVEO"), QStringLiteral(" OR12345N ")); },
         QStringLiteral("4321.25")},
        {"ZVEO, null check amount",
         [&] { return amountFor(QStringLiteral("ZVEO"), QStringLiteral("OR400N")); },
         QStringLiteral("0.00")},
        {"KZV cash MU", [&] { return amountFor(QStringLiteral("KZV"), QStringLiteral("OR200")); },
         QStringLiteral("2100.00")},
        {"KZV other revenue",
         [&] { return amountFor(QStringLiteral("KZV"), QStringLiteral("OR201")); }, notFound},
        {"KZV other account",
         [&] { return amountFor(QStringLiteral("KZV"), QStringLiteral("OR202")); }, notFound},
        {"VTLORB", [&] { return amountFor(QStringLiteral("VTLORB"), QStringLiteral("OR300")); },
         QStringLiteral("3100.00")},
        {"VTLORB insurer account",
         [&] { return amountFor(QStringLiteral("VTLORB"), QStringLiteral("OR100")); }, notFound},
        {"default, insurer account",
         [&] { return amountFor(QStringLiteral("YBAV"), QStringLiteral("100")); },
         QStringLiteral("5000.00")},
        {"default, hospital account",
         [&] { return amountFor(QStringLiteral("YBAV"), QStringLiteral("OR101")); },
         QStringLiteral("1234567.80")},
        {"default, patient account",
         [&] { return amountFor(QStringLiteral("YBAV"), QStringLiteral("OR102")); }, notFound},
        {"default, other revenue",
         [&] { return amountFor(QStringLiteral("YBAV"), QStringLiteral("OR103")); }, notFound},
        {"default, unknown",
         [&] { return amountFor(QStringLiteral("YBAV"), QStringLiteral("OR999")); }, notFound},
    });
}

TEST_F(BillingLookups, an_unset_hospital_account_matches_no_receipt)
{
    // Replaces the account set by the fixture. OR500 has the revenue that the default rule
    // accepts, so only its account can turn it down.
    app::Settings().AccountNum.clear();
    run(QStringLiteral("INSERT INTO Billing.tbCashORMaster (RefNum, IDNum, RevenueID, Amount) "
                       "VALUES ('OR500', '', 'CP', 50)"));
    EXPECT_EQ(amountFor(QStringLiteral("YBAV"), QStringLiteral("OR500")),
              QStringLiteral("not found:0"));
}

TEST_F(BillingLookups, receipt_balance_leaves_out_the_edited_admission)
{
    // Null tax and null payments must count as zero and not empty the whole sum. The row for OR999
    // must stay out of the balance of OR100.
    run(QStringLiteral(
        "INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount, Tax) VALUES "
        "('1', 'OR100', 1000, 50), ('2', 'OR100', 500, NULL), ('3', 'OR999', 7, 0)"));
    run(QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, DocCode, "
                       "ORNumber, Payment) VALUES "
                       "('1', 'P', 1, 'D1', 'OR100', 300), ('2', 'P', 1, 'D1', 'OR100', NULL), "
                       "('2', 'S', 1, 'D2', 'OR100', 200)"));
    // Payments count less their tax, and doctors' payments are added: 950 and 500 from the first
    // table, 300 and 200 from the second, 1950 in all.
    EXPECT_EQ(GetORBalance(conn(), QStringLiteral(" OR100 "), QString()),
              db::Money::fromUnits((1000 - 50 + 500 + 300 + 200) * db::Money::Scale));
    // Leaving out admission 1 removes its payment and its doctor's line, so 500 and 200 remain.
    EXPECT_EQ(GetORBalance(conn(), QStringLiteral("OR100"), QStringLiteral(" 1 ")),
              db::Money::fromUnits((500 + 200) * db::Money::Scale));
    // Without admission 2 the balance is 950 plus 300, or 1250.
    EXPECT_EQ(GetORBalance(conn(), QStringLiteral("OR100"), QStringLiteral("2")),
              db::Money::fromUnits((1000 - 50 + 300) * db::Money::Scale));
    // A receipt nobody has used yet gives zero and no error.
    EXPECT_EQ(GetORBalance(conn(), QStringLiteral("OR555"), QString()),
              db::Money::fromUnits((0) * db::Money::Scale));
}

TEST_F(BillingLookups, bill_amounts_of_an_admission)
{
    // The two RB lines have to be added up, while the MD lines are asked for per doctor. D2 has a
    // line with a null amount.
    run(QStringLiteral(
        "INSERT INTO Billing.tbBillHMOChargesDetailed (IDNum, ItemID, RevenueID, HMO) VALUES "
        "('100', 'R1', 'RB', 400), ('100', 'R2', 'RB', 100), ('100', 'M1', 'PH', 250), "
        "('100', 'D1', 'MD', 600), ('100', 'D2', 'MD', NULL)"));
    // D1 has two FD lines with different amounts, which shows whether the lookup takes one line or
    // a sum.
    run(QStringLiteral(
        "INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, Discount) VALUES "
        "('100', 'PH', 'M1', 900, 90), ('100', 'OR', 'O1', 5000, 500), ('100', 'FD', 'D1', 3000, "
        "0), "
        "('100', 'FD', 'D1', 1000, 0)"));
    // D2's FD line exists only in the out-patient table, though under the in-patient's number 100.
    run(QStringLiteral(
        "INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Amount, Discount) VALUES "
        "('100', 'FD', 'D2', 2500, 0), ('100B', 'LB', 'L1', 300, 30)"));
    run(QStringLiteral(
        "INSERT INTO Patient_Data.tbCompany (AccountNum, Company) VALUES ('C-1', 'A COMPANY')"));

    // The third argument is a group number: 1 adds the RB lines, 400 and 100, and 2 takes the PH
    // line of 250. Group 4 has no HMO line here and gives zero.
    EXPECT_EQ(GetHMOAmount(conn(), QStringLiteral(" 100 "), QStringLiteral("1")), exact("500"));
    EXPECT_EQ(GetHMOAmount(conn(), QStringLiteral("100"), QStringLiteral("2")), exact("250"));
    EXPECT_EQ(GetHMOAmount(conn(), QStringLiteral("100"), QStringLiteral("4")), exact("0"));
    // Group 4 reads the OR line: its discount of 500, not its amount of 5000.
    EXPECT_EQ(GetDiscountAmount(conn(), QStringLiteral("100"), QStringLiteral("4")), exact("500"));
    EXPECT_EQ(GetDiscountAmount(conn(), QStringLiteral("100B"), QStringLiteral("3")), exact("30"))
        << "out-patient bill";
    EXPECT_EQ(GetDiscountAmount(conn(), QStringLiteral("999"), QStringLiteral("1")), exact("0"));
    // The amount is found by doctor code among the MD lines, so R1, which is an RB line of 400,
    // gives zero further down.
    EXPECT_EQ(GetDoctorHMO(conn(), QStringLiteral("100"), QStringLiteral("D1")), exact("600"));
    EXPECT_EQ(GetDoctorHMO(conn(), QStringLiteral("100"), QStringLiteral("D2")), exact("0"))
        << "null";
    EXPECT_EQ(GetDoctorHMO(conn(), QStringLiteral("100"), QStringLiteral("R1")), exact("0"))
        << "not a doctor line";
    EXPECT_EQ(GetDoctorFDAmount(conn(), QStringLiteral("100"), QStringLiteral("D1")), exact("3000"))
        << "the first line, not a sum";
    EXPECT_EQ(GetDoctorFDAmount(conn(), QStringLiteral("100"), QStringLiteral("D2")), exact("2500"))
        << "out-patient lines after";
    // A doctor without a line in either table gives zero.
    EXPECT_EQ(GetDoctorFDAmount(conn(), QStringLiteral("100"), QStringLiteral("D9")), exact("0"));
    EXPECT_TRUE(IsCompanyAccount(conn(), QStringLiteral(" C-1 ")));
    EXPECT_FALSE(IsCompanyAccount(conn(), QStringLiteral("A100000")));
}

} // namespace
