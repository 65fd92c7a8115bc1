#include "reports/frmView2.h"

#include "app/AppState.h"
#include "app/ClientRules.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"

#include <QCoreApplication>

QMap<int, ReportViewerWindow::CatalogueCase> frmView2::builtInCases()
{
    return {
        // 40: the doctors whose insurer accreditation expires on "@ENDDATE" (the main window's
        // "Expiring VLDA Licenses" notice passes the day it counted). Without a date it is the
        // notice's own day, sixty days after the server's today, printed on the date line.
        {40, [](ReportViewerWindow &w) {
             w.setWindowTitle(QStringLiteral("List Of Doctors' VLDA Accreditation License for Expiry"));
             w.openTemplate(QStringLiteral("ListOfDoctorsforExpiry.rpt"));
             w.setHospitalHeader();
             QString day = w.EndDate.trimmed();
             if (day.isEmpty()) {
                 const QDate today = app::UserConnected() ? app::Db().serverNow().date() : QDate::currentDate();
                 day = db::date::toMdy(today.addDays(60));
             }
             w.bindByName({{QStringLiteral("@ENDDATE"), day}});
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
