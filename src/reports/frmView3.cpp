#include "reports/frmView3.h"

#include "app/ClientRules.h"

frmView3::frmView3(QWidget *parent) : CataloguedViewer(QStringLiteral("frmView3"), QStringLiteral("frmView"), parent) {}

bool frmView3::exportOfferApplies() const
{
    return app::clients::isClient(app::clients::GOTRA) && WhatReport == 5 && ReportType == 4;
}
