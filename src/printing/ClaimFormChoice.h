#pragma once

// Which claim form 2 an entry window's print frame asks for: the paper ("Pre-printed" or
// "Printed"), the variant ("#1", "#2", "#3") and, for #1, the maternity care package.

#include <optional>

namespace printing {

// The print frame's choices by option index, as the entry windows hold them.
struct EntryPrintOptions
{
    int paper = 1;   // 0 "Pre-printed", 1 "Printed"; any other counts as "Printed"
    int variant = 0; // 0 "#1", 1 "#2", 2 "#3"; any other counts as "#3"
    bool maternity = false;
};

struct ClaimFormChoice
{
    int formType = 3;
    bool prePrintedForm = false;
    // The program-wide "from the entry" mark: set by a #1 print (true for the maternity
    // form), left as the last #1 print set it by #2 and #3 (nullopt).
    std::optional<bool> printFromEntry;
};

ClaimFormChoice chooseClaimForm(const EntryPrintOptions &options);

} // namespace printing
