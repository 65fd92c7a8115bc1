#include "reports/frmView2.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/lookups/AdmissionLookups.h"
#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/report/ReportError.h"

#include <QCoreApplication>

namespace {

// 26: parts 3 and 4 of a claim in the new format, for the one hospital whose New format
// prints through this window.
void report26(ReportViewerWindow &w)
{
    const auto admitted = db::date::fromMdy(app::lookups::GetAdmissionDate(w.IDNum));
    w.setWindowTitle(QStringLiteral("Form 3 and 4"));
    w.openTemplate(QStringLiteral("Part3And4.rpt"));
    w.setHospitalHeader();
    if (!admitted)
        throw report::ReportError(QStringLiteral("The admission has no admission date."));
    w.bindByName({{QStringLiteral("@STRIDNUM"), w.IDNum},
                  {QStringLiteral("@STRUSERID"), w.UserID},
                  {QStringLiteral("PATIENTNAME"), w.PatientName},
                  {QStringLiteral("IDNUM"), w.IDNum},
                  {QStringLiteral("TOTALDEDUCTION"), w.TotalDeduction},
                  {QStringLiteral("TOTALPF"), w.TotalPF}});
    if (app::clients::reportsNameTheUser()) {
        const auto &login = app::State().login;
        w.bindByName({{QStringLiteral("USERNAME"), login ? login->EmployeeName() : QString()}});
    }
    const auto &s = app::Settings();
    if (*admitted >= s.FormsImplementationDate.date() && s.IsAllowPart23Signatory) {
        const clsSignatory &signatory = app::State().claims->Signatory;
        w.bindByName({{QStringLiteral("SIGNATORY"), signatory.SignatoryName},
                      {QStringLiteral("CAPACITY"), signatory.OfficialCapacity}});
    }
}

struct Report26Choice
{
    Report26Choice()
    {
        // An admission without a date fails the entry's parameters.
        frmView2::addTemplateChoice(26, [](const ViewerInputs &in) {
            return db::date::fromMdy(app::lookups::GetAdmissionDate(in.IDNum))
                       ? QStringLiteral("Part3And4.rpt")
                       : QString();
        });
    }
} const report26Choice;

} // namespace

QMap<int, ReportViewerWindow::CatalogueCase> frmView2::builtInCases()
{
    // clang-format off
    return {
        {26, &report26},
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
    // clang-format on
}

frmView2::frmView2(QWidget *parent)
    : CataloguedViewer(QStringLiteral("frmView2"), QStringLiteral("Form1"), parent)
{}

QString frmView2::failureMessage(const QString &why) const
{
    return ReportViewerWindow::failureMessage(why) + QLatin1Char(' ') + why;
}

bool frmView2::exportOfferApplies() const
{
    return WhatReport == 28 ||
           (app::clients::offersSecondViewerReport12Export() && WhatReport == 12);
}

QString frmView2::exportOfferFolder() const
{
    const QString folder = environment().programFolder;
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}
