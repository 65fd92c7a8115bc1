#pragma once

#include "reports/ReportViewerWindow.h"

// The second report viewer (report numbers 1 to 40).
class frmView2 : public ReportViewerWindow
{
    Q_OBJECT
public:
    explicit frmView2(QWidget *parent = nullptr);

    static frmView2 &instance();
    // As frmView::addCase.
    static CatalogueCase addCase(int report, CatalogueCase entry);

protected:
    const QMap<int, CatalogueCase> &catalogue() const override;
    QString failureMessage(const QString &why) const override;
    bool exportOfferApplies() const override;
    QString exportOfferFolder() const override;
};
