#include "deductions/VldaDistribution.h"

#include "app/ClientRules.h"
#include "app/HospitalSettings.h"

#include <gtest/gtest.h>

using namespace deductions::vlda;
using db::Money;

namespace {
Money m(const char *text) { return *Money::parse(QString::fromLatin1(text)); }
std::vector<QString> vldaOf(const std::vector<Item> &items)
{
    std::vector<QString> out;
    for (const Item &i : items)
        out.push_back(i.vlda);
    return out;
}
} // namespace

TEST(VldaDistribution, hands_each_pool_out_greedily_in_grid_order)
{
    // Drugs pool 1000: 400 and 500 fit, 300 gets the 100 left, 200 gets nothing. The others
    // pool is handed out apart; an item of no category keeps its amount.
    std::vector<Item> items = {{"2", "400.00", "9.00"},  {"3", "80.00", ""},  {"2", "500.00", ""},
                               {"1", "700.00", "55.00"}, {"2", "300.00", ""}, {"2", "200.00", ""},
                               {"3", "1,250.00", ""}};
    Pools pools(m("1000.00"), m("100.00"), m("0"));
    distribute(items, pools);
    EXPECT_EQ(vldaOf(items), (std::vector<QString>{"400.00", "80.00", "500.00", "55.00", "100.00",
                                                   "0.00", "20.00"}));
    EXPECT_EQ(*pools.of("2"), Money());
    EXPECT_EQ(*pools.of("3"), Money());
}

TEST(VldaDistribution, an_item_equal_to_what_is_left_takes_its_own_text_and_empties_the_pool)
{
    std::vector<Item> items = {{"4", "250.5", ""}, {"4", "10.00", ""}};
    Pools pools(Money(), Money(), m("250.50"));
    distribute(items, pools);
    EXPECT_EQ(vldaOf(items), (std::vector<QString>{"250.5", "0.00"}));
    EXPECT_TRUE(pools.of("4")->isZero());
}

TEST(VldaDistribution, figures_follow_the_category_of_the_row)
{
    const std::vector<Item> items = {{"2", "400.00", "400.00"},
                                     {"2", "500.00", "1,000.25"},
                                     {"3", "1.00", "7.00"},
                                     {"9", "5.00", "5.00"}};
    const Pools pools(m("1500.00"), m("12.5"), m("0"));
    const Figures drugs = figuresFor(items, "2", pools);
    EXPECT_EQ(drugs.pool, "1500.00");
    EXPECT_EQ(drugs.compensable, "1400.25");
    EXPECT_EQ(drugs.left, "99.75");
    const Figures others = figuresFor(items, "3", pools);
    EXPECT_EQ(others.pool, "12.50");
    EXPECT_EQ(others.left, "5.50");
    const Figures none = figuresFor(items, "9", pools);
    EXPECT_EQ(none.pool, "");
    EXPECT_EQ(none.compensable, "0.00");
    EXPECT_EQ(none.left, "0.00");
}

TEST(VldaDistribution, a_typed_amount_is_read_whole_or_refused)
{
    // The comma no longer ends the number: 1,250.75 is 1250.75, not 1.
    struct Case
    {
        const char *typed;
        const char *value; // nullptr: refused
    } cases[] = {{"1,250.75", "1250.75"}, {"400.00", "400.00"}, {" 12.5 ", "12.50"}, {"", "0.00"},
                 {"12abc", nullptr},      {"abc", nullptr}};
    for (const Case &c : cases) {
        const Typed t = readTyped(QString::fromLatin1(c.typed));
        if (c.value) {
            ASSERT_TRUE(t.value.has_value()) << c.typed;
            EXPECT_EQ(*t.value, QString::fromLatin1(c.value)) << c.typed;
        } else {
            EXPECT_FALSE(t.value.has_value()) << c.typed;
            EXPECT_EQ(t.refusal, notAnAmountMessage()) << c.typed;
        }
    }
}

TEST(VldaDistribution, part34_report_by_client_and_distribution)
{
    const app::HospitalSettings saved = app::Settings();
    struct Case
    {
        const char *client;
        bool allow;
        const char *firstCaseRate;
        bool distributed;
        Part34Report expected;
    } cases[] = {
        {"YBAV", false, "4", true, {2, std::nullopt}},
        {"TQWN", false, "4", true, {2, std::nullopt}},
        {"TQWN", true, "4", false, {2, 1}},
        {"TQWN", true, "7", false, {61, std::nullopt}},
        {"YBAV", true, "4", true, {61, std::nullopt}},
        {"YBAV", true, "4", false, {2, std::nullopt}},
        {"GOTRA", true, "4", true, {2, std::nullopt}},
    };
    for (const Case &c : cases) {
        app::Settings().ClientName = QString::fromLatin1(c.client);
        EXPECT_EQ(part34Report(c.allow, QString::fromLatin1(c.firstCaseRate), c.distributed),
                  c.expected)
            << c.client << " " << c.allow << " " << c.distributed;
    }
    app::Settings() = saved;
}
