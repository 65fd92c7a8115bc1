#pragma once

// What the transmittal windows do differently by client code, each rule named after what it
// decides (app/ClientRules.h holds the codes).

#include "app/ClientRules.h"

namespace transmittal::rules {

// How transmittal numbers are drawn (TransmittalNumbering.h).
using Scheme = app::clients::TransmittalNumbering;
Scheme numberingScheme();

// The type combo lists case types (tbCaseType), not member types.
bool listsCaseTypes();
// The picker button is hidden: claims are added by admission number only.
bool hidesPicker();
// The "Refiled" box is covered, so claims reach the batch through the picker only.
bool hidesRefiled();
// The window offers all five category options, not only "Hemo" and "Chemo"; choosing the
// in-patient or out-patient view selects the category "Other".
bool offersAllCategories();
// The SSS/GSIS sub-type frame is shown and passed to the lists and counts.
bool usesSubType();
// The empty list has the confinement-date and claim-amount columns.
bool listsConfinementAndAmount();
// Staging writes the hemodialysis and member-type-5 flags, and the staged list filters by
// them.
bool stagesHemoFlags();
// The staged list shows at most ten rows.
bool limitsStagedListToTen();
// Under "Hemo"/"Chemo" with the view "All" any member type may join the batch.
bool skipsGroupTestForCancerBatches();
// A second message after "already transmitted" tells when the insurer received the claim;
// the quality objective records the transmittal step.
bool recordsQualityObjective();
// Every claim of a reloaded transmittal takes the number step, several numbers or not.
bool alwaysTakesNumberStep();
// The letter's member-type line names the treatment of a Hemo or Chemo batch.
bool namesCancerTreatmentOnLetter();
// The UVQ refiled letter template.
bool hasRefiledLetter();

} // namespace transmittal::rules
