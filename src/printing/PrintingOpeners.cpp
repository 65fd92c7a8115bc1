// The printing's entry points as the other areas reach them through the window dispatch.

#include "printing/ClaimFormChoice.h"
#include "printing/ClaimFormEra.h"
#include "printing/ClaimFormWorkData.h"
#include "printing/PrintClaimFormII.h"

#include "app/WindowDispatch.h"

#include "platform/ui/Prompt.h"
#include "platform/ui/UserSettings.h"

namespace {

// Copies the caller's choices into the shared work data first, because the print reads them from
// there, then prints and returns the outcome as Printed. Only PrintStopped is turned into a
// message here; report and database errors go on to the caller.
app::WindowResult openClaimForm2(const app::WindowRequest &request)
{
    request.checkInputs({QStringLiteral("IDNum"), QStringLiteral("FormType"),
                         QStringLiteral("HideDoctor"), QStringLiteral("PrePrinted"),
                         QStringLiteral("PrintFromEntry"), QStringLiteral("PayToText"),
                         QStringLiteral("PFLabelText"), QStringLiteral("TransactionDatesText"),
                         QStringLiteral("ShowTrackingNumber"), QStringLiteral("PaperOption"),
                         QStringLiteral("VariantOption"), QStringLiteral("Maternity")});
    // What the entry windows choose before they print; a caller that names none leaves the
    // last print's choices.
    printing::ClaimFormWorkData &w = printing::WorkData();
    // Tells a property the caller named from one it left out. An explicit false or empty text
    // therefore overwrites the work data, while an absent property leaves the value of the last
    // print in place.
    auto given = [&](const char *name) {
        for (const auto &p : request.properties)
            if (p.first == QLatin1String(name))
                return true;
        return false;
    };
    if (given("PrePrinted"))
        w.PrePrintedChosen = request.property(QStringLiteral("PrePrinted")).toBool();
    if (given("PrintFromEntry"))
        w.PrintFromEntry = request.property(QStringLiteral("PrintFromEntry")).toBool();
    // An entry window's print frame: the form type and the marks follow from its choices.
    int formType = request.property(QStringLiteral("FormType")).toInt();
    // VariantOption alone switches this block on; a PaperOption without it has no effect. The
    // block has to stay below the plain properties, because its choice overrides the FormType and
    // PrePrinted the caller sent.
    if (given("VariantOption")) {
        printing::EntryPrintOptions options;
        // Without a PaperOption the default of EntryPrintOptions stays.
        options.paper = given("PaperOption")
                            ? request.property(QStringLiteral("PaperOption")).toInt()
                            : options.paper;
        options.variant = request.property(QStringLiteral("VariantOption")).toInt();
        options.maternity = request.property(QStringLiteral("Maternity")).toBool();
        const printing::ClaimFormChoice choice = printing::chooseClaimForm(options);
        formType = choice.formType;
        w.PrePrintedChosen = choice.prePrintedForm;
        // The choice may leave this open; then the value set from PrintFromEntry above, or the one
        // of the last print, remains.
        if (choice.printFromEntry)
            w.PrintFromEntry = *choice.printFromEntry;
    }
    if (given("PayToText"))
        w.PayToText = request.property(QStringLiteral("PayToText")).toString();
    if (given("PFLabelText"))
        w.PFLabelText = request.property(QStringLiteral("PFLabelText")).toString();
    if (given("TransactionDatesText"))
        w.TransactionDatesText =
            request.property(QStringLiteral("TransactionDatesText")).toString();
    // Kept in the user settings rather than the work data, and set before the print starts.
    if (given("ShowTrackingNumber"))
        ui::UserSettings::setPrintTrackingNumberForm2(
            request.property(QStringLiteral("ShowTrackingNumber")).toBool());
    // Stays false when the print is stopped by an exception, so the stop message and a false
    // Printed go together.
    bool printed = false;
    try {
        printed = printing::PrintClaimFormII(
            request.property(QStringLiteral("IDNum")).toString(), formType,
            request.property(QStringLiteral("HideDoctor")).toBool(), request.parent);
    } catch (const printing::PrintStopped &e) {
        ui::Prompt::show(e.text(), QStringLiteral("MESSAGE"), ui::Icon::Information,
                         ui::Buttons::Ok, std::nullopt, request.parent);
    }
    // The leading true does not depend on the print: a caller must read Printed to learn whether a
    // form came out.
    return {true, {{QStringLiteral("Printed"), printed}}};
}

// Nothing is caught here, so an exception from the blank form reaches whoever opened the window,
// and no result property is returned.
app::WindowResult openBlankForm(const app::WindowRequest &request)
{
    request.checkInputs({QStringLiteral("FormNumber")});
    printing::PrintBlankForm(request.property(QStringLiteral("FormNumber")).toInt(),
                             request.parent);
    return {true, {}};
}

} // namespace

// Callers reach these functions by the quoted name alone, so a renamed string breaks them without
// a compile error.
BENEVANT_WINDOW_OPENER("PrintClaimFormII", &openClaimForm2);
BENEVANT_WINDOW_OPENER("PrintBlankForm", &openBlankForm);
