/*
 * Pins down the exact arithmetic of Money and db::Ratio, the reading and writing of dates, and the
 * scrambler's output. Money counts in whole units of a ten-thousandth held in 64 bits, and has two
 * separate limits: what the amount columns hold, reported by a message or a flag, and what the
 * units hold, reported by an exception or an empty result. Ratio keeps a fraction, so that a
 * product is rounded once at the end. Most tests walk a table of inputs and expected texts. The
 * first scrambler test sets the settings that EncryptDecryptText reads, while scramble gets its
 * key and start as arguments.
 */
#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/security/Scrambler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

using db::Money;
using db::Rounding;

// One typed text and what parse makes of it. The decimal text has four places, one for each digit
// of the unit, and is not looked at when ok is false.
struct ParseCase
{
    const char *typed;
    bool ok;
    const char *decimal;
};

// GoogleTest finds this by the argument's type, so it must stay in the struct's namespace. Without
// it a failing case is named by the raw bytes of the struct.
void PrintTo(const ParseCase &c, std::ostream *os) { *os << '"' << c.typed << '"'; }

class MoneyParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(MoneyParse, reads_typed_amounts_whole)
{
    const ParseCase c = GetParam();
    const auto m = Money::parse(QString::fromLatin1(c.typed));
    // ASSERT and not EXPECT: with a wrong refusal the line below would read through an empty
    // optional.
    ASSERT_EQ(m.has_value(), c.ok) << c.typed;
    if (c.ok) {
        EXPECT_EQ(m->toDecimalText().toStdString(), c.decimal) << c.typed;
    }
}

// Parentheses mean a negative amount: (250.50) is -250.5000. Commas are accepted where they cut
// off groups of three, so "1,25.00" and ",100" are refused. A fifth decimal is refused and not
// rounded, as in 0.12345.
INSTANTIATE_TEST_SUITE_P(
    Typed, MoneyParse,
    ::testing::Values(ParseCase{"1,250.00", true,
                                "1250.0000"}, // a separator never cuts the number short
                      ParseCase{"12,345,678.9", true, "12345678.9000"},
                      ParseCase{"  -1,000 ", true, "-1000.0000"},
                      ParseCase{"(250.50)", true, "-250.5000"}, ParseCase{"", true, "0.0000"},
                      ParseCase{".5", true, "0.5000"}, ParseCase{"0.12345", false, ""},
                      ParseCase{"1,25.00", false, ""}, ParseCase{"12a", false, ""},
                      ParseCase{"1.2.3", false, ""}, ParseCase{",100", false, ""}));

// Amounts at and past what the amount columns hold, either way, as typed.
struct LimitCase
{
    const char *typed;
    // The pointer itself is the switch between the two branches of the test, so a refused row
    // needs nullptr and not an empty text.
    const char *decimal; // nullptr: refused as too large
};

void PrintTo(const LimitCase &c, std::ostream *os) { *os << '"' << c.typed << '"'; }

class MoneyLimit : public ::testing::TestWithParam<LimitCase>
{
};

TEST_P(MoneyLimit, refuses_amounts_past_the_columns_with_a_message)
{
    const LimitCase c = GetParam();
    // Starts with text in it so that the test sees parse clear it on success. An empty start would
    // pass even if parse left it alone.
    QString refusal = QStringLiteral("left over");
    const auto m = Money::parse(QString::fromLatin1(c.typed), &refusal);
    if (c.decimal) {
        ASSERT_TRUE(m.has_value()) << c.typed;
        EXPECT_EQ(m->toDecimalText().toStdString(), c.decimal);
        EXPECT_TRUE(refusal.isEmpty());
    } else {
        // The streamed part runs only when the expectation fails, and then m does hold a value, so
        // reading it is valid.
        EXPECT_FALSE(m.has_value()) << "stored as " << m->toDecimalText().toStdString();
        EXPECT_EQ(refusal, Money::outOfRangeMessage());
    }
}

// The edge is 9999999999999900 units. 999999999999.9901 is one unit past it and already refused,
// while 999999999999.9900 just adds zeros and fits. 922337203685478 would need 9223372036854780000
// units, more than the 9223372036854775807 a signed 64-bit integer holds, so the check must come
// before the scaling or be made without overflow.
INSTANTIATE_TEST_SUITE_P(
    Typed, MoneyLimit,
    ::testing::Values(LimitCase{"999999999999.99", "999999999999.9900"},
                      LimitCase{"999,999,999,999.99", "999999999999.9900"},
                      LimitCase{"999999999999.9900", "999999999999.9900"},
                      LimitCase{"999999999999", "999999999999.0000"},
                      LimitCase{"-999,999,999,999.99", "-999999999999.9900"},
                      LimitCase{"(999999999999.99)", "-999999999999.9900"},
                      LimitCase{"999999999999.991", nullptr}, LimitCase{"1000000000000", nullptr},
                      LimitCase{"1,000,000,000,000.00", nullptr},
                      LimitCase{"-999999999999.9901", nullptr},
                      LimitCase{"-1,000,000,000,000", nullptr},
                      LimitCase{"922337203685478", nullptr}, // wrapped to a negative amount once
                      LimitCase{"-922337203685478", nullptr},
                      LimitCase{"99999999999999999999999.5", nullptr}));

// A sum the program adds up is refused past the columns' edge either way, naming the sum.
TEST(Money, a_sum_past_the_columns_is_refused_naming_it)
{
    const Money edge = Money::maxAmount();
    // 100 units of a ten-thousandth make one cent.
    const Money cent = Money::fromUnits(100);
    // The sums are worked out while the table is built, so going past the columns must not throw
    // there. Four times the edge is about 4e16 units, far below the 64-bit top of about 9.2e18.
    const struct
    {
        Money sum;
        bool fits;
    } cases[] = {{edge, true},
                 {-edge, true},
                 {Money(), true},
                 {edge + cent, false},
                 {-edge - cent, false},
                 {edge + edge + edge + edge, false},
                 {edge + Money::fromUnits(1), false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sum.toDecimalText().toStdString());
        // The limit counts units, not cents: the edge plus one single unit no longer fits, and the
        // negative edge mirrors the positive one.
        EXPECT_EQ(c.sum.fitsColumns(), c.fits);
        const QString why = Money::sumRefusal(QStringLiteral("The payment"), c.sum);
        // fitsColumns() and sumRefusal() must agree: the reason is empty exactly when the sum
        // fits.
        EXPECT_EQ(why.isEmpty(), c.fits);
        if (!c.fits) {
            // The message opens with the name passed in and the sum as format() writes it, so the
            // caller's words must be able to begin a sentence.
            EXPECT_TRUE(why.startsWith(QStringLiteral("The payment comes to ") + c.sum.format()));
            EXPECT_TRUE(why.contains(QStringLiteral("at most 999,999,999,999.99")));
        }
    }
}

TEST(Money, names_its_limit_and_leaves_the_refusal_empty_for_text_that_is_no_amount)
{
    EXPECT_EQ(Money::maxAmount().format(), QStringLiteral("999,999,999,999.99"));
    EXPECT_TRUE(Money::outOfRangeMessage().contains(QStringLiteral("999,999,999,999.99")));
    // parse must clear the old text here too. An empty refusal together with no value tells the
    // caller that the text was no amount, as opposed to one that is too large.
    QString refusal = QStringLiteral("left over");
    EXPECT_FALSE(Money::parse(QStringLiteral("12a"), &refusal).has_value());
    EXPECT_TRUE(refusal.isEmpty());
}

// The edges of the 64-bit count itself. Signed overflow is undefined in C++, so the operators have
// to detect it before it happens and not inspect the result.
TEST(Money, arithmetic_past_the_units_throws_instead_of_wrapping)
{
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
    EXPECT_THROW(Money::fromUnits(top) + Money::fromUnits(1), std::overflow_error);
    EXPECT_THROW(Money::fromUnits(bottom) - Money::fromUnits(1), std::overflow_error);
    // The lowest value has no positive counterpart: its negation would be one more than the top.
    EXPECT_THROW(-Money::fromUnits(bottom), std::overflow_error);
    Money sum = Money::fromUnits(top);
    EXPECT_THROW(sum += Money::fromUnits(1), std::overflow_error);
    // About 1e16 units times a million is 1e22, past the top of about 9.2e18. The next line asks
    // the same of multiplication by a ratio, which takes another way.
    EXPECT_THROW(Money::maxAmount() * 1'000'000, std::overflow_error);
    EXPECT_THROW(Money::maxAmount().times(db::Ratio(1'000'000, 1)), std::overflow_error);
    EXPECT_THROW(Money::fromUnits(top).rounded(0), std::overflow_error); // rounds up past the top
    EXPECT_THROW(Money::fromVariant(QVariant(1e300)), std::overflow_error);
    // An integer in a variant counts whole amounts and not units, so it is scaled by 10000 and the
    // top value no longer fits.
    EXPECT_THROW(Money::fromVariant(QVariant::fromValue(top)), std::overflow_error);
    // An unsigned 64-bit value can lie past the signed range before scaling, so it must not be
    // cast to signed first: the maximum would turn into -1.
    EXPECT_THROW(Money::fromVariant(QVariant::fromValue(std::numeric_limits<quint64>::max())),
                 std::overflow_error);
    // Reading text reports a value that is too large as an empty optional, whereas fromVariant
    // throws.
    EXPECT_FALSE(Money::fromDecimalText(QStringLiteral("922337203685478")).has_value());
    EXPECT_FALSE(Money::fromDecimalText(QStringLiteral("1e300")).has_value());

    // Inside the units everything still works, the extremes included.
    EXPECT_EQ((Money::maxAmount() + Money::maxAmount()).toDecimalText(),
              QStringLiteral("1999999999999.9800"));
    // The largest amount the units can hold, read without loss. A detour through a double would
    // keep about 16 digits of these 19.
    EXPECT_EQ(Money::fromDecimalText(QStringLiteral("922337203685477.5807"))->units(), top);
    // Writing the lowest value must not negate it in 64 bits to get at its digits, for the reason
    // given at the negation above.
    EXPECT_EQ(Money::fromUnits(bottom).toDecimalText(), QStringLiteral("-922337203685477.5808"));
    EXPECT_EQ(Money::fromUnits(bottom).format(QStringLiteral("#########0.0000")),
              QStringLiteral("-922337203685477.5808"));
    // The same top amount that throws at 0 decimals is fine at 2: 0.5807 goes down to 0.58, so the
    // result stays inside.
    EXPECT_EQ(Money::fromUnits(top).rounded(2).toDecimalText(),
              QStringLiteral("922337203685477.5800"));
    // A double that is not a number becomes zero, unlike 1e300, which throws.
    EXPECT_EQ(Money::fromVariant(QVariant(std::nan(""))).units(), 0);
}

TEST(Money, formats_with_both_patterns_and_rounding_rules)
{
    // The third decimal is a 5 with nothing after it, a true tie, so the two rounding rules give
    // different cents.
    const Money m = Money::parse(QStringLiteral("1234567.125")).value();
    EXPECT_EQ(m.format(QStringLiteral("##,###,##0.00")), QStringLiteral("1,234,567.13"));
    EXPECT_EQ(m.format(QStringLiteral("#########0.00")), QStringLiteral("1234567.13"));
    // HalfEven goes to the even neighbour: .125 lies between .12 and .13 and becomes .12. In the
    // next check 0.135 lies between 0.13 and 0.14 and becomes 0.14.
    EXPECT_EQ(m.format(QStringLiteral("#########0.00"), Rounding::HalfEven),
              QStringLiteral("1234567.12"));
    EXPECT_EQ(Money::parse(QStringLiteral("0.135"))
                  .value()
                  .rounded(2, Rounding::HalfEven)
                  .toDecimalText(),
              QStringLiteral("0.1400"));
    // The default rule rounds a tie away from zero, so a negative amount grows in size: -2.345
    // becomes -2.35 and not -2.34.
    EXPECT_EQ(Money::parse(QStringLiteral("-2.345")).value().rounded(2).toDecimalText(),
              QStringLiteral("-2.3500"));
    EXPECT_EQ(Money::parse(QStringLiteral("-0.004")).value().format(), QStringLiteral("0.00"));
    EXPECT_EQ(Money().format(), QStringLiteral("0.00"));
    // Plain text keeps every kept decimal but no trailing zeros, and zero carries no sign.
    EXPECT_EQ(Money::parse(QStringLiteral("550.50")).value().toPlainText(),
              QStringLiteral("550.5"));
    // Unlike format(), which rounds to cents, plain text shows the fourth decimal, and the sign
    // stays because the amount is not zero.
    EXPECT_EQ(Money::parse(QStringLiteral("-0.0025")).value().toPlainText(),
              QStringLiteral("-0.0025"));
    EXPECT_EQ(Money::parse(QStringLiteral("1200")).value().toPlainText(), QStringLiteral("1200"));
    EXPECT_EQ(Money().toPlainText(), QStringLiteral("0"));
}

// The double nearest to 1.005 lies just below it, so rounding it straight to cents would give
// 1.00. fromVariant settles it on 10050 units first, and format() then sees a true tie and gives
// 1.01.
TEST(Money, survives_binary_noise_of_doubles)
{
    // A stored REAL arrives as a double.
    EXPECT_EQ(Money::fromVariant(QVariant(1.005)).format(), QStringLiteral("1.01"));
    // The double sum is 0.30000000000000004; its excess is far below half a unit and disappears.
    EXPECT_EQ(Money::fromVariant(QVariant(0.1 + 0.2)).toDecimalText(), QStringLiteral("0.3000"));
    EXPECT_EQ(Money::fromVariant(QStringLiteral("1250.50")).toDecimalText(),
              QStringLiteral("1250.5000"));
    // A null reads as zero, so a caller that must tell the two apart has to look at the variant
    // itself.
    EXPECT_EQ(Money::fromVariant(QVariant()).units(), 0);
    // A balance summed in REALs near zero (1.0 - 0.9 - 0.1 is about -2.8e-17) is nothing, and
    // the smallest values round to the unit; a ratio read from them is exact.
    EXPECT_EQ(Money::fromVariant(QVariant(1.0 - 0.9 - 0.1)), Money());
    // 0.00004 is 0.4 of a unit and falls to zero; 0.00006 is 0.6 of a unit and becomes one, with
    // the sign kept for the negative.
    EXPECT_EQ(Money::fromVariant(QVariant(4e-5)), Money());
    EXPECT_EQ(Money::fromVariant(QVariant(6e-5)), Money::fromUnits(1));
    EXPECT_EQ(Money::fromVariant(QVariant(-6e-5)), Money::fromUnits(-1));
    // A ratio has no smallest unit: 2.5e-7 stays 1/4000000, where Money would make it zero.
    EXPECT_EQ(db::Ratio::fromVariant(QVariant(2.5e-7)), db::Ratio(1, 4000000));
}

// An amount times an exact ratio, rounded once: at the columns' edge and at the values a
// binary fraction misses.
TEST(MoneyRatio, multiplies_exactly_and_rounds_once)
{
    // Short helpers that keep the table readable. value() throws if a literal in the table is not
    // a number, which fails the test instead of comparing a wrong amount.
    const auto m = [](const char *t) {
        return Money::fromDecimalText(QString::fromLatin1(t)).value();
    };
    const auto r = [](const char *t) {
        return db::Ratio::fromDecimalText(QString::fromLatin1(t)).value();
    };
    // An amount, the factor, and how the product is to be rounded. The expected text shows four
    // places even where decimals is 2, because toDecimalText() writes whole units.
    struct Case
    {
        const char *amount;
        db::Ratio ratio;
        int decimals;
        Rounding mode;
        const char *expected;
    };
    // clang-format off
    const Case cases[] = {
        {"1000.0165", db::Ratio(3, 10), 2, Rounding::HalfAwayFromZero, "300.0000"},     // 300.00495
        {"1000.0165", db::Ratio(3, 10), 4, Rounding::HalfAwayFromZero, "300.0050"},
        {"0.0165", db::Ratio(3, 10), 2, Rounding::HalfAwayFromZero, "0.0000"},          // 0.00495: once, not via 0.0050
        {"10000", r("33.335").ofPercent(), 2, Rounding::HalfAwayFromZero, "3333.5000"},
        {"15", r("33.335").ofPercent(), 2, Rounding::HalfAwayFromZero, "5.0000"},       // 5.000025
        {"1.5", r("33.3").ofPercent(), 2, Rounding::HalfAwayFromZero, "0.5000"},        // 0.4995
        {"0.25", db::Ratio(1, 10), 2, Rounding::HalfEven, "0.0200"},                      // 0.025
        {"0.35", db::Ratio(1, 10), 2, Rounding::HalfEven, "0.0400"},                      // 0.035
        {"-0.35", db::Ratio(1, 10), 2, Rounding::HalfAwayFromZero, "-0.0400"},
        {"999999999999.99", db::Ratio(2, 100), 2, Rounding::HalfEven, "20000000000.0000"}, // 19,999,999,999.9998
        {"999999999999.99", db::Ratio(1), 2, Rounding::HalfAwayFromZero, "999999999999.9900"},
        {"999999999999.99", r("99.99").ofPercent(), 2, Rounding::HalfAwayFromZero, "999899999999.9900"},
        {"-999999999999.99", db::Ratio(100, 112), 2, Rounding::HalfAwayFromZero, "-892857142857.1300"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount);
        // In units, 0.0165 times 3/10 is 49.5, less than half a cent of 100 units, so it gives 0.
        // Rounded to 50 units first, it would tip over to a full cent. The step before the
        // division needs room as well: 9999999999999900 units times 9999 is about 1e20, past 64
        // bits, although the 99.99 percent result fits.
        EXPECT_EQ(m(c.amount).times(c.ratio, c.decimals, c.mode).toDecimalText(),
                  QString::fromLatin1(c.expected));
    }
    // A whole multiple and a sum stay exact: 0.1 + 0.2 is 0.3 here, as it never is in a double.
    EXPECT_EQ(m("0.1") + m("0.2"), m("0.3"));
    // With 4 decimals the product is kept to the unit: 3000 units times 1/3 is 1000 units, with
    // nothing left to round.
    EXPECT_EQ((m("0.1") + m("0.2")).times(db::Ratio(1, 3), 4), m("0.1"));
    // A whole multiple may pass the columns' limit; the operator objects to the 64-bit edge alone.
    EXPECT_EQ(m("999999999999.99") * 3, m("2999999999999.97"));
    EXPECT_EQ(Money::fromRatio(db::Ratio(1, 3), 2), m("0.33"));
    // exact() gives the amount as a fraction, 10000165/10000, and nothing is rounded. The expected
    // fraction is not in lowest terms, so equality has to go by value.
    EXPECT_EQ(m("1000.0165").exact() * db::Ratio(3, 10), db::Ratio(30000495, 100000));
    // 10 to -4 must equal -5/2: the sign of the divisor ends up in the numerator and the fraction
    // is reduced.
    EXPECT_EQ(m("10").ratioTo(m("-4")), db::Ratio(-5, 2));
    EXPECT_THROW(m("1").ratioTo(Money()), std::invalid_argument);
}

TEST(MoneyRatio, reads_ratios_exactly_and_refuses_what_is_no_number)
{
    struct Case
    {
        const char *text;
        bool ok;
        // Filled with 0 and 1 in the refused rows, where the test does not read them.
        std::int64_t num, den;
    };
    // 33.335 is 33335/1000, reduced to 6667/200. Ratios refuse the grouping comma that
    // Money::parse accepts. The last text, of 19 digits, would still fit a signed 64-bit integer
    // and is refused all the same, so the limit on the digits is tighter than the type.
    const Case cases[] = {{"33.335", true, 6667, 200}, {" -2.5 ", true, -5, 2},
                          {"+7", true, 7, 1},          {".5", true, 1, 2},
                          {"100.000", true, 100, 1},   {"0.1", true, 1, 10},
                          {"", false, 0, 1},           {".", false, 0, 1},
                          {"1e5", false, 0, 1},        {"1,000", false, 0, 1},
                          {"12.3.4", false, 0, 1},     {"1234567890123456789", false, 0, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = db::Ratio::fromDecimalText(QString::fromLatin1(c.text));
        // Stops before the optional is read below when a text was wrongly refused.
        ASSERT_EQ(r.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(*r, db::Ratio(c.num, c.den));
        }
    }
    // A stored double is read by its shortest text, so 33.335 is 33.335 and not its neighbour.
    EXPECT_EQ(db::Ratio::fromVariant(33.335), db::Ratio(6667, 200));
    EXPECT_EQ(db::Ratio::fromVariant(0.1 + 0.2), db::Ratio(3, 10));
    // Smaller than Money's unit of 0.0001 and still kept.
    EXPECT_EQ(db::Ratio::fromVariant(1e-5), db::Ratio(1, 100000));
    // A null is the ratio zero, while text that is no number gives no value at all, as the check
    // on "abc" shows.
    EXPECT_EQ(db::Ratio::fromVariant(QVariant()), db::Ratio());
    EXPECT_EQ(db::Ratio::fromVariant(QStringLiteral("12.50")), db::Ratio(25, 2));
    EXPECT_EQ(db::Ratio::fromVariant(qint64(40)), db::Ratio(40));
    EXPECT_FALSE(db::Ratio::fromVariant(QStringLiteral("abc")).has_value());
    // Text, rounding to whole, arithmetic and order.
    EXPECT_EQ(db::Ratio(1, 3).toPlainText(4), QStringLiteral("0.3333"));
    EXPECT_EQ(db::Ratio(-25, 2).toPlainText(), QStringLiteral("-12.5"));
    EXPECT_EQ(db::Ratio(80).toPlainText(), QStringLiteral("80"));
    // 2.5 goes to the even 2 under HalfEven, while -2.5 under the default rule goes away from zero
    // to -3.
    EXPECT_EQ(db::Ratio(5, 2).roundedWhole(Rounding::HalfEven), 2);
    EXPECT_EQ(db::Ratio(-5, 2).roundedWhole(), -3);
    EXPECT_EQ(db::Ratio(1, 10) + db::Ratio(2, 10), db::Ratio(3, 10));
    EXPECT_EQ(db::Ratio(10) - db::Ratio(112), db::Ratio(-102));
    EXPECT_EQ(db::Ratio(3, 4) / db::Ratio(3, 8), db::Ratio(2));
    // Compared as fractions: 1 times 100 is less than 34 times 3, that is 100 against 102.
    EXPECT_LT(db::Ratio(1, 3), db::Ratio(34, 100));
    // A zero denominator is refused when the ratio is built, and dividing by a zero ratio is
    // refused in the same way.
    EXPECT_THROW(db::Ratio(1, 0), std::invalid_argument);
    EXPECT_THROW(db::Ratio(1) / db::Ratio(), std::invalid_argument);
}

TEST(DateText, converts_mdy_both_ways_and_rejects_other_texts)
{
    EXPECT_EQ(db::date::toMdy(QDate(2009, 4, 5)), QStringLiteral("04/05/2009"));
    // Reading accepts one-digit months and days, although toMdy writes two digits.
    EXPECT_EQ(db::date::fromMdy(QStringLiteral("4/5/2009")), QDate(2009, 4, 5));
    // A day the month does not have is refused and not carried into March. The ISO form is refused
    // as well; that one belongs to fromVariant.
    EXPECT_FALSE(db::date::fromMdy(QStringLiteral("02/30/2009")).has_value());
    EXPECT_FALSE(db::date::fromMdy(QStringLiteral("2009-04-05")).has_value());
    EXPECT_FALSE(db::date::fromMdy(QStringLiteral("")).has_value());
    EXPECT_EQ(db::date::zeroDate(), QDate(1899, 12, 30));
    EXPECT_EQ(db::date::sentinel1900(), QDate(1900, 1, 1));
    EXPECT_EQ(db::date::fromVariant(QStringLiteral("2009-04-05 10:30:00"))->time(), QTime(10, 30));
    // PM adds twelve to the hour 1, giving 13:05.
    EXPECT_EQ(db::date::fromMdyTime(QStringLiteral("12/01/2026 1:05 PM"))->time(), QTime(13, 5));
    EXPECT_FALSE(db::date::fromVariant(QVariant()).has_value());
}

// The stored forms the lists read per cell, and the texts that only look like them.
TEST(DateText, reads_every_stored_form_and_refuses_impossible_dates)
{
    struct Case
    {
        const char *text;
        // An invalid date-time marks a text that must be refused, so one field carries both the
        // answer and the choice of branch.
        QDateTime expected;
    };
    // clang-format off
    const Case cases[] = {
        {"2009-04-05", QDateTime(QDate(2009, 4, 5), QTime(0, 0))},
        {"2009-04-05 10:30", QDateTime(QDate(2009, 4, 5), QTime(10, 30))},
        {"2009-04-05T10:30:15", QDateTime(QDate(2009, 4, 5), QTime(10, 30, 15))},
        {"2009-04-05 10:30:15.250", QDateTime(QDate(2009, 4, 5), QTime(10, 30, 15))},
        {" 2009-04-05 23:59:59 ", QDateTime(QDate(2009, 4, 5), QTime(23, 59, 59))},
        {"2009-02-30", QDateTime()},
        {"2009-04-05 24:00:00", QDateTime()},
        {"20O9-04-05", QDateTime()},
        {"04/05/2009", QDateTime(QDate(2009, 4, 5), QTime(0, 0))},
    };
    // clang-format on
    for (const Case &c : cases) {
        // A missing time reads as midnight, a fraction of a second is dropped, and blanks round
        // the text are ignored. 24:00:00 is refused and not taken as the next day, and "20O9"
        // fails because its third character is a letter.
        const auto got = db::date::fromVariant(QString::fromLatin1(c.text));
        if (c.expected.isValid()) {
            // Ends the test before an empty optional is read on the next line.
            ASSERT_TRUE(got.has_value()) << c.text;
            EXPECT_EQ(*got, c.expected) << c.text;
        } else {
            EXPECT_FALSE(got.has_value()) << c.text;
        }
    }
    EXPECT_EQ(db::date::toMdy(QDate(1899, 12, 30)), QStringLiteral("12/30/1899"));
    EXPECT_EQ(db::date::toMdy(QDate(2026, 11, 9)), QStringLiteral("11/09/2026"));
    EXPECT_EQ(db::date::toMdy(QDate()), QString());
}

// A list's date cells: the stored texts turned round by their digits must read as the
// general reader reads every value.
TEST(DateText, a_date_cell_reads_the_same_by_its_digits_as_by_the_general_reader)
{
    struct Case
    {
        // A variant and not a text, because a cell may also hold a null, a QDate or a QDateTime.
        QVariant value;
        const char *mdy;
    };
    // clang-format off
    const Case cases[] = {
        {QStringLiteral("2009-04-05"), "04/05/2009"},
        {QStringLiteral("2009-04-05 10:30:15"), "04/05/2009"},
        {QStringLiteral("2009-04-05T23:59:59"), "04/05/2009"},
        {QStringLiteral("1899-12-30 00:00:00"), "12/30/1899"},
        {QStringLiteral("2024-02-29"), "02/29/2024"},
        {QStringLiteral("2023-02-29"), ""},
        {QStringLiteral("2009-13-05 00:00:00"), ""},
        {QStringLiteral("2009-04-05 24:00:00"), ""},
        {QStringLiteral("2009-04-05 10:60:00"), ""},
        {QStringLiteral("0000-01-01"), ""},
        {QStringLiteral("2009-04-05 10:30:15.250"), "04/05/2009"},
        {QStringLiteral("2009-04-05 10:30"), "04/05/2009"},
        {QStringLiteral(" 2009-04-05"), "04/05/2009"},
        {QStringLiteral("2009-04-05x10:30:15"), "04/05/2009"},
        {QStringLiteral("20O9-04-05"), ""},
        {QStringLiteral("4/5/2009"), "04/05/2009"},
        {QString(), ""},
        {QVariant(), ""},
        {QVariant(QMetaType::fromType<QString>()), ""},
        {QDate(2009, 4, 5), "04/05/2009"},
        {QDateTime(QDate(2009, 4, 5), QTime(23, 0)), "04/05/2009"},
    };
    // clang-format on
    for (const Case &c : cases) {
        // Taken before the readers run, so that the last check of the loop can show that they left
        // the cell's value as it was.
        const QString text = c.value.toString();
        SCOPED_TRACE(text.toStdString());
        // The general reader checks the time along with the date, though the time is not shown:
        // "2009-04-05 24:00:00" and "2009-04-05 10:60:00" give no date at all.
        const auto parts = db::date::partsOf(c.value);
        const QString general = parts ? db::date::toMdy(parts->date) : QString();
        EXPECT_EQ(general, QString::fromLatin1(c.mdy));
        // The general result has just been held against the table, so this ties mdyOf to the same
        // answer. A shortcut in mdyOf must leave unusual texts, such as "4/5/2009" or one with a
        // leading blank, to a fuller reading.
        EXPECT_EQ(db::date::mdyOf(c.value), general);
        EXPECT_EQ(c.value.toString(), text);
    }
}

// Worked by hand from the algorithm: key "ABCDEFGHIJKLM", start 0x5A.
TEST(Scrambler, scrambles_with_mode_E_only)
{
    const QString key = QStringLiteral("ABCDEFGHIJKLM");
    // EncryptDecryptText has no argument for the start value, so 0x5A reaches it through these
    // settings. They must be in place before the calls below.
    security::setScramblerSettings({key, 0x5A});
    EXPECT_EQ(EncryptDecryptText(QStringLiteral("E"), key, QString()), QStringLiteral("5A"));
    // The mode is case-sensitive: a small e is not E and gives an empty text, as D does.
    EXPECT_EQ(EncryptDecryptText(QStringLiteral("e"), key, QStringLiteral("abc")), QString());
    EXPECT_EQ(EncryptDecryptText(QStringLiteral("D"), key, QStringLiteral("abc")), QString());
    // 'a' = 0x61: (0x61 + 0x5A) % 255 = 0xBB; 0xBB ^ 'A'(0x41) = 0xFA.
    // 'b' = 0x62: (0x62 + 0xFA) % 255 = 0x5D; 0x5D ^ 'B'(0x42) = 0x1F.
    EXPECT_EQ(EncryptDecryptText(QStringLiteral("E"), key, QStringLiteral("ab")),
              QStringLiteral("5AFA1F"));
    // A byte below 16 is a blank and one digit: (0x01 + 0x40) % 255 = 0x41; 0x41 ^ 'A' = 0.
    EXPECT_EQ(security::scramble(key, 0x40, QString(QChar(0x01))),
              QStringLiteral("40") + QStringLiteral(" 0"));
}

TEST(Scrambler, reuses_the_key_from_its_first_letter_after_the_last)
{
    const QString key = QStringLiteral("ABCDEFGHIJKLM");
    // One character more than the key has letters, so the last one meets the key's first letter
    // again. Equal characters leave the key and the running value as the sole causes of differing
    // pairs.
    const QString text = QStringLiteral("AAAAAAAAAAAAAA"); // 14 characters
    const QString out = security::scramble(key, 0x5A, text);
    // Two digits for the start value and two for each character, 30 in all. ASSERT, because the
    // comparison of the last pair means nothing if the length is off.
    ASSERT_EQ(out.size(), 2 + 2 * 14);
    // Recompute the 14th pair with key letter 1 again.
    int p = 0x5A;
    int last = 0;
    for (int i = 0; i < 14; ++i) {
        // The remainder is by 255 and not 256, so a sum of 0xFF becomes 0. The capital A is 0x41.
        int v = (0x41 + p) % 255;
        // At i = 13 the index is 0 again, the wrap this test is about.
        v ^= key[i % 13].unicode();
        // The result feeds the next step, so the last pair depends on the thirteen before it and
        // comparing that pair is enough.
        p = v;
        last = v;
    }
    // The fill character is a blank and not a zero, because scramble writes a value below 16 as a
    // blank and one digit.
    EXPECT_EQ(out.right(2),
              QStringLiteral("%1").arg(QString::number(last, 16).toUpper(), 2, QLatin1Char(' ')));
    // Nothing is carried over from one call to the next; the running value starts again from the
    // argument.
    EXPECT_EQ(security::scramble(key, 0x5A, text), out); // same text, same result
}
