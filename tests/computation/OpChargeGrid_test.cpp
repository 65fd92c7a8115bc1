// The out-patient charge rows: the spread of a case rate's share, the totals, the capped
// ceilings and the credit memo, on plain grids.

#include "computation/OpChargeGrid.h"

#include <gtest/gtest.h>

using computation::OpChargeGrid;
using db::Money;

namespace {

using G = OpChargeGrid;

OpChargeGrid billed(const char *drugs, const char *others, const char *orAmount)
{
    OpChargeGrid g;
    g.at(G::Drugs, G::ActualHB) = QLatin1String(drugs);
    g.at(G::Others, G::ActualHB) = QLatin1String(others);
    g.at(G::OR, G::ActualHB) = QLatin1String(orAmount);
    return g;
}

QStringList column(const OpChargeGrid &g, int col)
{
    return {g.at(1, col), g.at(2, col), g.at(3, col)};
}

struct SpreadCase
{
    const char *share;
    const char *bill[3];
    QStringList expected;
};

} // namespace

TEST(OpChargeGrid, a_spread_sums_to_its_share_and_never_passes_a_rows_bill)
{
    // clang-format off
    const SpreadCase cases[] = {
        {"1000.00", {"500.00", "300.00", "200.00"}, {"500.00", "300.00", "200.00"}},
        // The remainder goes to a row, never lost: 33.33 × 3 would drop a cent of the claim.
        {"100.00", {"100.00", "100.00", "100.00"}, {"33.33", "33.33", "33.34"}},
        // A share past the bill leaves every row at its charge (no negative patient share).
        {"1200.00", {"700.00", "300.00", "200.00"}, {"700.00", "300.00", "200.00"}},
        {"5000.00", {"600.00", "400.00", "200.00"}, {"600.00", "400.00", "200.00"}},
        // A share equal to the bill is spread by the ratios.
        {"8300.75", {"2500.50", "1800.25", "4000.00"}, {"2500.50", "1800.25", "4000.00"}},
        {"0", {"10.00", "20.00", "0"}, {"0.00", "0.00", "0.00"}},
    };
    // clang-format on
    for (const SpreadCase &c : cases) {
        SCOPED_TRACE(c.share);
        OpChargeGrid g = billed(c.bill[0], c.bill[1], c.bill[2]);
        ASSERT_TRUE(computation::opSpread(g, *Money::parse(QLatin1String(c.share))));
        EXPECT_EQ(column(g, G::Benevant), c.expected);
        EXPECT_EQ(column(g, G::Actual), c.expected);
    }
    OpChargeGrid none = billed("", "0.00", "");
    none.at(1, G::Benevant) = QStringLiteral("5.00");
    EXPECT_FALSE(computation::opSpread(none, *Money::parse(QStringLiteral("100"))));
    EXPECT_EQ(none.at(1, G::Benevant), QStringLiteral("5.00"));
}

TEST(OpChargeGrid, the_patient_total_is_summed_after_the_automatic_patient_step)
{
    OpChargeGrid g = billed("1,000.00", "500.00", "0.00");
    g.at(1, G::Benevant) = QStringLiteral("400.00");
    g.at(2, G::Benevant) = QStringLiteral("100.00");
    g.at(1, G::Patient) = QStringLiteral("9.00"); // stale
    g.at(1, G::Actual) = QStringLiteral("1,000.00");
    computation::opTotals(g, {false, 1, true});
    EXPECT_EQ(column(g, G::Patient), (QStringList{"600.00", "400.00", "0.00"}));
    EXPECT_EQ(g.at(G::Total, G::Patient), QStringLiteral("1000.00"));
    EXPECT_EQ(g.at(G::Total, G::Benevant), QStringLiteral("500.00"));
    EXPECT_EQ(g.at(G::Total, G::Actual), QStringLiteral("1000.00"));

    // With a case rate chosen an edit of a row's insurer cell becomes its actual amount.
    g.at(2, G::Benevant) = QStringLiteral("250.00");
    computation::opTotals(g, {true, 2, false});
    EXPECT_EQ(g.at(2, G::Actual), QStringLiteral("250.00"));
    EXPECT_EQ(g.at(G::Total, G::Actual), QStringLiteral("1250.00"));
    EXPECT_EQ(g.at(2, G::Patient), QStringLiteral("400.00")); // no automatic step asked
}

TEST(OpChargeGrid, a_fresh_computation_caps_each_ceiling_at_its_actual_amount)
{
    OpChargeGrid g = billed("2000.00", "3000.00", "800.00");
    computation::opComputeFresh(g, true,
                                {*Money::parse(QStringLiteral("1000")),
                                 *Money::parse(QStringLiteral("1000")), QStringLiteral("900")},
                                {QStringLiteral("500.00"), QStringLiteral("1,500.00"), QString()});
    EXPECT_EQ(column(g, G::Benevant), (QStringList{"500.00", "1000.00", ""}));
    EXPECT_EQ(column(g, G::Patient), (QStringList{"1500.00", "2000.00", "800.00"}));
    EXPECT_EQ(column(g, G::Actual), (QStringList{"500.00", "1,500.00", ""}));

    // No band holds the RUV: the O.R. row has no ceiling.
    OpChargeGrid h = billed("100.00", "100.00", "100.00");
    computation::opComputeFresh(
        h, true, {Money(), Money(), QString()},
        {QStringLiteral("100.00"), QStringLiteral("100.00"), QStringLiteral("100.00")});
    EXPECT_EQ(h.at(G::OR, G::Benevant), QString());
}

TEST(OpChargeGrid, a_credit_memo_keeps_the_insurers_amounts_and_gives_the_bill_to_the_patient)
{
    OpChargeGrid g = billed("1000.00", "200.00", "100.00");
    g.at(1, G::Benevant) = QStringLiteral("800.00");
    g.at(2, G::Benevant) = QStringLiteral("150.00");
    g.at(3, G::Benevant) = QStringLiteral("50.00");
    const auto kept = computation::opCreditMemo(g);
    EXPECT_EQ(kept[0], *Money::parse(QStringLiteral("800")));
    EXPECT_EQ(kept[1], *Money::parse(QStringLiteral("150")));
    EXPECT_EQ(kept[2], *Money::parse(QStringLiteral("50")));
    EXPECT_EQ(column(g, G::Actual), (QStringList{"800", "150", "50"}));
    EXPECT_EQ(column(g, G::Benevant), (QStringList{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(column(g, G::Patient), (QStringList{"1000.00", "200.00", "100.00"}));
    EXPECT_EQ(g.at(G::Total, G::Patient), QStringLiteral("1300.00"));
    EXPECT_EQ(g.at(G::Total, G::Benevant), QStringLiteral("0.00"));
}
