#pragma once

#include "reports/ReportViewerWindow.h"

// The first report viewer (report numbers 1 to 76) and the main report window.
class frmView : public CataloguedViewer<frmView>
{
    Q_OBJECT
public:
    explicit frmView(QWidget *parent = nullptr);

protected:
    bool exportOfferApplies() const override;
};
