// The fee-for-service rows of the charges grid: ceilings, caps, patient shares, totals.

#include "computation/ChargeGrid.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>

using computation::ChargeGrid;
using G = computation::ChargeGrid;
using db::Money;

namespace {

// The parse result is dereferenced unchecked, so pass only text that parses as an amount.
Money m(const char *t) { return *Money::parse(QString::fromLatin1(t)); }

// Actual HB per row, the benefits already shown, and the actual totals of the lookup.
ChargeGrid grid(std::array<const char *, 4> hb,
                std::array<const char *, 4> benefit = {"", "", "", ""})
{
    // The loop relies on room and board, drugs, others and the operating room being four
    // consecutive rows, in that order. The total row is left alone.
    ChargeGrid g;
    for (int r = 0; r < 4; ++r) {
        g.at(G::RoomBoard + r, G::ActualHB) = QString::fromLatin1(hb[size_t(r)]);
        g.at(G::RoomBoard + r, G::Benevant) = QString::fromLatin1(benefit[size_t(r)]);
    }
    return g;
}

// Default rates: 250 a day for room and board, 900 for drugs, 600 for others and 1200 for the
// operating room. With the default 3 days the room ceiling is 750. `actual` takes the lookup's
// totals as text, thousands separators included.
computation::FreshComputation fresh(std::array<const char *, 4> actual, int days = 3)
{
    computation::FreshComputation in;
    in.caseSelected = true;
    in.days = days;
    in.rates.roomAndBoard = m("250");
    in.rates.drugs = m("900");
    in.rates.others = m("600");
    // The count and the rate are separate conditions: a count of zero means there are no
    // operating-room rates, while a count above zero with an empty rate text means none of them
    // matched.
    in.rates.orRatesCount = 3;
    in.rates.orRate = QStringLiteral("1200");
    for (int r = 0; r < 4; ++r)
        in.actualTotals[size_t(r)] = QString::fromLatin1(actual[size_t(r)]);
    return in;
}

// Reads the four charge rows top to bottom and stops before the total row, so every expected list
// here has four entries. Cells are compared as text, which makes separators and decimals part of
// the check.
QStringList column(const ChargeGrid &g, int col)
{
    QStringList out;
    for (int r = G::RoomBoard; r <= G::OR; ++r)
        out << g.at(r, col);
    return out;
}

} // namespace

TEST(FreshComputation, ceilings_capped_at_the_actual_charges)
{
    // ActualHB and the lookup's totals differ on purpose for drugs and the operating room. The cap
    // comes from the lookup (drugs 900 falls to 700, the operating room 1200 to 500), but the
    // patient share is taken from ActualHB: 800 - 700 = 100 and 5000 - 500 = 4500.
    ChargeGrid g = grid({"2000.00", "800.00", "3000.00", "5000.00"});
    computation::computeFresh(g, fresh({"2,000.00", "700.00", "3,000.00", "500.00"}));
    EXPECT_EQ(column(g, G::Benevant), QStringList({"750.00", "700.00", "600.00", "500.00"}));
    EXPECT_EQ(column(g, G::Actual), QStringList({"2,000.00", "700.00", "3,000.00", "500.00"}));
    // Drugs, others and the operating room have their patient share; room and board waits
    // for the window's own step.
    EXPECT_EQ(column(g, G::Patient), QStringList({"", "100.00", "2400.00", "4500.00"}));
}

TEST(FreshComputation, room_and_board_below_its_benefit_leaves_no_patient_share)
{
    // Three days give 750, but the lookup has only 500, so the benefit falls to 500.00. The
    // ActualHB cell also drops from 2000.00 to 500.00, which is why the share is 0.00 and not
    // 1500.00.
    ChargeGrid g = grid({"2000.00", "800.00", "3000.00", "5000.00"});
    computation::computeFresh(g, fresh({"500.00", "700.00", "3,000.00", "5,000.00"}));
    computation::patientShares(g);
    EXPECT_EQ(g.at(G::RoomBoard, G::ActualHB), QStringLiteral("500.00"));
    EXPECT_EQ(g.at(G::RoomBoard, G::Benevant), QStringLiteral("500.00"));
    EXPECT_EQ(g.at(G::RoomBoard, G::Patient), QStringLiteral("0.00"));
}

TEST(FreshComputation, days_only_change_room_and_board)
{
    // The starting benefits differ from what a full run would write (600 for others, 1200 for the
    // operating room), so a row recomputed by mistake would show. Room and board moves from 500 to
    // 3 x 250 = 750.
    ChargeGrid g = grid({"2000.00", "800.00", "3000.00", "5000.00"},
                        {"500.00", "900.00", "350.00", "1100.00"});
    auto in = fresh({"2,000.00", "700.00", "3,000.00", "5,000.00"}, 3);
    in.roomOnly = true;
    computation::computeFresh(g, in);
    // Cap 2 still holds drugs at the actual amount; others and the operating room keep theirs.
    EXPECT_EQ(column(g, G::Benevant), QStringList({"750.00", "700.00", "350.00", "1100.00"}));
}

TEST(FreshComputation, no_case_type_and_no_operating_room_band)
{
    // With no case selected the first three benefits stay as they were, although rates are
    // present, and the blank operating-room cell becomes 0.00. The Actual column is still filled
    // from the lookup.
    ChargeGrid g = grid({"2000.00", "800.00", "3000.00", "5000.00"}, {"1.00", "2.00", "3.00", ""});
    auto in = fresh({"2,000.00", "700.00", "3,000.00", "5,000.00"});
    in.caseSelected = false;
    computation::computeFresh(g, in);
    EXPECT_EQ(column(g, G::Benevant), QStringList({"1.00", "2.00", "3.00", "0.00"}));
    EXPECT_EQ(column(g, G::Actual), QStringList({"2,000.00", "700.00", "3,000.00", "5,000.00"}));

    ChargeGrid h = grid({"2000.00", "800.00", "3000.00", "5000.00"}, {"", "", "", "777.00"});
    auto noBand = fresh({"2,000.00", "700.00", "3,000.00", "5,000.00"});
    noBand.rates.orRate.clear(); // the RUV shown is in no band
    computation::computeFresh(h, noBand);
    EXPECT_EQ(h.at(G::OR, G::Benevant), QStringLiteral("0.00"));
    noBand.rates.orRatesCount = 0; // no operating-room rows: the cell keeps its text
    // The run before left 0.00 here, so 777.00 is put back to tell a kept cell from a zeroed one.
    h.at(G::OR, G::Benevant) = QStringLiteral("777.00");
    computation::computeFresh(h, noBand);
    EXPECT_EQ(h.at(G::OR, G::Benevant), QStringLiteral("777.00"));
}

TEST(RecapAfterDeductions, takes_the_smaller_of_ceiling_and_new_actual)
{
    // Both ceilings are 900. Drugs sit exactly at theirs and keep 900.00, while others at 1,200.00
    // are cut to 900.00, which also shows that the separator in the Actual text is understood.
    ChargeGrid g = grid({"", "", "", ""});
    g.at(G::Drugs, G::Actual) = QStringLiteral("900.00");
    g.at(G::Others, G::Actual) = QStringLiteral("1,200.00");
    computation::recapAfterDeductions(g, m("900"), m("900"));
    EXPECT_EQ(g.at(G::Drugs, G::Benevant), QStringLiteral("900.00"));
    EXPECT_EQ(g.at(G::Others, G::Benevant), QStringLiteral("900.00"));
}

TEST(Totals, sum_rows_one_to_four_and_empty_cells_count_zero)
{
    // Shares must be worked out before they are summed. They are not floored at zero: others have
    // no charge against a benefit of 1,000.00, so the column is 40 + 200 - 1000 + 0 = -760. The
    // Actual cells are all blank and total 0.00.
    ChargeGrid g = grid({"100.00", "200.00", "", "50.00"}, {"60.00", "", "1,000.00", "50.00"});
    computation::patientShares(g);
    computation::totals(g);
    EXPECT_EQ(g.at(G::Total, G::Benevant), QStringLiteral("1110.00"));
    EXPECT_EQ(g.at(G::Total, G::Patient), QStringLiteral("-760.00"));
    EXPECT_EQ(g.at(G::Total, G::Actual), QStringLiteral("0.00"));
}

TEST(SeniorNetCharges, nets_per_category_and_a_plain_total)
{
    // Each net is the charge divided by 1.25, e.g. 375 / 1.25 = 300.00 and 250.3125 / 1.25 =
    // 200.25. The rows are written with two decimals, but the total is not padded: 550.5.
    ChargeGrid g;
    computation::seniorNetCharges(g, {m("375.00"), m("250.3125"), m("62.8125"), m("0")});
    EXPECT_EQ(column(g, G::ActualHB), QStringList({"300.00", "200.25", "50.25", "0.00"}));
    EXPECT_EQ(g.at(G::Total, G::ActualHB), QStringLiteral("550.5"));
}

// The fee-for-service era's computation by the dated rates: each row capped at its Actual
// charges as the clerk sees them, room only recomputing room and board alone.
TEST(RatesComputation, rows_capped_at_their_actual_charges_as_shown)
{
    struct Case
    {
        const char *name;
        bool roomOnly;
        int orRatesCount;
        const char *orRate;
        // Expected cell texts, in row order. An unmatched rate leaves the operating-room benefit
        // blank here, where computeFresh writes 0.00, and the patient then bears the full 5000.00.
        // A kept benefit of 99.00 still gets its share recomputed, 5000 - 99 = 4901.00, except in
        // the room-only case, which leaves the other shares blank.
        std::array<const char *, 4> benevant, patient;
    };
    // clang-format off
    const Case cases[] = {
        // 3 days at 250; drugs 900 above 700 take the Actual text with its separator; the
        // operating room above its 500 is written plain.
        {"all rows", false, 3, "1200",
         {"750.00", "700.00", "600.00", "500.00"}, {"1250.00", "100.00", "2400.00", "4500.00"}},
        {"no band holds the RUV", false, 3, "",
         {"750.00", "700.00", "600.00", ""}, {"1250.00", "100.00", "2400.00", "5000.00"}},
        {"rates without bands keep the operating room", false, 0, "1200",
         {"750.00", "700.00", "600.00", "99.00"}, {"1250.00", "100.00", "2400.00", "4901.00"}},
        {"room only", true, 3, "1200",
         {"750.00", "1.00", "2.00", "99.00"}, {"1250.00", "", "", ""}},
    };
    // clang-format on
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // 1.00, 2.00 and 99.00 are marker values no rate produces, so a row that was skipped can
        // be told from one that was recomputed.
        ChargeGrid g =
            grid({"2000.00", "800.00", "3000.00", "5000.00"}, {"", "1.00", "2.00", "99.00"});
        const std::array<const char *, 4> actual = {"2,000.00", "700.00", "3,000.00", "500.00"};
        for (int r = 0; r < 4; ++r)
            g.at(G::RoomBoard + r, G::Actual) = QString::fromLatin1(actual[size_t(r)]);
        // The lookup totals are left blank because computeByRates takes its caps from the grid's
        // own Actual cells, filled just above.
        computation::FreshComputation in = fresh({"", "", "", ""});
        in.roomOnly = k.roomOnly;
        in.rates.orRatesCount = k.orRatesCount;
        in.rates.orRate = QString::fromLatin1(k.orRate);
        computation::computeByRates(g, in);
        QStringList benevant, patient;
        for (int r = 0; r < 4; ++r) {
            benevant << QString::fromLatin1(k.benevant[size_t(r)]);
            patient << QString::fromLatin1(k.patient[size_t(r)]);
        }
        EXPECT_EQ(column(g, G::Benevant), benevant);
        EXPECT_EQ(column(g, G::Patient), patient);
    }
    // A capped room and board keeps the Actual text as shown.
    ChargeGrid g = grid({"2000.00", "0", "0", "0"});
    g.at(G::RoomBoard, G::Actual) = QStringLiteral("1,500.00");
    // Seven days at 250 make 1,750, above the 1,500.00 shown. The share still comes from ActualHB:
    // 2000 - 1500 = 500.00.
    computation::computeByRates(g, fresh({"", "", "", ""}, 7));
    EXPECT_EQ(g.at(G::RoomBoard, G::Benevant), QStringLiteral("1,500.00"));
    EXPECT_EQ(g.at(G::RoomBoard, G::Patient), QStringLiteral("500.00"));
}

TEST(RatesComputation, an_edited_share_above_its_charges_falls_to_the_ceiling_or_the_charges)
{
    struct Case
    {
        const char *ceiling, *actual, *share, *result;
    };
    // Only a share above the actual charges is changed, to the smaller of ceiling and charges,
    // written with two decimals. A share below or exactly equal to the charges keeps the text as
    // typed, so 1500 does not become 1500.00.
    const Case cases[] = {{"1000", "1,500.00", "2000", "1000.00"},
                          {"3000", "1,500.00", "2000", "1500.00"},
                          {"3000", "1,500.00", "1200", "1200"},
                          {"3000", "1,500.00", "1500", "1500"}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.share);
        ChargeGrid g;
        for (int r : {G::Drugs, G::Others}) {
            g.at(r, G::Actual) = QString::fromLatin1(k.actual);
            g.at(r, G::Benevant) = QString::fromLatin1(k.share);
        }
        computation::recheckAfterEdit(g, m(k.ceiling), m(k.ceiling));
        EXPECT_EQ(g.at(G::Drugs, G::Benevant), QLatin1String(k.result));
        EXPECT_EQ(g.at(G::Others, G::Benevant), QLatin1String(k.result));
    }
}

TEST(RatesComputation, the_operation_size_sets_the_operating_room_where_it_was_billed)
{
    // The billed amount only decides whether the benefit is set; it does not cap it: size 3 gives
    // 3500.00 even against 100.00 billed. A zero or blank charge leaves the cell untouched, which
    // the marker text "keep" shows.
    for (const auto &[size, billed, result] : {std::tuple{1, "4000.00", "1200.00"},
                                               {2, "4000.00", "1500.00"},
                                               {3, "100.00", "3500.00"},
                                               {3, "0.00", "keep"},
                                               {3, "", "keep"}}) {
        SCOPED_TRACE(size);
        ChargeGrid g = grid({"0", "0", "0", billed}, {"", "", "", "keep"});
        computation::operationBenefit(g, size);
        EXPECT_EQ(g.at(G::OR, G::Benevant), QLatin1String(result));
    }
    ChargeGrid g = grid({"100", "200", "300", "400"}, {"50", "60", "70", "80"});
    // The other rows' benefits become 0.00 and the patient bears their whole ActualHB, copied as
    // shown (200, not 200.00). The room's own share stays blank.
    computation::roomBoardOnly(g);
    EXPECT_EQ(column(g, G::Benevant), QStringList({"50", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(column(g, G::Patient), QStringList({"", "200", "300", "400"}));
    // The rows without a benefit count no charges either.
    EXPECT_EQ(column(g, G::Actual), QStringList({"", "0.00", "0.00", "0.00"}));
    // totals is not called here, so roomBoardOnly has to refresh the total row itself.
    EXPECT_EQ(g.at(G::Total, G::Benevant), QStringLiteral("50.00"));
}
