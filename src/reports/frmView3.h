#pragma once

#include "reports/ReportViewerWindow.h"

#include <QDate>

#include <functional>

// The third report viewer (report numbers 1 to 21).
class frmView3 : public CataloguedViewer<frmView3>
{
    Q_OBJECT
public:
    explicit frmView3(QWidget *parent = nullptr);

    // The workstation's date that the date headings print; a test sets a clock of its own.
    using Clock = std::function<QDate()>;
    static QDate today();
    // Replaces the clock (an empty one restores the workstation's); returns the one before.
    static Clock setClock(Clock clock);

protected:
    bool exportOfferApplies() const override;
};
