#include "reports/frmView.h"

namespace {
QMap<int, ReportViewerWindow::CatalogueCase> &cases()
{
    static QMap<int, ReportViewerWindow::CatalogueCase> c;
    return c;
}
} // namespace

frmView::frmView(QWidget *parent) : ReportViewerWindow(QStringLiteral("frmView"), QStringLiteral("Form1"), parent) {}

frmView &frmView::instance()
{
    // Never deleted: the window object outlives every request, as the original's did.
    static frmView *w = new frmView;
    return *w;
}

ReportViewerWindow::CatalogueCase frmView::addCase(int report, CatalogueCase entry)
{
    CatalogueCase before = cases().value(report);
    if (entry)
        cases().insert(report, std::move(entry));
    else
        cases().remove(report);
    return before;
}

const QMap<int, ReportViewerWindow::CatalogueCase> &frmView::catalogue() const
{
    return cases();
}

bool frmView::exportOfferApplies() const
{
    // The three client tests, in their order; each names another client.
    const QString client = clientName();
    if (client == QLatin1String("GOTRA") && WhatReport == 5 && ReportType == 4)
        return true;
    if (client == QLatin1String("QRV") && WhatReport == 24 && PaymentRegisterByDate)
        return true;
    if (client == QLatin1String("KZV") && (WhatReport == 17 || WhatReport == 12))
        return true;
    return false;
}
