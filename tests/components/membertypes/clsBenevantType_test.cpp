// The member-type list (position plus one is the code) and the rates of one member type.
#include "components/membertypes/clsBenevantType.h"

#include "support/TestDb.h"

namespace {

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
    for (int i = 1; i <= list.Count(); ++i)
        EXPECT_EQ(list.Item(i).TypeID, i);
    EXPECT_THROW(list.Item(0), std::out_of_range);
    EXPECT_THROW(list.Item(7), std::out_of_range);
}

TEST_F(MemberTypes, load_gives_heading_rates_and_or_bands)
{
    ASSERT_TRUE(types.Load(QStringLiteral(" 2 ")));
    EXPECT_EQ(types.Description, QStringLiteral("GSIS"));
    EXPECT_EQ(types.Address1, QStringLiteral("GOVERNMENT SERVICE INSURANCE SYSTEM"));
    EXPECT_DOUBLE_EQ(types.OrdinaryRates.RoomBoardPerDay, 300.0);
    EXPECT_DOUBLE_EQ(types.OrdinaryRates.DrugsCeiling, 2700.0);
    EXPECT_DOUBLE_EQ(types.IntensiveRates.XrayLabOthersCeiling, 2400.0);
    EXPECT_DOUBLE_EQ(types.CatastrophicRates.DrugsCeiling, 5400.0);
    ASSERT_EQ(types.ORRates.Count(), 4);
    EXPECT_DOUBLE_EQ(types.ORRates.Item(1).Amount, 1200.0);
    EXPECT_DOUBLE_EQ(types.ORRates.Item(4).Amount, 4800.0);

    // A member type without operating-room rates has none.
    ASSERT_TRUE(types.Load(QStringLiteral("6")));
    EXPECT_EQ(types.ORRates.Count(), 0);
    EXPECT_EQ(types.Description, QStringLiteral("NON-PAYING"));
}

TEST_F(MemberTypes, unknown_codes_leave_the_loaded_type)
{
    ASSERT_TRUE(types.Load(QStringLiteral("1")));
    for (const char *code : {"0", "7", "", "X", "-1"})
        EXPECT_FALSE(types.Load(QString::fromLatin1(code))) << code;
    EXPECT_EQ(types.Description, QStringLiteral("SSS"));
    EXPECT_DOUBLE_EQ(types.OrdinaryRates.DrugsCeiling, 2700.0);
}

TEST_F(MemberTypes, codes_follow_the_list_even_with_gaps_in_the_table)
{
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedType WHERE code = 3"));
    clsBenevantType fresh;
    QString cs = conn().connectionString();
    ASSERT_TRUE(fresh.InitConnection(cs));
    ASSERT_EQ(fresh.MemberTypes().Count(), 5);
    EXPECT_EQ(fresh.MemberTypes().Item(3).Description, QStringLiteral("INDIGENT"));
    ASSERT_TRUE(fresh.Load(QStringLiteral("3")));
    EXPECT_EQ(fresh.Description, QStringLiteral("INDIGENT"));
}
