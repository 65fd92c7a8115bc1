// The transmittal letters of the two report viewers: report 3 of the first (the transmittal
// window's letter, its tentative letter and the batch window's reprint) and report 13 of the
// second (the TB-DOTS letter). Each letter lists the claims its window recorded for the
// clerk (@STRUSERID) in the transaction before it showed.
#include "reports/frmView.h"
#include "reports/frmView2.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"

#include "components/login/clsCurrentUser.h"

#include "platform/db/DateText.h"
#include "platform/report/ReportError.h"

namespace {

using namespace app::clients;

// Direct is tested first, so a request with both Direct and Refiled set gets the long-paper
// template. Refiled counts only for a client that has a refiled letter; for the others a refiled
// batch prints on the ordinary one.
QString letterTemplate(const ViewerInputs &in)
{
    if (in.Direct)
        return QStringLiteral("Transmittal3LongPaper.rpt");
    if (hasRefiledTransmittalLetter() && in.Refiled)
        return QStringLiteral("Transmittal3Refiled.rpt");
    return QStringLiteral("Transmittal3.rpt");
}

// Entry for report 3: the template must be open before the header and parameters are filled,
// because both act on the open report. The parameters are gathered in one list and bound by name
// at the end, so which names are sent depends on the client rules.
void transmittalLetter(ReportViewerWindow &w)
{
    w.setWindowTitle(QStringLiteral("TRANSMITTAL REPORT"));
    w.openTemplate(letterTemplate(w));
    w.setHospitalHeader();
    // DATESIGNED is sent on as text, so a text that is no date, an empty one included, ends the
    // load here with a message that quotes it.
    if (!db::date::fromMdy(w.DateSigned.trimmed()))
        throw report::ReportError(
            QStringLiteral("The letter's date \"%1\" is not a date.").arg(w.DateSigned));

    QVector<report::NamedValue> v;
    v << report::NamedValue{QStringLiteral("ADDRESS1"), w.Address1}
      << report::NamedValue{QStringLiteral("ADDRESS2"), w.Address2};
    // The client rule picks one of two sets: MEDICTYPE alone, or a composed heading with the two
    // flags. PatientType "1" and CaseTypeName "Surgery" give "FEE FOR SERVICE SURGERY"; any other
    // PatientType, even an empty one, gives "CASE RATE SURGERY".
    if (!letterNamesMemberHeading()) {
        v << report::NamedValue{QStringLiteral("MEDICTYPE"), w.MedicType};
    } else {
        const QString heading =
            (w.PatientType == QLatin1String("1") ? QStringLiteral("FEE FOR SERVICE")
                                                 : QStringLiteral("CASE RATE")) +
            QLatin1Char(' ') + w.CaseTypeName.toUpper();
        v << report::NamedValue{QStringLiteral("CASETYPENAME"), heading};
        v << report::NamedValue{QStringLiteral("ISHEMO"), w.isHemo}
          << report::NamedValue{QStringLiteral("ISVOLUNTARY"), w.isVoluntary};
    }
    // The tracking number depends on both rules: a client that shows it but not the patient type
    // gets neither.
    if (letterShowsPatientType()) {
        if (letterShowsTrackingNumber())
            v << report::NamedValue{QStringLiteral("TRACKINGNUMBER"), w.TrackingNumber};
        v << report::NamedValue{QStringLiteral("PATIENTTYPE"), w.PatientType};
    }
    // The user goes out under two names: USERID, and @STRUSERID, which selects the claims recorded
    // for that clerk. PATIENTCOUNT takes its value from StartCount.
    v << report::NamedValue{QStringLiteral("TITLE"), w.Title}
      << report::NamedValue{QStringLiteral("SIGNATORY"), w.Signatory}
      << report::NamedValue{QStringLiteral("USERID"), w.UserID}
      << report::NamedValue{QStringLiteral("@STRUSERID"), w.UserID}
      << report::NamedValue{QStringLiteral("OFFICIALCAPACITY"), w.OffCap}
      << report::NamedValue{QStringLiteral("DATESIGNED"), w.DateSigned}
      << report::NamedValue{QStringLiteral("OPTCAPTION"), w.CaptionName}
      << report::NamedValue{QStringLiteral("PATIENTCOUNT"), w.StartCount};
    if (app::Settings().isAllowTransmittalRefiled)
        v << report::NamedValue{QStringLiteral("REFILED"), w.Refiled};
    // The name comes from the current login, not from the UserName input; with nobody logged in it
    // is sent empty.
    if (reportsNameTheUser()) {
        const clsCurrentUser *login = app::State().login.get();
        v << report::NamedValue{QStringLiteral("USERNAME"),
                                login ? login->EmployeeName() : QString()};
    }
    if (letterShowsTransmittalNumber())
        v << report::NamedValue{QStringLiteral("TRANSMITTALNUM"), w.TransmittalNum};
    w.bindByName(v);
}

// Entry for report 13: no client rule applies, and the template and its parameters are the same
// for every request.
void tbDotsLetter(ReportViewerWindow &w)
{
    w.setWindowTitle(QStringLiteral("TRANSMITTAL REPORT"));
    w.openTemplate(QStringLiteral("TransmittalTBDots.rpt"));
    w.setHospitalHeader();
    w.bindByName({{QStringLiteral("TITLE"), w.Title},
                  {QStringLiteral("SIGNATORY"), w.Signatory},
                  {QStringLiteral("OFFICIALCAPACITY"), w.OffCap},
                  {QStringLiteral("@STRUSERID"), w.UserID}});
}

// Initialising this constant runs the lambda, which adds both entries while the program's static
// objects are set up. The numbers are the catalogue keys: another addCase with the same number on
// the same viewer would replace the entry.
[[maybe_unused]] const bool registered = [] {
    frmView::addCase(3, &transmittalLetter);
    frmView2::addCase(13, &tbDotsLetter);
    return true;
}();

} // namespace
