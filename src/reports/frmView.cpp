/*
 * Names the first viewer and decides when it offers an export: a client rule and the report number
 * must both match.
 */
#include "reports/frmView.h"

#include "app/ClientRules.h"

frmView::frmView(QWidget *parent)
    : CataloguedViewer(QStringLiteral("frmView"), QStringLiteral("Form1"), parent)
{}

bool frmView::exportOfferApplies() const
{
    // The three client tests, in their order; each names another client.
    using namespace app::clients;
    if (offersReceivablesExport() && WhatReport == 5 && ReportType == 4)
        return true;
    if (offersPaymentRegisterExport() && WhatReport == 24 && PaymentRegisterByDate)
        return true;
    // Either number suffices here; no report type is tested.
    if (offersReport12And17Export() && (WhatReport == 17 || WhatReport == 12))
        return true;
    return false;
}
