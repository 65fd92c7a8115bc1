// The relative value scale component's search: the code chosen in its window and the code's
// points, or nothing changed when the window closes without a choice.
#include "components/rvs/clsRVS.h"

#include "support/TestDb.h"

namespace {

class RvsSearch : public DbTest
{
protected:
    void SetUpDb() override
    {
        QString cs = conn().connectionString();
        ASSERT_TRUE(rvs.InitConnection(cs));
    }
    void TearDownDb() override { clsRVS::setSearchWindow({}); }
    clsRVS rvs;
};

} // namespace

TEST_F(RvsSearch, a_choice_gives_its_code_and_points_and_no_choice_keeps_them)
{
    EXPECT_FALSE(rvs.ShowSearch()); // no search window
    QString chosen;
    clsRVS::setSearchWindow([&](QWidget *) { return chosen; });
    // New units where set, else the units.
    chosen = QStringLiteral(" 47562 ");
    ASSERT_TRUE(rvs.ShowSearch());
    EXPECT_EQ(rvs.RVSCode, QStringLiteral("47562"));
    EXPECT_EQ(rvs.RVSPoints, db::Ratio(135));
    chosen = QStringLiteral("44950");
    ASSERT_TRUE(rvs.ShowSearch());
    EXPECT_EQ(rvs.RVSPoints, db::Ratio(90));
    // Closed without a choice: nothing changes.
    chosen.clear();
    EXPECT_FALSE(rvs.ShowSearch());
    EXPECT_EQ(rvs.RVSCode, QStringLiteral("44950"));
    EXPECT_EQ(rvs.RVSPoints, db::Ratio(90));
    // A code the scale does not hold has no points.
    chosen = QStringLiteral("00000");
    ASSERT_TRUE(rvs.ShowSearch());
    EXPECT_EQ(rvs.RVSPoints, db::Ratio());
}
