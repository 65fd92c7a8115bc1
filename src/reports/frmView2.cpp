#include "reports/frmView2.h"

#include <QCoreApplication>

namespace {

QMap<int, ReportViewerWindow::CatalogueCase> &cases()
{
    static QMap<int, ReportViewerWindow::CatalogueCase> c{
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
    return c;
}

} // namespace

frmView2::frmView2(QWidget *parent) : ReportViewerWindow(QStringLiteral("frmView2"), QStringLiteral("Form1"), parent) {}

frmView2 &frmView2::instance()
{
    static frmView2 *w = new frmView2;
    return *w;
}

ReportViewerWindow::CatalogueCase frmView2::addCase(int report, CatalogueCase entry)
{
    CatalogueCase before = cases().value(report);
    if (entry)
        cases().insert(report, std::move(entry));
    else
        cases().remove(report);
    return before;
}

const QMap<int, ReportViewerWindow::CatalogueCase> &frmView2::catalogue() const
{
    return cases();
}

QString frmView2::failureMessage(const QString &why) const
{
    return ReportViewerWindow::failureMessage(why) + QLatin1Char(' ') + why;
}

bool frmView2::exportOfferApplies() const
{
    return WhatReport == 28 || (clientName() == QLatin1String("YJU") && WhatReport == 12);
}

QString frmView2::exportOfferFolder() const
{
    const QString folder = environment().programFolder;
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}
