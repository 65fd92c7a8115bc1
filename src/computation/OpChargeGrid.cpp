/*
 * Fills and totals the out-patient charges grid, whose cells are texts that are read as amounts,
 * calculated on and written back as plain texts. Each function changes the grid in place and
 * touches only some columns, so callers combine them. Several leave the TOTAL row alone, and
 * opTotals or opBillTotal must then bring it up to date. A blank cell counts as 0 in the sums but
 * stays distinct from "0.00" on screen.
 */
#include "computation/OpChargeGrid.h"

#include "computation/CaseRateMath.h"
#include "platform/db/Text.h"

#include <QVector>

namespace computation {

using db::Money;
using G = OpChargeGrid;

Money OpChargeGrid::amount(int row, int col) const { return cellAmountOrZero(at(row, col)); }

void opTotals(OpChargeGrid &g, const OpTotalsInput &in)
{
    if (in.caseRateChosen && in.currentRow >= G::Drugs && in.currentRow <= G::Total)
        g.at(in.currentRow, G::Actual) = g.at(in.currentRow, G::Benevant);
    // Patient shares are worked out before the sums so that the patient TOTAL includes them. Done
    // afterwards, it would show the previous shares.
    if (in.patientAutomatic)
        opPatientShares(g);
    for (int col : {G::Benevant, G::Patient, G::Actual}) {
        Money sum;
        // Each cell is rounded before it is added, so the TOTAL equals the sum of the two-decimal
        // amounts and not of hidden fractions.
        for (int r = G::Drugs; r <= G::OR; ++r)
            sum += g.amount(r, col).rounded(2);
        g.at(G::Total, col) = db::text::plain(sum);
    }
}

void opBillTotal(OpChargeGrid &g)
{
    Money sum;
    for (int r = G::Drugs; r <= G::OR; ++r)
        sum += g.amount(r, G::ActualHB);
    g.at(G::Total, G::ActualHB) = db::text::plain(sum);
}

void opComputeFresh(OpChargeGrid &g, bool caseSelected, const OpCeilings &rates,
                    const std::array<QString, 3> &actualTotals)
{
    if (caseSelected) {
        g.at(G::Drugs, G::Benevant) = db::text::plain(rates.drugs);
        g.at(G::Others, G::Benevant) = db::text::plain(rates.others);
        const auto orRate = cellAmount(rates.orRate);
        // A missing or unreadable operating room rate leaves the cell blank and not "0.00".
        g.at(G::OR, G::Benevant) =
            rates.orRate.trimmed().isEmpty() || !orRate ? QString() : db::text::plain(*orRate);
    }
    for (int r = 0; r < 3; ++r)
        g.at(G::Drugs + r, G::Actual) = actualTotals[size_t(r)];
    for (int r = G::Drugs; r <= G::OR; ++r) {
        // A ceiling of 1000 against an actual of 800 becomes 800, while 500 against 800 stays. A
        // blank actual counts as 0, so a positive ceiling over it is blanked.
        if (g.amount(r, G::Actual) < g.amount(r, G::Benevant))
            g.at(r, G::Benevant) = g.at(r, G::Actual).trimmed().isEmpty()
                                       ? QString()
                                       : db::text::plain(g.amount(r, G::Actual));
    }
    opPatientShares(g);
}

void opRecapAfterDeductions(OpChargeGrid &g, const Money &drugRates, const Money &otherRates)
{
    const std::pair<int, Money> rows[] = {{G::Drugs, drugRates}, {G::Others, otherRates}};
    for (const auto &[r, rate] : rows) {
        if (g.at(r, G::Actual).trimmed().isEmpty()) {
            g.at(r, G::Benevant) = QString();
            continue;
        }
        const Money actual = g.amount(r, G::Actual);
        g.at(r, G::Benevant) = db::text::plain(rate >= actual ? actual : rate);
    }
}

void opPatientShares(OpChargeGrid &g)
{
    // The share is taken from the hospital bill, not from the actual charges: a bill of 1000 with
    // insurer 800 leaves 200.
    for (int r = G::Drugs; r <= G::OR; ++r)
        g.at(r, G::Patient) = db::text::plain(g.amount(r, G::ActualHB) - g.amount(r, G::Benevant));
}

bool opSpread(OpChargeGrid &g, const Money &share)
{
    QVector<Money> bill;
    for (int r = G::Drugs; r <= G::OR; ++r)
        bill << g.amount(r, G::ActualHB);
    const auto rows = spreadOverRows(share, bill);
    if (!rows)
        return false;
    for (int r = G::Drugs; r <= G::OR; ++r) {
        // The result counts from 0 and the grid rows from 1, hence r - 1.
        g.at(r, G::Benevant) = db::text::plain((*rows)[r - 1]);
        g.at(r, G::Actual) = g.at(r, G::Benevant);
    }
    return true;
}

void opClearInsurer(OpChargeGrid &g)
{
    for (int r = G::Drugs; r <= G::OR; ++r) {
        g.at(r, G::Benevant) = QStringLiteral("0.00");
        g.at(r, G::Actual) = QStringLiteral("0.00");
    }
    for (int r = G::Drugs; r <= G::Total; ++r)
        g.at(r, G::Patient) = g.at(r, G::ActualHB);
}

std::array<Money, 3> opCreditMemo(OpChargeGrid &g)
{
    std::array<Money, 3> kept;
    for (int r = G::Drugs; r <= G::OR; ++r) {
        // The insurer amounts must be read here, before the next loop sets them to zero. With a
        // bill of 1000 and insurer 600, 600 is returned and kept in the actual cell, and the
        // patient owes 1000.
        kept[size_t(r - 1)] = g.amount(r, G::Benevant);
        g.at(r, G::Actual) = kept[size_t(r - 1)].toPlainText();
    }
    for (int r = G::Drugs; r <= G::Total; ++r) {
        g.at(r, G::Benevant) = QStringLiteral("0.00");
        g.at(r, G::Patient) = g.at(r, G::ActualHB);
    }
    opBillTotal(g);
    for (int col : {G::Benevant, G::Patient}) {
        Money sum;
        for (int r = G::Drugs; r <= G::OR; ++r)
            sum += g.amount(r, col);
        g.at(G::Total, col) = db::text::plain(sum);
    }
    return kept;
}

void opAllocateOverCase(OpChargeGrid &g)
{
    for (int r = G::Drugs; r <= G::OR; ++r)
        g.at(r, G::Benevant) = db::text::plain(g.amount(r, G::Actual));
}

} // namespace computation
