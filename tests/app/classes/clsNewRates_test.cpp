/*
 * Checks how app::clsNewRates loads ceilings and operating room bands for a case type, a member
 * type and a rate date. The fixture stores small tables whose amounts differ by type and category,
 * so a wrong row shows up as a wrong number. LoadNewRates fills the object and the getters are
 * read afterwards through expectRates. The tests reuse one object for several loads, since values
 * of an earlier load must not survive. The return value, the band count and the band rates follow
 * separate rules.
 */
#include "support/TestDb.h"

#include "app/classes/clsNewRates.h"

#include <stdexcept>

namespace {

// Bare schema: the rates are exactly the fixture's.
class NewRatesTest : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    void SetUpDb() override
    {
        // Out-patient amounts are a fifth of the in-patient ones, so a mix-up of the categories
        // cannot go unnoticed.
        rate(QStringLiteral("1"), QStringLiteral("I"), QDate(2009, 4, 5), 500, 5000, 3000);
        rate(QStringLiteral("1"), QStringLiteral("O"), QDate(2009, 4, 5), 100, 1000, 600);
        // Member type 3 has in-patient ceilings, but only from 2011.
        rate(QStringLiteral("3"), QStringLiteral("I"), QDate(2011, 9, 1), 700, 7000, 4000);
        // The band rate is 1000 times the band's position: 0 to 30 gives 1000 and 201 to 500 gives
        // 4000. Type 3 repeats these four ranges and adds 501 to 900 twice, six rows over two
        // dates.
        const int from[] = {0, 31, 81, 201}, to[] = {30, 80, 200, 500};
        for (int b = 0; b < 4; ++b)
            band(QStringLiteral("1"), from[b], to[b], QDate(2009, 4, 5), 1000 * (b + 1));
        // Type 3's own bands are counted but never used for the rates.
        for (int i = 0; i < 6; ++i)
            band(QStringLiteral("3"), i < 4 ? from[i] : 501, i < 4 ? to[i] : 900,
                 i < 3 ? QDate(2009, 4, 5) : QDate(2011, 9, 1), 77);
    }

    // The date is stored at midnight, so it equals a rate date that is given without a time.
    void rate(const QString &type, const QString &cat, QDate d, int rb, int drugs, int others)
    {
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedNewRates (Type, Category, "
                                      "AppliedDate, RoomAndBoard, Drugs, Others) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {type, cat, QDateTime(d, QTime(0, 0)), rb, drugs, others});
    }
    void band(const QString &type, int from, int to, QDate d, int rateValue)
    {
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedNewORRates (Type, FromRUV, ToRUV, AppliedDate, RUVRate) "
                "VALUES (?, ?, ?, ?, ?)"),
            {type, from, to, QDateTime(d, QTime(0, 0)), rateValue});
    }
};

// Money counts in scaled units, so whole amounts are multiplied by the scale first.
db::Money money(std::int64_t whole) { return db::Money::fromUnits(whole * db::Money::Scale); }

// The count is kept apart from the band rates because they can come from different member types,
// as in six rows counted for type 3 beside the rates of type 1.
struct Expected
{
    std::int64_t rb, drugs, others;
    int count;
    std::int64_t band1, band4;
};

void expectRates(const app::clsNewRates &r, const Expected &e)
{
    EXPECT_EQ(r.RoomandBoardRates(), money(e.rb));
    EXPECT_EQ(r.DrugRates(), money(e.drugs));
    EXPECT_EQ(r.OtherRates(), money(e.others));
    EXPECT_EQ(r.ORRatesCount(), e.count);
    EXPECT_EQ(r.ORRates(1), money(e.band1));
    EXPECT_EQ(r.ORRates(4), money(e.band4));
    // Positions 0 and 5 can be read but hold zero after each load checked here; the four bands sit
    // at 1 to 4.
    EXPECT_EQ(r.ORRates(0), money(0));
    EXPECT_EQ(r.ORRates(5), money(0));
}

} // namespace

TEST_F(NewRatesTest, loads_the_ceilings_and_bands_of_the_rate_date)
{
    app::clsNewRates r(&conn());
    // The text is month first: 04/05/2009 is the fixture's QDate(2009, 4, 5).
    EXPECT_TRUE(
        r.LoadNewRates(QStringLiteral("I"), QStringLiteral("1"), QStringLiteral("04/05/2009")));
    expectRates(r, {500, 5000, 3000, 4, 1000, 4000});
    EXPECT_EQ(r.ORRates(2), money(2000));
    EXPECT_EQ(r.ORRates(3), money(3000));
    // The valid positions end at 5, so 6 and -1 are the nearest ones that must throw.
    EXPECT_THROW(r.ORRates(6), std::out_of_range);
    EXPECT_THROW(r.ORRates(-1), std::out_of_range);
    // A blank around the date is not part of it.
    EXPECT_TRUE(
        r.LoadNewRates(QStringLiteral("O"), QStringLiteral("1"), QStringLiteral(" 04/05/2009 ")));
    EXPECT_EQ(r.RoomandBoardRates(), money(100));
}

TEST_F(NewRatesTest, a_member_type_without_ceilings_of_the_case_type_uses_type_one)
{
    // Type 2 has no rows in either table, so ceilings, count and rates all fall back to type 1.
    app::clsNewRates r(&conn());
    EXPECT_TRUE(
        r.LoadNewRates(QStringLiteral("I"), QStringLiteral("2"), QStringLiteral("04/05/2009")));
    expectRates(r, {500, 5000, 3000, 4, 1000, 4000});
    // Type 3 has no out-patient ceilings at all: type 1's, and type 1's band count.
    EXPECT_TRUE(
        r.LoadNewRates(QStringLiteral("O"), QStringLiteral("3"), QStringLiteral("04/05/2009")));
    expectRates(r, {100, 1000, 600, 4, 1000, 4000});
}

TEST_F(NewRatesTest, no_row_at_the_date_leaves_nothing_of_the_previous_claim)
{
    app::clsNewRates r(&conn());
    ASSERT_TRUE(
        r.LoadNewRates(QStringLiteral("I"), QStringLiteral("1"), QStringLiteral("04/05/2009")));
    // Type 3 has in-patient rows, none at this date: no ceilings; its own six band rows
    // count; the band rates are type 1's.
    EXPECT_FALSE(
        r.LoadNewRates(QStringLiteral("I"), QStringLiteral("3"), QStringLiteral("04/05/2009")));
    // The load reports false because the ceilings are missing, yet the band rates are filled.
    // Callers cannot take false to mean that nothing was loaded.
    expectRates(r, {0, 0, 0, 6, 1000, 4000});
    // An empty rate date finds neither ceilings nor bands.
    EXPECT_FALSE(r.LoadNewRates(QStringLiteral("I"), QStringLiteral("1"), QString()));
    // The count stays at 4 although no band rate was found, so counting does not depend on the
    // date.
    expectRates(r, {0, 0, 0, 4, 0, 0});
    // A member type with no band rows of its own, after one that had some.
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedNewORRates WHERE Type = '1'"));
    EXPECT_TRUE(
        r.LoadNewRates(QStringLiteral("I"), QStringLiteral("1"), QStringLiteral("04/05/2009")));
    // True follows from the ceilings alone; the missing bands give a count and rates of zero
    // without turning the result to false.
    expectRates(r, {500, 5000, 3000, 0, 0, 0});
}

TEST_F(NewRatesTest, band_count_above_the_short_range_is_kept_whole)
{
    // Adds 33000 bands of one value each, 1001 to 34000, at the date already in the table. With
    // the fixture's four that makes 33004, above the 32767 that a 16-bit signed number can hold.
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedNewORRates (Type, FromRUV, ToRUV, AppliedDate, RUVRate) "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 33000) "
        "SELECT '1', 1000 + i, 1000 + i, AppliedDate, 1 FROM n, "
        "(SELECT MIN(AppliedDate) AS AppliedDate FROM Benevant.tbMedNewORRates) d"));
    app::clsNewRates r(&conn());
    EXPECT_TRUE(
        r.LoadNewRates(QStringLiteral("I"), QStringLiteral("1"), QStringLiteral("04/05/2009")));
    EXPECT_EQ(r.ORRatesCount(), 33004);
    // The added bands lie above the four ordinary ones and must not displace their rates.
    EXPECT_EQ(r.ORRates(1), money(1000));
}

TEST_F(NewRatesTest, a_database_failure_reaches_the_caller)
{
    // The ceilings are still there, so the missing band table alone must raise the error and not
    // end in a plain false.
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbMedNewORRates"));
    app::clsNewRates r(&conn());
    EXPECT_THROW(
        r.LoadNewRates(QStringLiteral("I"), QStringLiteral("1"), QStringLiteral("04/05/2009")),
        db::DbError);
}
