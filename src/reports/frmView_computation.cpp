// The viewers' entries the computation windows ask for beside parts 3 and 4: the statement
// of accounts (report 1), the insurer's items (report 66) and, in the second viewer, the
// maternity care package record (report 4).
#include "reports/frmView.h"
#include "reports/frmView2.h"

namespace {

void report1(ReportViewerWindow &w)
{
    w.setWindowTitle(QStringLiteral("Statement of Accounts"));
    w.openTemplate(QStringLiteral("Charges.rpt"));
    w.setHospitalHeader();
    const QVector<report::NamedValue> values{{QStringLiteral("IDNUM"), w.IDNum},
                                             {QStringLiteral("@STRIDNUM"), w.IDNum},
                                             {QStringLiteral("USERID"), w.UserID},
                                             {QStringLiteral("@STRUSERID"), w.UserID}};
    w.bindByName(values);
    w.openSubreport(QStringLiteral("ChargesSummary"), values);
}

void report66(ReportViewerWindow &w)
{
    w.setWindowTitle(QStringLiteral("Benevant Items"));
    w.openTemplate(QStringLiteral("BenevantItemsDetailed.rpt"));
    w.bindByName({{QStringLiteral("@IDNUM"), w.IDNum},
                  {QStringLiteral("@USERID"), w.UserID},
                  {QStringLiteral("PATIENTNAME"), w.PatientName},
                  {QStringLiteral("IDNUM"), w.IDNum}});
}

// No hospital name or address for this one.
void report4(ReportViewerWindow &w)
{
    w.setWindowTitle(QStringLiteral("Maternity Care Package"));
    w.openTemplate(QStringLiteral("ClaimMaternity.rpt"));
    w.bindByName({{QStringLiteral("@IDNUM"), w.IDNum}});
}

struct Registrar
{
    Registrar()
    {
        frmView::addCase(1, &report1);
        frmView::addTemplateChoice(
            1, [](const ViewerInputs &) { return QStringLiteral("Charges.rpt"); });
        frmView::addCase(66, &report66);
        frmView::addTemplateChoice(
            66, [](const ViewerInputs &) { return QStringLiteral("BenevantItemsDetailed.rpt"); });
        frmView2::addCase(4, &report4);
        frmView2::addTemplateChoice(
            4, [](const ViewerInputs &) { return QStringLiteral("ClaimMaternity.rpt"); });
    }
} const registrar;

} // namespace
