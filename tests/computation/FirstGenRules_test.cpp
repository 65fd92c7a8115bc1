// The fee-for-service rules of the oldest computation windows: shares and caps, the dispatch,
// the doctors' fees and role menus, FYRADE's fees, the filing code and the report choice.

#include "DoctorFeeLines.h"

#include "computation/FirstGenRules.h"

#include "computation/CaseRateController.h"

#include "app/ClientRules.h"

#include <gtest/gtest.h>

using namespace computation;
using namespace computation::firstgen;
using db::Money;
using feelines::Line;
using feelines::lines;
using feelines::shares;

namespace {

// Checks the fee-for-service rules on grids and doctor lines built in memory, with no window or
// database. The charge tests fill in the bill and the compensable amounts, let the rule write the
// insurer's and the patient's shares into the same grid, and read the columns back as text. The
// fee tests do the same with doctor lines, where earlier billed lines shrink the pool left for
// later ones. The rest calls single decisions: whether to show a saved computation, the days, the
// bill's state, role refusals, the filing code and the report number. This helper dereferences the
// parse result unchecked, so its text must be a valid amount.
Money m(const char *text) { return *Money::parse(QLatin1String(text)); }

// `room` is a rate per day, `drugs` and `others` are ceilings for the whole claim. `orRate` stays
// text because empty has a meaning of its own: there are operating-room rates, but none for this
// RUV.
CaseRates rates(const char *room, const char *drugs, const char *others, int orCount,
                const char *orRate)
{
    return {m(room), m(drugs), m(others), orCount, QLatin1String(orRate)};
}

// Rows 1 to 4 with the bill and the compensable amounts as shown.
ChargeGrid grid(std::array<const char *, 4> bill, std::array<const char *, 4> actual)
{
    ChargeGrid g;
    // Grid rows count from 1 and the arrays from 0. The two share columns stay empty unless a test
    // fills them.
    for (int r = 0; r < 4; ++r) {
        g.at(r + 1, ChargeGrid::ActualHB) = QLatin1String(bill[size_t(r)]);
        g.at(r + 1, ChargeGrid::Actual) = QLatin1String(actual[size_t(r)]);
    }
    return g;
}

// Reads the cells as text, so the comparisons also catch a change in grouping commas or decimals.
QStringList column(const ChargeGrid &g, int col)
{
    QStringList out;
    for (int r = 1; r <= 4; ++r)
        out << g.at(r, col);
    return out;
}

} // namespace

// Room and board is the daily rate times the days: 300 for 3 days is 900.00, and the patient pays
// 4000.00 less that, 3100.00. The same 3,456.78 below its ceiling ends up in two spellings: the
// drugs row keeps the cell's text, the operating-room row is written anew as 3456.78. With 0 days
// the room share is 0.00, not empty.
TEST(FirstGenShares, EachShareIsTheSmallerOfItsRateAndItsCompensableAmount)
{
    struct Case
    {
        const char *name;
        // What the insurer may cover in rows 1 to 4; an empty text empties the share instead of
        // counting as 0.00.
        std::array<const char *, 4> actual;
        CaseRates rates;
        int days;
        QStringList benevant, patient;
    };
    // clang-format off
    const Case cases[] = {
        {"a drugs amount shown grouped, below the ceiling, keeps its text",
         {"9,999.00", "3,456.78", "1,000.00", "3,456.78"}, rates("300", "5000", "800", 1, "5000"), 3,
         {"900.00", "3,456.78", "800.00", "3456.78"}, {"3100.00", "543.22", "3200.00", "543.22"}},
        {"a ceiling below the amount, and one equal to it",
         {"9,999.00", "3,456.78", "800.00", "9,000.00"}, rates("300", "3000", "800", 1, "1200"), 2,
         {"600.00", "3000.00", "800.00", "1200.00"}, {"3400.00", "1000.00", "3200.00", "2800.00"}},
        {"empty compensable amounts empty the shares; the bill is the patient's",
         {"", "", "", ""}, rates("300", "2700", "1600", 1, "1200"), 1,
         {"", "", "", ""}, {"4000.00", "4000.00", "4000.00", "4000.00"}},
        {"no band for the RUV: the O.R. share is 0.00",
         {"9,999.00", "9,999.00", "9,999.00", "9,999.00"}, rates("300", "2700", "1600", 1, ""), 0,
         {"0.00", "2700.00", "1600.00", "0.00"}, {"4000.00", "1300.00", "2400.00", "4000.00"}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ChargeGrid g = grid({"4000.00", "4000.00", "4000.00", "4000.00"}, c.actual);
        // With false all four rows are computed; true limits the work to room and board.
        computeInPatient(g, c.rates, c.days, false);
        EXPECT_EQ(column(g, ChargeGrid::Benevant), c.benevant);
        EXPECT_EQ(column(g, ChargeGrid::Patient), c.patient);
    }
}

TEST(FirstGenShares, TheDaysRecomputeOnlyRoomAndBoard)
{
    ChargeGrid g = grid({"4000.00", "4000.00", "4000.00", "4000.00"},
                        {"9,999.00", "9,999.00", "9,999.00", "9,999.00"});
    // Marker values: a full computation would replace them with 2700.00, 1600.00 and 1200.00, so
    // finding 12.00 afterwards shows that the rows were left alone.
    for (int r = 2; r <= 4; ++r)
        g.at(r, ChargeGrid::Benevant) = QStringLiteral("12.00");
    const auto room = computeInPatient(g, rates("300", "2700", "1600", 1, "1200"), 4, true);
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(room);
    EXPECT_EQ(*room, m("1200"));
    EXPECT_EQ(column(g, ChargeGrid::Benevant), (QStringList{"1200.00", "12.00", "12.00", "12.00"}));
    EXPECT_EQ(g.at(1, ChargeGrid::Patient), QStringLiteral("2800.00"));
    // The patient's cell was empty before and stays so, although row 2 has both a bill and a
    // share.
    EXPECT_EQ(g.at(2, ChargeGrid::Patient), QString());
}

TEST(FirstGenShares, WithoutACaseOrOperatingRoomRatesOnlyTheCapsRun)
{
    ChargeGrid g =
        grid({"4000.00", "4000.00", "4000.00", "4000.00"}, {"100.00", "9,999.00", "9,999.00", ""});
    // These two shares are there for the caps to act on: 500.00 is cut to the compensable 100.00,
    // and 750.00 is emptied because row 4 has no compensable amount.
    g.at(1, ChargeGrid::Benevant) = QStringLiteral("500.00");
    g.at(4, ChargeGrid::Benevant) = QStringLiteral("750.00");
    // Without rates there is no room amount to return. Rows 2 and 3 also stay empty, although
    // 9,999.00 would be compensable.
    EXPECT_FALSE(computeInPatient(g, std::nullopt, 3, false));
    EXPECT_EQ(column(g, ChargeGrid::Benevant), (QStringList{"100.00", "", "", ""}));

    // A member type without O.R. rates leaves the O.R. share it had.
    ChargeGrid h = grid({"4000.00", "4000.00", "4000.00", "4000.00"},
                        {"9,999.00", "9,999.00", "9,999.00", "9,999.00"});
    // Below the compensable 9,999.00, so the cap does not change it and only a recomputation
    // could.
    h.at(4, ChargeGrid::Benevant) = QStringLiteral("750.00");
    // A count of 0 leaves the old share, whereas a count of 1 with an empty rate gives 0.00, as in
    // the last case of the first table.
    computeInPatient(h, rates("300", "2700", "1600", 0, ""), 1, false);
    EXPECT_EQ(h.at(4, ChargeGrid::Benevant), QStringLiteral("750.00"));
}

TEST(FirstGenShares, OutPatientRowsTestTheirOwnCompensableAmounts)
{
    // The out-patient grid has three rows, so others is row 2 and the operating room row 3, each
    // one higher than in the in-patient grid.
    OpChargeGrid g;
    const char *actual[] = {"", "5,000.00", "1,234.56"};
    for (int r = 1; r <= 3; ++r) {
        g.at(r, OpChargeGrid::ActualHB) = QStringLiteral("6000.00");
        g.at(r, OpChargeGrid::Actual) = QLatin1String(actual[r - 1]);
    }
    // Row 2 is cut from 5,000.00 to the ceiling of 1000.00. Row 3 stays below its 5000 and is
    // written without the comma, which leaves the patient 6000.00 less 1234.56, or 4765.44.
    computeOutPatient(g, rates("0", "2700", "1000", 1, "5000"));
    EXPECT_EQ(g.at(1, OpChargeGrid::Benevant), QString());
    EXPECT_EQ(g.at(2, OpChargeGrid::Benevant), QStringLiteral("1000.00"));
    EXPECT_EQ(g.at(3, OpChargeGrid::Benevant), QStringLiteral("1234.56"));
    EXPECT_EQ(g.at(3, OpChargeGrid::Patient), QStringLiteral("4765.44"));

    // No operating-room rates: 0.00, whatever was shown before.
    g.at(3, OpChargeGrid::Benevant) = QStringLiteral("999.00");
    // The in-patient rule keeps the old share when the count is 0; this one clears it to 0.00.
    computeOutPatient(g, rates("0", "2700", "1000", 0, ""));
    EXPECT_EQ(g.at(3, OpChargeGrid::Benevant), QStringLiteral("0.00"));
}

TEST(FirstGenDispatch, TheSavedComputationIsShownUnlessAnotherCaseIsChosenAgain)
{
    // Passed by reference and changed by `dispatch`, so the calls below depend on their order.
    bool first = true;
    EXPECT_EQ(dispatch(false, "C", "O", first), Dispatch::Compute);
    EXPECT_TRUE(first);
    // The saved and the chosen case agree, so the flag is not used up.
    EXPECT_EQ(dispatch(true, "C", "C", first), Dispatch::ShowSaved);
    EXPECT_TRUE(first);
    // The first differing choice still shows the saved computation, but clears the flag.
    EXPECT_EQ(dispatch(true, "C", "O", first), Dispatch::ShowSaved);
    EXPECT_FALSE(first);
    // The same arguments as two calls before; only the cleared flag turns the answer into a
    // question.
    EXPECT_EQ(dispatch(true, "C", "O", first), Dispatch::Ask);
    // Two empty cases count as equal, so there is no question even with the flag cleared.
    EXPECT_EQ(dispatch(true, "", "", first), Dispatch::ShowSaved);
    EXPECT_EQ(caseName("D"), QStringLiteral("Super Catastrophic Case"));
    EXPECT_EQ(caseName(""), QString());
}

TEST(FirstGenDispatch, PatientDaysCountCalendarDaysUpTo45)
{
    const QDate admitted(2008, 12, 3);
    // 50 days are cut to 45.
    EXPECT_EQ(patientDays(admitted, admitted.addDays(50)), 45);
    EXPECT_EQ(patientDays(admitted, admitted.addDays(3)), 3);
    // Admission and discharge on one day count as 0 days, not 1.
    EXPECT_EQ(patientDays(admitted, admitted), 0);
    // Crosses the end of the year, which subtracting the day or month numbers alone would get
    // wrong.
    EXPECT_EQ(patientDays(QDate(2008, 12, 30), QDate(2009, 1, 2)), 3);
}

TEST(FirstGenDispatch, TheBillClosedBeforeTheServerDayAsksForLateSubmission)
{
    // Only the two dates vary between these checks; the second argument stays true throughout.
    auto state = [](const QVariant &billed, const QDateTime &server) {
        return CaseRateController::billState(BillingDates{billed, server}, true);
    };
    const QDateTime server(QDate(2009, 1, 1), QTime(9, 0));
    // Ten hours before the server's time, but on the day before, which is what counts.
    EXPECT_EQ(state(QDateTime(QDate(2008, 12, 31), QTime(23, 0)), server),
              BillState::ClosedEarlier);
    // An hour before the server's time on the same day is still open: the days are compared, not
    // the times.
    EXPECT_EQ(state(QDateTime(QDate(2009, 1, 1), QTime(8, 0)), server), BillState::Open);
    // The same day and month a year later, so the year has to take part in the comparison.
    EXPECT_EQ(state(QDateTime(QDate(2010, 1, 1), QTime(8, 0)), server), BillState::Open);
    // An empty bill date means the bill is not closed, while having no dates at all, as in the
    // next check, gives Unknown.
    EXPECT_EQ(state(QString(), server), BillState::Open);
    EXPECT_EQ(CaseRateController::billState(std::nullopt, true), BillState::Unknown);
}

namespace {

// One row for either a surgeon's or an anesthesiologist's case. The client comes before the
// amount, the reverse of the out-patient test's table, and as both are character pointers a
// swapped pair still compiles.
struct FeeCase
{
    const char *name;
    const char *client;
    const char *ruvAmount;
    std::initializer_list<Line> lines;
    QStringList expected;
};

} // namespace

// A billed fee is paid whole even when the pool cannot cover it: 16000 less twice 10000 is -4000.
// After that an unbilled surgeon gets 0.00, while a billed one keeps his empty cell. Among the
// anesthesiologists 0.3 of 10000 is 3000.00; a fee of 2000 is below it and is copied as typed, and
// a fee of 4000 is cut to 3000.00.
TEST(FirstGenFees, InPatientBilledFeesArePaidWhole)
{
    const char *other = "YBAV";
    // clang-format off
    const FeeCase cases[] = {
        // The second takes the pool to -4000.00; the third's share 0 is above it, so it is left.
        {"billed surgeons are paid whole; one past an overdrawn pool is left", other, "10000",
         {{"S", "12000", ""}, {"S2", "12000", ""}, {"S3", "5000", ""}}, {"10000.00", "10000.00", ""}},
        {"a surgeon billed nothing gets nothing out of an overdrawn pool", other, "10000",
         {{"S", "12000", ""}, {"S2", "12000", ""}, {"S3", "", ""}}, {"10000.00", "10000.00", "0.00"}},
        {"surgeons who did not bill each get the pool", other, "20000",
         {{"S", "", ""}, {"S2", "", ""}}, {"16000.00", "16000.00"}},
        {"anesthesiologists: 0.3 of the RUV amount, or the fee below it", other, "10000",
         {{"A", "", ""}, {"A2", "2000", ""}, {"A3", "4000", ""}}, {"3000.00", "2000", "3000.00"}},
        {"a fee already given is kept", other, "10000", {{"S", "12000", "500"}}, {"500"}},
        {"QRV keeps a larger fee, copies a smaller one", "QRV", "10000",
         {{"S", "12000", ""}, {"S2", "3000", ""}}, {"", "3000"}},
        {"XPB: nothing is written", "XPB", "10000",
         {{"S", "12000", ""}, {"A", "", ""}}, {"", ""}},
        {"physicians are never written", other, "10000", {{"P", "5000", "1.00"}}, {"1.00"}},
    };
    // clang-format on
    for (const FeeCase &c : cases) {
        SCOPED_TRACE(c.name);
        QVector<DoctorLine> v = lines(c.lines);
        applyRuvFeeRule(v, {m(c.ruvAmount), QLatin1String(c.client)});
        EXPECT_EQ(shares(v), c.expected);
    }
}

// The clients differ from the in-patient rule. XPB leaves only billed lines alone, so its unbilled
// ones get shares, and QRV has its 200 replaced by the RUV amount instead of keeping the cell.
// Tags of the second rank are not touched, not even an empty A2.
TEST(FirstGenFees, OutPatientFeesTakeTheRuvAtThePcf)
{
    const Money pcf = m("400");
    // 25 at 400 is 10000.00. 50 gives 20000.00, enough to reach both caps, since 0.3 of it is
    // 6000.00.
    auto amount = [&](int ruv) { return pcf * ruv; };
    // clang-format off
    const struct { const char *name; const char *client; int ruv; std::initializer_list<Line> lines; QStringList expected; } cases[] = {
        {"RUV 25: 10,000.00 and 3,000.00, for XPB too", "XPB", 25, {{"S", "", ""}, {"A", "", ""}}, {"10000.00", "3000.00"}},
        {"RUV 50: the pools", "YBAV", 50, {{"S", "", ""}, {"A", "", ""}}, {"16000.00", "5000.00"}},
        {"second doctors keep their fees", "YBAV", 25, {{"S2", "", "7.00"}, {"A2", "", ""}}, {"7.00", ""}},
        {"QRV: a fee above the RUV amount is written over", "QRV", 25, {{"S", "15000", "200"}}, {"10000.00"}},
        {"XPB leaves a doctor who billed alone", "XPB", 25, {{"S", "15000", "200"}}, {"200"}},
        {"billed surgeons are paid whole, past the pool", "YBAV", 25,
         {{"S", "12000", ""}, {"S", "12000", ""}}, {"10000.00", "10000.00"}},
        {"billed nothing after an overdrawn pool: 0.00", "YBAV", 25,
         {{"S", "12000", ""}, {"S", "12000", ""}, {"S", "", ""}}, {"10000.00", "10000.00", "0.00"}},
        {"a fee below the amount is copied as shown", "YBAV", 25, {{"S", "9000", ""}}, {"9000"}},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QVector<DoctorLine> v = lines(c.lines);
        // This rule takes the finished peso amount, so the multiplication by the PCF happens
        // before the call.
        applyOutPatientRule(v, amount(c.ruv), QLatin1String(c.client));
        EXPECT_EQ(shares(v), c.expected);
    }
}

TEST(FirstGenRoles, InPatientMenuRefusesOutOfOrderRoles)
{
    // Row 1 is the free one; P, S and A are held on rows 0, 2 and 3, and no second rank is taken.
    const QVector<DoctorLine> v =
        lines({{"P", "", ""}, {"", "", ""}, {"S", "", ""}, {"A", "", ""}});
    struct Case
    {
        const char *tag;
        int row;
        // Three answers: an empty string allows the role, a text refuses it, and nullopt is
        // neither, as for S4. An empty QString inside the optional does not equal nullopt, so the
        // table tells them apart.
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"P", 1, QStringLiteral("This item is already tagged!")},
        {"A", 1, QStringLiteral("This item is already tag!")},
        {"P", 0, QString()},
        {"P2", 1, QString()},
        {"P2", 0, QStringLiteral("Physician is still available!")},
        {"A2", 1, QString()},
        {"P3", 1, QStringLiteral("Physician/Physician2 is  still available!")},
        {"S3", 1, QStringLiteral("Surgeon/Surgeon2 is still Available!")},
        {"S4", 1, std::nullopt},
        {"", 0, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " on row " + std::to_string(c.row));
        // The texts are compared exactly, including the double space in the P3 message and the
        // capital in the S3 one. The last argument picks the menu: false for in-patients, true for
        // out-patients.
        EXPECT_EQ(roleRefusal(v, QLatin1String(c.tag), c.row, false), c.expected);
    }
    // The qualifier is needed because both namespaces are opened above and each has an
    // `inPatientRoles`; the other one has 19 entries.
    EXPECT_EQ(firstgen::inPatientRoles().size(), 16);
}

TEST(FirstGenRoles, OutPatientMenuHasTwoRanks)
{
    const QVector<DoctorLine> v = lines({{"A", "", ""}, {"", "", ""}});
    // A is on this very row and would be replaced by A2, so it counts as free. On row 1 the same
    // request is allowed.
    EXPECT_EQ(roleRefusal(v, "A2", 0, true),
              QStringLiteral("Anesthesiologist is still available!"));
    EXPECT_EQ(roleRefusal(v, "A2", 1, true), QString());
    EXPECT_EQ(roleRefusal(v, "A", 1, true), QStringLiteral("This item is already tag!"));
    EXPECT_EQ(roleRefusal(v, "S", 1, true), QString());
    EXPECT_EQ(firstgen::outPatientRoles().size(), 7);
}

// An in-patient physician gets 250 a day up to 1000, so 10 days give no more than 4; an
// out-patient one gets 250 whatever the days, here 9. The surgeon's 25 at 40 is 1000 and the
// anesthesiologist's 0.3 of it is 300. 12.5 rounds to the even 12, giving 480.
TEST(FirstGenRoles, FyradeFeesOfTheFirstRoles)
{
    struct Case
    {
        // The RUV arrives as text: leading blanks are accepted and an empty one counts as 0,
        // giving a fee of 0 and not the missing fee that P2 has.
        const char *tag, *ruv;
        int days;
        bool outPatient;
        std::optional<Money> fee;
    };
    const Case cases[] = {
        {"P", "", 3, false, m("750")},     {"P", "", 10, false, m("1000")},
        {"P", "", 1, false, m("250")},     {"P", "", 9, true, m("250")},
        {"P", "", 0, false, m("0")},       {"S", "  25", 0, false, m("1000")},
        {"A", "  25", 0, false, m("300")}, {"S", "", 0, false, m("0")},
        {"S", " 12.5", 0, true, m("480")}, {"P2", "", 3, false, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(fyradeFee(QLatin1String(c.tag), QLatin1String(c.ruv), c.days, c.outPatient),
                  c.fee);
    }
}

// The parts report is 2 where distribution is not allowed, even for a distributed package. Where
// it is allowed, being distributed decides first and gives 61, for out-patients too; only then
// does an in-patient package give 72, and an out-patient one falls back to 2.
TEST(FirstGenSave, FilingCodeAndPartsReport)
{
    EXPECT_EQ(filingCode(true, true, true, false), 2);
    EXPECT_EQ(filingCode(false, true, false, false), 1);
    EXPECT_EQ(filingCode(false, false, false, true), 2);
    // Differs from the call before only in the third flag, which turns 2 into 1.
    EXPECT_EQ(filingCode(false, false, true, true), 1);
    // clang-format off
    const struct { bool allow, distributed, package, outPatient; int report; } cases[] = {
        {false, true, true, false, 2}, {true, true, true, false, 61}, {true, false, true, false, 72},
        {true, false, false, false, 2}, {true, false, true, true, 2}, {true, true, false, true, 61},
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(partsReport(c.allow, c.distributed, c.package, c.outPatient), c.report);
}
