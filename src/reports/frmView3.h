#pragma once

#include "reports/ReportViewerWindow.h"

// The third report viewer (report numbers 1 to 21).
class frmView3 : public ReportViewerWindow
{
    Q_OBJECT
public:
    explicit frmView3(QWidget *parent = nullptr);

    static frmView3 &instance();
    // As frmView::addCase.
    static CatalogueCase addCase(int report, CatalogueCase entry);

protected:
    const QMap<int, CatalogueCase> &catalogue() const override;
    bool exportOfferApplies() const override;
};
