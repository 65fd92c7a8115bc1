#pragma once

#include "platform/db/Money.h"

#include <QString>

#include <array>
#include <optional>

// The charges grid of the out-patient computation windows as texts, and the rules that fill
// it: drugs, x-ray/laboratory/others and the operating room, with their TOTAL row. No widgets:
// the window copies its cells in and out, so every rule is tested on its own.
namespace computation {

// Rows 1 drugs, 2 x-ray/laboratory/others, 3 operating room, 4 TOTAL; columns 1 actual
// hospital bill, 2 insurer, 3 patient, 4 actual charges after deductions.
struct OpChargeGrid
{
    static constexpr int Drugs = 1, Others = 2, OR = 3, Total = 4;
    static constexpr int ActualHB = 1, Benevant = 2, Patient = 3, Actual = 4;
    static constexpr int LastCol = Actual;
    std::array<std::array<QString, 5>, 5> cell;

    QString &at(int row, int col) { return cell[size_t(row)][size_t(col)]; }
    const QString &at(int row, int col) const { return cell[size_t(row)][size_t(col)]; }
    // The cell as an amount ("1,234.50" reads 1234.50); empty or no amount counts 0.
    db::Money amount(int row, int col) const;
};

struct OpTotalsInput
{
    bool caseRateChosen = false;   // the first package ID is not "1"
    int currentRow = 0;            // the grid's current row
    bool patientAutomatic = false; // isAllowPatientAutomaticCompute
};

// The grid's totals: with a case rate chosen the current row's insurer cell goes into its
// actual cell; with the automatic patient step the patient cells are the bill less the
// insurer; then the TOTAL row of the insurer, patient and actual columns is their sum, so
// the TOTAL always shows the rows as they now stand.
void opTotals(OpChargeGrid &g, const OpTotalsInput &in);

// The TOTAL of the actual hospital bill (the grid's ComputeTotal of column 1).
void opBillTotal(OpChargeGrid &g);

// The ceilings of the case in force for the visit.
struct OpCeilings
{
    db::Money drugs, others;
    QString orRate; // empty: no band holds the RUV shown
};

// A fresh computation: the selected case's ceilings (none selected: the insurer cells stay),
// the actual column from the actual totals, each row capped at its actual amount, and the
// patient's share.
void opComputeFresh(OpChargeGrid &g, bool caseSelected, const OpCeilings &rates,
                    const std::array<QString, 3> &actualTotals);
// After deductions: drugs and others take the smaller of the ceiling and the new actual.
void opRecapAfterDeductions(OpChargeGrid &g, const db::Money &drugRates,
                            const db::Money &otherRates);
// Patient = bill − insurer for the three rows.
void opPatientShares(OpChargeGrid &g);

// Spreads `share` over the three rows by their bill, into the insurer and actual cells; false
// (nothing written) when the bill is 0. The rows add up to the share, never past a row's bill.
bool opSpread(OpChargeGrid &g, const db::Money &share);
// The insurer's column cleared: insurer and actual 0.00, the patient pays the bill.
void opClearInsurer(OpChargeGrid &g);
// A credit memo: the insurer's amounts taken out of the claim and returned (drugs, others,
// O.R.), the actual cells holding them, the insurer 0.00 and the patient the bill.
std::array<db::Money, 3> opCreditMemo(OpChargeGrid &g);
// Allocate over case: each row's insurer takes its actual amount.
void opAllocateOverCase(OpChargeGrid &g);

} // namespace computation
