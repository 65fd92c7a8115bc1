#pragma once

#include "printing/ClaimFormEra.h"

#include <QString>

#include <memory>

namespace report {
class Report;
}

// The claim-form templates and the one open form of the printing: each sheet, blank form
// and dialog part opens a fresh copy, and the preview lets go of it when it closes.
namespace printing {

// The template file of a form type (1 to 12) and era; empty for another type. While the
// server date is before the claim-form date, types 3 to 6 take their old templates.
QString templateFor(int formType, Era era, bool serverBeforeForms);
// The blank form of a number (1 to 5); empty for another.
QString blankTemplateFor(int number);

// Opens a template of the Reports folder as the open form, the hospital's name and
// address set; throws report::ReportError.
std::shared_ptr<report::Report> openClaimForm(const QString &templateName);
std::shared_ptr<report::Report> &ClaimFormReport();
void releaseClaimForm();

// The options formula: whether the tracking number shows, as the template's {@Options}
// reads it. A template without the formula is left as it is.
void setTrackingNumberOption(report::Report &form, bool show, bool prePrinted,
                             bool alwaysThirdStep = false);

} // namespace printing
