// The doctors' fees from the relative unit value, and the role tags.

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

// Checks the RUV fee rule, the role tags and FYRADE's in-patient fees on doctor lines held in
// memory. In the table each case's lines go through applyRuvFeeRule, which fills in the insurer's
// shares from top to bottom, so an earlier billed line changes what a later one can get. Surgeons
// share a pool of 16000.00 and anesthesiologists one of 5000.00. The tag tests only ask whether a
// role may be given to a row and what the refusal says.
struct RuvCase
{
    const char *what;
    // A QString, so that the named client constants and the local `other` can stand in the same
    // column.
    QString client;
    const char *ruvAmount;
    std::initializer_list<Line> lines;
    // One text per line in order; an empty one means the rule wrote nothing into an empty cell.
    QStringList expected;
};

} // namespace

// A billed line draws its pool down, an unbilled one is only capped by it. At 15000 the
// anesthesiologist's amount is 4500: billed 4500.00 he leaves 500 of 5000, so the next one,
// unbilled, gets 500.00. A share above 0 on a billed line is kept, yet the pool still falls: 16000
// less 10000 leaves 6000.00 for the next surgeon. On an unbilled line an old share is replaced, as
// 2500.00 is by 6000.00.
TEST(RuvFeeRule, table)
{
    // Used where no client exception is under test; XPB, QRV and FYRADE have cases of their own at
    // the end of the table.
    const QString other = QStringLiteral("YBAV");
    // clang-format off
    const RuvCase cases[] = {
        {"surgeon above the RUV amount gets it", other, "10000", {{"S", "20000.00", ""}}, {"10000.00"}},
        // A fee below the amount becomes the share as the cell shows it.
        {"surgeon below the RUV amount gets the actual as shown", other, "10000", {{"S", "9,000.00", ""}},
         {"9,000.00"}},
        // A billed fee is paid whole: the second takes the pool to -2000.00, and the third, billed
        // nothing, gets nothing out of it rather than a negative share.
        {"the second of three surgeons overdraws the pool, the third gets 0.00", other, "10000",
         {{"S", "9000.00", ""}, {"S2", "9000.00", ""}, {"S3", "", ""}}, {"9000.00", "9000.00", "0.00"}},
        // Once the pool is overdrawn (-4000.00), a billed line's share 0 is above it: passed over.
        {"a billed surgeon after the pool is overdrawn is passed over", other, "10000",
         {{"S", "12000", ""}, {"S2", "12000", ""}, {"S3", "5000", ""}}, {"10000.00", "10000.00", ""}},
        {"a surgeon billed below an amount past the pool gets the fee", other, "20000",
         {{"S", "18000.00", ""}}, {"18000.00"}},
        {"a surgeon billed above an amount past the pool gets the amount", other, "18000",
         {{"S", "20000.00", ""}}, {"18000.00"}},
        {"billed nothing, an amount past the pool gives the pool", other, "18000", {{"S", "", ""}},
         {"16000.00"}},
        {"a surgeon billed nothing after the pool is overdrawn gets 0.00", other, "18000",
         {{"S", "20000.00", ""}, {"S2", "", ""}}, {"18000.00", "0.00"}},
        {"a share already given is kept and the pool still shrinks by the amount", other, "10000",
         {{"S", "12000.00", "500.00"}, {"S2", "", ""}}, {"500.00", "6000.00"}},
        {"anesthesiologist billed below or above his amount", other, "10000",
         {{"A", "2000.00", ""}, {"A2", "4000.00", ""}}, {"2000.00", "3000.00"}},
        {"no actual: the pool left", other, "10000", {{"S", "10000.00", ""}, {"S2", "", "2500.00"}}, {"10000.00", "6000.00"}},
        // A line billed nothing never draws its pool down: each such surgeon takes the amount.
        {"two surgeons without actual fees each take the amount", other, "10000", {{"S", "", ""}, {"S2", "", ""}},
         {"10000.00", "10000.00"}},
        {"a billed surgeon after an unbilled one still has the whole pool", other, "10000",
         {{"S", "", ""}, {"S2", "12000.00", ""}, {"S3", "", ""}}, {"10000.00", "10000.00", "6000.00"}},
        {"anesthesiologist without actual, RUV 20000", other, "20000", {{"A", "", ""}}, {"5000.00"}},
        {"anesthesiologist without actual, RUV 10000", other, "10000", {{"A", "", ""}}, {"3000.00"}},
        // Exact 0.3, rounded once: 300.00495, not 300.0050 and then 300.01.
        {"anesthesiologist's 0.3 rounded once", other, "1000.0165", {{"A", "", ""}}, {"300.00"}},
        {"the range's edge", other, "999999999999.99", {{"A", "", ""}, {"S", "", ""}}, {"5000.00", "16000.00"}},
        {"anesthesiologists without actual fees each take their amount", other, "10000", {{"A", "", ""}, {"A2", "", ""}},
         {"3000.00", "3000.00"}},
        {"a billed anesthesiologist draws the pool the next unbilled one is capped at", other, "15000",
         {{"A", "4500.00", ""}, {"A2", "", ""}}, {"4500.00", "500.00"}},
        {"no RUV amount", other, "0", {{"S", "500.00", "0"}, {"A", "", ""}, {"S2", "100.00", "250.00"}},
         {"0.00", "0.00", "250.00"}},
        {"physicians and cardiologists untouched", other, "10000", {{"P", "5000.00", "1.00"}, {"C", "", ""}}, {"1.00", ""}},
        {"XPB changes nothing", app::clients::XPB, "10000", {{"S", "20000.00", ""}, {"A", "", ""}}, {"", ""}},
        {"QRV keeps the cell where the RUV amount would go", app::clients::QRV, "10000",
         {{"S", "20000.00", ""}, {"S2", "9000.00", ""}, {"A", "", ""}}, {"", "9000.00", ""}},
        {"FYRADE copies actual fees and caps", app::clients::FYRADE, "20000",
         {{"S", "5000.00", ""}, {"S2", "", "0"}}, {"5000.00", "11000.00"}},
    };
    // clang-format on
    for (const RuvCase &c : cases) {
        SCOPED_TRACE(c.what);
        QVector<DoctorLine> v = lines(c.lines);
        computation::applyRuvFeeRule(v,
                                     {*Money::parse(QString::fromLatin1(c.ruvAmount)), c.client});
        // Qt treats a null and an empty QString as equal, so it does not matter which of the two
        // an untouched cell holds.
        EXPECT_EQ(shares(v), c.expected);
    }
}

TEST(RuvFeeRule, lines_without_a_name_or_tag_are_never_changed)
{
    // Both lines are billed nothing, so a surgeon with a name would get 10000.00 here; an empty
    // share shows that the line was skipped.
    QVector<DoctorLine> v = lines({{"S", "", ""}, {"", "", ""}});
    // `lines` gives each line a name, so the missing one has to be made by hand.
    v[0].name.clear();
    computation::applyRuvFeeRule(v,
                                 {Money::fromUnits(10000 * Money::Scale), QStringLiteral("YBAV")});
    EXPECT_EQ(shares(v), QStringList({QString(), QString()}));
}

TEST(RoleTags, one_line_per_tag_and_lower_tags_first)
{
    // Only row 1 is tagged, which leaves a free row on either side to ask for.
    QVector<DoctorLine> v = lines({{"", "", ""}, {"S", "", ""}, {"", "", ""}});
    // A row's own tag does not count against it, so choosing the same role again is not a
    // duplicate.
    EXPECT_FALSE(computation::isRoleTagged(v, QStringLiteral("S"), 1));
    EXPECT_TRUE(computation::isRoleTagged(v, QStringLiteral("S"), 2));
    EXPECT_FALSE(computation::isRoleTagged(v, QStringLiteral("S2"), 2));
    // The wording is part of the check and depends on the role: S answers "tagged", A further down
    // answers "tag".
    EXPECT_EQ(computation::roleTagRefusal(v, QStringLiteral("S"), 2),
              QStringLiteral("This item is already tagged!"));
    EXPECT_EQ(computation::roleTagRefusal(v, QStringLiteral("S2"), 2), QString());
    // S is taken and S2 is free, but the refusal for S3 still names only the Surgeon.
    EXPECT_EQ(computation::roleTagRefusal(v, QStringLiteral("S3"), 2),
              QStringLiteral("Surgeon is still available!"));
    EXPECT_EQ(computation::roleTagRefusal(v, QStringLiteral("A2"), 0),
              QStringLiteral("Anesthesiologist is still available!"));
    // Set only now, because the A2 refusal above needs a list in which no line holds A.
    v[0].tag = QStringLiteral("A");
    EXPECT_EQ(computation::roleTagRefusal(v, QStringLiteral("A"), 2),
              QStringLiteral("This item is already tag!"));
    // Pins the size of the in-patient menu; a role added or removed has to change this number too.
    EXPECT_EQ(computation::inPatientRoles().size(), 19);
}

// The physician gets 250 a day for at most four days, so 3 days give 750 and 5 days give 1000. The
// other two roles ignore the days and follow the RUV: 12.5 rounds to 12, 12 at 40 is 480 for the
// surgeon, and 0.3 of that is 144 for the anesthesiologist.
TEST(DoctorFeeRule, fyrade_in_patient_physician_fee_follows_the_days_up_to_four)
{
    struct Case
    {
        const char *tag;
        int days;
        // A ratio holds 12.5 exactly as {125, 10}, which the half-to-even cases depend on.
        db::Ratio ruv;
        const char *fee; // "" for none
    };
    const Case cases[] = {
        {"P", 3, 0, "750"},         {"P", 4, 0, "1000"},        {"P", 5, 0, "1000"},
        {"P", 0, 0, "0"},           {"S", 9, {125, 10}, "480"}, {"A", 9, {125, 10}, "144"},
        {"S", 1, {135, 10}, "560"}, {"A", 1, {135, 10}, "168"}, {"S", 1, 1000, "40000"},
        {"A", 1, 1000, "12000"},    {"C", 3, 10, ""},           {"P2", 3, 10, ""}};
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.tag << ' ' << k.days);
        const auto fee = computation::fyradeInPatientRoleFee(QLatin1String(k.tag), k.days, k.ruv);
        // Tests the first character, so "" takes the branch for no fee while "0" is a real fee of
        // zero, as for a physician with no days.
        if (*k.fee) {
            EXPECT_EQ(fee, db::Money::parse(QLatin1String(k.fee)));
        } else {
            EXPECT_FALSE(fee);
        }
    }
}
