#include "reports/frmView.h"

#include "app/ClientRules.h"

frmView::frmView(QWidget *parent)
    : CataloguedViewer(QStringLiteral("frmView"), QStringLiteral("Form1"), parent)
{}

bool frmView::exportOfferApplies() const
{
    // The three client tests, in their order; each names another client.
    using namespace app::clients;
    if (isClient(GOTRA) && WhatReport == 5 && ReportType == 4)
        return true;
    if (isClient(QRV) && WhatReport == 24 && PaymentRegisterByDate)
        return true;
    if (isClient(KZV) && (WhatReport == 17 || WhatReport == 12))
        return true;
    return false;
}
