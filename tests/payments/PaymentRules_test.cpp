/*
 * Checks the claim status and the payment arithmetic on literal amounts, without a database. Every
 * amount goes through m(), so expectations compare exact Money values and a result one cent off
 * fails. The status cases run from a table that pairs the figures with the expected kind, caption,
 * figure text and permission; the tax, doctor-net and receipt-left rules are checked by direct
 * calls.
 */
#include "payments/PaymentRules.h"

#include "platform/db/Text.h"

#include <gtest/gtest.h>

#include <QString>

using namespace payments;
using db::Money;

namespace {

// The parse result is dereferenced unchecked, so the text must be a valid decimal amount.
Money m(const char *text) { return *Money::fromDecimalText(QString::fromLatin1(text)); }

} // namespace

// The status of a claim from the figures as the list shows them; a blank figure is 0.
TEST(PaymentStatus, follows_the_shown_figures)
{
    struct Case
    {
        const char *what, *claim, *paid, *refunded;
        // False passes an empty text for the paid figure, as for a claim that shows no payment;
        // the amount itself is still passed as 0.
        bool paidShown;
        ClaimStatus::Kind kind;
        // The figure is compared with its spaces: one in front in each case, and one behind as
        // well where the kind is Full.
        const char *caption, *figure;
        // The figure alone does not decide this: the claim paid to the cent expects false, while
        // the over-paid claim refunded in full also comes to 0.00 and expects true.
        bool newAllowed;
    };
    // clang-format off
    const Case cases[] = {
        {"under paid", "5000.00", "3000.00", "0", true, ClaimStatus::Under, "Balance", " 2000.00",
         true},
        {"paid to the cent", "5000.00", "5000.00", "0", true, ClaimStatus::Full, "Balance",
         " 0.00 ", false},
        {"a cent short", "5000.00", "4999.99", "0", true, ClaimStatus::Under, "Balance", " 0.01",
         true},
        {"over paid, part refunded", "5000.00", "5500.00", "200.00", true, ClaimStatus::Over,
         "Refund", " -300.00", true},
        {"over paid, all refunded", "5000.00", "5500.00", "500.00", true, ClaimStatus::Over,
         "Refund", " 0.00", true},
        {"no claim, no payment", "0", "0", "0", false, ClaimStatus::Full, "Balance", " 0.00 ",
         true},
        {"no payment", "5000.00", "0", "0", false, ClaimStatus::Under, "Balance", " 5000.00", true},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Money claim = m(c.claim), paid = m(c.paid);
        // Shown texts and exact amounts go in side by side. For the partly refunded case the
        // figure is 5000 - 5500 + 200 = -300.
        const ClaimStatus s =
            claimStatus(db::text::padded(claim), c.paidShown ? db::text::padded(paid) : QString(),
                        claim, paid, m(c.refunded));
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(s.caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(s.figure, QString::fromLatin1(c.figure));
        EXPECT_EQ(s.newAllowed, c.newAllowed);
    }
}

// 2 % withheld, the half cent to the even digit.
TEST(PaymentRulesTax, is_two_percent_rounded_half_to_even)
{
    EXPECT_EQ(taxOf(m("1750.00")), m("35.00"));
    EXPECT_EQ(taxOf(m("1000.25")), m("20.00")) << "20.005 goes to the even cent";
    EXPECT_EQ(taxOf(m("1000.75")), m("20.02")) << "20.015 goes to the even cent";
    // 20.0152 lies past the half cent, so it rounds up whatever the digit before it.
    EXPECT_EQ(taxOf(m("1000.76")), m("20.02"));
}

// The rate applies to the payment divided by 1.12: 1000 / 1.12 = 892.86, 10 % of that is 89.29,
// and 1000 - 89.29 = 910.71. A rate of 0 leaves the payment whole.
TEST(PaymentRulesDoctorNet, takes_the_rate_off_the_payment_over_one_point_twelve)
{
    EXPECT_EQ(doctorNet(m("1000"), 10), m("910.71"));
    EXPECT_EQ(doctorNet(m("1000"), 0), m("1000"));
    EXPECT_EQ(doctorNet(m("0"), 10), m("0"));
}

// Without the flag the receipt is reduced by both amounts as they stand: 10000 - 5000 - 1000 =
// 4000. With it, the same three amounts leave 3.00 more.
TEST(PaymentRulesReceiptLeft, nets_the_shares_for_the_one_client)
{
    EXPECT_EQ(receiptLeft(m("10000"), m("5000"), m("1000"), false), m("4000.00"));
    EXPECT_EQ(receiptLeft(m("10000"), m("5000"), m("1000"), true), m("4003.00"));
}
