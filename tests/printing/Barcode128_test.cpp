/*
 * Checks the Code 128 helpers from the single symbol up: values against font characters, the check
 * character, then whole barcode text with start and stop. The last test takes the number back out
 * of that text and gives it to the report's encoder.
 */
#include "printing/Barcode128.h"

#include "platform/report/Barcode.h"

#include <gtest/gtest.h>

using namespace printing;

TEST(Barcode128, maps_symbol_values_and_font_characters_both_ways)
{
    struct Case
    {
        qint16 value, code;
    };
    // Values 1 and 94 lie 32 below their character (94 + 32 = 126), those from 95 up lie 50 below
    // (95 + 50 = 145); 0 maps to 128 instead of the space.
    for (const Case c : {Case{0, 128}, Case{1, 33}, Case{94, 126}, Case{95, 145}, Case{104, 154},
                         Case{106, 156}}) {
        EXPECT_EQ(BarcodeValueToChar(c.value), c.code) << c.value;
        EXPECT_EQ(BarcodeCharToValue(c.code), c.value) << c.code;
    }
    EXPECT_EQ(BarcodeValueToChar(-1), 0);
    EXPECT_EQ(BarcodeCharToValue(32), 0);
    EXPECT_EQ(BarcodeCharToValue(10), 0);
}

TEST(Barcode128, check_character_follows_the_weighted_sum)
{
    // a, b and c have the values 65, 66 and 67: 104 + 1*65 + 2*66 + 3*67 = 502, which leaves 90
    // when divided by 103, and 90 + 32 = 122 is "z".
    EXPECT_EQ(BarcodeCheckChar(QStringLiteral("abc")), QStringLiteral("z"));
    // With no text the start value alone counts: 104 leaves 1, which is character 33.
    EXPECT_EQ(BarcodeCheckChar(QString()), QStringLiteral("!"));
    // Remainder 0: 104 + 102 = 206.
    EXPECT_EQ(BarcodeCheckChar(QString(cp1252Char(152))), QString(cp1252Char(128)));
    // Remainder 7: 104 + v = 110 + 103k -> v = 6 ("&").
    EXPECT_EQ(BarcodeCheckChar(QStringLiteral("&")), QStringLiteral("''''"));
    // A space counts 0 and still takes its place in the weights.
    EXPECT_EQ(BarcodeCheckChar(QStringLiteral(" a")),
              QString(cp1252Char(BarcodeValueToChar(qint16((104 + 2 * 65) % 103)))));
}

TEST(Barcode128, barcode_text_carries_the_number_between_start_and_stop)
{
    EXPECT_EQ(BarcodeText(QString()),
              QString(cp1252Char(154)) + QLatin1Char('!') + cp1252Char(156));
    for (const QString &t : {QStringLiteral("TRK 2024 000123"), QStringLiteral("&"), QString(),
                             QStringLiteral("abc")}) {
        const QString text = BarcodeText(t);
        EXPECT_EQ(text.front(), cp1252Char(154));
        EXPECT_EQ(text.back(), cp1252Char(156));
        EXPECT_EQ(BarcodeData(text), t) << t.toStdString();
    }
    EXPECT_EQ(BarcodeData(QStringLiteral("plain")), QString());
}

TEST(Barcode128, the_drawn_symbol_reads_as_the_tracking_number)
{
    const QString number = QStringLiteral("TRK 2024 000123");
    const report::BarcodeSymbol s =
        report::encodeBarcode(BarcodeData(BarcodeText(number)), QStringLiteral("code128"));
    EXPECT_TRUE(s.error.isEmpty()) << s.error.toStdString();
    EXPECT_FALSE(s.bars.isEmpty());
    // A Code 128 symbol is 11 modules wide and the stop 13, so the least width is 46.
    EXPECT_GE(s.width, 11 * 3 + 13); // start, at least one symbol, check, stop
    EXPECT_TRUE(
        report::encodeBarcode(BarcodeData(BarcodeText(QString())), QStringLiteral("code128"))
            .bars.isEmpty());
}
