#pragma once

#include "platform/db/Money.h"
#include "platform/db/Text.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>

// The charges grid of a computation window as texts, and the fee-for-service rules that fill
// it: the benefit ceilings of the case type capped at the actual charges, the re-capping
// after deductions, the patient's share and the totals. No widgets: the window copies its
// cells in and out.
namespace computation {

// Rows 1 room and board, 2 drugs, 3 x-ray/laboratory/others, 4 operating room, 5 TOTAL;
// columns 1 actual hospital bill, 2 insurer, 3 patient, 4 actual charges, 5 refund. Row 0
// and column 0 are the headings and stay unused here.
struct ChargeGrid
{
    static constexpr int RoomBoard = 1, Drugs = 2, Others = 3, OR = 4, Total = 5;
    static constexpr int ActualHB = 1, Benevant = 2, Patient = 3, Actual = 4, Refund = 5;
    static constexpr int LastCol = Refund;
    std::array<std::array<QString, 6>, 6> cell;

    QString &at(int row, int col) { return cell[size_t(row)][size_t(col)]; }
    const QString &at(int row, int col) const { return cell[size_t(row)][size_t(col)]; }
    // The cell as an amount; empty or no amount counts 0.
    db::Money amount(int row, int col) const;
};

// The ceilings in force for the claim (clsNewRates after a load that found rates).
struct Ceilings
{
    db::Money roomAndBoard; // per patient day
    db::Money drugs;
    db::Money others;
    int orRatesCount = 0;
    // The operating-room benefit of the case: the band of the RUV shown, or of the case
    // number when no RUV is shown; an empty text when no band holds the RUV.
    QString orRate;
};

struct FreshComputation
{
    bool caseSelected = false;
    bool roomOnly = false;
    int days = 0;
    Ceilings rates;
    // Column 4 rows 1 to 4 as the actual totals give them ("1,234.50" or empty).
    std::array<QString, 4> actualTotals;
};

// A fresh computation from the ceilings (only when the rates were found): the benefits of
// the selected case, the Actual column, the caps in their order, and the patient's share of
// drugs, others and the operating room.
void computeFresh(ChargeGrid &g, const FreshComputation &in);

// The fee-for-service era's fresh computation: the benefits of the selected case (room and
// board by the days; unless room only drugs, others and, where the rates have bands, the
// operating room), each row capped at its Actual charges (a capped row keeps the Actual text
// as shown, the operating room written plain), then the patient's share of the rows written.
// The Actual column is not touched.
void computeByRates(ChargeGrid &g, const FreshComputation &in);

// After the clerk edited the grid (either window's): drugs and others above their Actual
// charges fall to the ceiling when the ceiling is below the charges, else to the charges.
template <typename Grid>
void recheckAfterEdit(Grid &g, const db::Money &drugRates, const db::Money &otherRates)
{
    for (const auto &[row, ceiling] :
         {std::pair{Grid::Drugs, drugRates}, std::pair{Grid::Others, otherRates}}) {
        const db::Money actual = g.amount(row, Grid::Actual);
        if (!(actual < g.amount(row, Grid::Benevant)))
            continue;
        g.at(row, Grid::Benevant) = db::text::plain(ceiling < actual ? ceiling : actual);
    }
}

// The operation size's fixed operating-room benefit (1 minor, 2 medium, 3 major) where the
// bill has an operating-room charge; not capped.
void operationBenefit(ChargeGrid &g, int size);

// No insurer share but room and board's: the other rows count no charges and their patient
// pays the bill (the TOTAL row's too).
void roomBoardOnly(ChargeGrid &g);

// After the charges were deducted: drugs and others take the smaller of the ceiling and the
// new actual amount.
void recapAfterDeductions(ChargeGrid &g, const db::Money &drugRates, const db::Money &otherRates);

// Patient = Actual HB − insurer for rows 1 to 4.
void patientShares(ChargeGrid &g);
// The TOTAL row of the insurer, patient and actual columns: the sum of rows 1 to 4.
void totals(ChargeGrid &g);

// The credit memo: the insurer's rows are returned (room and board, drugs, others, O.R.), the
// patient pays the bill, the totals follow. With `intoActual` the shares also become the rows'
// Actual (the case-rate window's memo); without it the charges that count stay as they were.
std::array<db::Money, 4> creditMemo(ChargeGrid &g, bool intoActual);

// The senior-citizen net charges in the Actual HB column, the TOTAL cell as a plain number.
void seniorNetCharges(ChargeGrid &g, const std::array<db::Money, 4> &gross);

} // namespace computation
