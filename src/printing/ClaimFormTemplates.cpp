/*
 * Turns a form type or blank-form number into a report file name and keeps the one open report in
 * a static shared pointer. Both name functions return an empty string for a number they don't
 * know, so a caller has to test the name before opening it. openClaimForm drops the form held,
 * opens the new one and stores it, and ClaimFormReport hands the same form to whoever asks later.
 * The tracking-number option is set on a form already open.
 */
#include "printing/ClaimFormTemplates.h"

#include "app/HospitalSettings.h"

#include "platform/report/Printing.h"
#include "platform/report/Report.h"

namespace printing {

QString templateFor(int formType, Era era, bool serverBeforeForms)
{
    // serverBeforeForms outranks the era: type 3 with Era::CaseRate gives NewClaimForm2ACR.rpt,
    // but NewClaimWithICD.rpt while the flag is set.
    const char *name = nullptr;
    switch (formType) {
    case 1:
        name = "NewClaim.rpt";
        break;
    case 2:
        name = "NewClaim_Old.rpt";
        break;
    case 3:
    case 5:
        if (serverBeforeForms || era == Era::Old)
            name = formType == 3 ? "NewClaimWithICD.rpt" : "NewClaimMaternity.rpt";
        else
            name = era == Era::CaseRate ? "NewClaimForm2ACR.rpt" : "NewClaimForm2.rpt";
        break;
    case 4:
    case 6:
        // Unlike types 3 and 5, the pre-printed pair has no case-rate template of its own: Forms
        // and CaseRate share one file.
        if (serverBeforeForms || era == Era::Old)
            name = formType == 4 ? "NewClaimWithICD_PrePrinted.rpt"
                                 : "NewClaimMaternity_Preprinted.rpt";
        else
            name = "NewClaimForm2_Preprinted.rpt";
        break;
    case 7:
        name = "NewClaimTBDots.rpt";
        break;
    case 8:
        name = "NewClaimTBDotsPreprinted.rpt";
        break;
    case 9:
        name = "NewClaimForm2_Preprinted_2.rpt";
        break;
    case 10:
        name = "NewClaimForm2_2.rpt";
        break;
    case 11:
        name = "NewClaimForm2_Preprinted_3.rpt";
        break;
    case 12:
        name = "NewClaimForm2_3.rpt";
        break;
    default:
        return QString();
    }
    return QString::fromLatin1(name);
}

QString blankTemplateFor(int number)
{
    switch (number) {
    case 1:
        return QStringLiteral("BlankForm2.rpt");
    case 2:
        return QStringLiteral("NewClaimWithICDBlank.rpt");
    case 3:
        return QStringLiteral("BlankForm4.rpt");
    case 4:
        return QStringLiteral("Part4And5.rpt");
    case 5:
        return QStringLiteral("ClaimNewPart4.rpt");
    default:
        return QString();
    }
}

// Returns the pointer by reference so that opening and releasing can replace it; it is null until
// the first form opens and after a release.
std::shared_ptr<report::Report> &ClaimFormReport()
{
    static std::shared_ptr<report::Report> form;
    return form;
}

void releaseClaimForm() { ClaimFormReport().reset(); }

std::shared_ptr<report::Report> openClaimForm(const QString &templateName)
{
    // Let go first, so that when opening throws, the shared pointer is left null and not on the
    // previous form. A holder of its own copy of the pointer still keeps the old report alive.
    releaseClaimForm();
    std::shared_ptr<report::Report> r(
        report::Report::open(report::Report::templatePath(report::reportsFolder(), templateName))
            .release());
    r->setHospitalNameText(app::Settings().Company);
    r->setHospitalAddressText(app::Settings().Address1);
    ClaimFormReport() = r;
    return r;
}

void setTrackingNumberOption(report::Report &form, bool show, bool prePrinted, bool alwaysThirdStep)
{
    report::FormulaField *options = nullptr;
    // The formula fields count from 1, and the loop ends at the first match.
    for (int i = 1; i <= form.formulaFields().count() && !options; ++i)
        if (form.formulaFields().item(i).name() == QLatin1String("{@Options}"))
            options = &form.formulaFields().item(i);
    if (!options)
        return;
    options->setText(QStringLiteral("BooleanVar ShowTrackingNumber:= ") +
                     (show ? QStringLiteral("True") : QStringLiteral("False")) +
                     QStringLiteral(" as boolean"));
    if (!prePrinted || alwaysThirdStep)
        options->setText(show ? QStringLiteral("BooleanVar ShowTrackingNumber:=true")
                              : QStringLiteral("BooleanVar ShowTrackingNumber:=false"));
    form.invalidate();
}

} // namespace printing
