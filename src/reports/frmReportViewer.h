#pragma once

#include "platform/report/Report.h"

#include <QDialog>

#include <memory>

namespace report {
class ReportPreview;
}

// The report the two bare viewer windows show; nothing in the program fills it yet.
std::shared_ptr<report::Report> &SharedViewerReport();

// A window holding nothing but a viewer: it shows SharedViewerReport, or prints it at
// once with DirectPrint, and lets go of it when closed.
class frmReportViewer : public QDialog
{
    Q_OBJECT
public:
    explicit frmReportViewer(QWidget *parent = nullptr);

    bool ShowGroupTree = false;
    bool DirectPrint = false;

    // Hands the shared report to the viewer and prints or shows it; then shows modally.
    int Show();
    void load();
    report::ReportPreview *viewer() const { return CRViewer1; }

protected:
    frmReportViewer(const QString &name, QWidget *parent);
    void resizeEvent(QResizeEvent *event) override;
    void done(int result) override;

private:
    report::ReportPreview *CRViewer1;
};
