#pragma once

#include "reports/ReportViewerWindow.h"

// The second report viewer (report numbers 1 to 40).
class frmView2 : public CataloguedViewer<frmView2>
{
    Q_OBJECT
public:
    explicit frmView2(QWidget *parent = nullptr);

    static QMap<int, CatalogueCase> builtInCases();
    // The underpaid claims of a period (report 8, also the first viewer's payment collection):
    // every member type's template only for the exact text "ALL".
    static QString underPaidTemplate(const ViewerInputs &in);

protected:
    QString failureMessage(const QString &why) const override;
    bool exportOfferApplies() const override;
    QString exportOfferFolder() const override;
};
