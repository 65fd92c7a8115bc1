// The first viewer's entries for the claim-form printing: report 61 (parts 3 and 4 of a claim
// whose slashed charges were distributed) and report 64 (claim form 3 by its side or
// package).
#include "reports/frmView.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "components/claims/clsBenevant.h"

#include "platform/db/DateText.h"
#include "platform/report/ReportError.h"

namespace {

using namespace app::clients;

// True from the implementation date itself onward: with the date set to the 10th, an admission on
// the 10th counts and one on the 9th does not. Throws when the admission date cannot be read.
bool fromFormsDate(const ViewerInputs &in)
{
    const auto admitted = db::date::fromMdy(app::lookups::GetAdmissionDate(in.IDNum));
    if (!admitted)
        throw report::ReportError(QStringLiteral("The admission has no admission date."));
    return *admitted >= app::Settings().FormsImplementationDate.date();
}

// Applies the same date test as fromFormsDate but returns an empty name where that one throws, so
// the template choice can be asked without an exception. The caption is optional and is written
// just when a pointer is given.
QString report61Template(const ViewerInputs &in, QString *caption)
{
    const auto admitted = db::date::fromMdy(app::lookups::GetAdmissionDate(in.IDNum));
    if (!admitted)
        return QString();
    const bool forms = *admitted >= app::Settings().FormsImplementationDate.date();
    if (caption)
        *caption = forms ? QStringLiteral("Form 2 and 3") : QStringLiteral("Form 3 and 4");
    if (!forms)
        return QStringLiteral("Part3And4New.rpt");
    // The package is looked up only for clients with the by-package rule, since the && stops
    // before the lookup for the others.
    if (formsPart23ByPackage() && !app::lookups::GetPackageID(in.IDNum))
        return QStringLiteral("Part2And3_OLD.rpt");
    return QStringLiteral("Part2And3.rpt");
}

void report61(ReportViewerWindow &window)
{
    auto &w = static_cast<frmView &>(window);
    // Runs first so that an unreadable admission date throws before the caption or template is
    // touched.
    const bool forms = fromFormsDate(w);
    QString caption;
    const QString name = report61Template(w, &caption);
    w.setWindowTitle(caption);
    w.openTemplate(name);
    w.setHospitalHeader();
    w.bindByName({{QStringLiteral("@STRIDNUM"), w.IDNum},
                  {QStringLiteral("@STRUSERID"), w.UserID},
                  {QStringLiteral("PATIENTNAME"), w.PatientName},
                  {QStringLiteral("IDNUM"), w.IDNum},
                  {QStringLiteral("TOTALDEDUCTION"), w.TotalDeduction},
                  {QStringLiteral("TOTALPF"), w.TotalPF}});
    // Needs both the client rule and an admission in the forms era; the signatory comes from the
    // shared claims state.
    if (formsPart23PrintsSignatory() && forms) {
        const clsSignatory &s = app::State().claims->Signatory;
        w.bindByName({{QStringLiteral("SIGNATORY"), s.SignatoryName},
                      {QStringLiteral("CAPACITY"), s.OfficialCapacity}});
    }
}

QString report64Template(const ViewerInputs &in)
{
    // Type 2 has no case of its own: it and any other unlisted type get the back side, so the name
    // is never empty.
    switch (in.ReportType) {
    case 1:
        return QStringLiteral("NewClaimForm3_Front.rpt");
    case 3:
        return QStringLiteral("NewClaimForm3MCP.rpt");
    case 4:
        return QStringLiteral("NewClaimForm3NonMCP.rpt");
    default:
        return QStringLiteral("NewClaimForm3_Back.rpt");
    }
}

void report64(ReportViewerWindow &window)
{
    auto &w = static_cast<frmView &>(window);
    w.setWindowTitle(QStringLiteral("Claim Form 3"));
    // Claim form 3 takes no hospital header from the window.
    w.openTemplate(report64Template(w));
    w.bindByName({{QStringLiteral("@IDNUM"), w.IDNum}});
}

struct Registrar
{
    Registrar()
    {
        frmView::addCase(61, &report61);
        // Passes no caption pointer, because the choice needs just the template's name.
        frmView::addTemplateChoice(
            61, [](const ViewerInputs &in) { return report61Template(in, nullptr); });
        frmView::addCase(64, &report64);
        frmView::addTemplateChoice(64, &report64Template);
    }
} const registrar;

} // namespace
