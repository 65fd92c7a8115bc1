// The third viewer's catalogue: per report number its caption, template, hospital header and
// the parameters it fills, in order, with where each value comes from. Values are texts
// unless the entry says otherwise. Code stands only where an entry computes: the waiver (14)
// chooses its kind, the others' computed values are small functions of the inputs.
#include "reports/frmView3.h"

#include "app/AppState.h"
#include "app/lookups/DoctorRateLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "components/login/clsCurrentUser.h"
#include "platform/db/Text.h"

#include <vector>

namespace {

using report::NamedValue;

enum class Header { None, NameOnly, NameAndAddress };

using Value = QVariant (*)(const ViewerInputs &);

struct Param
{
    const char *name;
    Value value;
};

struct Entry
{
    int number;
    const char *caption; // nullptr: the window keeps its design caption
    const char *templateName;
    ReportViewerWindow::TemplateChoice rule; // when the template depends on the inputs
    Header header;
    std::vector<Param> params;
    const char *subreport = nullptr; // opened after the main report, filled with the same names
};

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

QVariant startDate(const ViewerInputs &in) { return in.StartDate; }
QVariant endDate(const ViewerInputs &in) { return in.EndDate; }
QVariant reportTypeNumber(const ViewerInputs &in)
{
    return QVariant::fromValue<qint16>(in.ReportType);
}

const std::vector<Param> kPeriod{{"@STARTDATE", &startDate}, {"@ENDDATE", &endDate}};
const std::vector<Param> kMembership{
    {"@STARTDATE", &startDate}, {"@ENDDATE", &endDate}, {"@TYPE", &reportTypeNumber}};
const std::vector<Param> kPaymentsPerAPV{{"@STRSTARTDATE", &startDate}, {"@STRENDDATE", &endDate}};

QString agingTemplate(const ViewerInputs &in)
{
    return in.ReportType == 1 ? QStringLiteral("AgingReportByYear.rpt")
                              : QStringLiteral("AgingReportByTransYear.rpt");
}

// clang-format off
const Entry kEntries[] = {
    {1, "List of Untransmitted Claims", "NotYetTransmittedDirectFiler.rpt", {}, Header::None, kPeriod},
    {2, "Summary of Credit Memo", "CMReport.rpt", {}, Header::None, kPeriod},
    {3, "Report Deductions and Paymment List", "ReportDeductionsAndPayment.rpt", {}, Header::None, kPeriod},
    {4, "Report of Valdunia Adjustment", "ReportOnAdjustment.rpt", {}, Header::None, kPeriod},
    {5, "Summary of Patients with Operations", "OR_Report.rpt", {}, Header::None, kPeriod},
    {6, "Summary of Patients with Operations", "Membership.rpt", {}, Header::None, kMembership, "MemberSummary"},
    {7, "Summary of Patients with Operations", "MembershipDetails.rpt", {}, Header::None, kMembership},
    {8, "Summary of Patients with Operations", "MembershipSumm.rpt", {}, Header::None, kMembership},
    {9, "Detailed Payment Per APV", "PaymentsPerAPVPosted.rpt", {}, Header::NameAndAddress, kPaymentsPerAPV},
    {10, "Detailed Payment Per APV", "PaymentsPerAPVPosted.rpt", {}, Header::NameAndAddress, kPaymentsPerAPV},
    {11, "UNPAID CLAIMS (NEW FORMAT)", "UnderNEW.rpt", {}, Header::NameOnly,
     {{"@STARTDATE", &startDate},
      {"@ENDDATE", &endDate},
      {"@MEDICTYPE", [](const ViewerInputs &in) -> QVariant { return in.MedicType; }},
      {"AGENCY", [](const ViewerInputs &in) -> QVariant { return in.Agency; }}}},
    {12, "SERVICE PATIENTS", "ServicePatients.rpt", {}, Header::NameAndAddress, {{"@PAYMENTDATE", &startDate}}},
    {13, "COVER LETTER OF SERVICE PATIENTS", "CoverLetterServicePatient.rpt", {}, Header::NameAndAddress,
     {{"DATEHEADING", [](const ViewerInputs &) -> QVariant { return db::text::mdy(frmView3::today()); }},
      {"MSSD", [](const ViewerInputs &) -> QVariant { return app::lookups::GetMSSD(); }}}},
    {15, "PATIENT ACCOUNT", "PatientAccount.rpt", {}, Header::NameAndAddress,
     {{"@STARTDATE", &startDate}, {"@HOSPNUM", [](const ViewerInputs &in) -> QVariant { return in.HospNum; }}}},
    // One date, the receipt's: it is the period's start and its end.
    {16, "SUMMARY OF VALDUNIA PAYMENT", "SummaryOfValduniaPayment.rpt", {}, Header::NameAndAddress,
     {{"@STARTDATE", &startDate},
      {"@ENDDATE", &startDate},
      {"@STRORNUMBER", [](const ViewerInputs &in) -> QVariant { return in.ORNumber; }},
      {"@MEMBERTYPE", [](const ViewerInputs &in) -> QVariant { return in.MemberType; }},
      {"TOTALORAMOUNT", [](const ViewerInputs &in) -> QVariant { return QVariant::fromValue(in.TotalORAmount); }}}},
    {17, nullptr, nullptr, &agingTemplate, Header::NameAndAddress,
     {{"@STRMEMBERTYPE", [](const ViewerInputs &in) -> QVariant { return in.MemberType; }},
      {"@STARTDATE", &startDate},
      {"@ENDDATE", &endDate}}},
    {18, "Credit Memo", "CMFormNew.rpt", {}, Header::None,
     {{"@IDNUM", [](const ViewerInputs &in) -> QVariant { return in.IDNum.trimmed(); }},
      {"USERNAME", [](const ViewerInputs &) -> QVariant { return employeeName().toUpper(); }},
      {"CATEGORY", [](const ViewerInputs &in) -> QVariant { return app::lookups::GetBenevantCategory(in.IDNum.trimmed()); }}}},
    {19, "Blank New Claim Form 2 Hemo", "BlankNewClaimForm2ForHemo.rpt", {}, Header::NameAndAddress, {}},
    {20, "Availments per Patient Type", "ListOfPatientsPerAvailment.rpt", {}, Header::NameAndAddress,
     {{"@STARTDATE", &startDate},
      {"@ENDDATE", &endDate},
      {"@TYPE", [](const ViewerInputs &in) -> QVariant { return in.PatientType; }}}},
    // The clerk's own work rows: the preparer and the rows' key come from the login, not the
    // caller; the report type goes as text.
    {21, nullptr, "UnpaidReport.rpt", {}, Header::NameAndAddress,
     {{"STARTDATE", &startDate},
      {"ENDDATE", &endDate},
      {"PREPAREDBY", [](const ViewerInputs &) -> QVariant { return employeeName().trimmed(); }},
      {"@AGENCY", [](const ViewerInputs &in) -> QVariant { return in.Agency; }},
      {"STRUSERID", [](const ViewerInputs &) -> QVariant { return employeeCode(); }},
      {"REPORTTYPE", [](const ViewerInputs &in) -> QVariant { return QString::number(in.ReportType); }},
      {"@STRSTARTDATE", &startDate},
      {"@STRENDDATE", &endDate},
      {"@STRMEDTYPE", [](const ViewerInputs &in) -> QVariant { return in.MedicType; }}}},
};
// clang-format on

// The entry's names that the report declares, each value worked out only then (the category
// lookup runs only for a template that asks for it).
QVector<NamedValue> valuesFor(report::Report &r, const std::vector<Param> &params,
                              const ViewerInputs &in)
{
    QVector<NamedValue> list;
    for (const Param &p : params) {
        const QString name = QLatin1String(p.name);
        if (r.parameterFields().find(name))
            list.push_back({name, p.value(in)});
    }
    return list;
}

void load(ReportViewerWindow &w, const Entry &e)
{
    if (e.caption)
        w.setWindowTitle(QLatin1String(e.caption));
    report::Report &r = w.openTemplate(e.templateName ? QLatin1String(e.templateName) : e.rule(w));
    if (e.header != Header::None)
        w.setHospitalHeader(true, e.header == Header::NameAndAddress);
    w.bindByName(valuesFor(r, e.params, w));
    if (e.subreport) {
        report::Report &sub = w.openSubreport(QLatin1String(e.subreport));
        report::bindByName(sub.parameterFields(), valuesFor(sub, e.params, w));
    }
}

// ---- report 14: the direct filer's waiver, one of four kinds --------------------------

struct WaiverKind
{
    const char *caption;
    const char *templateName;
};

// clang-format off
constexpr WaiverKind kWaivers[] = {
    {"CONFINEMENT WAIVER", "WaiverConfinement.rpt"},
    {"CHEMOTHERAPY WAIVER", "WaiverCHEMO.rpt"},
    {"CAPD WAIVER", "WaiverCAPD.rpt"},
    {"OPD WAIVER", "WaiverOPD.rpt"},
};
// clang-format on

QString waiverTemplate(const ViewerInputs &in)
{
    return in.ReportType >= 1 && in.ReportType <= 4
               ? QLatin1String(kWaivers[in.ReportType - 1].templateName)
               : QString();
}

// A kind outside 1 to 4 opens nothing: the frame's failure message follows.
void waiver(ReportViewerWindow &w)
{
    const int kind = w.ReportType;
    if (kind < 1 || kind > 4)
        return;
    w.setWindowTitle(QLatin1String(kWaivers[kind - 1].caption));
    w.openTemplate(waiverTemplate(w));
    w.setHospitalHeader();
    QVector<NamedValue> list{
        {QStringLiteral("DATEHEADING"), db::text::mdy(frmView3::today())},
        {QStringLiteral("@STRIDNUM"), w.IDNum},
        {QStringLiteral("@WAIVERTYPE"), w.WaiverType},
        {QStringLiteral("@ISSINGLEOR"), w.isSingleOR},
        {QStringLiteral("AMOUNTVARIOUSOR"), QVariant::fromValue(w.AmountVariousOR)}};
    // The examinations only on the other out-patient kind, the session count only on CAPD.
    if (kind == 4)
        list.push_back({QStringLiteral("EXAMNAMEVARIOUS"), w.ExamNameVarious});
    list.push_back({QStringLiteral("REFNUM"), w.RefNum});
    list.push_back({QStringLiteral("TRANSDATE"), w.TransDate});
    if (kind == 3)
        list.push_back({QStringLiteral("SESSION"), w.Session});
    w.bindByName(list);
}

struct Registrar
{
    Registrar()
    {
        for (const Entry &e : kEntries) {
            frmView3::addCase(e.number, [&e](ReportViewerWindow &w) { load(w, e); });
            if (e.templateName) {
                const QString name = QLatin1String(e.templateName);
                frmView3::addTemplateChoice(e.number,
                                            [name](const ViewerInputs &) { return name; });
            } else {
                frmView3::addTemplateChoice(e.number, e.rule);
            }
        }
        frmView3::addCase(14, &waiver);
        frmView3::addTemplateChoice(14, &waiverTemplate);
    }
} const registrar;

} // namespace
