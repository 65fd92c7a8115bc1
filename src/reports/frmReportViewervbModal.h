#pragma once

#include "reports/frmReportViewer.h"

// The twin of frmReportViewer; the two differ only in name.
class frmReportViewervbModal : public frmReportViewer
{
    Q_OBJECT
public:
    explicit frmReportViewervbModal(QWidget *parent = nullptr)
        : frmReportViewer(QStringLiteral("frmReportViewervbModal"), parent)
    {}
};
