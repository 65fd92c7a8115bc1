// The member-type list (position plus one is the code) and the rates of one member type.
#include "components/membertypes/clsBenevantType.h"
#include "support/Amounts.h"

#include "support/TestDb.h"

namespace {

// Shares one clsBenevantType, opened on the connection string of conn(), so a row changed through
// conn() is what the next Load reads. The expected names and amounts below come from the data the
// test database already holds; the fixture adds none.
class MemberTypes : public DbTest
{
protected:
    void SetUpDb() override
    {
        QString cs = conn().connectionString();
        ASSERT_TRUE(types.InitConnection(cs));
    }
    clsBenevantType types;
};

} // namespace

TEST_F(MemberTypes, list_in_code_order_and_position_plus_one_is_the_code)
{
    const colMemberTypes &list = types.MemberTypes();
    ASSERT_EQ(list.Count(), 6);
    EXPECT_EQ(list.Item(1).Description, QStringLiteral("SSS"));
    EXPECT_EQ(list.Item(2).Description, QStringLiteral("GSIS"));
    EXPECT_EQ(list.Item(6).Description, QStringLiteral("NON-PAYING"));
    // TypeID must equal the one-based position, because Load takes that same number as the code.
    for (int i = 1; i <= list.Count(); ++i)
        EXPECT_EQ(list.Item(i).TypeID, i);
    // Positions start at 1, so with six types both 0 and 7 lie just outside the list, and both
    // must throw rather than give an empty type.
    EXPECT_THROW(list.Item(0), std::out_of_range);
    EXPECT_THROW(list.Item(7), std::out_of_range);
}

TEST_F(MemberTypes, load_gives_heading_rates_and_or_bands)
{
    // Blanks around the code are dropped, so " 2 " opens the same type as "2".
    ASSERT_TRUE(types.Load(QStringLiteral(" 2 ")));
    EXPECT_EQ(types.Description, QStringLiteral("GSIS"));
    EXPECT_EQ(types.Address1, QStringLiteral("GOVERNMENT SERVICE INSURANCE SYSTEM"));
    EXPECT_EQ(types.OrdinaryRates.RoomBoardPerDay, exact("300"));
    EXPECT_EQ(types.OrdinaryRates.DrugsCeiling, exact("2700"));
    EXPECT_EQ(types.IntensiveRates.XrayLabOthersCeiling, exact("2400"));
    EXPECT_EQ(types.CatastrophicRates.DrugsCeiling, exact("5400"));
    ASSERT_EQ(types.ORRates.Count(), 4);
    EXPECT_EQ(types.ORRates.Item(1).Amount, exact("1200"));
    EXPECT_EQ(types.ORRates.Item(4).Amount, exact("4800"));

    // A ceiling at the range's edge and one of tenths read back exact.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedTypeRates SET RoomBoardPerDay = ?, "
                       "DrugsCeiling = ? WHERE MemberType = 2 AND CaseType = 'B'"),
        {QVariant::fromValue(db::Money::maxAmount()), QVariant::fromValue(exact("0.3"))});
    // Loaded again to read the changed row. The update touched case type 'B' only, and those are
    // the rates that come back as IntensiveRates.
    ASSERT_TRUE(types.Load(QStringLiteral("2")));
    EXPECT_EQ(types.IntensiveRates.RoomBoardPerDay, db::Money::maxAmount());
    // The sum of 0.1 and 0.2 equals 0.3 only in decimal arithmetic. Had the ceiling passed through
    // a double on its way in or out, this comparison could miss.
    EXPECT_EQ(types.IntensiveRates.DrugsCeiling, exact("0.1") + exact("0.2"));

    // A member type without operating-room rates has none.
    ASSERT_TRUE(types.Load(QStringLiteral("6")));
    // The four bands of type 2 were loaded before, so a count of 0 also shows that Load clears the
    // bands of the earlier type.
    EXPECT_EQ(types.ORRates.Count(), 0);
    EXPECT_EQ(types.Description, QStringLiteral("NON-PAYING"));
}

TEST_F(MemberTypes, unknown_codes_leave_the_loaded_type)
{
    ASSERT_TRUE(types.Load(QStringLiteral("1")));
    // 0 and 7 fall on either side of the six positions, and the others are empty, not a number or
    // negative. Load must answer false for each and leave description and rates as type "1" set
    // them.
    for (const char *code : {"0", "7", "", "X", "-1"})
        EXPECT_FALSE(types.Load(QString::fromLatin1(code))) << code;
    EXPECT_EQ(types.Description, QStringLiteral("SSS"));
    EXPECT_EQ(types.OrdinaryRates.DrugsCeiling, exact("2700"));
}

TEST_F(MemberTypes, codes_follow_the_list_even_with_gaps_in_the_table)
{
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedType WHERE code = 3"));
    // A new object is opened after the delete, so its list is built from the table with the gap.
    clsBenevantType fresh;
    QString cs = conn().connectionString();
    ASSERT_TRUE(fresh.InitConnection(cs));
    ASSERT_EQ(fresh.MemberTypes().Count(), 5);
    EXPECT_EQ(fresh.MemberTypes().Item(3).Description, QStringLiteral("INDIGENT"));
    // Load resolves "3" by position in the list, not by the table's code column: code 3 is
    // deleted, yet the call succeeds and gives the row now standing third.
    ASSERT_TRUE(fresh.Load(QStringLiteral("3")));
    EXPECT_EQ(fresh.Description, QStringLiteral("INDIGENT"));
}
