/*
 * Maps a report number and its report type to the file name of a template, by one constant table
 * searched from the top. The table keeps no state between calls, so a lookup depends on its two
 * arguments alone. Row order carries meaning: a row for one type must stand above the row of the
 * same report that takes in the remaining types. The result is a bare file name; the folder is
 * added where the viewer opens it. A small helper beside the lookup turns typed text into a number
 * for count parameters.
 */
#include "reports/ReportTemplates.h"

#include "platform/db/LeadingNumber.h"

#include <climits>

namespace reports {

namespace {

// Open lower end of a range. In report 5's first row it makes types 4, 0 and -1 alike give
// Under.rpt.
constexpr int kLow = INT_MIN;
// Open upper end. Paired with kLow it matches every int, so a row of the same report placed below
// such a pair is never reached.
constexpr int kHigh = INT_MAX;

// clang-format off
const TemplateRow kTemplates[] = {
    // the payment-status dialog's reports (types 8, 11 and 14 read more: frmView_catalogue1)
    {5,  kLow, 4,     "Under.rpt"},
    {5,  5,    5,     "AgingReportByRange.rpt"},
    {5,  6,    6,     "PaymentDenied.rpt"},
    {5,  7,    7,     "PaymentRefund.rpt"},
    {5,  9,    9,     "Dailybenevantreceivable.rpt"},
    {5,  10,   10,    "General_Ledger.rpt"},
    {5,  12,   12,    "PaymentSummary.rpt"},
    {5,  13,   13,    "BenevantReportMonthlySummary.rpt"},
    // logbooks
    {6,  1,    1,     "LogBook.rpt"},
    {6,  kLow, kHigh, "LogBook2.rpt"},
    {7,  1,    1,     "LabLogBook.rpt"},
    {7,  2,    2,     "XrayLogBook.rpt"},
    {7,  kLow, kHigh, "ORLogBook.rpt"},
    // aging
    {10, 1,    1,     "AgingReportAllByYear.rpt"},
    {10, 3,    3,     "AgingReportAllByYearGrouped.rpt"},
    {10, 4,    4,     "AgingReportAllByYearGroupedSummary.rpt"},
    {10, 5,    5,     "AgingReportAllByTransYear.rpt"},
    {10, 6,    6,     "AgingRepAllByTransYearGrouped.rpt"},
    {10, 7,    7,     "AgingRepAllByTransYearGroupedSummary.rpt"},
    {11, 1,    1,     "AgingReportByYearORIG.rpt"},
    {11, kLow, kHigh, "AgingReportByTransYear.rpt"},
    // refundables
    {17, 1,    1,     "ReportRefundablePerCompany.rpt"},
    {17, kLow, kHigh, "ReportRefundablePerCompanyRefunded.rpt"},
    {18, 1,    1,     "ReportRefundablePersonal.rpt"},
    {18, kLow, kHigh, "ReportRefundablePersonalRefunded.rpt"},
    // statements of account
    {21, 1,    1,     "SOACompleteSummarized.rpt"},
    {21, 2,    2,     "SOA_CompleteDepartmental.rpt"},
    {21, kLow, kHigh, "SOACompleteBenevant.rpt"},
    // payment registers (type 2 reads more: frmView_catalogue1)
    {24, 1,    1,     "RefundablePerOR.rpt"},
    {24, 3,    3,     "ScheduleOfUnderPaymentPerOR.rpt"},
    {24, 4,    4,     "PaymentRegisterAll.rpt"},
    // frmView_catalogue2
    {25, 1,    1,     "LogBook.rpt"},
    {25, kLow, kHigh, "LogBook2.rpt"},
    {29, 1,    1,     "DailyBenevant.rpt"},
    {29, 2,    2,     "Summary_DailyBenevant.rpt"},
    {29, 3,    4,     "DailyBenevant.rpt"},
    {29, 5,    6,     "Summary_DailyBenevant.rpt"},
    {34, 1,    1,     "VLDALogbook_Admission.rpt"},
    {34, 2,    2,     "VLDALogbook_EmergencyRoom.rpt"},
    {34, 3,    3,     "DailyAdmissionLogbook.rpt"},
    {49, 1,    1,     "UntransmittedClaims.rpt"},
    {49, kLow, kHigh, "UnPrintedClaims.rpt"},
    {50, 1,    1,     "MonthlyTransmittalRepDetails.rpt"},
    {50, 2,    2,     "MonthlyTransmittalRepSummary.rpt"},
    {50, kLow, kHigh, "MonthlyTransmittalListSummary.rpt"},
    // frmView_catalogue3
    {54, 5,    13,    "rptPaymentStatus.rpt"},
    {54, kLow, kHigh, "rptReceivableStatus.rpt"},
    {58, 1,    1,     "SOA_Summarized_Columns_VLDA_New.rpt"},
    {58, 2,    2,     "SOA_Summarized_Columns_VLDA.rpt"},
    {58, 3,    3,     "SOA_Summarized_Columns_VLDA_New_preprinted.rpt"},
    {58, 4,    4,     "SOA_Summarized_Columns_VLDA_New_SPLIT.rpt"},
    {58, 5,    5,     "SOA_Summarized_Columns_VLDA_SPLIT.rpt"},
    {67, 1,    1,     "DailyBenevantCensus.rpt"},
    {67, kLow, kHigh, "DailyBenevantCensusOP.rpt"},
    {68, 1,    1,     "PaymentSummaryReport.rpt"},
    {68, 2,    2,     "PaymentSummaryReportForDoctors.rpt"},
    {68, 3,    3,     "PaymentSummaryReportForDoctorsAll.rpt"},
    {70, 1,    1,     "NotYetTransmitted.rpt"},
    {70, kLow, kHigh, "NotYetTransmitted_byDoctor.rpt"},
};
// clang-format on

} // namespace

QString catalogueTemplate(int report, int reportType)
{
    // Both ends count as inside. For report 6, type 1 stops at LogBook.rpt, while type 2 fails
    // that row and falls to LogBook2.rpt.
    for (const TemplateRow &r : kTemplates)
        if (r.report == report && r.fromType <= reportType && reportType <= r.toType)
            return QLatin1String(r.name);
    // Reached by an unlisted report and by a gap in a listed one, such as report 5 with type 8.
    // ReportViewerWindow::cannotShow() refuses a report whose template choice comes back empty.
    return QString();
}

// The conversion to double comes last, after the leading number is taken; whole numbers stay exact
// up to 2^53.
double countParameter(const QString &text) { return db::leadingNumber(text).toDouble(); }

} // namespace reports
