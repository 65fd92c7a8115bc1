#pragma once

#include "reports/ReportViewerWindow.h"

// The first report viewer (report numbers 1 to 76) and the main report window.
class frmView : public ReportViewerWindow
{
    Q_OBJECT
public:
    explicit frmView(QWidget *parent = nullptr);

    // The program-wide window: created at first use, kept for the program's run.
    static frmView &instance();
    // Adds a catalogue entry (the areas that own the reports register theirs); an empty
    // entry removes one. Returns the entry it replaced.
    static CatalogueCase addCase(int report, CatalogueCase entry);

protected:
    const QMap<int, CatalogueCase> &catalogue() const override;
    bool exportOfferApplies() const override;
};
