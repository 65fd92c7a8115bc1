/*
 * Gives the third viewer its catalogue names, a replaceable date source shared by all its
 * instances, and the one pairing, report 5 with type 4, for which the export offer can apply.
 */
#include "reports/frmView3.h"

#include "app/ClientRules.h"

namespace {

frmView3::Clock &viewerClock()
{
    static frmView3::Clock c;
    return c;
}

} // namespace

frmView3::frmView3(QWidget *parent)
    : CataloguedViewer(QStringLiteral("frmView3"), QStringLiteral("frmView"), parent)
{}

QDate frmView3::today() { return viewerClock() ? viewerClock()() : QDate::currentDate(); }

frmView3::Clock frmView3::setClock(Clock c)
{
    Clock before = std::move(viewerClock());
    viewerClock() = std::move(c);
    return before;
}

bool frmView3::exportOfferApplies() const
{
    return app::clients::offersReceivablesExport() && WhatReport == 5 && ReportType == 4;
}
