/*
 * Turns the print frame's option indexes into a form type number.
 */
#include "printing/ClaimFormChoice.h"

namespace printing {

ClaimFormChoice chooseClaimForm(const EntryPrintOptions &options)
{
    ClaimFormChoice c;
    c.prePrintedForm = options.paper == 0;
    switch (options.variant) {
    case 0:
        // For #1, maternity gives 6 pre-printed or 5 printed, otherwise 4 or 3; only this variant
        // sets printFromEntry.
        c.formType = options.maternity ? (c.prePrintedForm ? 6 : 5) : (c.prePrintedForm ? 4 : 3);
        c.printFromEntry = options.maternity;
        break;
    case 1:
        c.formType = c.prePrintedForm ? 9 : 10;
        break;
    default:
        c.formType = c.prePrintedForm ? 11 : 12;
        break;
    }
    return c;
}

} // namespace printing
