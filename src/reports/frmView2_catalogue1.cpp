// The second viewer's entries 1 to 20 (the maternity record's 4 and the TB-DOTS letter's 13
// live with their windows), written as data: per number the caption, the template rule,
// whether the hospital texts are set and the parameters in the order they are matched, each
// with where its value comes from. Only the patient ledger (19) computes: its kind decides
// the caption and is written back.
#include "reports/frmView2.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "components/login/clsCurrentUser.h"

#include "platform/report/ReportError.h"

#include <QtMath>

#include <cmath>
#include <optional>

namespace {

// Where a parameter's value comes from. Every value of these entries is sent as text.
enum class From {
    StartDate,
    EndDate,
    IDNum,
    Agency,
    MedicType,
    ORNumber,
    Kind,         // strtype
    ReportType,   // as decimal text without blanks
    EmployeeName, // the signed-in clerk's name, trimmed
    EmployeeCode, // the signed-in clerk's code
    HospitalName, // the hospital's name from its settings
};

struct Param
{
    const char *name;
    From from;
};

// The caption: a fixed text, the Title input, or none (the design caption stays).
enum class Caption { Fixed, FromTitle, None };

using Rule = QString (*)(const ViewerInputs &);

struct Entry
{
    int number;
    Caption caption;
    const char *text;         // the fixed caption
    const char *templateName; // the one template, when no rule chooses it
    Rule rule;
    bool header;
    QVector<Param> params;
    void (*prepare)(ReportViewerWindow &) = nullptr; // runs first: an entry that computes
};

QString valueOf(const ViewerInputs &in, From from)
{
    const clsCurrentUser *login = app::State().login.get();
    switch (from) {
    case From::StartDate:
        return in.StartDate;
    case From::EndDate:
        return in.EndDate;
    case From::IDNum:
        return in.IDNum;
    case From::Agency:
        return in.Agency;
    case From::MedicType:
        return in.MedicType;
    case From::ORNumber:
        return in.ORNumber;
    case From::Kind:
        return in.strtype;
    case From::ReportType:
        return QString::number(in.ReportType);
    case From::EmployeeName:
        return login ? login->EmployeeName().trimmed() : QString();
    case From::EmployeeCode:
        return login ? login->EmployeeCode() : QString();
    case From::HospitalName:
        return ReportViewerWindow::hospitalName();
    }
    return QString();
}

// ---- template rules ----------------------------------------------------------------------

QString byDischargeTemplate(const ViewerInputs &in)
{
    switch (in.ReportType) {
    case 1:
        return QStringLiteral("UnPaidByDcrDate.rpt");
    case 2:
        return QStringLiteral("UnderPaidByDcrDate.rpt");
    default:
        return QStringLiteral("UnAllocatedPayment.rpt");
    }
}

// The ledger kind as a number, rounded as the conversion of a typed number rounds; nothing
// when the text holds none.
std::optional<int> ledgerKind(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !qIsFinite(v) || std::abs(v) > 32767)
        return std::nullopt;
    return int(std::nearbyint(v));
}

QString ledgerTemplate(const ViewerInputs &in)
{
    return ledgerKind(in.strtype) ? QStringLiteral("MedicHemoReport.rpt") : QString();
}

// The ledger's kind: 1 hemodialysis, 2 radiotherapy, 3 chemotherapy; any other number is
// taken as hemodialysis. The normalised kind stays in strtype for the next request.
void normaliseLedger(ReportViewerWindow &w)
{
    const auto kind = ledgerKind(w.strtype);
    if (!kind)
        throw report::ReportError(
            QStringLiteral("The ledger kind \"%1\" is not a number.").arg(w.strtype));
    static const char *const captions[] = {"HEMODIALYSIS PATIENT LEDGER",
                                           "RADIOTHERAPY PATIENT LEDGER",
                                           "CHEMOTHERAPY PATIENT LEDGER"};
    const int k = *kind >= 1 && *kind <= 3 ? *kind : 1;
    w.setWindowTitle(QLatin1String(captions[k - 1]));
    w.strtype = QString::number(k);
}

// ---- the entries -------------------------------------------------------------------------

const QVector<Param> kPeriod{{"@STARTDATE", From::StartDate}, {"@ENDDATE", From::EndDate}};

QVector<Param> unpaidParams(const char *agencyName)
{
    return {{"STARTDATE", From::StartDate},     {"ENDDATE", From::EndDate},
            {"PREPAREDBY", From::EmployeeName}, {agencyName, From::Agency},
            {"STRUSERID", From::EmployeeCode},  {"REPORTTYPE", From::ReportType},
            {"@STRSTARTDATE", From::StartDate}, {"@STRENDDATE", From::EndDate},
            {"@STRMEDTYPE", From::MedicType}};
}

const char *const kDeductionCaption = "MONTHLY SUMMARY REPORT OF VLDA DEDUCTION AND PAYMENT";

const QVector<Entry> &entries()
{
    // clang-format off
    static const QVector<Entry> list{
        {1, Caption::Fixed, "New Claim Form 1", "ClaimForm1.rpt", nullptr, true, {}},
        {2, Caption::Fixed, "Blank New Claim Form 2", "BlankNewClaimForm2.rpt", nullptr, true, {}},
        {3, Caption::Fixed, "New Claim Part V", "ClaimNewPart5.rpt", nullptr, true, {}},
        {5, Caption::FromTitle, nullptr, "UnreceivedClaims.rpt", nullptr, true, kPeriod},
        {6, Caption::None, nullptr, "UnpaidReport.rpt", nullptr, true, unpaidParams("@AGENCY")},
        {7, Caption::None, nullptr, "UnpaidReport.rpt", nullptr, true, unpaidParams("AGENCY")},
        {8,
         Caption::None,
         nullptr,
         nullptr,
         &frmView2::underPaidTemplate,
         true,
         {{"AGENCY", From::Agency},
          {"@STRSTARTDATE", From::StartDate},
          {"@STRENDDATE", From::EndDate},
          {"@STRMEDTYPE", From::MedicType}}},
        {9,
         Caption::None,
         nullptr,
         "ClaimsInProgress.rpt",
         nullptr,
         true,
         {{"STARTDATE", From::StartDate},
          {"ENDDATE", From::EndDate},
          {"PREPAREDBY", From::EmployeeName},
          {"AGENCY", From::Agency},
          {"STRUSERID", From::EmployeeCode},
          {"@STRSTARTDATE", From::StartDate},
          {"@STRENDDATE", From::EndDate},
          {"@STRMEDTYPE", From::MedicType}}},
        {10,
         Caption::FromTitle,
         nullptr,
         "PaymentAging.rpt",
         nullptr,
         true,
         {{"@STRSTARTDATE", From::StartDate},
          {"@STRENDDATE", From::EndDate},
          {"PREPAREDBY", From::EmployeeName}}},
        {11, Caption::FromTitle, nullptr, nullptr, &byDischargeTemplate, true, kPeriod},
        {12, Caption::Fixed, "Monthly VLDA Report", "MonthlyVLDAReport.rpt", nullptr, true,
         kPeriod},
        {14, Caption::Fixed, kDeductionCaption, "DeductionAndPaymentSummary.rpt", nullptr, true,
         kPeriod},
        {15,
         Caption::Fixed,
         kDeductionCaption,
         "PaymentORSummary.rpt",
         nullptr,
         true,
         {{"@ORNUMBER", From::ORNumber}}},
        // The hospital's name travels under the address's parameter.
        {16,
         Caption::Fixed,
         "Claims Register Summary",
         "ClaimsRegisterSummary.rpt",
         nullptr,
         true,
         {{"@STARTMONTH", From::StartDate},
          {"@ENDMONTH", From::EndDate},
          {"@MEMBERTYPE", From::MedicType},
          {"TITLE", From::Agency},
          {"HOSPITALADDRESS", From::HospitalName}}},
        {17,
         Caption::Fixed,
         "Patient List With Tracking Number",
         "CEWSPatientList.rpt",
         nullptr,
         true,
         {{"@STARTDATE", From::StartDate},
          {"@ENDDATE", From::EndDate},
          {"@MEMBERTYPE", From::MedicType},
          {"AGENCY", From::Agency}}},
        {18,
         Caption::FromTitle,
         nullptr,
         "RUR.rpt",
         nullptr,
         true,
         {{"@STRSTARTDATE", From::StartDate},
          {"@STRENDDATE", From::EndDate},
          {"@MEMBERTYPE", From::MedicType}}},
        // The caption is the ledger's kind (set before the template opens).
        {19,
         Caption::None,
         nullptr,
         nullptr,
         &ledgerTemplate,
         true,
         {{"@IDNUM", From::IDNum},
          {"@TYPE", From::Kind},
          {"@STARTDATE", From::StartDate},
          {"@ENDDATE", From::EndDate}},
         &normaliseLedger},
        {20, Caption::Fixed, "Professional Fee Collection Report", "PFCollectionPackage.rpt",
         nullptr, true, kPeriod},
    };
    // clang-format on
    return list;
}

QString templateOf(const Entry &e, const ViewerInputs &in)
{
    return e.rule ? e.rule(in) : QLatin1String(e.templateName);
}

void run(const Entry &e, ReportViewerWindow &w)
{
    if (e.prepare)
        e.prepare(w);
    if (e.caption == Caption::Fixed)
        w.setWindowTitle(QLatin1String(e.text));
    else if (e.caption == Caption::FromTitle)
        w.setWindowTitle(w.Title);
    const QString name = templateOf(e, w);
    if (name.isEmpty())
        return; // nothing opened: the frame's failure message follows
    w.openTemplate(name);
    if (e.header)
        w.setHospitalHeader();
    if (e.params.isEmpty())
        return;
    QVector<report::NamedValue> values;
    for (const Param &p : e.params)
        values << report::NamedValue{QLatin1String(p.name), valueOf(w, p.from)};
    w.bindByName(values);
}

[[maybe_unused]] const bool registered = [] {
    for (const Entry &e : entries()) {
        frmView2::addCase(e.number, [&e](ReportViewerWindow &w) { run(e, w); });
        frmView2::addTemplateChoice(e.number,
                                    [&e](const ViewerInputs &in) { return templateOf(e, in); });
    }
    // The TB-DOTS letter's entry lives with the transmittal letters; its template is fixed.
    frmView2::addTemplateChoice(
        13, [](const ViewerInputs &) { return QStringLiteral("TransmittalTBDots.rpt"); });
    return true;
}();

} // namespace

QString frmView2::underPaidTemplate(const ViewerInputs &in)
{
    // Only the exact text "ALL" means every member type.
    return in.Agency == QLatin1String("ALL") ? QStringLiteral("UnderPaidReportAll.rpt")
                                             : QStringLiteral("UnderPaidReport.rpt");
}
