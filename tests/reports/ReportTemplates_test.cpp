#include "reports/ReportTemplates.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    int report;
    int reportType;
    const char *name;
};

// clang-format off
const Case kCases[] = {
    // one type named, every other type the second template (0 and 2 included)
    {25, 1,  "LogBook.rpt"},
    {25, 0,  "LogBook2.rpt"},
    {25, 2,  "LogBook2.rpt"},
    // a list of types for each template, anything else nothing
    {29, 1,  "DailyBenevant.rpt"},
    {29, 3,  "DailyBenevant.rpt"},
    {29, 4,  "DailyBenevant.rpt"},
    {29, 2,  "Summary_DailyBenevant.rpt"},
    {29, 5,  "Summary_DailyBenevant.rpt"},
    {29, 6,  "Summary_DailyBenevant.rpt"},
    {29, 0,  ""},
    {29, 7,  ""},
    // a range, its ends included, and its outside
    {54, 4,  "rptReceivableStatus.rpt"},
    {54, 5,  "rptPaymentStatus.rpt"},
    {54, 13, "rptPaymentStatus.rpt"},
    {54, 14, "rptReceivableStatus.rpt"},
    {54, -1, "rptReceivableStatus.rpt"},
    // up to a type, from below
    {5,  -3, "Under.rpt"},
    {5,  4,  "Under.rpt"},
    {5,  5,  "AgingReportByRange.rpt"},
    {5,  15, ""},
    // a gap in the types
    {10, 2,  ""},
    {10, 3,  "AgingReportAllByYearGrouped.rpt"},
    // a report without rows
    {9,  1,  ""},
};
// clang-format on

TEST(ReportTemplates, the_first_row_of_the_report_holding_the_type_names_the_template)
{
    for (const Case &c : kCases)
        EXPECT_EQ(reports::catalogueTemplate(c.report, c.reportType), QLatin1String(c.name))
            << "report " << c.report << " type " << c.reportType;
}

TEST(ReportTemplates, an_entry_choice_reads_the_report_type)
{
    ViewerInputs in;
    in.ReportType = 2;
    EXPECT_EQ(reports::byType(21)(in), QStringLiteral("SOA_CompleteDepartmental.rpt"));
    in.ReportType = 9;
    EXPECT_EQ(reports::byType(21)(in), QStringLiteral("SOACompleteBenevant.rpt"));
}

} // namespace
