#include "reports/frmView.h"

frmView::frmView(QWidget *parent) : CataloguedViewer(QStringLiteral("frmView"), QStringLiteral("Form1"), parent) {}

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
