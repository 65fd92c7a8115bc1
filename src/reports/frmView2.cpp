#include "reports/frmView2.h"

#include "app/ClientRules.h"

#include <QCoreApplication>

QMap<int, ReportViewerWindow::CatalogueCase> frmView2::builtInCases()
{
    return {
        // 40: doctors whose insurer accreditation is about to expire (the main window's
        // "Expiring VLDA Licenses" notice). Only "@ENDDATE" is passed, from whatever EndDate
        // the last caller left; the template's own default covers an empty one.
        {40, [](ReportViewerWindow &w) {
             w.setWindowTitle(QStringLiteral("List Of Doctors' VLDA Accreditation License for Expiry"));
             w.openTemplate(QStringLiteral("ListOfDoctorsforExpiry.rpt"));
             w.setHospitalHeader();
             w.bindByName({{QStringLiteral("@ENDDATE"), w.EndDate}});
         }},
    };
}

frmView2::frmView2(QWidget *parent) : CataloguedViewer(QStringLiteral("frmView2"), QStringLiteral("Form1"), parent) {}

QString frmView2::failureMessage(const QString &why) const
{
    return ReportViewerWindow::failureMessage(why) + QLatin1Char(' ') + why;
}

bool frmView2::exportOfferApplies() const
{
    return WhatReport == 28 || (app::clients::isClient(app::clients::YJU) && WhatReport == 12);
}

QString frmView2::exportOfferFolder() const
{
    const QString folder = environment().programFolder;
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}
