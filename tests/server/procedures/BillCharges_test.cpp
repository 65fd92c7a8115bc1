/*
 * Runs the stored procedures that read a hospital bill's lines and write them, or their sums, into
 * per-user work tables, then reads those tables back. The fixture puts the same five lines on an
 * in-patient bill, "100", and on an out-patient bill, "200B", each in its own table, so both kinds
 * of procedure are held to the same figures. Results are keyed by bill and user, which is why the
 * tests vary both. The last test adds lines whose sums are too large and expects a refusal that
 * leaves the earlier rows in place.
 */
#include "support/TestDb.h"

#include "platform/db/DbError.h"
#include "platform/db/Money.h"

namespace {

// Bare schema: one in-patient admission and one visit, each with lines on its own bill only,
// and the hospital claim a computation posted ('SS'), which is no charge.
class BillCharges : public DbTest
{
protected:
    // Without demo rows, the counts and sums expected below come from the inserted lines alone.
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    void SetUpDb() override
    {
        for (const QString &table : {QStringLiteral("Billing.tbBillDailyBill"),
                                     QStringLiteral("Billing.tbBillOPDailyOut")}) {
            // Only the in-patient table's name ends in "DailyBill"; "tbBillOPDailyOut" does not,
            // so it gets the out-patient id.
            const QString id = table.endsWith(QLatin1String("DailyBill")) ? QStringLiteral("100")
                                                                          : QStringLiteral("200B");
            // The table name goes in through arg() because a placeholder can bind only values. The
            // NULL discount checks that a missing discount counts as zero: the drugs come to 500 +
            // (250 - 50) = 700.
            conn().execute(
                QStringLiteral("INSERT INTO %1 (IDNum, TransDate, RevenueID, ItemID, Quantity, "
                               "Amount, Discount) "
                               "VALUES (?, '2021-03-01 08:00:00', 'RB', 'R1', 1, 1000, 100), "
                               "(?, '2021-03-01 08:00:00', 'PH', 'M1', 2, 500, NULL), "
                               "(?, '2021-03-02 08:00:00', 'PH', 'M2', 1, 250, 50), "
                               "(?, '2021-03-02 08:00:00', 'MD', 'D1', 1, 3000, 0), "
                               "(?, '2021-03-03 08:00:00', 'SS', '2', 1, 600, 0)")
                    .arg(table),
                {id, id, id, id, id});
        }
    }

    // Flattens one user's totals for one bill into a single string such as "1=900.0000
    // 2=700.0000", so one comparison also catches a missing or an extra category. The ORDER BY
    // keeps that string stable.
    QString totals(const QString &id, const QString &user)
    {
        const db::ResultSet rs =
            conn().query(QStringLiteral("SELECT Category, Amount FROM Benevant.tbMedTempActual "
                                        "WHERE IDNum = ? AND UserID = ? ORDER BY Category"),
                         {id, user});
        QStringList out;
        for (const auto &row : rs.rows())
            out << row[0].toString() + QLatin1Char('=') +
                       db::Money::fromVariant(row[1]).toDecimalText();
        return out.join(QLatin1Char(' '));
    }
};

} // namespace

TEST_F(BillCharges, totals_per_category_from_the_admissions_own_bill_replacing_earlier_ones)
{
    // An earlier total in a category the bill does not produce: were it not removed, "4=999.0000"
    // would show up in the string compared below.
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedTempActual (IDNum, UserID, Category, Amount) "
                       "VALUES ('100', 'CLERK', '4', 999)"));
    conn().call(QStringLiteral("Benevant..Medic_AutoComputeCharges"),
                {QStringLiteral("100"), QStringLiteral("CLERK")});
    conn().call(QStringLiteral("Benevant..Medic_AutoComputeChargesOP"),
                {QStringLiteral("200B"), QStringLiteral("CLERK")});
    // Category 1 is the RB line net of its discount, 1000 - 100. Amount is the line's whole price:
    // M1 adds 500 although its quantity is 2. The MD line appears in neither total.
    EXPECT_EQ(totals(QStringLiteral("100"), QStringLiteral("CLERK")),
              QStringLiteral("1=900.0000 2=700.0000"));
    EXPECT_EQ(totals(QStringLiteral("200B"), QStringLiteral("CLERK")),
              QStringLiteral("1=900.0000 2=700.0000"));
    // Each reads only its own bill.
    conn().call(QStringLiteral("Benevant..Medic_AutoComputeCharges"),
                {QStringLiteral("200B"), QStringLiteral("ADMIN")});
    // No rows join to an empty string, which compares equal to a null QString.
    EXPECT_EQ(totals(QStringLiteral("200B"), QStringLiteral("ADMIN")), QString());
}

TEST_F(BillCharges, gathers_the_bill_lines_into_the_users_work_table)
{
    conn().call(QStringLiteral("Benevant..Medic_ChargesPatient"),
                {QStringLiteral("100"), QStringLiteral("CLERK")});
    // The out-patient procedure is given the in-patient bill for the same user: the count of 4
    // below shows that it neither adds rows nor clears those already gathered.
    conn().call(QStringLiteral("Benevant..Medic_ChargesPatientOP"),
                {QStringLiteral("100"), QStringLiteral("CLERK")});
    conn().call(QStringLiteral("Benevant..Medic_ChargesPatientOP"),
                {QStringLiteral("200B"), QStringLiteral("ADMIN")});
    const auto count = [&](const QString &id, const QString &user) {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS N FROM Benevant.tbMedChargesWork WHERE IDNum "
                                  "= ? AND UserID = ?"),
                   {id, user})
            .integer(QStringLiteral("N"));
    };
    // Four of the five lines: the MD line is gathered here although the totals leave it out, and
    // the SS line is not.
    EXPECT_EQ(count(QStringLiteral("100"), QStringLiteral("CLERK")), 4);
    EXPECT_EQ(count(QStringLiteral("200B"), QStringLiteral("ADMIN")), 4);
    const db::ResultSet net =
        conn().query(QStringLiteral("SELECT Amount FROM Benevant.tbMedChargesWork "
                                    "WHERE IDNum = '200B' AND ItemID = 'M2'"));
    // The work table holds the net amount, 250 - 50.
    EXPECT_EQ(net.money(QStringLiteral("Amount")).toDecimalText(), QStringLiteral("200.0000"));
}

// Two lines of one item at the columns' largest amount make sums no amount column holds:
// each procedure that writes a bill's sums names the sum and writes nothing, its user's
// earlier rows kept.
TEST_F(BillCharges, a_sum_past_the_amount_range_is_named_and_nothing_is_written)
{
    for (const QString &table :
         {QStringLiteral("Billing.tbBillDailyBill"), QStringLiteral("Billing.tbBillOPDailyOut")}) {
        const QString id = table.endsWith(QLatin1String("DailyBill")) ? QStringLiteral("100")
                                                                      : QStringLiteral("200B");
        // Filed under PH, the two lines enter the drugs total as well as the sum for their item.
        // The fixture has no M9 line, so the item's sum is these two alone.
        conn().execute(QStringLiteral("INSERT INTO %1 (IDNum, TransDate, RevenueID, ItemID, "
                                      "Quantity, Amount, Discount) VALUES "
                                      "(?, '2021-03-04 08:00:00', 'PH', 'M9', 1, "
                                      "999999999999.99, 0), "
                                      "(?, '2021-03-05 08:00:00', 'PH', 'M9', 1, "
                                      "999999999999.99, 0)")
                           .arg(table),
                       {id, id});
    }
    // Each case pairs a procedure with a bill, the table it writes and the sum its error must
    // quote. Medic_DumpPackageItems runs for both bills, having no separate out-patient form here.
    const struct
    {
        const char *procedure, *id, *table, *sum;
    } cases[] = {
        // The drugs: 500 + 200 of the fixture and the two lines.
        {"Benevant..Medic_AutoComputeCharges", "100", "tbMedTempActual",
         "The sum of the bill's Drugs charges comes to 2,000,000,000,699.98"},
        {"Benevant..Medic_AutoComputeChargesOP", "200B", "tbMedTempActual",
         "The sum of the bill's Drugs charges comes to 2,000,000,000,699.98"},
        {"Benevant..Medic_DumpPackageItems", "100", "Medic_DumpTable",
         "The sum of the bill's lines of item M9 comes to 1,999,999,999,999.98"},
        {"Benevant..Medic_DumpPackageItems", "200B", "Medic_DumpTable",
         "The sum of the bill's lines of item M9 comes to 1,999,999,999,999.98"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure);
        const QString id = QString::fromLatin1(c.id), table = QString::fromLatin1(c.table);
        // The earlier row must carry the same bill and user as the call below; under another user
        // it would survive anyway and prove nothing.
        if (table == QLatin1String("tbMedTempActual"))
            conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedTempActual (IDNum, UserID, "
                                          "Category, Amount) VALUES (?, 'CLERK', '4', 999)"),
                           {id});
        else
            conn().execute(QStringLiteral("INSERT INTO Benevant.Medic_DumpTable (IDNum, UserID, "
                                          "ItemID, RevenueID, Position, Amount) VALUES "
                                          "(?, 'CLERK', 'OLD', 'PH', '2', 999)"),
                           {id});
        const auto rows = [&] {
            return conn()
                .query(QStringLiteral("SELECT COUNT(*) AS N FROM Benevant.%1 WHERE IDNum = ? AND "
                                      "UserID = 'CLERK'")
                           .arg(table),
                       {id})
                .integer(QStringLiteral("N"));
        };
        // Counted after the insert, so it is at least 1: a procedure that cleared the old rows
        // before failing would leave a lower count.
        const int before = rows();
        try {
            conn().call(QString::fromLatin1(c.procedure), {id, QStringLiteral("CLERK")});
            // ADD_FAILURE does not end the test, so the row count, the cleanup and the remaining
            // cases still run.
            ADD_FAILURE() << "the sum was written";
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.sum)))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("Nothing was saved.")));
        }
        EXPECT_EQ(rows(), before);
        conn().execute(QStringLiteral("DELETE FROM Benevant.%1 WHERE IDNum = ?").arg(table), {id});
    }
}
