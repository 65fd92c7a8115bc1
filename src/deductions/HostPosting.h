#pragma once

#include "app/ComputationHost.h"

#include "platform/db/Money.h"

#include <QString>

// What the slashing windows write back into the computation window that opened them: the
// insurer's and the patient's share of a category, the TOTAL row, the locked commands.
namespace deductions {

// A charges-grid cell as an amount: separators ignored, a blank (or a text that is no amount)
// counts as 0.
db::Money cellAmount(const app::ComputationHost &host, int row, int col);

// The host the window may write into: the one it was handed, when its kind is the calling
// window of the table for these inputs; nullptr otherwise (and for the pharmacy).
app::ComputationHost *callingHost(app::ComputationHost *handed, const QString &patientType,
                                  bool newCircularPatient, const QString &idNum);

// Posts the insurer amount `posted` of a position ("2" drugs, "3" others; others change
// nothing) into the host's insurer cell and the rest of the category's bill into its
// patient cell, then redraws the grid.
void postCategoryAmount(app::ComputationHost &host, const QString &position,
                        const db::Money &posted);

// Closing: the TOTAL row's insurer and patient cells become the sums of the category rows,
// and the recompute box is cleared.
void writeTotalRow(app::ComputationHost &host);

// Closing after viewing another user's posting: save, distribute and print are locked.
void lockCommands(app::ComputationHost &host);

} // namespace deductions
