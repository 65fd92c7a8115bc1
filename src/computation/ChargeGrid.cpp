/*
 * Fills the charges grid by reading amounts out of text cells, applying benefit ceilings and caps,
 * and writing plain texts back. The grid is the state shared by these functions, so each works on
 * what the one before left: first the benefits and caps, then the patient's shares, then the
 * totals, which sum finished rows. Blank or unreadable cells count as zero throughout.
 */
#include "computation/ChargeGrid.h"

#include "computation/CaseRateMath.h"
#include "platform/db/Text.h"

#include <utility>

namespace computation {

using db::Money;

Money ChargeGrid::amount(int row, int col) const { return cellAmountOrZero(at(row, col)); }

void computeFresh(ChargeGrid &g, const FreshComputation &in)
{
    using G = ChargeGrid;
    if (in.caseSelected) {
        // The room ceiling is per day: 800 a day for 5 days gives 4,000 before the caps. Without a
        // selected case the insurer cells keep what they held.
        g.at(G::RoomBoard, G::Benevant) = db::text::plain(in.rates.roomAndBoard * in.days);
        if (!in.roomOnly) {
            g.at(G::Drugs, G::Benevant) = db::text::plain(in.rates.drugs);
            g.at(G::Others, G::Benevant) = db::text::plain(in.rates.others);
            if (in.rates.orRatesCount > 0) {
                const auto rate = cellAmount(in.rates.orRate);
                // An empty or unreadable band text blanks the cell; the step after the caps turns
                // that blank into 0.00.
                g.at(G::OR, G::Benevant) = in.rates.orRate.trimmed().isEmpty() || !rate
                                               ? QString()
                                               : db::text::plain(*rate);
            }
        }
    }
    for (int r = 0; r < 4; ++r)
        g.at(G::RoomBoard + r, G::Actual) = in.actualTotals[size_t(r)];

    // The caps, each reading the cells as the one before left them.
    if (g.amount(G::RoomBoard, G::Actual) < g.amount(G::RoomBoard, G::Benevant))
        g.at(G::RoomBoard, G::ActualHB) = g.at(G::RoomBoard, G::Actual);
    if (g.amount(G::Drugs, G::Benevant) > g.amount(G::Drugs, G::ActualHB))
        g.at(G::Drugs, G::Benevant) = g.at(G::Drugs, G::Actual);
    // Actual 3,000 against a benefit of 4,000 has already lowered Actual HB to 3,000; only now
    // does the benefit fall to 3,000. Capping first would make that earlier test false.
    if (g.amount(G::RoomBoard, G::Actual) < g.amount(G::RoomBoard, G::Benevant))
        g.at(G::RoomBoard, G::Benevant) = g.at(G::RoomBoard, G::Actual);
    if (g.at(G::OR, G::Benevant).trimmed().isEmpty())
        g.at(G::OR, G::Benevant) = QStringLiteral("0.00");
    if (in.roomOnly)
        return;
    for (int r : {G::Drugs, G::Others})
        if (g.amount(r, G::Actual) < g.amount(r, G::Benevant))
            g.at(r, G::Benevant) = g.at(r, G::Actual);
    if (g.amount(G::OR, G::Actual) < g.amount(G::OR, G::Benevant))
        g.at(G::OR, G::Benevant) = db::text::plain(g.amount(G::OR, G::Actual));
    // Runs after the caps: a bill of 5,000 with a capped benefit of 3,200 leaves the patient
    // 1,800. Room and board's patient cell is not written here.
    for (int r : {G::Drugs, G::Others, G::OR})
        g.at(r, G::Patient) = db::text::plain(g.amount(r, G::ActualHB) - g.amount(r, G::Benevant));
}

void computeByRates(ChargeGrid &g, const FreshComputation &in)
{
    using G = ChargeGrid;
    if (in.caseSelected) {
        g.at(G::RoomBoard, G::Benevant) = db::text::plain(in.rates.roomAndBoard * in.days);
        if (!in.roomOnly) {
            g.at(G::Drugs, G::Benevant) = db::text::plain(in.rates.drugs);
            g.at(G::Others, G::Benevant) = db::text::plain(in.rates.others);
            if (in.rates.orRatesCount > 0) {
                const auto rate = cellAmount(in.rates.orRate);
                g.at(G::OR, G::Benevant) = in.rates.orRate.trimmed().isEmpty() || !rate
                                               ? QString()
                                               : db::text::plain(*rate);
            }
        }
    }
    const int last = in.roomOnly ? G::RoomBoard : G::OR;
    // The comparison is strict, so a benefit equal to the actual charge keeps its own text.
    for (int r = G::RoomBoard; r <= last; ++r) {
        const Money actual = g.amount(r, G::Actual);
        if (actual < g.amount(r, G::Benevant))
            g.at(r, G::Benevant) = r == G::OR ? db::text::plain(actual) : g.at(r, G::Actual);
    }
    for (int r = G::RoomBoard; r <= last; ++r)
        g.at(r, G::Patient) = db::text::plain(g.amount(r, G::ActualHB) - g.amount(r, G::Benevant));
}

void operationBenefit(ChargeGrid &g, int size)
{
    static const qint64 kBenefit[] = {0, 1200, 1500, 3500};
    // The size indexes the table, so the range test must come first; a blank, zero or negative
    // operating-room bill leaves the grid alone.
    if (size < 1 || size > 3 || !(Money() < g.amount(ChargeGrid::OR, ChargeGrid::ActualHB)))
        return;
    g.at(ChargeGrid::OR, ChargeGrid::Benevant) =
        db::text::plain(Money::fromUnits(kBenefit[size] * Money::Scale));
}

void roomBoardOnly(ChargeGrid &g)
{
    for (int r = ChargeGrid::Drugs; r <= ChargeGrid::OR; ++r) {
        g.at(r, ChargeGrid::Benevant) = QStringLiteral("0.00");
        g.at(r, ChargeGrid::Actual) = QStringLiteral("0.00");
    }
    for (int r = ChargeGrid::Drugs; r <= ChargeGrid::Total; ++r)
        g.at(r, ChargeGrid::Patient) = g.at(r, ChargeGrid::ActualHB);
    // Has to come last, as it sums the cells set above. Room and board's patient cell goes in as
    // the caller left it.
    totals(g);
}

// Ignores the earlier benefit, so it can rise as well as fall: ceiling 5,000 and actual 3,200 give
// 3,200. Patient and TOTAL cells stay old until patientShares and totals run.
void recapAfterDeductions(ChargeGrid &g, const Money &drugRates, const Money &otherRates)
{
    using G = ChargeGrid;
    const Money drugs = g.amount(G::Drugs, G::Actual);
    g.at(G::Drugs, G::Benevant) = db::text::plain(drugRates < drugs ? drugRates : drugs);
    const Money others = g.amount(G::Others, G::Actual);
    g.at(G::Others, G::Benevant) = db::text::plain(otherRates < others ? otherRates : others);
}

void patientShares(ChargeGrid &g)
{
    for (int r = ChargeGrid::RoomBoard; r <= ChargeGrid::OR; ++r)
        g.at(r, ChargeGrid::Patient) =
            db::text::plain(g.amount(r, ChargeGrid::ActualHB) - g.amount(r, ChargeGrid::Benevant));
}

void totals(ChargeGrid &g)
{
    // Rows are rounded before adding: 10.004 twice gives 20.00, not 20.01. The Actual HB total is
    // left alone; seniorNetCharges writes that one.
    for (int col : {ChargeGrid::Benevant, ChargeGrid::Patient, ChargeGrid::Actual}) {
        Money sum;
        for (int r = ChargeGrid::RoomBoard; r <= ChargeGrid::OR; ++r)
            sum += g.amount(r, col).rounded(2);
        g.at(ChargeGrid::Total, col) = db::text::plain(sum);
    }
}

std::array<Money, 4> creditMemo(ChargeGrid &g, bool intoActual)
{
    std::array<Money, 4> kept;
    for (int r = ChargeGrid::RoomBoard; r <= ChargeGrid::OR; ++r) {
        // The share must be read before the cell is zeroed. A second call on the same grid would
        // therefore return zeros.
        kept[size_t(r - 1)] = g.amount(r, ChargeGrid::Benevant);
        if (intoActual)
            g.at(r, ChargeGrid::Actual) = kept[size_t(r - 1)].toPlainText();
        g.at(r, ChargeGrid::Benevant) = QStringLiteral("0.00");
        g.at(r, ChargeGrid::Patient) = g.at(r, ChargeGrid::ActualHB);
    }
    totals(g);
    return kept;
}

void seniorNetCharges(ChargeGrid &g, const std::array<Money, 4> &gross)
{
    Money sum;
    for (int r = 0; r < 4; ++r) {
        const Money net = seniorNet(gross[size_t(r)]);
        g.at(ChargeGrid::RoomBoard + r, ChargeGrid::ActualHB) = db::text::plain(net);
        sum += net;
    }
    g.at(ChargeGrid::Total, ChargeGrid::ActualHB) = sum.toPlainText();
}

} // namespace computation
