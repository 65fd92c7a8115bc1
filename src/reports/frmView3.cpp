#include "reports/frmView3.h"

frmView3::frmView3(QWidget *parent) : CataloguedViewer(QStringLiteral("frmView3"), QStringLiteral("frmView"), parent) {}

bool frmView3::exportOfferApplies() const
{
    return clientName() == QLatin1String("GOTRA") && WhatReport == 5 && ReportType == 4;
}
