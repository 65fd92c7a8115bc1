// The first viewer's reports 25 to 50 that open a template and fill it from the window's
// inputs: the insurer logbooks, payment and doctors' lists, the deductions report, the
// admission logbooks, Part V, the ledgers, the claim status lists and the monthly
// transmittal report. Report 44 lives with the other parts 3 and 4 entries.
#include "reports/frmView.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "components/login/clsCurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/db/LeadingNumber.h"
#include "reports/ReportTemplates.h"
#include "reports/clsSummary.h"

namespace {

using reports::byType;
using reports::catalogueTemplate;

using namespace app::clients;
using report::NamedValue;

// The same leading number as an exact amount.
db::Money amountOf(const QString &text)
{
    // When the text yields no amount, a default Money stands in for it, so report37 has a value to
    // bind for both of its totals and does not fail on the input.
    return db::Money::fromDecimalText(db::leadingNumber(text)).value_or(db::Money());
}

// Gives empty text when nobody is logged in, so the logbook procedure and the @USERID parameter
// get an empty code and the missing login is not dereferenced.
QString employeeCode()
{
    const auto &login = app::State().login;
    return login ? login->EmployeeCode() : QString();
}

// Same fallback as employeeCode: without a login, report32 binds an empty PREPAREDBY.
QString employeeName()
{
    const auto &login = app::State().login;
    return login ? login->EmployeeName() : QString();
}

// The logbook's preparation, on the program's connection, before its template is read.
void prepareLogBook(const ReportViewerWindow &w)
{
    // The arguments go by position: start, end, employee code. Reports 25 and 26 can bind the same
    // code to @USERID afterwards, so a different user value here would have to be matched there.
    app::Db().call(QStringLiteral("MedicRep_LogBook"), {w.StartDate, w.EndDate, employeeCode()});
}

// Binds by the names exactly as the template spells them (blanks and case count).
void bindExactly(ReportViewerWindow &w, const QVector<NamedValue> &list)
{
    // Fields are taken by reference so that the value lands in the open report and not in a copy.
    // A field without an entry in the list keeps what it had, and an entry that matches no field
    // is passed over without an error, so a misspelt name shows up only as an unset parameter.
    for (report::ParameterField &field : w.currentReport()->parameterFields())
        for (const NamedValue &v : list)
            if (field.name() == v.name) {
                // The first entry of that name wins; the break ends the search for this field and
                // the outer loop goes on with the next one.
                field.setCurrentValue(v.value);
                break;
            }
}

// The at sign belongs to both names. Entries whose templates spell the dates without it, such as
// the second branch of report29, build their own list. The result is a fresh vector, so callers
// may append to it.
QVector<NamedValue> period(const ReportViewerWindow &w)
{
    return {{QStringLiteral("@STARTDATE"), w.StartDate}, {QStringLiteral("@ENDDATE"), w.EndDate}};
}

// An entry with one template, the hospital header and the listed names.
void simple(ReportViewerWindow &w, const QString &caption, const QString &name,
            const QVector<NamedValue> &list)
{
    // The caption comes first, then the template, because the parameters are bound to the report
    // that openTemplate has loaded.
    w.setWindowTitle(caption);
    w.openTemplate(name);
    w.setHospitalHeader();
    // Report 30 has no parameters and arrives here with an empty list, which skips the binding
    // step.
    if (!list.isEmpty())
        w.bindByName(list);
}

void report25(ReportViewerWindow &w)
{
    // Type 1 is the first part; any other type is captioned as the second part and skips the
    // preparation.
    if (w.ReportType == 1) {
        w.setWindowTitle(QStringLiteral("LogBook (First Part)"));
        // The procedure has to run before openTemplate below, and just for the clients whose rule
        // asks for it.
        if (preparesLogBookFirstPart())
            prepareLogBook(w);
    } else {
        w.setWindowTitle(QStringLiteral("LogBook (Second Part)"));
    }
    w.openTemplate(catalogueTemplate(25, w.ReportType));
    // The client rule picks between two parameter sets. One includes the user and goes through
    // bindByName; the other has no user, and its mixed-case names must match the template letter
    // for letter because bindExactly compares them as they stand.
    if (logBookBindsUser())
        w.bindByName({{QStringLiteral("@USERID"), employeeCode()},
                      {QStringLiteral("STARTCOUNT"), reports::countParameter(w.StartCount)},
                      {QStringLiteral("STARTDATE"), w.StartDate},
                      {QStringLiteral("ENDDATE"), w.EndDate}});
    else
        bindExactly(w, {{QStringLiteral("StartCount"), reports::countParameter(w.StartCount)},
                        {QStringLiteral("@StartDate"), w.StartDate},
                        {QStringLiteral("@EndDate"), w.EndDate}});
}

void report26(ReportViewerWindow &w)
{
    w.setWindowTitle(QStringLiteral("Summary LogBook"));
    // The rule is read once so that the preparation and the extra parameters below follow the same
    // answer; a client that gets one gets the other.
    const bool uvq = preparesSummaryLogBook();
    if (uvq)
        prepareLogBook(w);
    w.openTemplate(QStringLiteral("Summary_LogBook.rpt"));
    // These four are bound for every client. PREVIOUSMONTH is wrapped as a 16-bit integer, so the
    // variant holds that type and not a plain int.
    w.bindByName({{QStringLiteral("STARTCOUNT"), reports::countParameter(w.StartCount)},
                  {QStringLiteral("@STARTDATE"), w.StartDate},
                  {QStringLiteral("@ENDDATE"), w.EndDate},
                  {QStringLiteral("PREVIOUSMONTH"), QVariant::fromValue<qint16>(w.PreviousMonth)}});
    // A second call adds to the first: the three names here are bound for the clients whose
    // logbook was prepared above, with the current discharges passed as a 16-bit zero.
    if (uvq)
        w.bindByName({{QStringLiteral("@USERID"), employeeCode()},
                      {QStringLiteral("SIGNATORY"), w.Signatory},
                      {QStringLiteral("CURRENTDISCH"), QVariant::fromValue<qint16>(0)}});
}

void report29(ReportViewerWindow &w)
{
    // A report type without a template leaves the window as it was, since the check comes before
    // the caption is set.
    const QString name = catalogueTemplate(29, w.ReportType);
    if (name.isEmpty())
        return;
    w.setWindowTitle(QStringLiteral("Benevant Deductions/Claims Report"));
    w.openTemplate(name);
    // The parameter spelling is chosen by the template's file name, not by the report type: names
    // that begin with DailyBenevant take the at-sign parameters, the others the plain ones.
    // Renaming a template can therefore move it to the other branch.
    if (name.startsWith(QLatin1String("DailyBenevant")))
        w.bindByName({{QStringLiteral("@STRUSERID"), w.UserID},
                      {QStringLiteral("@STARTDATE"), w.StartDate},
                      {QStringLiteral("@ENDDATE"), w.EndDate}});
    else
        w.bindByName({{QStringLiteral("USERID"), w.UserID},
                      {QStringLiteral("STARTDATE"), w.StartDate},
                      {QStringLiteral("ENDDATE"), w.EndDate}});
}

void report32(ReportViewerWindow &w)
{
    // PREPAREDBY is added for the main report alone; the subreport further down gets a new list
    // with just the two dates.
    auto list = period(w);
    list.push_back({QStringLiteral("PREPAREDBY"), employeeName()});
    simple(w, QStringLiteral("VLDA Licensing Report"), QStringLiteral("VLDALicensingReport.rpt"),
           list);
    // The subreport belongs to the template that simple has just opened, so this call has to come
    // after it, and it needs the period bound on its own.
    w.openSubreport(QStringLiteral("LicensingServices"), period(w));
}

void report34(ReportViewerWindow &w)
{
    // The logon database is chosen before openTemplate. REPORTS is the starting choice for all
    // types, and type 3 replaces it with Benevant once its template name is known.
    w.setLogonDatabase(QStringLiteral("REPORTS"));
    const QString name = catalogueTemplate(34, w.ReportType);
    if (name.isEmpty())
        return;
    if (w.ReportType == 3)
        w.setLogonDatabase(QStringLiteral("Benevant"));
    // Type 2 alone gets the emergency room caption; the remaining types that have a template share
    // the admission one.
    w.setWindowTitle(w.ReportType == 2 ? QStringLiteral("Emergency Room Logbook")
                                       : QStringLiteral("Admission Logbook"));
    w.openTemplate(name);
    w.setHospitalHeader();
    w.bindByName(period(w));
    // Both values are bound one lower than the window's counts: a count of 12 goes in as 11, and a
    // count of 0 as -1. Types other than 3 do not get these two parameters.
    if (w.ReportType == 3)
        w.bindByName({{QStringLiteral("PAGESTART"), reports::countParameter(w.PageCount) - 1},
                      {QStringLiteral("CASESTART"), reports::countParameter(w.StartCount) - 1}});
}

void report35(ReportViewerWindow &w)
{
    // The figures come from the shared clsSummary object and not from the window's inputs, so
    // whatever fills that object must have done so before this report is opened.
    const clsSummary &s = clsSummary::instance();
    simple(w, QStringLiteral("Summary of Activities for the Month"),
           QStringLiteral("SummaryOfActivitiesForTheMonth.rpt"),
           {{QStringLiteral("MONTH"), s.Month},
            {QStringLiteral("PREVMONTH"), s.PrevMonth},
            {QStringLiteral("ADMITTED"), s.Admitted},
            {QStringLiteral("NHIP"), s.NHIP},
            {QStringLiteral("DISCHARGED"), s.Discharged},
            {QStringLiteral("REMAINING"), s.Remaining},
            {QStringLiteral("DIRECTOR"), s.Director},
            {QStringLiteral("TOTALDISCHARGES"), s.TotalDischarges}});
}

// The layout is keyed by the text in MedicType, not by ReportType. The same function serves as the
// template choice in the registrar, so the entry and the choice cannot disagree.
QString report37Template(const ViewerInputs &in)
{
    static const QMap<QString, QString> layouts{
        {QStringLiteral("1"), QStringLiteral("Part5.rpt")},
        {QStringLiteral("2"), QStringLiteral("Part5new.rpt")},
        {QStringLiteral("3"), QStringLiteral("Part5_Blank.rpt")},
        {QStringLiteral("4"), QStringLiteral("Part5newPreprinted.rpt")},
        {QStringLiteral("5"), QStringLiteral("Part4And5.rpt")}};
    // A key that is not in the map, including an empty one, gives an empty name, which report37
    // takes as nothing to open.
    return layouts.value(in.MedicType);
}

void report37(ReportViewerWindow &w)
{
    w.setWindowTitle(QStringLiteral("Part V"));
    const QString name = report37Template(w);
    if (name.isEmpty())
        return;
    w.openTemplate(name);
    w.setHospitalHeader();
    // Several parameters are fed by members of another name: OPTIONTYPE by Title, TOTALCASHMEDS by
    // TotalDeduction and CAPACITY by OffCap. Both totals are text in the window and go through
    // amountOf, so they are bound as exact amounts.
    w.bindByName(
        {{QStringLiteral("OPTIONTYPE"), w.Title},
         {QStringLiteral("@IDNUM"), w.IDNum},
         {QStringLiteral("TOTALPF"), QVariant::fromValue(amountOf(w.TotalPF))},
         {QStringLiteral("TOTALCASHMEDS"), QVariant::fromValue(amountOf(w.TotalDeduction))},
         {QStringLiteral("CAPACITY"), w.OffCap},
         {QStringLiteral("SIGNATORY"), w.Signatory}});
}

// Reports 39 and 40: the ledger kind of the report type sets the caption and strtype; any
// other type leaves both as they were.
void ledgerKind(ReportViewerWindow &w)
{
    static const char *const captions[] = {"HEMODIALYSIS PATIENT LEDGER",
                                           "RADIOTHERAPY PATIENT LEDGER",
                                           "CHEMOTHERAPY PATIENT LEDGER"};
    // The range check keeps the index inside the three captions. Type 2, for example, reads
    // captions[1], the radiotherapy ledger, and sets strtype to "2".
    if (w.ReportType >= 1 && w.ReportType <= 3) {
        w.setWindowTitle(QString::fromLatin1(captions[w.ReportType - 1]));
        // The result is left in the window itself, where report39 and report40 read it for @TYPE.
        // For a type outside the range they bind whatever strtype already held.
        w.strtype = QString::number(w.ReportType);
    }
}

void report39(ReportViewerWindow &w)
{
    // Must come before the binding below, which uses the strtype set here.
    ledgerKind(w);
    w.openTemplate(QStringLiteral("MedicHemoReport.rpt"));
    w.setHospitalHeader();
    w.bindByName({{QStringLiteral("@IDNUM"), w.IDNum},
                  {QStringLiteral("@TYPE"), w.strtype},
                  {QStringLiteral("@STARTDATE"), w.StartDate},
                  {QStringLiteral("@ENDDATE"), w.EndDate}});
}

void report40(ReportViewerWindow &w)
{
    ledgerKind(w);
    w.openTemplate(QStringLiteral("MedicHemoPatientReport.rpt"));
    w.setHospitalHeader();
    // Unlike report39, this ledger is bound by its kind alone, with neither an admission number
    // nor a period.
    w.bindByName({{QStringLiteral("@TYPE"), w.strtype}});
}

void report43(ReportViewerWindow &w)
{
    // Just one date is passed: StartDate becomes REPORTDATE, and EndDate plays no part.
    simple(w, QStringLiteral("DAILY DISCHARGES"), QStringLiteral("DailyDischargeList.rpt"),
           {{QStringLiteral("REPORTDATE"), w.StartDate}});
    w.setLogonDatabase(QStringLiteral("Patient_Data"));
}

void report50(ReportViewerWindow &w)
{
    QVector<NamedValue> list{{QStringLiteral("@STARTDATE"), w.StartDate}};
    // Type 3 adds an end date and an option taken from strPatientType; the other types bind the
    // start date alone.
    if (w.ReportType == 3)
        list << NamedValue{QStringLiteral("@ENDDATE"), w.EndDate}
             << NamedValue{QStringLiteral("@REPORTOPTION"), w.strPatientType};
    simple(w, QStringLiteral("MONTHLY TRANSMITTAL REPORT"), catalogueTemplate(50, w.ReportType),
           list);
}

// An entry whose template never changes with the inputs.
struct Fixed
{
    int number;
    const char *caption;
    const char *name;
    // May be left empty for a report without parameters; addFixed tests it before calling it.
    std::function<QVector<NamedValue>(const ReportViewerWindow &)> values;
};

// Registers the entry and its template choice under one number, so a report added through here
// cannot have one without the other.
void add(int number, ReportViewerWindow::CatalogueCase entry,
         ReportViewerWindow::TemplateChoice choice)
{
    frmView::addCase(number, std::move(entry));
    frmView::addTemplateChoice(number, std::move(choice));
}

void addFixed(const Fixed &f)
{
    // The caption, name and function are copied into locals that the lambdas capture by value. The
    // row they come from is a local of the registrar's constructor and is gone by the time a
    // report is opened.
    const QString caption = QString::fromLatin1(f.caption);
    const QString name = QString::fromLatin1(f.name);
    auto values = f.values;
    add(
        f.number,
        [=](ReportViewerWindow &w) {
            simple(w, caption, name, values ? values(w) : QVector<NamedValue>());
        },
        [=](const ViewerInputs &) { return name; });
}

// The object at the end of this struct does its work in its constructor, during static
// initialization, so the reports are registered without a call from elsewhere.
struct Registrar
{
    Registrar()
    {
        add(25, &report25, byType(25));
        // The name is repeated from report26; a change of template has to be made in both places,
        // as for the other entries with a literal here.
        add(26, &report26,
            [](const ViewerInputs &) { return QStringLiteral("Summary_LogBook.rpt"); });
        add(29, &report29, byType(29));
        add(32, &report32,
            [](const ViewerInputs &) { return QStringLiteral("VLDALicensingReport.rpt"); });
        add(34, &report34, byType(34));
        add(35, &report35, [](const ViewerInputs &) {
            return QStringLiteral("SummaryOfActivitiesForTheMonth.rpt");
        });
        add(37, &report37, &report37Template);
        add(39, &report39,
            [](const ViewerInputs &) { return QStringLiteral("MedicHemoReport.rpt"); });
        add(40, &report40,
            [](const ViewerInputs &) { return QStringLiteral("MedicHemoPatientReport.rpt"); });
        add(43, &report43,
            [](const ViewerInputs &) { return QStringLiteral("DailyDischargeList.rpt"); });
        add(
            47,
            [](ReportViewerWindow &w) {
                // The caption is the window's Title, so the caller decides what this list is
                // called.
                simple(w, w.Title, QStringLiteral("UntaggedClaims.rpt"), period(w));
            },
            [](const ViewerInputs &) { return QStringLiteral("UntaggedClaims.rpt"); });
        add(
            49,
            [](ReportViewerWindow &w) {
                // Here Title is not the caption but the value of @TYPE, added to the two dates.
                simple(w, QStringLiteral("UNPRINTED CLAIMS"), catalogueTemplate(49, w.ReportType),
                       period(w) << NamedValue{QStringLiteral("@TYPE"), w.Title});
            },
            byType(49));
        add(50, &report50, byType(50));

        using W = const ReportViewerWindow &;
        // clang-format off
        const Fixed fixed[] = {
            {27, "BENEVANT PAYMENT REPORT", "BenevantPaymentReportDetails.rpt",
             [](W w) { return QVector<NamedValue>{{QStringLiteral("@ORNUMBER"), w.ORNumber}, {QStringLiteral("@ORDATE"), w.ReportDate}}; }},
            {28, "Doctors Patient With Valdunia", "DoctorsPatientWithValdunia.rpt", [](W w) { return period(w); }},
            {30, "LIST OF HOSPITAL CONSULTANTS", "ListOfHospiltalConsultants.rpt", {}},
            {31, "Doctors Patient With Valdunia", "DoctorsPatientWithValduniaPerDoctor.rpt",
             [](W w) { return period(w) << NamedValue{QStringLiteral("@DOCTORID"), w.CompanyID}; }},
            {33, "VLDA Payment Summary", "ReportVLDAPaymentSummary.rpt", [](W w) { return period(w); }},
            {36, "VALDUNIA QUALITY OBJECTIVE REPORT", "rptQualityObjective.rpt", [](W w) { return period(w); }},
            {38, "FORM 3", "NewClaimForm3.rpt", [](W w) { return QVector<NamedValue>{{QStringLiteral("@IDNUM"), w.IDNum}}; }},
            {41, "STATUS OF CLAIMS", "rptClaimStatus.rpt", [](W w) { return period(w); }},
            {42, "FILED BENEVANT CLAIMS", "Form1Rep.rpt",
             [](W w) { return QVector<NamedValue>{{QStringLiteral("@STARTDATE"), w.StartDate}, {QStringLiteral("@TYPE"), w.strtype}}; }},
            {45, "Final Diagnosis", "NewClaimDiagnosis.rpt", [](W w) { return QVector<NamedValue>{{QStringLiteral("@IDNUM"), w.IDNum}}; }},
            {46, "Final Diagnosis", "NewClaimServices.rpt",
             [](W w) { return QVector<NamedValue>{{QStringLiteral("@IDNUM"), w.IDNum}, {QStringLiteral("@DOCTORID"), w.CompanyID}}; }},
            {48, "Final Diagnosis", "NewClaimDischarges.rpt",
             [](W w) {
                 // The at sign is on the admission and doctor numbers but not on the dates, so
                 // period cannot be used. The doctor comes from DoctorID, while reports 31 and 46
                 // take theirs from CompanyID.
                 return QVector<NamedValue>{{QStringLiteral("@IDNUM"), w.IDNum}, {QStringLiteral("STARTDATE"), w.StartDate},
                                            {QStringLiteral("ENDDATE"), w.EndDate}, {QStringLiteral("@DOCID"), w.DoctorID}};
             }},
        };
        // clang-format on
        for (const Fixed &f : fixed)
            addFixed(f);
    }
} const registrar;

} // namespace
