/*
 * Runs a table of typed texts through db::leadingNumber and checks both the piece it takes from
 * the front and the value that piece converts to.
 */
#include "platform/db/LeadingNumber.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *typed;
    // The characters expected back, with sign and zeros kept: 007 stays 007, but leading blanks
    // are dropped. Empty if the text does not begin with a number.
    const char *number;
    double value;
};

// clang-format off
const Case kCases[] = {
    {"12",         "12",     12.0},
    {"12 pages",   "12",     12.0},
    {"  7",        "7",      7.0},
    {"\t3x",       "3",      3.0},
    {"-3.5x",      "-3.5",   -3.5},
    {"+4",         "+4",     4.0},
    {".5",         ".5",     0.5},
    {"-.25",       "-.25",   -0.25},
    {"7.",         "7.",     7.0},
    {"1.2.3",      "1.2",    1.2},
    {"0",          "0",      0.0},
    {"0.00",       "0.00",   0.0},
    {"007",        "007",    7.0},
    {"1,234",      "1",      1.0},  // a group separator ends the number
    {"1e3",        "1",      1.0},  // no exponent
    {"",           "",       0.0},
    {"   ",        "",       0.0},
    {"abc",        "",       0.0},
    {"abc1",       "",       0.0},
    {"-",          "",       0.0},
    {".",          "",       0.0},
    {"- 5",        "",       0.0},
    {"+-5",        "",       0.0},
};
// clang-format on

TEST(LeadingNumber, reads_the_number_a_text_begins_with)
{
    for (const Case &c : kCases) {
        const QString typed = QString::fromLatin1(c.typed);
        const QString number = db::leadingNumber(typed);
        EXPECT_EQ(number, QString::fromLatin1(c.number)) << c.typed;
        EXPECT_DOUBLE_EQ(number.toDouble(), c.value) << c.typed;
    }
}

} // namespace
