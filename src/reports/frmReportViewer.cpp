/*
 * Shows one program-wide report in a modal window that the viewer fills. The caller sets the
 * shared report and the two switches before Show, which loads the viewer and then runs the window;
 * closing it empties both.
 */
#include "reports/frmReportViewer.h"
#include "reports/ReportViewerWindow.h"

#include "platform/report/ReportPreview.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModalHost.h"

std::shared_ptr<report::Report> &SharedViewerReport()
{
    static std::shared_ptr<report::Report> r;
    return r;
}

frmReportViewer::frmReportViewer(QWidget *parent)
    : frmReportViewer(QStringLiteral("frmReportViewer"), parent)
{}

frmReportViewer::frmReportViewer(const QString &name, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    resize(reports::viewerOpeningSize(reports::viewerRoom()));
    CRViewer1 = new report::ReportPreview(this);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));
}

void frmReportViewer::load()
{
    CRViewer1->setReport(SharedViewerReport());
    CRViewer1->setDisplayGroupTree(ShowGroupTree);
    // Printing does not replace showing: Show still opens the window afterwards.
    if (DirectPrint && SharedViewerReport())
        ui::runGuarded([this] { CRViewer1->printReport(); }, this);
}

int frmReportViewer::Show()
{
    load();
    return ui::ModalHost::exec(*this);
}

void frmReportViewer::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    CRViewer1->setGeometry(0, 0, width(), height());
}

// The viewer lets go before the shared pointer is reset, so the next window needs a report set
// anew.
void frmReportViewer::done(int result)
{
    QDialog::done(result);
    CRViewer1->clear();
    SharedViewerReport().reset();
}
