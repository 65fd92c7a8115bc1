// The first viewer's entry the slashing window asks for: the pharmacy charges of a claim
// (report 60).
#include "reports/frmView.h"

namespace {

void report60(ReportViewerWindow &w)
{
    w.setWindowTitle(QStringLiteral("PHARMACY CHARGES"));
    w.openTemplate(QStringLiteral("CompensableDrugsbyPatient.rpt"));
    w.setHospitalHeader();
    w.bindByName({{QStringLiteral("@IDNUM"), w.IDNum}});
}

struct Registrar
{
    Registrar()
    {
        frmView::addCase(60, &report60);
        frmView::addTemplateChoice(60, [](const ViewerInputs &) {
            return QStringLiteral("CompensableDrugsbyPatient.rpt");
        });
    }
} const registrar;

} // namespace
