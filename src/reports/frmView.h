#pragma once

#include "reports/ReportViewerWindow.h"

// The first report viewer (report numbers 1 to 76) and the main report window.
class frmView : public CataloguedViewer<frmView>
{
    Q_OBJECT
public:
    explicit frmView(QWidget *parent = nullptr);

    // The parameter step of the claim parts 3 and 4 entries: the hospital header, then the
    // case-rate form's names (OldForm false) or the older forms' names by client, era and
    // setting. `AdmissionDate` is "mm/dd/yyyy"; the older forms fail without one.
    void setReportParameter(const QString &AdmissionDate, const QString &Confinement,
                            const QString &AdmissionDateTime, const QString &DischargeDateTime,
                            const QString &AccountNumber, bool OldForm);

protected:
    bool exportOfferApplies() const override;
};
