// The first viewer's receivables, payments, logbook and monthly-statistics entries among its
// first twenty-four numbers (the claim parts, the summarized statements of accounts and the
// transmittal letter have their own files). Each entry's template choice is told to cannotShow too.
#include "reports/ReportTemplates.h"
#include "reports/frmView.h"
#include "reports/frmView2.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "app/lookups/DoctorRateLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"

#include "platform/db/DateText.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/BusyCursor.h"

namespace {

using reports::byType;
using reports::catalogueTemplate;

using report::NamedValue;

// Without a login this gives an empty text, so a report that keys its rows by the employee code
// still gets a value for that parameter.
QString employeeCode()
{
    const auto &login = app::State().login;
    return login ? login->EmployeeCode() : QString();
}

QString employeeName()
{
    const auto &login = app::State().login;
    return login ? login->EmployeeName() : QString();
}

// The name has to be spelled exactly as the template's parameter, including a leading at sign
// where there is one: STARTDATE and @STARTDATE are two different names here. The value keeps the
// type it is passed with, so a number that should go as text must be converted by the caller.
NamedValue nv(const char *name, const QVariant &value) { return {QLatin1String(name), value}; }

// ---- report 5: the payment-status dialog's reports ------------------------------------

QString report5Template(const ViewerInputs &in)
{
    // Handles the types whose template depends on more than the type number; the rest come from
    // the shared table. Both report5 and the registered template choice call this function, so the
    // name told beforehand and the template opened agree as long as the inputs and the RTH flag
    // stay the same.
    switch (in.ReportType) {
    case 8:
        return app::State().IsRTHReport ? QStringLiteral("rptRTH.rpt")
                                        : QStringLiteral("PaymentDeniedAll.rpt");
    case 11:
        // The category is compared as exact text: "1" chooses the per-doctor layout, while " 1" or
        // an empty category gets the general one.
        return in.Category == QLatin1String("1") ? QStringLiteral("DoctorsReceivable_PerDoctor.rpt")
                                                 : QStringLiteral("DoctorsReceivable.rpt");
    // The payment collection prints what the second viewer prints for it.
    case 14:
        return frmView2::underPaidTemplate(in);
    default:
        return catalogueTemplate(5, in.ReportType);
    }
}

// The type decides four things in turn: caption, template, hospital header and parameter set.
// Adding a type means looking at each of these steps, since every one has its own list of types.
void report5(ReportViewerWindow &w)
{
    const int t = w.ReportType;
    static const char *const captions[] = {
        "Underpaid Report", "Overpaid Report", "Fullypaid Report", "UnPaid Report",
        "Aging Report",     "Denied Claims",   "Refunded Claims"};
    // Type 1 takes the first caption and type 7 the last; the range check keeps t - 1 inside the
    // array. This runs before the template is looked up, so the new caption stands even when
    // nothing is opened.
    if (t >= 1 && t <= 7)
        w.setWindowTitle(QLatin1String(captions[t - 1]));
    const QString name = report5Template(w);
    if (name.isEmpty())
        return; // nothing opened: the frame's failure message follows
    // These captions are set only once a template name is known. Types 8, 11 and 12 appear in
    // neither list and keep the caption the window already has.
    if (t == 9)
        w.setWindowTitle(QStringLiteral("Benevant Receivable"));
    else if (t == 10)
        w.setWindowTitle(QStringLiteral("General Ledger"));
    else if (t == 13)
        w.setWindowTitle(QStringLiteral("Monthly Summary Report Valdunia"));
    else if (t == 14)
        w.setWindowTitle(QStringLiteral("Payment Collection Received"));
    w.openTemplate(name);
    // Types 10 and 12 are opened without the hospital header.
    if (t != 10 && t != 12)
        w.setHospitalHeader();
    const NamedValue start = nv("@STARTDATE", w.StartDate);
    const NamedValue end = nv("@ENDDATE", w.EndDate);
    // The four payment-status lists share one parameter set, with names that carry no at sign.
    // Preparer and user code come from the login, and the type goes as text, so type 3 is passed
    // as "3". The return keeps them out of the switch below.
    if (t <= 4) {
        w.bindByName({nv("STARTDATE", w.StartDate), nv("ENDDATE", w.EndDate),
                      nv("PREPAREDBY", employeeName().trimmed()), nv("AGENCY", w.Agency),
                      nv("STRUSERID", employeeCode()), nv("REPORTTYPE", QString::number(t))});
        return;
    }
    // The requester's MedicType travels under a different name depending on the type:
    // @STRMEMBERTYPE for 5, @MEDTYPE for 6 to 8, @MEMBERTYPE for 10 to 13 and @STRMEDTYPE for 14.
    // Type 9 does not pass it at all.
    switch (t) {
    case 5:
        w.bindByName({start, end, nv("@STRMEMBERTYPE", w.MedicType)});
        break;
    case 6:
    case 8:
        // Denied claims take the hospital's name and address as parameters in addition to the
        // header set above; refunded claims, type 7, take the same list without them.
        w.bindByName({start, end, nv("AGENCY", w.Agency), nv("@MEDTYPE", w.MedicType),
                      nv("HOSPITALNAME", ReportViewerWindow::hospitalName()),
                      nv("HOSPITALADDRESS", ReportViewerWindow::hospitalAddress())});
        break;
    case 7:
        w.bindByName({start, end, nv("AGENCY", w.Agency), nv("@MEDTYPE", w.MedicType)});
        break;
    case 9:
        w.bindByName({start, end});
        break;
    case 10:
    case 13:
        w.bindByName({start, end, nv("@MEMBERTYPE", w.MedicType)});
        break;
    case 11:
        // For the doctors' receivable the request's PatientName field carries the patient type,
        // not a name.
        w.bindByName(
            {start, end, nv("@MEMBERTYPE", w.MedicType), nv("@PATIENTTYPE", w.PatientName)});
        w.viewer()->setDisplayGroupTree(false);
        break;
    case 12:
        // Agency holds the text printed as the member title here, whereas types 6 to 8 and 14 pass
        // the same field as AGENCY.
        w.bindByName({start, end, nv("@MEMBERTYPE", w.MedicType), nv("MEMBERTITLE", w.Agency)});
        break;
    case 14:
        w.bindByName({nv("AGENCY", w.Agency), nv("@STRSTARTDATE", w.StartDate),
                      nv("@STRENDDATE", w.EndDate), nv("@STRMEDTYPE", w.MedicType)});
        break;
    default:
        break;
    }
}

// ---- reports 6 and 7: the logbooks ------------------------------------------------------

void report6(ReportViewerWindow &w)
{
    // Any type other than 1 gets the second part's caption, but the template is still looked up by
    // the actual type.
    w.setWindowTitle(w.ReportType == 1 ? QStringLiteral("LogBook (First Part)")
                                       : QStringLiteral("LogBook (Second Part)"));
    w.openTemplate(catalogueTemplate(6, w.ReportType));
    w.setHospitalHeader();
    w.bindByName({nv("@USERID", employeeCode()), nv("MONTH", w.Month)});
}

void report7(ReportViewerWindow &w)
{
    // Types 1 and 2 have captions of their own and every other value falls to the operating
    // room's. The template lookup below uses the type itself, so a new logbook needs both a table
    // entry and a caption here.
    w.setWindowTitle(w.ReportType == 1   ? QStringLiteral("Laboratory Logbook")
                     : w.ReportType == 2 ? QStringLiteral("X-Ray Logbook")
                                         : QStringLiteral("Operating Room Logbook"));
    w.openTemplate(catalogueTemplate(7, w.ReportType));
    w.setHospitalHeader();
    // The rows are keyed by the logged-in clerk's code, not by anything in the request. This
    // logbook's parameter is USERID, while report 6 uses @USERID. The name with blanks and an
    // ampersand is a single parameter.
    w.bindByName({nv("USERID", employeeCode()),
                  nv("STARTCOUNT", reports::countParameter(w.StartCount)),
                  nv("ENTER MONTH & YEAR", w.Month), nv("STARTDATE", w.StartDate),
                  nv("ENDDATE", w.EndDate)});
}

// ---- reports 9 to 13: aging, deductions and payment summaries --------------------------

void report9(ReportViewerWindow &w)
{
    w.setWindowTitle(QStringLiteral("VALDUNIA Aging Report"));
    // The registration table at the end of the file repeats this name for report 9. Change both
    // together, or the template choice would name a different file from the one opened here; the
    // same holds for the other reports with a fixed template.
    w.openTemplate(QStringLiteral("AgingReportAllByRange.rpt"));
    w.setHospitalHeader();
    w.bindByName({nv("@STARTDATE", w.StartDate), nv("@ENDDATE", w.EndDate)});
}

// No caption of its own: the window keeps its design caption.
void report10(ReportViewerWindow &w)
{
    const QString name = catalogueTemplate(10, w.ReportType);
    // A type without a template leaves before anything is opened or bound, and the window stays as
    // it was.
    if (name.isEmpty())
        return;
    w.openTemplate(name);
    w.setHospitalHeader();
    // The year goes as a 16-bit integer rather than as text; 2013 fits easily, the range ending at
    // 32767.
    w.bindByName({nv("@INTYEAR", QVariant::fromValue<qint16>(w.YearNumber))});
}

void report11(ReportViewerWindow &w)
{
    w.openTemplate(catalogueTemplate(11, w.ReportType));
    w.setHospitalHeader();
    w.bindByName({nv("@STRMEMBERTYPE", w.MedicType),
                  nv("@INTYEAR", QVariant::fromValue<qint16>(w.YearNumber))});
}

void report12(ReportViewerWindow &w)
{
    w.setWindowTitle(QStringLiteral("Daily Benevant Deductions"));
    w.openTemplate(QStringLiteral("DailyBenevantActual.rpt"));
    w.setHospitalHeader();
    // The user here is the one named in the request, unlike the logbooks, which take the code from
    // the login.
    w.bindByName({nv("USERID", w.UserID), nv("STARTDATE", w.StartDate), nv("ENDDATE", w.EndDate)});
}

// The member type goes as the requester wrote it, blanks and all.
void report13(ReportViewerWindow &w)
{
    w.setWindowTitle(QStringLiteral("Payment Summary"));
    w.openTemplate(QStringLiteral("PaymentSummary.rpt"));
    w.setHospitalHeader();
    w.bindByName({nv("@STARTDATE", w.StartDate), nv("@ENDDATE", w.EndDate),
                  nv("@MEMBERTYPE", w.MedicType), nv("MEMBERTITLE", w.Agency)});
}

// ---- report 14: the monthly hospital report's front page ----------------------------------

QString report14Template(const ViewerInputs &in)
{
    // Only option 1 selects the newer-named layout; every other value, zero included, gets the
    // other one.
    return in.ReportOption == 1 ? QStringLiteral("MandatoryReportNewFrontNew.rpt")
                                : QStringLiteral("MandatoryReportNewFront.rpt");
}

// The requester writes the start date year first ("2013/05/01"); the screens' "05/01/2013"
// is taken too. Anything else fails the load.
QDate report14Start(const QString &text)
{
    // The position of the year keeps the two patterns apart. "2013/05/01" matches the first and
    // "05/01/2013" only the second, and both give 1 May 2013. Surrounding blanks are dropped for
    // the parsing, but the error message quotes the text as it was received.
    const QString t = text.trimmed();
    for (const char *pattern : {"yyyy/M/d", "M/d/yyyy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(pattern));
        if (d.isValid())
            return d;
    }
    throw report::ReportError(
        QStringLiteral("The report's start date is not a date: %1").arg(text));
}

void report14(ReportViewerWindow &w)
{
    w.setWindowTitle(QStringLiteral("Mandatory Monthly Hospital Report (Front Portion)"));
    w.openTemplate(report14Template(w));
    w.setHospitalHeader();
    const clsHospitalInfo &h = app::State().claims->HospitalInfo;
    // The start date is parsed after the template has been opened, so a bad one throws with the
    // template open and no parameter bound. It is passed as a date value, while the other reports
    // here pass their dates as text.
    QVector<NamedValue> list{
        nv("@STARTDATE", report14Start(w.StartDate)),
        nv("ENCODER", app::lookups::GetUserName(employeeCode())),
        nv("SIGNATORY", app::State().claims->Signatory.SignatoryName.toUpper()),
        nv("MONTH", w.Month),
        nv("ACCREDITATIONNO", h.AccreditationNo),
        nv("HOSPITALNAME", h.HospitalName),
        nv("STREET", h.AddressLine1),
        nv("MUNICIPALITY", h.AddressLine3),
        nv("PROVINCE", h.AddressLine4),
        nv("ZIPCODE", h.AddressLine5),
        nv("REGION", app::Settings().HospitalRegion)};
    // A category outside 1 to 4 leaves the parameter without a value.
    const QString category = h.Category.trimmed();
    // A category of " 2 " is trimmed and passed as "Level 2". For "5" or an empty text the entry
    // is left out of the list altogether instead of being passed empty.
    if (category == QLatin1String("1") || category == QLatin1String("2") ||
        category == QLatin1String("3") || category == QLatin1String("4"))
        list << nv("CATEGORY", QStringLiteral("Level ") + category);
    list << nv("DOHAUTHORIZEDBEDS", app::lookups::GetAuthorizedBeds())
         << nv("VLDAACCREDITEDBEDS", h.Beds);
    w.bindByName(list);
}

// ---- reports 15 to 24 ------------------------------------------------------------------

// The subreports of the monthly report's back page, in the order they are opened.
const char *const kMandatoryBackParts[] = {"Top10CausesofConfinemet.rpt",
                                           "Top10Procedures.rpt",
                                           "SurgicalSterilization.rpt",
                                           "ObstetricalProcedure.rpt",
                                           "CeasarianSection.rpt",
                                           "MortalityCensus.rpt",
                                           "Top5Referrals.rpt"};

// The main report is bound first, then each part is opened as a subreport with the same two dates.
// The administrator's name, which arrives in the request's Title, goes to the main report only.
void report15(ReportViewerWindow &w)
{
    w.setWindowTitle(QStringLiteral("Mandatory Monthly Hospital Report (Back Portion)"));
    w.openTemplate(QStringLiteral("MandatoryReportBackNEW.rpt"));
    w.setHospitalHeader();
    const QVector<NamedValue> period{nv("@STARTDATE", w.StartDate), nv("@ENDDATE", w.EndDate)};
    w.bindByName({period[0], period[1], nv("ADMINISTRATOR", w.Title)});
    for (const char *part : kMandatoryBackParts)
        w.openSubreport(QLatin1String(part), period);
    w.viewer()->setDisplayGroupTree(false);
}

// Shared by reports 16 and 19, which have the same caption and parameters and differ only in the
// template.
void periodReport(ReportViewerWindow &w, const QString &caption, const QString &name)
{
    w.setWindowTitle(caption);
    w.openTemplate(name);
    w.setHospitalHeader();
    w.bindByName({nv("@STARTDATE", w.StartDate), nv("@ENDDATE", w.EndDate)});
}

void report16(ReportViewerWindow &w)
{
    periodReport(w, QStringLiteral("Patient with Benevant Claims (Daily Discharges)"),
                 QStringLiteral("ReportVLDAPatientsWithClaims.rpt"));
}

void report19(ReportViewerWindow &w)
{
    periodReport(w, QStringLiteral("Patient with Benevant Claims (Daily Discharges)"),
                 QStringLiteral("ReportVLDAPatientsWithClaims_Formated.rpt"));
}

// Per company (17) the account code travels in CompanyID; per patient (18) the hospital
// number does, and Company holds the patient's name.
void refundable(ReportViewerWindow &w, const char *caption, const QString &name, const char *key)
{
    w.setWindowTitle(QLatin1String(caption));
    w.openTemplate(name);
    w.setHospitalHeader();
    // Only the name in key differs between the two callers: 17 passes @ACCOUNTNUM and 18 passes
    // @HOSPNUM, each filled from CompanyID. The type chooses the template but does not change this
    // list.
    w.bindByName({nv("@STARTDATE", w.StartDate), nv("@ENDDATE", w.EndDate), nv(key, w.CompanyID),
                  nv("COMPANY", w.Company), nv("PREPAREDBY", w.PrepareBy),
                  nv("CHECKEDBY", w.CheckedBy)});
}

void report17(ReportViewerWindow &w)
{
    refundable(w, "Refundable Per Company", catalogueTemplate(17, w.ReportType), "@ACCOUNTNUM");
}

void report18(ReportViewerWindow &w)
{
    refundable(w, "Refundable Personal", catalogueTemplate(18, w.ReportType), "@HOSPNUM");
}

// Its requester passes only a day of the chosen year in ReportDate: the period is that
// year. Without such a day the start and end dates stand as they were given.
void report20(ReportViewerWindow &w)
{
    // Works on copies, so the request's own dates are not overwritten. Any day in 2013 gives 1
    // January 2013 to 31 December 2013; a ReportDate that cannot be read as a date leaves both
    // copies as given.
    QString start = w.StartDate, end = w.EndDate;
    if (const auto day = db::date::fromMdy(w.ReportDate.trimmed())) {
        start = db::date::toMdy(QDate(day->year(), 1, 1));
        end = db::date::toMdy(QDate(day->year(), 12, 31));
    }
    w.setWindowTitle(QStringLiteral("DOH REPORT"));
    w.openTemplate(QStringLiteral("BenevantYearlyClassification.rpt"));
    w.setHospitalHeader();
    w.bindByName({nv("@STARTDATE", start), nv("@ENDDATE", end), nv("PREPAREDBY", employeeName())});
}

void report22(ReportViewerWindow &w)
{
    w.setWindowTitle(QStringLiteral("VLDA UNDERPAYMENT"));
    w.openTemplate(QStringLiteral("UnpaidVLDAUnderPayment.rpt"));
    w.setHospitalHeader();
    // The request's general fields take on this letter's roles: CompanyID is the account number,
    // PrepareBy the user and CheckedBy the collection officer.
    w.bindByName({nv("@ACCOUNTNUM", w.CompanyID), nv("@STARTDATE", w.StartDate),
                  nv("@ENDDATE", w.EndDate), nv("ADDRESS", app::Settings().Address1),
                  nv("COMPANYNAME", w.Company), nv("USER", w.PrepareBy),
                  nv("COLLECTIONOFFICER", w.CheckedBy)});
}

// ---- report 21: the statement of account patients ledger --------------------------------

// The clerk confirms the footnote first; an admission without a ledger header opens no
// template. A column the header lacks reads as empty text.
void report21(ReportViewerWindow &w)
{
    // Set before anything is opened, so that it is in place for the main report and for both
    // subreports further down.
    w.setLogonDatabase(QStringLiteral("BILLING"));
    app::WindowRequest footnote;
    footnote.window = QStringLiteral("frmMedSOAFooter");
    footnote.parent = &w;
    footnote.set(QStringLiteral("IDNum"), w.IDNum);
    // Declared outside the block because the block's end destroys the cursor guard, while the text
    // is still needed for the binding below.
    QString footer;
    {
        // The clerk writes the footnote under the normal pointer, also when the command that
        // asked for the report shows its own hourglass; the wait pointers return after.
        ui::NormalCursor normal;
        // If the window hands back no Footer value, this reads as an empty text and the ledger is
        // still opened, with an empty footnote.
        footer =
            app::WindowDispatch::open(footnote).values.value(QStringLiteral("Footer")).toString();
    }
    const db::ResultSet rs =
        app::Db().callQuery(QStringLiteral("Benevant..Medic_GetPatientInfoForSOA"), {w.IDNum});
    // Leaves before the caption is changed, though the clerk has by then already been asked for
    // the footnote.
    if (rs.isEmpty())
        return;
    auto col = [&](const char *column) { return rs.text(QLatin1String(column)); };
    const QString account = col("AccountNum");
    w.setWindowTitle(QStringLiteral("Statement of Account Patients Ledger"));
    w.openTemplate(catalogueTemplate(21, w.ReportType));
    w.setHospitalHeader();
    // Admission and account number are each bound twice, with and without the at sign, because the
    // two spellings are separate parameters. Everything about the patient comes from the ledger
    // header row; the user name comes from the login and the footer from the clerk.
    w.bindByName({nv("@IDNUM", w.IDNum), nv("IDNUM", w.IDNum), nv("@ACCOUNTNUM", account),
                  nv("ACCOUNTNUM", account), nv("HOSPADD", col("HospAdd")),
                  nv("PXNAME", col("PatientName")), nv("ADDRESS", col("Address")),
                  nv("COMPANY", col("Company")), nv("HOSPNUM", col("HospNum")),
                  nv("ADMDATE", col("AdmDate")), nv("DCRDATE", col("DCRDate")),
                  nv("ROOM", col("Room")), nv("RATE", col("RoomRate")),
                  nv("ADMTIME", col("AdmTIME")), nv("DCRTIME", col("DcrTIME")),
                  nv("BILLNGDATE", col("BillingDate")), nv("BILLINGTIME", col("BillingTime")),
                  nv("USERNAME", employeeName()), nv("FOOTER", footer)});
    // The subreports get their own copy of the two keys, in the at-sign spelling only.
    for (const char *part : {"HospitalBill", "MedicalFee"})
        w.openSubreport(QLatin1String(part), {nv("@IDNUM", w.IDNum), nv("@ACCOUNTNUM", account)});
}

// The letter the reason window stored just before; no hospital header.
void report23(ReportViewerWindow &w)
{
    w.setWindowTitle(QStringLiteral("Report Document"));
    w.openTemplate(QStringLiteral("ReportReasonUnderpayment.rpt"));
    w.bindByName({nv("ADMNUMBER", w.IDNum)});
}

QString report24Template(const ViewerInputs &in)
{
    // Type 2 has two layouts, chosen by PaymentRegisterByDate. report24 tests the same flag when
    // it builds the parameters, so the two conditions have to change together.
    if (in.ReportType == 2)
        return in.PaymentRegisterByDate ? QStringLiteral("PaymentRegisterByDate.rpt")
                                        : QStringLiteral("PaymentRegister.rpt");
    return catalogueTemplate(24, in.ReportType);
}

void report24(ReportViewerWindow &w)
{
    const QString name = report24Template(w);
    if (name.isEmpty())
        return;
    const int t = w.ReportType;
    // Types 1 and 3 have captions of their own; the others, 2 and 4 among them, share the payment
    // register's.
    w.setWindowTitle(t == 1   ? QStringLiteral("Benevant Refundable")
                     : t == 3 ? QStringLiteral("Schedule of Underpayment Per OR")
                              : QStringLiteral("Payment Register"));
    w.openTemplate(name);
    if (t == 2 || t == 3)
        w.setHospitalHeader();
    // The list is built up by type. Type 2 by date ends up with member type, title, the two dates
    // and the hospital's name and address; type 4 with title, OR number and the hospital's name
    // and address.
    QVector<NamedValue> list;
    // The member type is trimmed here, unlike in report 13, which passes it untouched.
    if (t != 4)
        list << nv("@MEMBERTYPE", w.MedicType.trimmed());
    list << nv("TITLE", w.Agency);
    // A register by date is selected by its period and everything else by the OR number; the two
    // are never passed together.
    if (t == 2 && w.PaymentRegisterByDate)
        list << nv("@STARTDATE", w.StartDate) << nv("@ENDDATE", w.EndDate);
    else
        list << nv("@ORNUMBER", w.ORNumber);
    // Passed for every type, including those that get no hospital header above.
    list << nv("HOSPITALNAME", app::Settings().Company)
         << nv("HOSPITALADDRESS", app::Settings().Address1);
    w.bindByName(list);
}

// One row of the registration table. The entry opens and fills the report in a window; the choice
// only works out the template's name from the inputs and opens nothing. For the same inputs both
// must arrive at the same template.
struct Case
{
    int number;
    ReportViewerWindow::CatalogueCase entry;
    ReportViewerWindow::TemplateChoice choice;
};

// Makes a choice that ignores the inputs. The name is copied into the returned function, which
// therefore does not depend on the pointer passed in.
ReportViewerWindow::TemplateChoice fixed(const char *name)
{
    const QString n = QLatin1String(name);
    return [n](const ViewerInputs &) { return n; };
}

// The constructor does the registering, and it runs when the constant below is initialized,
// without any call. The language does not fix the order of such initializations between source
// files, so nothing here may count on another file's static objects being ready.
struct Registrar
{
    Registrar()
    {
        // clang-format off
        const Case cases[] = {
            {5, &report5, &report5Template},
            {6, &report6, byType(6)},
            {7, &report7, byType(7)},
            {9, &report9, fixed("AgingReportAllByRange.rpt")},
            {10, &report10, byType(10)},
            {11, &report11, byType(11)},
            {12, &report12, fixed("DailyBenevantActual.rpt")},
            {13, &report13, fixed("PaymentSummary.rpt")},
            {14, &report14, &report14Template},
            {15, &report15, fixed("MandatoryReportBackNEW.rpt")},
            {16, &report16, fixed("ReportVLDAPatientsWithClaims.rpt")},
            {17, &report17, byType(17)},
            {18, &report18, byType(18)},
            {19, &report19, fixed("ReportVLDAPatientsWithClaims_Formated.rpt")},
            {20, &report20, fixed("BenevantYearlyClassification.rpt")},
            {21, &report21, byType(21)},
            {22, &report22, fixed("UnpaidVLDAUnderPayment.rpt")},
            {23, &report23, fixed("ReportReasonUnderpayment.rpt")},
            {24, &report24, &report24Template},
        };
        // clang-format on
        for (const Case &c : cases) {
            // Each number is registered twice, once for opening and once for naming the template.
            // In the table, the number given to byType has to equal the row's own number, as in
            // row 6 with byType(6), because report6 looks up its template under 6 as well.
            frmView::addCase(c.number, c.entry);
            frmView::addTemplateChoice(c.number, c.choice);
        }
    }
} const registrar;

} // namespace
