// The out-patient doctors' fee rule with its pools, and the out-patient role menu.

#include "DoctorFeeLines.h"

#include "computation/DoctorFeeRule.h"

#include "app/ClientRules.h"

#include <gtest/gtest.h>

using computation::DoctorLine;
using db::Money;
using feelines::Line;
using feelines::lines;
using feelines::shares;

namespace {

// Runs small tables of doctor lines through the two out-patient fee rules and compares the
// insurer's shares they leave. The rule writes the shares into the vector it is given, and
// `shares` reads them back in line order. The order of lines in a case matters, because a billed
// surgeon draws on the 16000.00 that caps surgeons after him, while 5000.00 caps an
// anesthesiologist billed nothing. The remaining tests ask the role menu for its refusal texts and
// check FYRADE's fees by role. Each case builds its own lines, so no pool carries over to the
// next.
struct FeeCase
{
    const char *name;
    // Must be text that Money::parse accepts, since the loop dereferences the result without
    // testing it.
    const char *ruvAmount;
    const char *client;
    // The list only refers to its array, which lives as long as the braced `cases` table does; a
    // case copied out of the test would refer to a dead array.
    std::initializer_list<Line> in;
    // Compared as text, so "9000" and "9000.00" differ: a fee copied from the cell keeps its
    // spelling, while a computed share has two decimals.
    QStringList expected;
};

} // namespace

// The share already on a billed line decides whether it is touched. With 10000, the first billed
// surgeon leaves 6000 of 16000; a second showing 0 still takes 10000, but one showing 9000 stays
// as it is because 9000 is above 6000. A billed anesthesiologist is measured against 5000 instead:
// 5000.00 gives way to his fee of 9000 even with the surgeons' pool at -4000, and 5000.01 does
// not.
TEST(OpDoctorFeeRule, fees_follow_the_ruv_amount_within_each_roles_pool)
{
    // clang-format off
    const FeeCase cases[] = {
        {"surgeon above the amount takes it; a second surgeon is left alone",
         "10000",
         "YBAV",
         {{"S", "20000", "0"}, {"S2", "20000", "7"}},
         {"10000.00", "7"}},
        {"a surgeon below the amount keeps his actual fee",
         "10000",
         "YBAV",
         {{"S", "2500.50", "0"}},
         {"2500.50"}},
        {"without an actual fee the surgeon gets the amount up to the pool",
         "20000",
         "YBAV",
         {{"S", "0", ""}},
         {"16000.00"}},
        {"without an actual fee the anesthesiologist gets 0.3 of it up to his pool",
         "20000",
         "YBAV",
         {{"A", "", ""}},
         {"5000.00"}},
        {"0.3 of 10000", "10000", "YBAV", {{"A", "0", ""}}, {"3000.00"}},
        // Billed: paid as a surgeon, out of the surgeons' pool, which then holds 10000.
        {"an anesthesiologist who billed takes the whole amount from the surgeons' pool",
         "6000",
         "YBAV",
         {{"A", "8000", "0"}, {"S", "20000", "0"}, {"S", "0", ""}},
         {"6000.00", "6000.00", "4000.00"}},
        {"an anesthesiologist's fee is tested against 5000, not against the pool",
         "10000",
         "YBAV",
         {{"S", "20000", "0"},
          {"S", "20000", "0"},
          {"A", "9000", "5000.00"},
          {"A", "9000", "5000.01"}},
         {"10000.00", "10000.00", "9000", "5000.01"}},
        {"an anesthesiologist below the amount keeps his actual fee",
         "6000",
         "YBAV",
         {{"A", "2500.50", ""}, {"S", "0", ""}},
         {"2500.50", "6000.00"}},
        // 0.3 of amounts binary fractions miss, rounded once to the cent.
        {"0.3 of 0.05 is 0.015, half away to 0.02", "0.05", "YBAV", {{"A", "0", ""}}, {"0.02"}},
        // Rounded first to four decimals it would be 300.0050 and then 300.01.
        {"0.3 of 1000.0165 is 300.00495", "1000.0165", "YBAV", {{"A", "0", ""}}, {"300.00"}},
        {"0.3 of 16666.6667 is just past the pool",
         "16666.6667",
         "YBAV",
         {{"A", "0", ""}},
         {"5000.00"}},
        {"0.3 at the range's edge",
         "999999999999.99",
         "YBAV",
         {{"A", "0", ""}, {"S", "0", ""}},
         {"5000.00", "16000.00"}},
        // Two surgeons from the database each take the amount, the pool going to -4000.00; a
        // third, billed nothing, gets nothing out of it rather than a negative share.
        {"two billed surgeons each take the amount, past the pool",
         "10000",
         "YBAV",
         {{"S", "20000", "0"}, {"S", "20000", "0"}, {"S", "0", ""}},
         {"10000.00", "10000.00", "0.00"}},
        // A line billed nothing takes the amount within what is left and never draws it down.
        {"two surgeons without fees each take the amount",
         "10000",
         "YBAV",
         {{"S", "0", ""}, {"S", "0", ""}},
         {"10000.00", "10000.00"}},
        {"two anesthesiologists without fees each take 0.3 of it",
         "10000",
         "YBAV",
         {{"A", "0", ""}, {"A", "0", ""}},
         {"3000.00", "3000.00"}},
        {"a fee past what is left of the pool is left alone",
         "10000",
         "YBAV",
         {{"S", "20000", "0"}, {"S", "20000", "9000"}},
         {"10000.00", "9000"}},
        {"client XPB leaves lines with an actual fee alone",
         "10000",
         "XPB",
         {{"S", "20000", "1"}, {"S", "0", ""}},
         {"1", "10000.00"}},
        {"client FYRADE keeps its fee above the amount",
         "10000",
         "FYRADE",
         {{"S", "20000", "480.00"}},
         {"480.00"}},
        {"physicians and unnamed roles are never changed",
         "10000",
         "YBAV",
         {{"P", "0", "250.00"}, {"C", "0", ""}},
         {"250.00", ""}},
        {"no RUV gives 0.00 to the surgeon without a fee",
         "0",
         "YBAV",
         {{"S", "0", "300"}},
         {"0.00"}},
    };
    // clang-format on
    for (const FeeCase &c : cases) {
        SCOPED_TRACE(c.name);
        QVector<DoctorLine> v = lines(c.in);
        // The rule changes `v` in place, which is why each case needs its own vector and why the
        // shares are read only after this call.
        computation::applyOutPatientFeeRule(
            v, {*Money::parse(QLatin1String(c.ruvAmount)), QLatin1String(c.client)});
        EXPECT_EQ(shares(v), c.expected);
    }
}

TEST(OpDoctorFeeRule, the_menu_gives_each_role_once_and_a_second_doctor_only_after_the_first)
{
    // Rows count from 0: the first holds P, the second is free, and the third holds S2 although no
    // line holds S.
    const auto v = lines({{"P", "0", ""}, {"", "0", ""}, {"S2", "0", ""}});
    EXPECT_EQ(computation::outPatientRoleRefusal(v, QStringLiteral("P"), 1),
              QStringLiteral("This item is already tag!"));
    EXPECT_EQ(computation::outPatientRoleRefusal(v, QStringLiteral("P"), 0),
              QString()); // its own line
    EXPECT_EQ(computation::outPatientRoleRefusal(v, QStringLiteral("P2"), 1), QString());
    // The row being changed does not count as holding its old tag. Giving P2 to row 0 would take P
    // off it, so P is free again and must be given first.
    EXPECT_EQ(computation::outPatientRoleRefusal(v, QStringLiteral("P2"), 0),
              QStringLiteral("Physician is still available!"));
    // S2 is already on row 2 and S is on none, so two refusals could apply; the one about the free
    // first rank wins.
    EXPECT_EQ(computation::outPatientRoleRefusal(v, QStringLiteral("S2"), 1),
              QStringLiteral("Surgeon is still available!"));
    EXPECT_EQ(computation::outPatientRoleRefusal(v, QStringLiteral("A2"), 1),
              QStringLiteral("Anesthesiologist is still available!"));
    // An empty tag clears a line, and it is accepted even on the row that holds S2.
    EXPECT_EQ(computation::outPatientRoleRefusal(v, QString(), 2), QString());
}

TEST(OpDoctorFeeRule, fyrade_role_fees_take_the_ruv_rounded_half_to_even)
{
    // 12.5 goes to the even 12, and 12 at 40.00 is 480; rounding half up would give 13 and 520.
    // The next check goes the other way, 13.5 to 14 and 560, so plain truncation would fail there.
    EXPECT_EQ(computation::fyradeRoleFee(QStringLiteral("S"), db::Ratio(125, 10)),
              Money::parse(QStringLiteral("480")));
    EXPECT_EQ(computation::fyradeRoleFee(QStringLiteral("S"), db::Ratio(135, 10)),
              Money::parse(QStringLiteral("560")));
    // The anesthesiologist gets 0.3 of the surgeon's fee: 10 at 40.00 is 400, and 0.3 of that is
    // 120.
    EXPECT_EQ(computation::fyradeRoleFee(QStringLiteral("A"), 10),
              Money::parse(QStringLiteral("120")));
    // A physician's fee does not depend on the RUV: it is 250 even at 0.
    EXPECT_EQ(computation::fyradeRoleFee(QStringLiteral("P"), 0),
              Money::parse(QStringLiteral("250")));
    // A role without a fee gives an empty optional, which is not the same as a fee of 0.
    EXPECT_FALSE(computation::fyradeRoleFee(QStringLiteral("C"), 10));
}

// The fee-for-service out-patient window's rule; RUV 500 at 40.00 gives 20,000.00 unless a
// case says otherwise.
TEST(OpRatesFeeRule, shares_follow_the_ruv_amount_and_no_share_is_below_zero)
{
    struct Case
    {
        const char *name;
        std::initializer_list<Line> in;
        // Empty where the case needs no client exception.
        const char *client;
        const char *amount;
        QStringList out;
    };
    const Case cases[] = {
        // A billed surgeon above the amount gets it whole and takes the pool to -4000.00; a
        // surgeon billed nothing then gets 0.00, not a negative share.
        {"billed above the pool",
         {{"S", "25000.00", "0.00"}, {"A", "", ""}, {"S", "", ""}},
         "",
         "20000",
         {"20000.00", "5000.00", "0.00"}},
        {"nothing billed", {{"S", "", ""}}, "", "20000", {"16000.00"}},
        {"anesthesiologist billed below", {{"A", "3000.00", ""}}, "", "20000", {"3000.00"}},
        {"a fee below the amount is copied as shown",
         {{"S", "9,000.00", ""}},
         "",
         "20000",
         {"9,000.00"}},
        {"second tags stay",
         {{"S2", "", "12.00"}, {"A2", "", "13.00"}},
         "",
         "20000",
         {"12.00", "13.00"}},
        {"a share above 0 is overwritten",
         {{"S", "9000.00", "500.00"}},
         "QRV",
         "5000",
         {"5000.00"}},
        {"FYRADE keeps a billed share", {{"S", "9000.00", "500.00"}}, "FYRADE", "5000", {"500.00"}},
        {"XPB leaves a billed line",
         {{"S", "5000.00", "700.00"}, {"A", "", ""}},
         "XPB",
         "5000",
         {"700.00", "1500.00"}},
        {"an empty RUV", {{"S", "5000.00", "0.00"}, {"A", "", ""}}, "", "0", {"0.00", "0.00"}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        auto v = lines(k.in);
        computation::applyOutPatientRatesFeeRule(
            v, {*Money::parse(QLatin1String(k.amount)), QLatin1String(k.client)});
        EXPECT_EQ(shares(v), k.out);
    }
}
