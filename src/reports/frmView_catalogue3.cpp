// The first viewer's reports 51 to 76 that open a template and fill it from the window's
// inputs: the transmittal quality objective, the monthly statistic, the possible benefit, the
// payment and receivable status lists, the summarized statements of accounts, the lapsing
// schedulers, the nearly elapsed claims, an operating-room section's month, the daily census, the
// payment summaries, the laboratory logbook, the lists of untransmitted claims, the monthly
// classification, parts 3 and 4 of a newborn and the transmittal reprint and deletion lists.
// Reports 60, 61, 64, 66 and 73 live with the windows that print them.
#include "reports/ReportTemplates.h"
#include "reports/dialogs/frmReportOR.h"
#include "reports/frmView.h"

#include "app/AppState.h"
#include "components/login/clsCurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportPreview.h"

namespace {

using reports::byType;
using reports::catalogueTemplate;

using report::NamedValue;

// A number as text with its sign's place kept: a blank before a number that is not negative.
QString signedText(int n)
{
    // The blank stands where the minus sign would be: 3 becomes " 3", 0 becomes " 0" and -3 stays
    // "-3". report54 binds its type in this form, so a template that compares the text has to
    // expect the leading blank.
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

// Local to this file, like the function of the same name in the other catalogue; a change to one
// does not reach the other.
QVector<NamedValue> period(const ReportViewerWindow &w)
{
    return {{QStringLiteral("@STARTDATE"), w.StartDate}, {QStringLiteral("@ENDDATE"), w.EndDate}};
}

// Caption, template, optionally the hospital header, then the names.
void open(ReportViewerWindow &w, const QString &caption, const QString &name, bool header,
          const QVector<NamedValue> &list)
{
    // The test is for a null string, not an empty one: QString() leaves the window's caption
    // alone, while an empty but non-null caption would be set.
    if (!caption.isNull())
        w.setWindowTitle(caption);
    // Opening comes before the header and the names, since those are meant for the report loaded
    // here.
    w.openTemplate(name);
    // Entries that pass false either do without the header, bind the hospital's name and address
    // themselves as report68 does, or call setHospitalHeader with their own arguments as report 76
    // does.
    if (header)
        w.setHospitalHeader();
    // An empty list skips the binding, so the template's parameters stay as they were loaded.
    if (!list.isEmpty())
        w.bindByName(list);
}

void report54(ReportViewerWindow &w)
{
    // Ordered by report type from 1 on: type 2 reads captions[1], the underpaid accounts. The
    // range check below guards the index.
    static const char *const captions[] = {"UNPAID ACCOUNTS", "UNDERPAID ACCOUNTS",
                                           "FULLYPAID ACCOUNTS", "OVERPAID ACCOUNTS"};
    // Other types keep the window's caption.
    const QString caption = w.ReportType >= 1 && w.ReportType <= 4
                                ? QString::fromLatin1(captions[w.ReportType - 1])
                                : QString();
    // The names carry no at sign here, so period does not fit. The type goes in as text with its
    // leading blank, " 2" for type 2, and PATIENTTYPE is fed by Title.
    open(w, caption, catalogueTemplate(54, w.ReportType), true,
         {{QStringLiteral("STARTDATE"), w.StartDate},
          {QStringLiteral("ENDDATE"), w.EndDate},
          {QStringLiteral("REPORTTYPE"), signedText(w.ReportType)},
          {QStringLiteral("PATIENTTYPE"), w.Title},
          {QStringLiteral("MEDICTYPE"), w.MedicType}});
}

// The summarized statement of accounts (reports 57 and 58): the billing database's load for
// the user, the admission row, then the template with the row's columns as parameters.
QString employeeCode()
{
    // Without a login the code is empty text, and the load procedure and @USERID both receive it
    // that way.
    const auto &login = app::State().login;
    return login ? login->EmployeeCode() : QString();
}

QString employeeName()
{
    // Supplies the USER parameter of the statement; empty when nobody is logged in.
    const auto &login = app::State().login;
    return login ? login->EmployeeName() : QString();
}

// The flag tells report 58 (true) from report 57 (false). It decides which procedures run, which
// template is opened and which columns feed the room, rate and doctor parameters.
void statement(ReportViewerWindow &w, bool second)
{
    // Set ahead of openTemplate, so that the choice is in place when the template is loaded.
    w.setLogonDatabase(QStringLiteral("BILLING"));
    db::Connection &c = app::Db();
    // Built once because each of the three load calls below takes the same four arguments by
    // position. The third is Y for report 58 and N for report 57.
    const QVariantList load{w.IDNum, QString(), second ? QStringLiteral("Y") : QStringLiteral("N"),
                            employeeCode()};
    // For report 58 the two Benevant procedures run first, whatever the type. Types 1 to 3 then
    // use the same load as report 57 and types 4 and 5 the split one; any other type runs no load
    // but still reads the admission below.
    if (second) {
        c.call(QStringLiteral("Benevant..Medic_SaveDiscount"), {w.IDNum});
        c.call(QStringLiteral("Benevant..Medic_SaveHMO"), {w.IDNum});
        if (w.ReportType >= 1 && w.ReportType <= 3)
            c.call(QStringLiteral("Billing..sp_TOLV_LoadSOA"), load);
        else if (w.ReportType == 4 || w.ReportType == 5)
            c.call(QStringLiteral("Billing..sp_TOLV_LoadSOA_VLDA_SPLIT"), load);
    } else {
        c.call(QStringLiteral("Billing..sp_TOLV_LoadSOA"), load);
    }
    const db::ResultSet rs =
        c.callQuery(QStringLiteral("Patient_Data..sp_adm_loadoutpatient_vlda"), {w.IDNum});
    // No admission row means nothing to print. The function leaves before the caption or template
    // changes, but the procedures above have already run by then.
    if (rs.isEmpty())
        return;
    const QString name = second ? catalogueTemplate(58, w.ReportType)
                                : QStringLiteral("SOA_Summarized_Columns_VLDA.rpt");
    w.setWindowTitle(QStringLiteral("Summarized Statement Of Accounts"));
    // Reached with an empty name when report 58 has no template for the type; the caption is
    // already set at this point, and no template is opened.
    if (name.isEmpty())
        return;
    w.openTemplate(name);
    w.setHospitalHeader();
    // A column the admission lacks reads as empty text.
    auto col = [&](const char *column) { return rs.text(QLatin1String(column)); };
    // The account number is bound twice, with and without the at sign. Report 58 reads the room
    // from RoomID, the rate from RoomRate and the doctor from Doctor; report 57 uses Room, an
    // empty rate and doctorID1. The empty texts and the zero balance are fixed values, not columns
    // of the row.
    w.bindByName({{QStringLiteral("@IDNUM"), w.IDNum},
                  {QStringLiteral("@ACCOUNTNUM"), col("AccountNum")},
                  {QStringLiteral("ACCOUNTNUM"), col("AccountNum")},
                  {QStringLiteral("AGE"), col("Age")},
                  {QStringLiteral("HOSPADD"), ReportViewerWindow::hospitalAddress()},
                  {QStringLiteral("PXNAME"), col("PatientName")},
                  {QStringLiteral("ADDRESS"), col("Address")},
                  {QStringLiteral("COMPANY"), col("Company")},
                  {QStringLiteral("HOSPNUM"), col("HospNum")},
                  {QStringLiteral("ADMDATE"), col("AdmDate")},
                  {QStringLiteral("DCRDATE"), col("DCRDate")},
                  {QStringLiteral("ROOM"), second ? col("RoomID") : col("Room")},
                  {QStringLiteral("RATE"), second ? col("RoomRate") : QString()},
                  {QStringLiteral("ADMTIME"), col("AdmTIME")},
                  {QStringLiteral("DCRTIME"), col("DcrTIME")},
                  {QStringLiteral("REMARKS"), col("Remarks")},
                  {QStringLiteral("FORWARDEDBALANCE"), 0},
                  {QStringLiteral("@COMPLETE"), QStringLiteral("Y")},
                  {QStringLiteral("@USERID"), employeeCode()},
                  {QStringLiteral("DOCTOR"), second ? col("Doctor") : col("doctorID1")},
                  {QStringLiteral("GUARANTEE"), col("creditlimit")},
                  {QStringLiteral("HOSPITALTIN"), QString()},
                  {QStringLiteral("HOSPITALTELNO"), QString()},
                  {QStringLiteral("CASETYPE"), QString()},
                  {QStringLiteral("USER"), employeeName()}});
    // Comes after the main template is open, because the footer is a part of it, and passes the
    // admission number again for the footer's own parameter.
    w.openSubreport(QStringLiteral("ReportFooter"), {{QStringLiteral("@IDNUM"), w.IDNum}});
}

void report67(ReportViewerWindow &w)
{
    // Type 1 is the in-patient census; any other type gets the out-patient caption, while the
    // template is looked up by the type itself.
    open(w,
         w.ReportType == 1 ? QStringLiteral("Daily Benevant Census (In-Patient)")
                           : QStringLiteral("Daily Benevant Census (Out-Patient)"),
         catalogueTemplate(67, w.ReportType), false, period(w));
    // The group tree is switched off once the report has been opened in the viewer.
    w.viewer()->setDisplayGroupTree(false);
}

void report68(ReportViewerWindow &w)
{
    const QString name = catalogueTemplate(68, w.ReportType);
    // Checked before open is called, so a type without a template changes neither the caption nor
    // the report on show.
    if (name.isEmpty())
        return;
    // The header flag is false because this template takes the hospital's name and address as
    // ordinary parameters in the list.
    open(w,
         w.ReportType == 1 ? QStringLiteral("Summary Report")
                           : QStringLiteral("Payment Summary for Doctors"),
         name, false,
         {{QStringLiteral("HOSPITALNAME"), ReportViewerWindow::hospitalName()},
          {QStringLiteral("HOSPITALADDRESS"), ReportViewerWindow::hospitalAddress()},
          {QStringLiteral("@STARTDATE"), w.StartDate},
          {QStringLiteral("@ENDDATE"), w.EndDate}});
}

void report69(ReportViewerWindow &w)
{
    // The page and case starts are bound one lower than the window's counts, so a count of 5 goes
    // in as 4. The report type is converted to a double, which makes the variant hold a
    // floating-point value and not an int.
    open(w, QStringLiteral("Logbook"), QStringLiteral("MedicDailyReportsLogbook_Laboratory.rpt"),
         false,
         {{QStringLiteral("@STARTDATE"), w.StartDate},
          {QStringLiteral("@ENDDATE"), w.EndDate},
          {QStringLiteral("@REVENUEID"), w.RevenueID},
          {QStringLiteral("PAGESTART"), reports::countParameter(w.PageCount) - 1},
          {QStringLiteral("CASESTART"), reports::countParameter(w.StartCount) - 1},
          {QStringLiteral("@OPTION"), double(w.ReportType)}});
}

// Keeps the entry and its template choice together under one number.
void add(int number, ReportViewerWindow::CatalogueCase entry,
         ReportViewerWindow::TemplateChoice choice)
{
    frmView::addCase(number, std::move(entry));
    frmView::addTemplateChoice(number, std::move(choice));
}

// An entry whose template never changes with the inputs.
void addFixed(int number, const char *caption, const char *name, bool header,
              std::function<QVector<NamedValue>(const ReportViewerWindow &)> values)
{
    // The literals become strings that the two lambdas hold by value, so the entry and the
    // template choice use the same name. A missing values function gives an empty list, for which
    // open binds nothing.
    const QString c = QString::fromLatin1(caption);
    const QString n = QString::fromLatin1(name);
    add(
        number,
        [=](ReportViewerWindow &w) {
            open(w, c, n, header, values ? values(w) : QVector<NamedValue>());
        },
        [=](const ViewerInputs &) { return n; });
}

// The reports are registered by the constructor of the object declared after this struct, during
// static initialization; nothing has to call it.
struct Registrar
{
    Registrar()
    {
        using W = const ReportViewerWindow &;
        // Shared by reports 55 and 56. It captures nothing and reads the window it is given, so
        // the admission number is the one present when the report is opened, not at registration.
        auto idNum = [](W w) { return QVector<NamedValue>{{QStringLiteral("@IDNUM"), w.IDNum}}; };
        // Shared by reports 52, 59, 63 and 75, whose templates take the two at-sign dates and
        // nothing else from the window.
        auto byPeriod = [](W w) { return period(w); };

        add(54, &report54, byType(54));
        // Reports 57 and 58 run the same function; the choice here repeats the literal name that
        // statement uses when its flag is false, so the two must change together.
        add(
            57, [](ReportViewerWindow &w) { statement(w, false); },
            [](const ViewerInputs &) { return QStringLiteral("SOA_Summarized_Columns_VLDA.rpt"); });
        add(
            58, [](ReportViewerWindow &w) { statement(w, true); }, byType(58));
        // Report 62 leaves the list's parameters alone: every member type.
        add(
            62,
            [](ReportViewerWindow &w) {
                open(w, QStringLiteral("Nearly Elapsed Claims"),
                     QStringLiteral("NearlyElapsedClaims.rpt"), true, {});
            },
            [](const ViewerInputs &) { return QStringLiteral("NearlyElapsedClaims.rpt"); });
        add(
            76,
            [](ReportViewerWindow &window) {
                // setReportParameter is a member of frmView, hence the cast. It is unchecked and
                // relies on this entry being run on a frmView.
                auto &w = static_cast<frmView &>(window);
                // The same template as report 62, but with @TYPE bound from strtype. The header is
                // left out here because the next call sets it with its own arguments.
                open(w, QStringLiteral("List of Nearly Elapsed Claims"),
                     QStringLiteral("NearlyElapsedClaims.rpt"), false,
                     {{QStringLiteral("@TYPE"), w.strtype}});
                w.setHospitalHeader(true, false);
                // With the last argument false, setReportParameter binds @IDNUM and the three
                // position counts and returns before it reads the five texts. Passing true with
                // these empty texts would reach the admission date check, which throws.
                w.setReportParameter(QString(), QString(), QString(), QString(), QString(), false);
            },
            [](const ViewerInputs &) { return QStringLiteral("NearlyElapsedClaims.rpt"); });
        // The operating-room dialog beneath the viewer holds the date and the section.
        add(
            65,
            [](ReportViewerWindow &w) {
                // Read when the report is opened and not at registration, so the dialog's date and
                // section must be filled in before the viewer runs this entry.
                const reports::frmReportOR &d = reports::frmReportOR::instance();
                open(w, QStringLiteral("Monthly Reports Operation"),
                     QStringLiteral("MonthlyReportOperation.rpt"), false,
                     {{QStringLiteral("@DATE"), d.ReportDate},
                      {QStringLiteral("@SECTIONID"), d.SectionID}});
            },
            [](const ViewerInputs &) { return QStringLiteral("MonthlyReportOperation.rpt"); });
        add(67, &report67, byType(67));
        add(68, &report68, byType(68));
        add(69, &report69, [](const ViewerInputs &) {
            return QStringLiteral("MedicDailyReportsLogbook_Laboratory.rpt");
        });
        add(
            70,
            [](ReportViewerWindow &w) {
                // One caption for all types; the type selects just the template.
                open(w, QStringLiteral("List of Untransmitted Claims"),
                     catalogueTemplate(70, w.ReportType), false, period(w));
            },
            byType(70));

        // The empty braces stand for no values function, so this report is opened without any
        // binding.
        addFixed(51, "TRANSMITTAL QUALITY OBJECTIVE REPORT", "rptTransmittalQO.rpt", true, {});
        addFixed(52, "MONTHLY STATISTIC REPORT", "rptMonthlyStatistic.rpt", true, byPeriod);
        // These parameters have STR in their names, so byPeriod would not match them. @STRTYPE is
        // fed by Title.
        addFixed(53, "POSSIBLE BENEVANT BENIFIT", "UnpaidCharges.rpt", true, [](W w) {
            return QVector<NamedValue>{{QStringLiteral("@STRSTARTDATE"), w.StartDate},
                                       {QStringLiteral("@STRENDDATE"), w.EndDate},
                                       {QStringLiteral("@STRMEDTYPE"), w.MedicType},
                                       {QStringLiteral("@STRTYPE"), w.Title}};
        });
        addFixed(55, "Benevant Payment By Individual", "rptPaymentByIndividual.rpt", true, idNum);
        addFixed(56, "Doctors Services Performed", "NewClaimServicePerformed.rpt", true, idNum);
        addFixed(59, "VLDA LAPSING SCHEDULER", "VLDALapsingScheduler.rpt", true, byPeriod);
        addFixed(63, "VLDA LAPSING SCHEDULER DETAILED", "VLDALapsingDetailed.rpt", true, byPeriod);
        // Takes the same STR date names as report 53, again in place of byPeriod, and has no
        // hospital header.
        addFixed(71, "Monthly Classification of Benevant Claims",
                 "BenevantClaimsClassification.rpt", false, [](W w) {
                     return QVector<NamedValue>{{QStringLiteral("@STRSTARTDATE"), w.StartDate},
                                                {QStringLiteral("@STRENDDATE"), w.EndDate}};
                 });
        // Both names are plain, without an at sign, unlike the @IDNUM that the idNum function
        // binds.
        addFixed(72, "Form 3 and 4 New Born", "Part3And4NewBorn.rpt", true, [](W w) {
            return QVector<NamedValue>{{QStringLiteral("PATIENTNAME"), w.PatientName},
                                       {QStringLiteral("IDNUM"), w.IDNum}};
        });
        // Extends the period with two window inputs; report 75 below prints the deleted
        // transmittals by the period alone.
        addFixed(74, "TRANSMITTAL REPORT REPRINT", "Transmittal_Reprint.rpt", true, [](W w) {
            return period(w) << NamedValue{QStringLiteral("@BENEVANTTYPE"), w.strBenevantType}
                             << NamedValue{QStringLiteral("@PATIENTTYPE"), w.strPatientType};
        });
        addFixed(75, "TRANSMITTAL REPORT DELETED", "ListofTransmittalDeleted.rpt", true, byPeriod);
    }
} const registrar;

} // namespace
