#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/security/Scrambler.h"

#include <gtest/gtest.h>

using db::Money;
using db::Rounding;

struct ParseCase
{
    const char *typed;
    bool ok;
    const char *decimal;
};

void PrintTo(const ParseCase &c, std::ostream *os) { *os << '"' << c.typed << '"'; }

class MoneyParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(MoneyParse, reads_typed_amounts_whole)
{
    const ParseCase c = GetParam();
    const auto m = Money::parse(QString::fromLatin1(c.typed));
    ASSERT_EQ(m.has_value(), c.ok) << c.typed;
    if (c.ok) {
        EXPECT_EQ(m->toDecimalText().toStdString(), c.decimal) << c.typed;
    }
}

INSTANTIATE_TEST_SUITE_P(Typed, MoneyParse, ::testing::Values(
    ParseCase{"1,250.00", true, "1250.0000"},          // a separator never cuts the number short
    ParseCase{"12,345,678.9", true, "12345678.9000"},
    ParseCase{"  -1,000 ", true, "-1000.0000"},
    ParseCase{"(250.50)", true, "-250.5000"},
    ParseCase{"", true, "0.0000"},
    ParseCase{".5", true, "0.5000"},
    ParseCase{"0.12345", false, ""},
    ParseCase{"1,25.00", false, ""},
    ParseCase{"12a", false, ""},
    ParseCase{"1.2.3", false, ""},
    ParseCase{",100", false, ""}));

TEST(Money, formats_with_both_patterns_and_rounding_rules)
{
    const Money m = Money::parse(QStringLiteral("1234567.125")).value();
    EXPECT_EQ(m.format(QStringLiteral("##,###,##0.00")), QStringLiteral("1,234,567.13"));
    EXPECT_EQ(m.format(QStringLiteral("#########0.00")), QStringLiteral("1234567.13"));
    EXPECT_EQ(m.format(QStringLiteral("#########0.00"), Rounding::HalfEven), QStringLiteral("1234567.12"));
    EXPECT_EQ(Money::parse(QStringLiteral("0.135")).value().rounded(2, Rounding::HalfEven).toDecimalText(),
              QStringLiteral("0.1400"));
    EXPECT_EQ(Money::parse(QStringLiteral("-2.345")).value().rounded(2).toDecimalText(), QStringLiteral("-2.3500"));
    EXPECT_EQ(Money::parse(QStringLiteral("-0.004")).value().format(), QStringLiteral("0.00"));
    EXPECT_EQ(Money().format(), QStringLiteral("0.00"));
}

TEST(Money, survives_binary_noise_of_doubles)
{
    EXPECT_EQ(Money::fromDouble(1.005).format(), QStringLiteral("1.01"));
    EXPECT_EQ(Money::fromDouble(0.1 + 0.2).toDecimalText(), QStringLiteral("0.3000"));
    EXPECT_EQ(Money::fromVariant(QStringLiteral("1250.50")).toDecimalText(), QStringLiteral("1250.5000"));
    EXPECT_EQ(Money::fromVariant(QVariant()).units(), 0);
}

TEST(DateText, converts_mdy_both_ways_and_rejects_other_texts)
{
    EXPECT_EQ(db::date::toMdy(QDate(2009, 4, 5)), QStringLiteral("04/05/2009"));
    EXPECT_EQ(db::date::fromMdy(QStringLiteral("4/5/2009")), QDate(2009, 4, 5));
    EXPECT_FALSE(db::date::fromMdy(QStringLiteral("02/30/2009")).has_value());
    EXPECT_FALSE(db::date::fromMdy(QStringLiteral("2009-04-05")).has_value());
    EXPECT_FALSE(db::date::fromMdy(QStringLiteral("")).has_value());
    EXPECT_EQ(db::date::zeroDate(), QDate(1899, 12, 30));
    EXPECT_EQ(db::date::sentinel1900(), QDate(1900, 1, 1));
    EXPECT_EQ(db::date::fromVariant(QStringLiteral("2009-04-05 10:30:00"))->time(), QTime(10, 30));
    EXPECT_EQ(db::date::fromMdyTime(QStringLiteral("12/01/2026 1:05 PM"))->time(), QTime(13, 5));
    EXPECT_FALSE(db::date::fromVariant(QVariant()).has_value());
}

// Worked by hand from the algorithm: key "ABCDEFGHIJKLM", start 0x5A.
TEST(Scrambler, scrambles_with_mode_E_only)
{
    const QString key = QStringLiteral("ABCDEFGHIJKLM");
    security::setScramblerSettings({key, 0x5A});
    EXPECT_EQ(EncryptDecryptText(QStringLiteral("E"), key, QString()), QStringLiteral("5A"));
    EXPECT_EQ(EncryptDecryptText(QStringLiteral("e"), key, QStringLiteral("abc")), QString());
    EXPECT_EQ(EncryptDecryptText(QStringLiteral("D"), key, QStringLiteral("abc")), QString());
    // 'a' = 0x61: (0x61 + 0x5A) % 255 = 0xBB; 0xBB ^ 'A'(0x41) = 0xFA.
    // 'b' = 0x62: (0x62 + 0xFA) % 255 = 0x5D; 0x5D ^ 'B'(0x42) = 0x1F.
    EXPECT_EQ(EncryptDecryptText(QStringLiteral("E"), key, QStringLiteral("ab")), QStringLiteral("5AFA1F"));
    // A byte below 16 is a blank and one digit: (0x01 + 0x40) % 255 = 0x41; 0x41 ^ 'A' = 0.
    EXPECT_EQ(security::scramble(key, 0x40, QString(QChar(0x01))), QStringLiteral("40") + QStringLiteral(" 0"));
}

TEST(Scrambler, reuses_the_key_from_its_first_letter_after_the_last)
{
    const QString key = QStringLiteral("ABCDEFGHIJKLM");
    const QString text = QStringLiteral("AAAAAAAAAAAAAA"); // 14 characters
    const QString out = security::scramble(key, 0x5A, text);
    ASSERT_EQ(out.size(), 2 + 2 * 14);
    // Recompute the 14th pair with key letter 1 again.
    int p = 0x5A;
    int last = 0;
    for (int i = 0; i < 14; ++i) {
        int v = (0x41 + p) % 255;
        v ^= key[i % 13].unicode();
        p = v;
        last = v;
    }
    EXPECT_EQ(out.right(2), QStringLiteral("%1").arg(QString::number(last, 16).toUpper(), 2, QLatin1Char(' ')));
    EXPECT_EQ(security::scramble(key, 0x5A, text), out); // same text, same result
}
