// The shared money rules of the case-rate computations.

#include "computation/CaseRateMath.h"
#include "platform/db/Text.h"

#include <gtest/gtest.h>

using computation::Money;

namespace {

// The text must be one that Money::parse accepts, as the result is dereferenced without a check.
// Use it for literals only.
Money m(const char *text) { return *Money::parse(QString::fromLatin1(text)); }

// Rows are compared as text so that a failed check prints readable amounts, with both decimals:
// 200 is written "200.00".
QStringList texts(const QVector<Money> &rows)
{
    QStringList out;
    for (const Money &r : rows)
        out << db::text::plain(r);
    return out;
}

QVector<Money> amounts(std::initializer_list<const char *> list)
{
    QVector<Money> v;
    for (const char *t : list)
        v << m(t);
    return v;
}

} // namespace

TEST(CellAmount, reads_separators_blanks_and_refuses_text_that_is_no_amount)
{
    // Thousands separators and outer blanks are dropped before parsing. An empty cell counts as
    // zero, while "9x" gives no value at all, so a caller can tell a blank cell from a mistyped
    // one.
    EXPECT_EQ(computation::cellAmount(QStringLiteral("9,000.00")), m("9000"));
    EXPECT_EQ(computation::cellAmount(QStringLiteral("  1,234.50 ")), m("1234.5"));
    EXPECT_EQ(computation::cellAmount(QString()), Money());
    EXPECT_FALSE(computation::cellAmount(QStringLiteral("9x")).has_value());
    // This variant gives up that difference and turns unreadable text into zero.
    EXPECT_EQ(computation::cellAmountOrZero(QStringLiteral("abc")), Money());
}

TEST(LeadingNumber, stops_at_the_first_character_that_cannot_continue_a_number)
{
    EXPECT_EQ(computation::leadingNumber(QStringLiteral(" 3x")), db::Ratio(3));
    // The result is an exact fraction, 12.5 being 25/2, so later multiplications start without a
    // binary rounding error.
    EXPECT_EQ(computation::leadingNumber(QStringLiteral("12.5")), db::Ratio(25, 2));
    EXPECT_EQ(computation::leadingNumber(QStringLiteral("66.67 units")), db::Ratio(6667, 100));
    // Text that does not begin with a number gives zero, the same as empty text; leadingNumber has
    // no way to report a refusal.
    EXPECT_EQ(computation::leadingNumber(QStringLiteral("x3")), db::Ratio());
    EXPECT_EQ(computation::leadingNumber(QString()), db::Ratio());
}

struct SpreadCase
{
    const char *what;
    const char *share;
    std::initializer_list<const char *> actual;
    QStringList expected;
};

TEST(Spread, sums_to_its_share_and_never_passes_a_rows_charge)
{
    // clang-format off
    const SpreadCase cases[] = {
        {"exact ratios", "1000.00", {"500.00", "300.00", "200.00"}, {"500.00", "300.00", "200.00"}},
        {"thirds: the last row takes the cent", "100.00", {"100.00", "100.00", "100.00"}, {"33.33", "33.33", "33.34"}},
        {"share above the charges", "5000.00", {"700.00", "300.00", "200.00"}, {"700.00", "300.00", "200.00"}},
        {"share reaching the charges", "1200.00", {"700.00", "300.00", "200.00"}, {"700.00", "300.00", "200.00"}},
        {"share equal to the total", "1000.00", {"333.33", "333.33", "333.34"}, {"333.33", "333.33", "333.34"}},
        {"ratios at two decimals that add up", "90.00", {"0.00", "100.00", "200.00"}, {"0.00", "29.70", "60.30"}},
        {"last row without charges keeps 0", "100.00", {"100.00", "100.00", "100.00", "0.00"}, {"33.33", "33.33", "33.34", "0.00"}},
        {"a ratio rounded up never lifts a row past its charge", "11200.00",
         {"3000.00", "2500.50", "1800.25", "4000.00"}, {"2973.25", "2478.21", "1784.20", "3964.34"}},
        {"four rows with room and board", "1000.00", {"1000.00", "1000.00", "1000.00", "0.00"}, {"333.33", "333.33", "333.34", "0.00"}},
        // 0.22 lifts the second row past its bill: it is computed again at 0.217, the refused
        // share still counts, and the pass at four decimals is the one that adds up.
        {"a row past its bill is computed again finer", "8183.00", {"2500.50", "1800.25", "4000.00"},
         {"2464.72", "1774.89", "3943.39"}},
    };
    // clang-format on
    for (const SpreadCase &c : cases) {
        SCOPED_TRACE(c.what);
        const auto rows = computation::spreadOverRows(m(c.share), amounts(c.actual));
        // An assertion that ends the test, because the result is dereferenced from here on.
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ(texts(*rows), c.expected);
        Money sum;
        for (const Money &r : *rows)
            sum += r;
        const QVector<Money> actual = amounts(c.actual);
        Money total;
        for (const Money &a : actual)
            total += a;
        // The rows must add up to the share to the cent, or to all charges where the share is
        // larger: 5000.00 over charges of 1200.00 spreads only 1200.00.
        EXPECT_EQ(sum, std::min(m(c.share), total));
        // Checked row by row, since a correct sum could still hide one row above its charge and
        // another below.
        for (int k = 0; k < actual.size(); ++k)
            EXPECT_LE((*rows)[k], actual[k]);
    }
}

TEST(Spread, writes_nothing_when_there_are_no_charges)
{
    // With no charges there is no ratio to spread by. The result is then empty rather than a list
    // of zeros, so the caller can leave the rows as they are.
    EXPECT_FALSE(computation::spreadOverRows(m("100"), amounts({"0", "0", "0"})).has_value());
}

TEST(SeniorNet, rounds_the_discount_to_the_cent_before_taking_it_off)
{
    // The discount is a fifth of the gross, rounded to the cent and then subtracted. For 1000.05
    // it is 200.01, which leaves 800.04. For 0.02 it is 0.004, which rounds to nothing, so the net
    // stays 0.02.
    const std::pair<const char *, const char *> cases[] = {{"1000.05", "800.04"},
                                                           {"0.05", "0.04"},
                                                           {"0.00", "0.00"},
                                                           {"550.50", "440.40"},
                                                           {"0.02", "0.02"}};
    for (const auto &[gross, net] : cases) {
        SCOPED_TRACE(gross);
        EXPECT_EQ(db::text::plain(computation::seniorNet(m(gross))), QLatin1String(net));
    }
    // The limit includes 60 itself, and a trailing blank in the age does not matter. An empty age
    // is not senior.
    EXPECT_TRUE(computation::isSenior(QStringLiteral("60 ")));
    EXPECT_FALSE(computation::isSenior(QStringLiteral("59")));
    EXPECT_FALSE(computation::isSenior(QString()));
}

TEST(Repetition, counts_and_refusals)
{
    // One typed repetition gives two numbers: multiplier is whole, while pf keeps the fraction as
    // typed.
    struct Case
    {
        const char *typed;
        bool accepted;
        int multiplier;
        double pf;
    };
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while the fee factor
    // stays 2.5 and 3.5. "3x" is read up to the letter, and an empty text means once. "0.4" is
    // refused as it rounds to 0, and 32767 is the largest value accepted.
    const Case cases[] = {
        {"2", true, 2, 2.0},           {"2.5", true, 2, 2.5}, {"3.5", true, 4, 3.5},
        {"3x", true, 3, 3.0},          {"", true, 1, 1.0},    {"0", false, 0, 0},
        {"-2", false, 0, 0},           {"0.4", false, 0, 0},  {"x", false, 0, 0},
        {"32767", true, 32767, 32767}, {"32768", false, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const auto r = computation::parseRepetition(QString::fromLatin1(c.typed));
        EXPECT_EQ(r.accepted, c.accepted);
        // The numbers of a refused case are fillers and are not compared; a refusal has to carry
        // its message instead.
        if (c.accepted) {
            EXPECT_EQ(r.multiplier, c.multiplier);
            // The expected factor goes through decimal text, so that 2.5 becomes an exact ratio to
            // compare with.
            EXPECT_EQ(r.pfFactor, db::Ratio::fromDecimalText(QString::number(c.pf)).value());
        } else {
            EXPECT_EQ(r.refusal, computation::kRepetitionRefusal);
        }
    }
}

TEST(Repetition, stored_multipliers_below_one_or_missing_read_as_one)
{
    // Stored values are never refused as typed ones are: null, zero and negative values all fall
    // back to 1, so a computation on an old claim is not multiplied away to nothing.
    EXPECT_EQ(computation::storedMultiplier(QVariant()), 1);
    EXPECT_EQ(computation::storedMultiplier(0), 1);
    EXPECT_EQ(computation::storedMultiplier(-3), 1);
    EXPECT_EQ(computation::storedMultiplier(3), 3);
    EXPECT_EQ(computation::storedMultiplier(QStringLiteral("2.5")), 2);
}

TEST(CaseRateShares, first_and_second_case_rate_rules)
{
    computation::CaseRatePackage p;
    p.amount = m("10000");
    p.pf = m("3000");
    p.medRoomBoard = m("6000");
    // The first case rate gives the hospital what is left after the professional fee, times the
    // multiplier: (10000 - 3000) x 2 = 14000, and 3000 x 2 = 6000 for the fee. medRoomBoard has no
    // part in it.
    auto first = computation::firstCaseRateShares(p, 2);
    EXPECT_EQ(first.hospital, m("14000"));
    EXPECT_EQ(first.pf, m("6000"));

    p.hciPercentage = db::Ratio(100);
    p.pfPercentage = db::Ratio(100);
    // With both percentages at 100 the package's own parts are used instead of a percentage of its
    // amount: medRoomBoard 6000 x 2 = 12000 and pf 3000 x 2 = 6000.
    auto second = computation::secondCaseRateShares(p, 2);
    EXPECT_EQ(second.hospital, m("12000"));
    EXPECT_EQ(second.pf, m("6000"));

    p.hciPercentage = db::Ratio(50);
    p.pfPercentage = db::Ratio();
    // Below 100 the share is taken from the whole amount, so the hospital gets 50% of 10000 = 5000
    // although medRoomBoard is still 6000. A percentage of zero gives no fee even though pf is
    // set.
    second = computation::secondCaseRateShares(p, 1);
    EXPECT_EQ(second.hospital, m("5000"));
    EXPECT_EQ(second.pf, Money());
}

// Each share is the amount × its exact percentage, rounded once to the cent (halves away
// from zero), then × the multiplier: at the columns' edge and where a binary fraction misses.
TEST(CaseRateShares, second_case_rate_percentages_are_exact_and_rounded_once)
{
    struct Case
    {
        const char *amount, *hci, *pf;
        int multiplier;
        const char *hospital, *fee;
    };
    // clang-format off
    const Case cases[] = {
        {"10000", "33.335", "33.335", 1, "3333.50", "3333.50"},
        {"15", "33.335", "66.665", 1, "5.00", "10.00"},            // 5.000025 and 9.99975
        {"1000.0165", "30", "0.1", 3, "900.00", "3.00"},           // 300.00495 -> 300.00, x 3
        {"1.5", "33.3", "33.3", 2, "1.00", "1.00"},                // 0.4995 -> 0.50, x 2
        {"0.3", "50", "50", 1, "0.15", "0.15"},
        {"999999999999.99", "99.99", "0.01", 1, "999899999999.99", "100000000.00"},
        {"999999999999.99", "50", "50", 1, "500000000000.00", "500000000000.00"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount);
        computation::CaseRatePackage p;
        p.amount = m(c.amount);
        // The percentages are parsed from their decimal text, because 33.335 has no exact binary
        // form.
        p.hciPercentage = db::Ratio::fromDecimalText(QString::fromLatin1(c.hci)).value();
        p.pfPercentage = db::Ratio::fromDecimalText(QString::fromLatin1(c.pf)).value();
        // pf and medRoomBoard are left unset, as both shares here come from the amount. The order
        // of rounding matters: 30% of 1000.0165 is 300.00495, rounded to 300.00 and then tripled
        // to 900.00. Tripling first would give 900.01485 and so 900.01.
        const auto s = computation::secondCaseRateShares(p, c.multiplier);
        EXPECT_EQ(s.hospital, m(c.hospital));
        EXPECT_EQ(s.pf, m(c.fee));
    }
}

TEST(Part34Report, the_report_follows_distribution_package_and_client)
{
    // outPatient defaults to false, so the rows that leave it out describe in-patient claims. In
    // the table, reportType 1 appears only with the setting on, client TQWN and package "4"; a
    // visit must be distributed as well.
    struct Case
    {
        bool setting, distributed, packageTicked;
        const char *package;
        bool tqwn;
        int whatReport, reportType;
        bool outPatient = false;
    };
    // clang-format off
    const Case cases[] = {
        {false, true,  true,  "4",  true,  2,  0},
        {true,  true,  false, "3",  true,  61, 0},
        {true,  true,  true,  "4",  true,  2,  1},
        {true,  true,  true,  "3",  false, 72, 0}, // distributed counts for TQWN only
        {true,  false, true,  "4",  true,  72, 0},
        {true,  false, false, "4",  true,  2,  1},
        {true,  false, false, "4 ", true,  2,  0}, // the package text as it stands
        {true,  false, false, "4",  false, 2,  0},
        // Parts 2 and 3 of a visit: only a distributed claim of client TQWN differs.
        {true,  true,  false, "3",  true,  61, 0, true},
        {true,  true,  false, "4",  true,  2,  1, true},
        {true,  false, false, "4",  true,  2,  0, true},
        {true,  true,  false, "3",  false, 2,  0, true},
    };
    // clang-format on
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message()
                     << k.setting << k.distributed << k.packageTicked << k.package << k.tqwn);
        computation::Part34Choice in;
        in.distributeSetting = k.setting;
        in.distributed = k.distributed;
        in.packageTicked = k.packageTicked;
        // Passed on with its blanks, since "4 " must not count as package "4": that row expects
        // reportType 0 where "4" gives 1.
        in.packageId = QString::fromLatin1(k.package);
        in.tqwn = k.tqwn;
        in.outPatient = k.outPatient;
        const computation::Part34Report r = computation::part34Report(in);
        EXPECT_EQ(r.whatReport, k.whatReport);
        EXPECT_EQ(r.reportType, k.reportType);
    }
}
