#include "reports/frmView3.h"

namespace {
QMap<int, ReportViewerWindow::CatalogueCase> &cases()
{
    static QMap<int, ReportViewerWindow::CatalogueCase> c;
    return c;
}
} // namespace

frmView3::frmView3(QWidget *parent) : ReportViewerWindow(QStringLiteral("frmView3"), QStringLiteral("frmView"), parent) {}

frmView3 &frmView3::instance()
{
    static frmView3 *w = new frmView3;
    return *w;
}

ReportViewerWindow::CatalogueCase frmView3::addCase(int report, CatalogueCase entry)
{
    CatalogueCase before = cases().value(report);
    if (entry)
        cases().insert(report, std::move(entry));
    else
        cases().remove(report);
    return before;
}

const QMap<int, ReportViewerWindow::CatalogueCase> &frmView3::catalogue() const
{
    return cases();
}

bool frmView3::exportOfferApplies() const
{
    return clientName() == QLatin1String("GOTRA") && WhatReport == 5 && ReportType == 4;
}
