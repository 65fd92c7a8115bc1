#pragma once

#include "reports/ReportViewerWindow.h"

// The third report viewer (report numbers 1 to 21).
class frmView3 : public CataloguedViewer<frmView3>
{
    Q_OBJECT
public:
    explicit frmView3(QWidget *parent = nullptr);

protected:
    bool exportOfferApplies() const override;
};
