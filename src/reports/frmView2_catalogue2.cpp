// The second viewer's entries 21 to 39 but 26 (parts 3 and 4 of a claim, in frmView2.cpp):
// the aging by year, the package breakdowns, the unprinted claim forms, the claims without
// payments, the letters of denied and returned claims, the petty cash voucher, the daily
// deductions, the machine fees, the refund and over-payment lists, the untransmitted claims
// and the payment lists by date. Each entry is a row of the table below: its caption, its
// template (by report type where it has two), whether it sets the hospital texts, and its
// parameters in the order they are compared, each with the input it reads. Only the voucher
// computes: it reads the over-payment window as its last save left it.
#include "reports/frmView2.h"

#include "app/AppState.h"
#include "components/login/clsCurrentUser.h"

#include <QApplication>
#include <QWidget>

namespace {

using report::NamedValue;

// Where a parameter's value comes from; every value is text.
enum class From {
    StartDate,
    EndDate,
    MedicType,
    Agency,
    IDNum,
    UserID,
    PackageRefnum,
    EmployeeName, // the signed-in user's name, as the login holds it (not trimmed)
};

struct Parameter
{
    const char *name;
    From from;
};

struct Entry
{
    int report;
    const char *caption;      // nullptr: the window keeps its design caption
    const char *template1;    // the template for ReportType 1
    const char *templateElse; // for any other ReportType (the same file for most entries)
    bool hospitalTexts;
    QVector<Parameter> parameters;
};

const QVector<Parameter> kMemberTypePeriod = {{"@STRMEMBERTYPE", From::MedicType},
                                              {"@STRSTARTDATE", From::StartDate},
                                              {"@STRENDDATE", From::EndDate}};
const QVector<Parameter> kPeriod = {{"@STARTDATE", From::StartDate}, {"@ENDDATE", From::EndDate}};
const QVector<Parameter> kUserPeriod = {
    {"USERID", From::UserID}, {"STARTDATE", From::StartDate}, {"ENDDATE", From::EndDate}};
const QVector<Parameter> kRefnum = {{"@REFNUM", From::PackageRefnum}};

const QVector<Entry> &entries()
{
    // clang-format off
    static const QVector<Entry> table = {
        {21, nullptr, "AgingReportByYear.rpt", "AgingReportByTransYear.rpt", true,
         {{"@STRMEMBERTYPE", From::MedicType}, {"@STARTDATE", From::StartDate}, {"@ENDDATE", From::EndDate}}},
        {22, "Package Overpayment", "BreakDownOverPayment.rpt", "BreakDownOverPayment.rpt", true, kMemberTypePeriod},
        {23, "Package Payment", "BreakDownPackage.rpt", "BreakDownPackage.rpt", true, kMemberTypePeriod},
        {24, "Receivable Difference on Package", "BreakDownDifferenceOnPackage.rpt", "BreakDownDifferenceOnPackage.rpt",
         true, kMemberTypePeriod},
        {25, "Breakdown of Withholding Tax", "BreakDownWithHoldingTax.rpt", "BreakDownWithHoldingTax.rpt", true,
         kMemberTypePeriod + QVector<Parameter>{{"@AGENCY", From::Agency}}},
        {27, "No Printed CF2", "NoCF2.rpt", "NoCF2.rpt", true,
         {{"@STRSTARTDATE", From::StartDate}, {"@STRENDDATE", From::EndDate}}},
        {28, "Claims Without Payments", "ClaimsWithoutPayments.rpt", "ClaimsWithoutPayments.rpt", true, {}},
        {29, "Letter", "RTHLetter.rpt", "DeniedLetter.rpt", true,
         {{"@STRIDNO", From::IDNum}, {"USER", From::EmployeeName}}},
        {31, "Benevant Deductions/Claims Report", "DailyBenevant.rpt", "DailyBenevant.rpt", true, kUserPeriod},
        {32, "Machine Fee Report", "PaymentSummaryReportForDoctorsHemo.rpt", "PaymentSummaryReportForDoctorsHemo.rpt",
         true, kUserPeriod},
        {33, "List of Refundable Patient", "ReportRefundablePatient.rpt", "ReportRefundablePatient.rpt", true, kPeriod},
        {34, "List of Refundable Patient", "ListofOverpayment.rpt", "ListofOverpayment.rpt", true, kPeriod},
        {35, "List of Doctor Payment Case Rate", "PFCollectionPackage_CaseRate.rpt", "PFCollectionPackage_CaseRate.rpt",
         true, kRefnum},
        {36, "List of Doctor Payment Case Rate", "ListofOverpayment_byRefnum.rpt", "ListofOverpayment_byRefnum.rpt", true,
         kRefnum},
        {37, "List of Untransmitted Claims", "UntransmittedClaims.rpt", "UntransmittedClaims.rpt", true, kPeriod},
        {38, "List of Payment by Date", "BenevantPaymentReportDetails_byDateRange.rpt",
         "BenevantPaymentReportDetails_byDateRange.rpt", true, kPeriod},
        {39, "List of Payment by Date", "PFCollection_byDateRange.rpt", "PFCollection_byDateRange.rpt", true, kPeriod},
    };
    // clang-format on
    return table;
}

QString valueOf(const ReportViewerWindow &w, From from)
{
    switch (from) {
    case From::StartDate:
        return w.StartDate;
    case From::EndDate:
        return w.EndDate;
    case From::MedicType:
        return w.MedicType;
    case From::Agency:
        return w.Agency;
    case From::IDNum:
        return w.IDNum;
    case From::UserID:
        return w.UserID;
    case From::PackageRefnum:
        return w.mvarPackageRefnum;
    case From::EmployeeName: {
        const auto &login = app::State().login;
        return login ? login->EmployeeName() : QString();
    }
    }
    return QString();
}

QString templateOf(const Entry &e, const ViewerInputs &in)
{
    return QLatin1String(in.ReportType == 1 ? e.template1 : e.templateElse);
}

void run(const Entry &e, ReportViewerWindow &w)
{
    if (e.caption)
        w.setWindowTitle(QLatin1String(e.caption));
    w.openTemplate(templateOf(e, w));
    if (e.hospitalTexts)
        w.setHospitalHeader();
    QVector<NamedValue> list;
    for (const Parameter &p : e.parameters)
        list.push_back({QLatin1String(p.name), valueOf(w, p.from)});
    if (!list.isEmpty())
        w.bindByName(list);
}

// The over-payment entry window the voucher reads: the one open last. Without one open the
// voucher prints the values a window starts with.
QVariant pettyCash(const char *property)
{
    QWidget *found = nullptr;
    for (QWidget *widget : QApplication::allWidgets())
        if (widget->objectName() == QLatin1String("frmPettyCash"))
            found = widget;
    return found ? found->property(property) : QVariant();
}

// 30: the petty cash voucher of an over-payment refund; no hospital texts; the amount as a
// number.
void report30(ReportViewerWindow &w)
{
    w.setWindowTitle(QStringLiteral("Petty Cash Voucher"));
    w.openTemplate(QStringLiteral("PettyCash.rpt"));
    auto text = [](const char *property) { return pettyCash(property).toString(); };
    w.bindByName(
        {{QStringLiteral("PATIENT"), text("Patient")},
         {QStringLiteral("PAYFOR"), text("PayFor")},
         {QStringLiteral("DATENOW"), text("DateNow")},
         {QStringLiteral("AMOUNT"), db::Money::fromVariant(pettyCash("Amount")).toVariant()},
         {QStringLiteral("ENTRY"), text("Entry")},
         {QStringLiteral("OR_DATE"), text("ORandDate")},
         {QStringLiteral("DATEPRINT"), text("DatePrint")}});
}

struct Registrar
{
    Registrar()
    {
        for (const Entry &e : entries()) {
            frmView2::addCase(e.report, [e](ReportViewerWindow &w) { run(e, w); });
            frmView2::addTemplateChoice(e.report,
                                        [e](const ViewerInputs &in) { return templateOf(e, in); });
        }
        frmView2::addCase(30, &report30);
        frmView2::addTemplateChoice(
            30, [](const ViewerInputs &) { return QStringLiteral("PettyCash.rpt"); });
    }
} const registrar;

} // namespace
