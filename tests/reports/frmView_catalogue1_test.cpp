/*
 * Loads reports through the first viewer on the demo hospital and compares template, caption,
 * header texts and typed parameters with a table, then follows several reports down to the rows
 * they print. The table runs through the one shared window, so inputs pass from row to row and the
 * order of the rows counts; the other tests that load reports create windows of their own. Tests
 * about data write through conn() first and then read a stored procedure's result or the loaded
 * document. Settings, the claims component and the window dispatcher are shared with the program,
 * so a value set there outlasts the load it was set for.
 */
#include "CatalogueFixture.h"

#include "reports/frmView.h"

#include "app/WindowDispatch.h"
#include "app/lookups/GeneralLookups.h"
#include "components/claims/clsBenevant.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// The first viewer's receivables, payments and logbook entries.
class Catalogue1 : public CatalogueTest
{
};

using Inputs = std::function<void(frmView &)>;

// A parameter name with the value and the type it must arrive in. Text is the default; numbers
// have to name their type, such as QMetaType::Double for a start count or QMetaType::Short for a
// year.
struct Expect
{
    const char *name;
    QVariant value;
    int type = QMetaType::QString;
};

// Several rows lean on the ones above them. Report 6 with type 2 sets nothing and expects NOVEMBER
// 2026 from the type 1 row, and report 24 with type 3 expects the receipt number OR800001 set two
// rows further up in type 1 and kept since. Insert new rows with that in mind.
TEST_F(Catalogue1, each_entry_opens_its_template_with_its_caption_header_and_typed_values)
{
    struct Case
    {
        int report;
        qint16 type;
        // Written to the settings before the load. It is given in each row, so the KWO of report
        // 17 does not stay in force for the rows after it.
        const char *client;
        Inputs setup;
        const char *name;    // "" : nothing opens and the load fails
        const char *caption; // "Form1" : the design caption stays
        // Here the company and the address come together or not at all, hence a bool.
        bool header;
        QVector<Expect> values;
        QStringList unbound; // listed names the window must leave without a value
        QStringList subreports;
        // Whether the viewer shows its group tree. The two doctors' receivables and report 15
        // expect it off.
        bool groupTree = true;
        bool shows = true;
    };
    const QString start = QStringLiteral("01/01/2005"), end = QStringLiteral("12/31/2026");
    // Sets the two dates and nothing else, so the member type, agency and other inputs keep what
    // an earlier row put there.
    auto period = [=](frmView &w) {
        w.StartDate = start;
        w.EndDate = end;
    };
    // Returns a function that runs later, when the row is loaded. It keeps the bare pointers it
    // was given, so it must be called with string literals or other text that lives as long as the
    // table.
    auto withType = [=](const char *medicType, const char *agency) {
        return [=](frmView &w) {
            period(w);
            w.MedicType = QLatin1String(medicType);
            w.Agency = QLatin1String(agency);
        };
    };
    const QString company = app::Settings().Company, address = app::Settings().Address1;
    // Report 5 with type 0 expects the name trimmed in PREPAREDBY, whereas report 20 expects
    // clerkName() as it is. Using this variable for both would blur that difference.
    const QString code = clerkCode(), name = clerkName().trimmed();
    // clang-format off
    const Case cases[] = {
        // Report 5: the payment-status dialog's lists.
        {5, 0, "YBAV", period, "Under", "Form1", true,
         {{"STARTDATE", start}, {"REPORTTYPE", QStringLiteral("0")}, {"STRUSERID", code}, {"PREPAREDBY", name}}, {}, {}},
        {5, 2, "YBAV", withType("3", "OWWA"), "Under", "Overpaid Report", true,
         {{"ENDDATE", end}, {"AGENCY", QStringLiteral("OWWA")}, {"REPORTTYPE", QStringLiteral("2")}}, {}, {}},
        {5, 5, "YBAV", withType("3", "OWWA"), "AgingReportByRange", "Aging Report", true,
         {{"@STARTDATE", start}, {"@STRMEMBERTYPE", QStringLiteral("3")}}, {}, {}},
        {5, 6, "YBAV", withType("", "ALL"), "PaymentDenied", "Denied Claims", true,
         {{"@MEDTYPE", QString()}, {"AGENCY", QStringLiteral("ALL")}, {"HOSPITALNAME", company},
          {"HOSPITALADDRESS", address}}, {}, {}},
        {5, 7, "YBAV", withType("1", "SSS"), "PaymentRefund", "Refunded Claims", true,
         {{"@MEDTYPE", QStringLiteral("1")}}, {}, {}},
        {5, 8, "YBAV", withType("1", "SSS"), "PaymentDeniedAll", "Form1", true,
         {{"@MEDTYPE", QStringLiteral("1")}, {"HOSPITALNAME", company}}, {}, {}},
        {5, 9, "YBAV", period, "Dailybenevantreceivable", "Benevant Receivable", true, {{"@ENDDATE", end}}, {}, {}},
        {5, 10, "YBAV", withType("2", "GSIS"), "General_Ledger", "General Ledger", false,
         {{"@MEMBERTYPE", QStringLiteral("2")}}, {}, {}},
        {5, 11, "YBAV",
         [=](frmView &w) {
             period(w);
             // Category picks the template: "2" opens DoctorsReceivable, and the next row's "1"
             // opens DoctorsReceivable_PerDoctor. PatientName stays "2" through both, so the
             // change of template is due to the category.
             w.Category = QStringLiteral("2");
             w.PatientName = QStringLiteral("2");
         },
         "DoctorsReceivable", "Form1", true, {{"@PATIENTTYPE", QStringLiteral("2")}}, {}, {}, false},
        {5, 11, "YBAV", [=](frmView &w) { period(w); w.Category = QStringLiteral("1"); },
         "DoctorsReceivable_PerDoctor", "Form1", true, {}, {}, {}, false},
        {5, 12, "YBAV", withType("4", "INDIGENT"), "PaymentSummary", "Form1", false,
         {{"@MEMBERTYPE", QStringLiteral("4")}, {"MEMBERTITLE", QStringLiteral("INDIGENT")}}, {}, {}},
        {5, 13, "YBAV", withType("4", "INDIGENT"), "BenevantReportMonthlySummary", "Monthly Summary Report Valdunia",
         true, {{"@MEMBERTYPE", QStringLiteral("4")}}, {}, {}},
        // The payment collection prints the underpaid claims, of every member type for "ALL".
        {5, 14, "YBAV", withType("3", "OWWA"), "UnderPaidReport", "Payment Collection Received", true,
         {{"AGENCY", QStringLiteral("OWWA")}, {"@STRSTARTDATE", start}, {"@STRENDDATE", end},
          {"@STRMEDTYPE", QStringLiteral("3")}}, {}, {}},
        {5, 14, "YBAV", withType("1", "ALL"), "UnderPaidReportAll", "Payment Collection Received", true,
         {{"AGENCY", QStringLiteral("ALL")}}, {}, {}},
        {5, 15, "YBAV", period, "", "Form1", false, {}, {}, {}},
        // Reports 6 and 7: the logbooks.
        {6, 1, "YBAV", [](frmView &w) { w.Month = QStringLiteral("NOVEMBER 2026"); }, "LogBook",
         "LogBook (First Part)", true, {{"@USERID", code}, {"MONTH", QStringLiteral("NOVEMBER 2026")}}, {}, {}},
        {6, 2, "YBAV", {}, "LogBook2", "LogBook (Second Part)", true,
         {{"@USERID", code}, {"MONTH", QStringLiteral("NOVEMBER 2026")}}, {}, {}},
        {7, 1, "YBAV",
         [=](frmView &w) {
             period(w);
             // The count is text in the window and a double in the report. Leading digits are what
             // counts: "12" gives 12.0, the next row's "7th page" gives 7.0, and the empty text of
             // the row after that gives 0.0 and no failure.
             w.StartCount = QStringLiteral("12");
             // The laboratory logbook takes the month under the name ENTER MONTH & YEAR, while the
             // logbooks of report 6 take the same input as MONTH.
             w.Month = QStringLiteral("NOVEMBER 2026");
         },
         "LabLogBook", "Laboratory Logbook", true,
         {{"STARTCOUNT", 12.0, QMetaType::Double}, {"ENTER MONTH & YEAR", QStringLiteral("NOVEMBER 2026")},
          {"STARTDATE", start}},
         {}, {}},
        {7, 2, "YBAV", [](frmView &w) { w.StartCount = QStringLiteral("7th page"); }, "XrayLogBook", "X-Ray Logbook",
         true, {{"STARTCOUNT", 7.0, QMetaType::Double}}, {}, {}},
        {7, 3, "YBAV", [](frmView &w) { w.StartCount = QString(); }, "ORLogBook", "Operating Room Logbook", true,
         {{"STARTCOUNT", 0.0, QMetaType::Double}}, {}, {}},
        // Reports 9 to 13.
        {9, 0, "YBAV", period, "AgingReportAllByRange", "VALDUNIA Aging Report", true, {{"@STARTDATE", start}}, {}, {}},
        {10, 1, "YBAV", [](frmView &w) { w.YearNumber = 2014; }, "AgingReportAllByYear", "Form1", true,
         {{"@INTYEAR", QVariant::fromValue<qint16>(2014), QMetaType::Short}}, {}, {}},
        {10, 2, "YBAV", {}, "", "Form1", false, {}, {}, {}},
        {10, 6, "YBAV", [](frmView &w) { w.YearNumber = 2014; }, "AgingRepAllByTransYearGrouped", "Form1", true,
         {{"@INTYEAR", QVariant::fromValue<qint16>(2014), QMetaType::Short}}, {}, {}},
        {10, 7, "YBAV", {}, "AgingRepAllByTransYearGroupedSummary", "Form1", true, {}, {}, {}},
        {11, 1, "YBAV", [](frmView &w) { w.MedicType = QStringLiteral("5"); w.YearNumber = 2014; },
         "AgingReportByYearORIG", "Form1", true,
         {{"@STRMEMBERTYPE", QStringLiteral("5")}, {"@INTYEAR", QVariant::fromValue<qint16>(2014), QMetaType::Short}},
         {}, {}},
        {11, 9, "YBAV", {}, "AgingReportByTransYear", "Form1", true, {}, {}, {}},
        {12, 0, "YBAV", [=](frmView &w) { period(w); w.UserID = QStringLiteral("CLERK"); }, "DailyBenevantActual",
         "Daily Benevant Deductions", true,
         {{"USERID", QStringLiteral("CLERK")}, {"STARTDATE", start}, {"ENDDATE", end}}, {}, {}},
        {13, 0, "YBAV", withType(" 3 ", "OWWA"), "PaymentSummary", "Payment Summary", true,
         {{"@MEMBERTYPE", QStringLiteral(" 3 ")}}, {}, {}},
        // Reports 15 to 24.
        {15, 0, "YBAV", [=](frmView &w) { period(w); w.Title = QStringLiteral("DR. A - DIRECTOR"); },
         "MandatoryReportBackNEW", "Mandatory Monthly Hospital Report (Back Portion)", true,
         {{"ADMINISTRATOR", QStringLiteral("DR. A - DIRECTOR")}, {"@ENDDATE", end}}, {},
         {"Top10CausesofConfinemet.rpt", "Top10Procedures.rpt", "SurgicalSterilization.rpt", "ObstetricalProcedure.rpt",
          "CeasarianSection.rpt", "MortalityCensus.rpt", "Top5Referrals.rpt"},
         false},
        {16, 0, "YBAV", period, "ReportVLDAPatientsWithClaims", "Patient with Benevant Claims (Daily Discharges)", true,
         {{"@STARTDATE", start}}, {}, {}},
        {17, 1, "KWO",
         [=](frmView &w) {
             period(w);
             // The same input serves two meanings: here it becomes @ACCOUNTNUM, and in report 18
             // it carries a hospital number that becomes @HOSPNUM.
             w.CompanyID = QStringLiteral("A100001");
             w.Company = QStringLiteral("ACME");
             w.PrepareBy = QStringLiteral("P");
             w.CheckedBy = QStringLiteral("C");
         },
         "ReportRefundablePerCompany", "Refundable Per Company", true,
         {{"@ACCOUNTNUM", QStringLiteral("A100001")}, {"COMPANY", QStringLiteral("ACME")}, {"PREPAREDBY", QStringLiteral("P")},
          {"CHECKEDBY", QStringLiteral("C")}},
         {}, {}},
        {17, 2, "KWO", {}, "ReportRefundablePerCompanyRefunded", "Refundable Per Company", true, {}, {}, {}},
        {18, 1, "YBAV", [](frmView &w) { w.CompanyID = QStringLiteral("H0001"); }, "ReportRefundablePersonal",
         "Refundable Personal", true, {{"@HOSPNUM", QStringLiteral("H0001")}}, {}, {}},
        {18, 3, "YBAV", {}, "ReportRefundablePersonalRefunded", "Refundable Personal", true, {}, {}, {}},
        {19, 0, "YBAV", period, "ReportVLDAPatientsWithClaims_Formated", "Patient with Benevant Claims (Daily Discharges)",
         true, {{"@ENDDATE", end}}, {}, {}},
        // The only requester passes a day of the chosen year.
        {20, 0, "YBAV",
         [](frmView &w) {
             // Just the year of this day counts: 06/15/2014 has to widen to 01/01/2014 through
             // 12/31/2014.
             w.ReportDate = QStringLiteral("06/15/2014");
             // Set to another year on purpose of contrast: if the report read StartDate,
             // @STARTDATE would come out as 2005 and the row would fail.
             w.StartDate = QStringLiteral("01/01/2005");
         },
         "BenevantYearlyClassification", "DOH REPORT", true,
         {{"@STARTDATE", QStringLiteral("01/01/2014")}, {"@ENDDATE", QStringLiteral("12/31/2014")}, {"PREPAREDBY", clerkName()}},
         {}, {}},
        {22, 0, "YBAV",
         [=](frmView &w) {
             period(w);
             // No company chosen. @ACCOUNTNUM must still be bound, to empty text, which is
             // different from a parameter left without a value.
             w.CompanyID = QString();
             w.Company = QString();
             // Report 17 hands this input over as PREPAREDBY; here it has to arrive as USER, and
             // CheckedBy as COLLECTIONOFFICER.
             w.PrepareBy = QStringLiteral("P");
             w.CheckedBy = QStringLiteral("C");
         },
         "UnpaidVLDAUnderPayment", "VLDA UNDERPAYMENT", true,
         {{"@ACCOUNTNUM", QString()}, {"ADDRESS", address}, {"USER", QStringLiteral("P")},
          {"COLLECTIONOFFICER", QStringLiteral("C")}},
         {}, {}},
        {23, 0, "YBAV", [](frmView &w) { w.IDNum = QStringLiteral("100001"); }, "ReportReasonUnderpayment",
         "Report Document", false, {{"ADMNUMBER", QStringLiteral("100001")}}, {}, {}},
        {24, 1, "YBAV",
         [](frmView &w) {
             // Report 24 trims the member type, so " 2 " must arrive as "2". Report 13 above
             // passes " 3 " on with its spaces, so the two entries cannot share one rule.
             w.MedicType = QStringLiteral(" 2 ");
             w.Agency = QStringLiteral("GSIS");
             // Stays in the window for the rows below: the payment register by receipt and the
             // schedule of underpayment both expect it in @ORNUMBER without setting it.
             w.ORNumber = QStringLiteral("OR800001");
         },
         "RefundablePerOR", "Benevant Refundable", false,
         {{"@MEMBERTYPE", QStringLiteral("2")}, {"TITLE", QStringLiteral("GSIS")}, {"@ORNUMBER", QStringLiteral("OR800001")},
          {"HOSPITALNAME", company}, {"HOSPITALADDRESS", address}},
         {}, {}},
        {24, 2, "YBAV", [=](frmView &w) { period(w); w.PaymentRegisterByDate = true; }, "PaymentRegisterByDate",
         "Payment Register", true, {{"@STARTDATE", start}, {"HOSPITALNAME", company}}, {}, {}},
        {24, 2, "YBAV", [](frmView &w) { w.PaymentRegisterByDate = false; }, "PaymentRegister", "Payment Register", true,
         {{"@ORNUMBER", QStringLiteral("OR800001")}}, {}, {}},
        {24, 3, "YBAV", {}, "ScheduleOfUnderPaymentPerOR", "Schedule of Underpayment Per OR", true,
         {{"@ORNUMBER", QStringLiteral("OR800001")}}, {}, {}},
        {24, 4, "YBAV", {}, "PaymentRegisterAll", "Payment Register", false,
         {{"TITLE", QStringLiteral("GSIS")}, {"HOSPITALADDRESS", address}}, {}, {}},
        {24, 5, "YBAV", {}, "", "Form1", false, {}, {}, {}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("report %1, type %2, %3")
                         .arg(c.report)
                         .arg(c.type)
                         .arg(QLatin1String(c.client))
                         .toStdString());
        app::Settings().ClientName = QLatin1String(c.client);
        frmView &w = frmView::instance(); // the one window: inputs stay from the row before
        const Loaded l = catalogue::loadRow(w, c.report, c.type, c.setup, c.name, c.caption);
        // Reports 5, 10 and 24 each have a type here that opens nothing. Such a row ends at this
        // point, before the current report is read.
        if (!*c.name) {
            catalogue::expectRefused(l);
            continue;
        }
        if (c.shows)
            catalogue::expectOpened(l);
        report::Report &r = *w.currentReport();
        // Looks at the header texts alone. Report 24 with type 1 expects them empty and still
        // receives the company and the address, as the parameters HOSPITALNAME and
        // HOSPITALADDRESS.
        EXPECT_EQ(r.hospitalNameText(), c.header ? company : QString());
        EXPECT_EQ(r.hospitalAddressText(), c.header ? address : QString());
        for (const Expect &e : c.values)
            catalogue::expectGiven(r, e.name, e.value, e.type);
        for (const QString &n : c.unbound)
            EXPECT_FALSE(given(r, n).has_value()) << n.toStdString();
        EXPECT_EQ(l.logon, QStringLiteral("Benevant"));
        EXPECT_EQ(w.viewer()->displayGroupTree(), c.groupTree);
        // The order counts: report 15 lists seven subreports, and the same names in another
        // sequence would fail.
        EXPECT_EQ(l.subreports, c.subreports);
    }
}

// The front page reads the hospital's identity from the claims component, the region from
// the hospital settings, and takes its start date written year first as a date.
TEST_F(Catalogue1, report_14_binds_the_hospitals_identity_its_level_and_a_year_first_start_date)
{
    EXPECT_EQ(app::Settings().HospitalRegion, QStringLiteral("IV-A")); // as start-up loaded it
    // A reference to the program's own claims component, so the values set below are the ones the
    // window finds when it loads.
    clsBenevant &claims = *app::State().claims;
    // Mixed case on purpose: SIGNATORY is expected as DR. JOSE REYES, in capitals.
    claims.Signatory.SignatoryName = QStringLiteral("Dr. Jose Reyes");
    claims.HospitalInfo.AccreditationNo = QStringLiteral("H-0042");
    // The fourth address line is what the report prints as PROVINCE.
    claims.HospitalInfo.AddressLine4 = QStringLiteral("VALDORA");
    // Differs from the value checked at the top, so REGION shows IV-B only if the setting is read
    // when the report loads.
    app::Settings().HospitalRegion = QStringLiteral("IV-B");
    struct Case
    {
        // Option 1 opens MandatoryReportNewFrontNew; 2 and 0 both open MandatoryReportNewFront.
        qint16 option;
        const char *category, *start;
        const char *name; // "" : the load fails
        // Category "3" becomes the text Level 3 and "1" becomes Level 1. For "5" and for an empty
        // category the parameter has to stay unset, not become something like Level 5.
        QVariant level;   // null : left without a value
    } const cases[] = {
        {1, "3", "2013/05/01", "MandatoryReportNewFrontNew", QStringLiteral("Level 3")},
        {2, "1", "2013/05/01", "MandatoryReportNewFront", QStringLiteral("Level 1")},
        {0, "5", "05/01/2013", "MandatoryReportNewFront", QVariant()},
        {1, "", "2013/05/01", "MandatoryReportNewFrontNew", QVariant()},
        {1, "3", "May 2013", "", QVariant()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("option %1, category '%2', start %3")
                         .arg(c.option)
                         .arg(QLatin1String(c.category), QLatin1String(c.start))
                         .toStdString());
        claims.HospitalInfo.Category = QLatin1String(c.category);
        // A new window per row, so an option or a date from the row before cannot make a wrong row
        // pass.
        frmView w;
        w.WhatReport = 14;
        w.ReportOption = c.option;
        // 2013/05/01 and 05/01/2013 must both end up as 1 May 2013. "May 2013" names no day and
        // has to fail the load.
        w.StartDate = QLatin1String(c.start);
        w.Month = QStringLiteral("05/31/2013");
        const Loaded l = load(w);
        // Stands before the split between good and bad rows, because the caption is expected even
        // when the load then fails on its date.
        EXPECT_EQ(l.caption, QStringLiteral("Mandatory Monthly Hospital Report (Front Portion)"));
        if (!*c.name) {
            ASSERT_EQ(l.messages, QStringList{kUnable});
            continue;
        }
        ASSERT_EQ(l.name, QLatin1String(c.name))
            << l.messages.join(QStringLiteral("; ")).toStdString();
        EXPECT_TRUE(l.messages.isEmpty()) << l.messages.join(QLatin1Char('\n')).toStdString();
        report::Report &r = *w.currentReport();
        const auto start = given(r, QStringLiteral("@STARTDATE"));
        ASSERT_TRUE(start.has_value());
        // A real date here, unlike the table's reports, where the period stays text.
        EXPECT_EQ(start->typeId(), QMetaType::QDate);
        EXPECT_EQ(start->toDate(), QDate(2013, 5, 1));
        EXPECT_EQ(given(r, QStringLiteral("SIGNATORY")),
                  QVariant(QStringLiteral("DR. JOSE REYES")));
        EXPECT_EQ(given(r, QStringLiteral("ACCREDITATIONNO")), QVariant(QStringLiteral("H-0042")));
        EXPECT_EQ(given(r, QStringLiteral("PROVINCE")), QVariant(QStringLiteral("VALDORA")));
        EXPECT_EQ(given(r, QStringLiteral("REGION")), QVariant(QStringLiteral("IV-B")));
        EXPECT_EQ(given(r, QStringLiteral("MONTH")), QVariant(QStringLiteral("05/31/2013")));
        EXPECT_EQ(given(r, QStringLiteral("ENCODER")),
                  QVariant(app::lookups::GetUserName(clerkCode())));
        // Guards the comparison above, which would also pass if the name lookup and the report
        // both came up empty.
        EXPECT_FALSE(given(r, QStringLiteral("ENCODER"))->toString().isEmpty());
        // A null level asks for the absence of a value; comparing with an empty text would not
        // tell unset from empty.
        if (c.level.isNull())
            EXPECT_FALSE(given(r, QStringLiteral("CATEGORY")).has_value());
        else
            EXPECT_EQ(given(r, QStringLiteral("CATEGORY")), c.level);
    }
}

// The lists' rows: the end date counts to its last minute, an empty member type means every
// type, and each kind keeps only its own claims.
TEST_F(Catalogue1,
       receivables_lists_take_the_whole_end_day_every_type_when_none_and_only_their_kind)
{
    // A fixture claim discharged late on a day, denied, with nothing paid.
    postClaim("PaymentDenied", 1);
    // Runs a list procedure and returns the admission numbers it yields. The default is the
    // receivables list; the payment register is named where it is wanted.
    auto ids = [&](const QVariantList &args,
                   const char *proc = "Benevant..MedicRep_ClaimReceivables") {
        return claimIds(proc, args);
    };
    // Used as start and end alike, so the claim discharged late that day is found only if the end
    // date covers the whole day.
    const QString day = QStringLiteral("03/04/2030");
    EXPECT_EQ(ids({day, day, QString(), QStringLiteral("DENIED")}),
              QStringList{QStringLiteral("T-1")});
    // The claim is of member type 3: naming that type finds it, as the empty type above did, and
    // type 2 below does not.
    EXPECT_EQ(ids({day, day, QStringLiteral("3"), QStringLiteral("DENIED")}),
              QStringList{QStringLiteral("T-1")});
    EXPECT_TRUE(ids({day, day, QStringLiteral("2"), QStringLiteral("DENIED")}).isEmpty());
    // Starts one day after the discharge and must miss the claim, which shows that the end of day
    // rule does not spill over into the next date.
    EXPECT_TRUE(ids({QStringLiteral("03/05/2030"), QStringLiteral("03/31/2030"), QString(),
                     QStringLiteral("DENIED")})
                    .isEmpty());
    EXPECT_TRUE(ids({day, day, QString(), QStringLiteral("RTH")}).isEmpty());
    // The same claim answers to DENIED and to DENIEDALL, but not to RTH just above.
    EXPECT_EQ(ids({day, day, QString(), QStringLiteral("DENIEDALL")}),
              QStringList{QStringLiteral("T-1")});

    // Aged from its transmittal to the period's end; the whole claim still owed.
    const db::ResultSet aging =
        conn().callQuery(QStringLiteral("Benevant..MedicRep_ClaimReceivables"),
                         {QStringLiteral("03/20/2030"), QStringLiteral("05/19/2030"), QString(),
                          QStringLiteral("AGING")});
    ASSERT_EQ(aging.rowCount(), 1);
    // From 20 March to 19 May 2030 is 11 + 30 + 19 = 60 days, the last day that still belongs to
    // the range 31 - 60 days. Counting one day too many would show in the range text as well.
    EXPECT_EQ(aging.integer(QStringLiteral("DaysOut")), 60);
    EXPECT_EQ(aging.text(QStringLiteral("AgingRange")), QStringLiteral("31 - 60 days"));
    // fromUnits takes the amount in the smallest units, so 1750 is multiplied by Scale. The
    // comparison is exact, with no rounding of doubles.
    EXPECT_EQ(aging.money(QStringLiteral("Balance")),
              db::Money::fromUnits(1750 * db::Money::Scale));
    EXPECT_EQ(aging.text(QStringLiteral("PatientName")), QStringLiteral("TESTA, ANA"));

    // Paid in full on the period's last afternoon: no longer owed, and the payment counts.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount, "
                                  "Tax, DatePaid, PaymentOrder) "
                                  "VALUES ('T-1', 'OR-T1', 1700, 50, ?, 1)"),
                   {QDateTime(QDate(2030, 5, 19), QTime(16, 45))});
    // 1700 paid plus 50 tax makes up the 1750 owed, so the tax has to count towards settling the
    // claim. The payment is from 16:45 on the end date, which a comparison with midnight would
    // miss.
    EXPECT_TRUE(ids({QStringLiteral("03/20/2030"), QStringLiteral("05/19/2030"), QString(),
                     QStringLiteral("AGING")})
                    .isEmpty());
    // By date the receipt number stays empty and the period decides. In the next check it is the
    // other way round: the receipt number is given and both dates are empty.
    EXPECT_EQ(ids({QString(), QStringLiteral("05/19/2030"), QStringLiteral("05/19/2030"), QString(),
                   QStringLiteral("BYDATE")},
                  "Benevant..MedicRep_PaymentRegister"),
              QStringList{QStringLiteral("T-1")});
    EXPECT_EQ(
        ids({QStringLiteral("OR-T1"), QString(), QString(), QString(), QStringLiteral("BYOR")},
            "Benevant..MedicRep_PaymentRegister"),
        QStringList{QStringLiteral("T-1")});

    // A kind the lists do not know is refused, not answered with every claim.
    EXPECT_THROW(ids({day, day, QString(), QStringLiteral("EVERYTHING")}), db::DbError);
}

// The reason window stores the letter, then asks for report 23: the report prints the letter
// last stored for that admission, and storing again replaces it.
TEST_F(Catalogue1, report_23_prints_the_letter_last_stored_for_the_admission)
{
    const QString id = QStringLiteral("100005");
    // Stored first so that there is something to replace. Its text is searched for at the end and
    // must be gone.
    conn().call(QStringLiteral("Benevant..Medic_SaveLetterUnderPayment"),
                {id, QStringLiteral("First draft."), clerkCode()});
    conn().call(QStringLiteral("Benevant..Medic_SaveLetterUnderPayment"),
                {id, QStringLiteral("Please pay the balance of this claim."), clerkCode()});
    const db::ResultSet rows = conn().query(
        QStringLiteral(
            "SELECT Document, EmployeeCode FROM Benevant.tbMedLetterOfUnderpaid WHERE Idnum = ?"),
        {id});
    // One row means the second save replaced the letter and did not add another beside it.
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.text(QStringLiteral("EmployeeCode")), clerkCode());

    frmView w;
    w.WhatReport = 23;
    w.IDNum = id;
    const Loaded l = load(w);
    // Asserted because the next line reads the current report, which needs a load that opened.
    ASSERT_EQ(l.name, QStringLiteral("ReportReasonUnderpayment"));
    const QString shown = w.currentReport()->document()->dump();
    EXPECT_TRUE(shown.contains(QStringLiteral("Please pay the balance of this claim.")))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("First draft.")));
}

// The daily deductions preparation replaces the user's rows only.
TEST_F(Catalogue1, the_daily_deductions_preparation_replaces_only_the_users_own_rows)
{
    // Counts the prepared rows of one user, so the effect on CLERK and on ADMIN can be watched
    // separately.
    auto count = [&](const char *user) {
        return conn()
            .query(QStringLiteral(
                       "SELECT COUNT(*) AS n FROM Benevant.tbMedRepDailyActual WHERE UserID = ?"),
                   {QLatin1String(user)})
            .integer(QStringLiteral("n"));
    };
    // ADMIN must have rows at the start; with none, the last check would compare 0 with 0 and show
    // nothing.
    const int admin = count("ADMIN");
    ASSERT_GT(admin, 0);
    conn().call(
        QStringLiteral("Benevant..MedicRep_DailyBenevantActual"),
        {QStringLiteral("01/01/2005"), QStringLiteral("12/31/2026"), QStringLiteral("CLERK")});
    const int all = count("CLERK");
    EXPECT_GT(all, 0);
    // The second period is a single year inside the first one. If the procedure added to the old
    // rows, the count could not fall below the earlier one.
    conn().call(
        QStringLiteral("Benevant..MedicRep_DailyBenevantActual"),
        {QStringLiteral("01/01/2005"), QStringLiteral("12/31/2005"), QStringLiteral("CLERK")});
    EXPECT_LT(count("CLERK"), all);
    // Two preparations for CLERK have run by now, and the rows of the other user must be as many
    // as before.
    EXPECT_EQ(count("ADMIN"), admin);
}

// Report 21 asks for the statement's footnote first, then reads the ledger header: the
// template by layout, the footnote and the one account number everywhere, the tables on the
// billing database for this load only; a column the header lacks (the address) reads as
// empty text. The footnote window has the normal pointer. An admission without a header fails
// after the footnote window has closed.
TEST_F(Catalogue1, report_21_confirms_the_footnote_then_prints_the_ledger_of_the_admission)
{
    // The opener below writes to this list and to the counter by reference, so it has to be
    // unregistered before the test ends and both go out of scope.
    QStringList asked;
    int busy = 0; // footnote windows shown under the wait pointer
    // Answers in place of the footnote window: it notes which admission was asked for and returns
    // a fixed footer text, which the reports must show in FOOTER.
    app::WindowDispatch::registerOpener(
        QStringLiteral("frmMedSOAFooter"), [&](const app::WindowRequest &r) {
            asked << r.property(QStringLiteral("IDNum")).toString();
            // overrideCursor returns null when no override is set, so the comparison adds 1 just
            // when a wait pointer is up.
            busy += QApplication::overrideCursor() != nullptr;
            return app::WindowResult{
                true, {{QStringLiteral("Footer"), QStringLiteral("Pay at the cashier's window.")}}};
        });
    const QString account =
        conn()
            .query(QStringLiteral(
                "SELECT AccountNum FROM Patient_Data.tbPatient WHERE IDNum = '100001'"))
            .text(QStringLiteral("AccountNum"));
    ASSERT_FALSE(account.isEmpty());
    // Empties the address in the patient's master row, so the ledger header has a missing value to
    // turn into empty text.
    conn().execute(
        QStringLiteral("UPDATE Patient_Data.tbMaster SET Address = NULL WHERE HospNum = "
                       "(SELECT HospNum FROM Patient_Data.tbPatient WHERE IDNum = '100001')"));
    struct Case
    {
        qint16 type;
        const char *name;
    };
    for (const Case &c : {Case{1, "SOACompleteSummarized"}, Case{2, "SOA_CompleteDepartmental"},
                          Case{7, "SOACompleteBenevant"}}) {
        SCOPED_TRACE(c.type);
        frmView w;
        w.WhatReport = 21;
        w.ReportType = c.type;
        w.IDNum = QStringLiteral("100001");
        const Loaded l = load(w);
        ASSERT_EQ(l.name, QLatin1String(c.name))
            << l.messages.join(QStringLiteral("; ")).toStdString();
        EXPECT_TRUE(l.messages.isEmpty()) << l.messages.join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(l.caption, QStringLiteral("Statement of Account Patients Ledger"));
        // The ledger is read from the billing database, unlike the table's reports, which log on
        // to Benevant.
        EXPECT_EQ(w.logonDatabase(), QStringLiteral("BILLING"));
        report::Report &r = *w.currentReport();
        EXPECT_EQ(given(r, QStringLiteral("FOOTER")),
                  QVariant(QStringLiteral("Pay at the cashier's window.")));
        // An unset parameter falls back to the number 1 here and so fails. Only a bound, empty
        // text passes.
        EXPECT_EQ(given(r, QStringLiteral("ADDRESS")).value_or(QVariant(1)), QVariant(QString()));
        EXPECT_EQ(given(r, QStringLiteral("USERNAME")), QVariant(clerkName()));
        // The template knows the account under two names, and both have to be filled.
        for (const char *p : {"@ACCOUNTNUM", "ACCOUNTNUM"})
            EXPECT_EQ(given(r, QLatin1String(p)), QVariant(account)) << p;
        // Asserted because the slots are taken by position below: the hospital bill first, the
        // medical fee second.
        ASSERT_EQ(w.subreportSlots().size(), 2);
        EXPECT_EQ(w.subreportSlots()[0]->name(), QStringLiteral("HospitalBill"));
        EXPECT_EQ(w.subreportSlots()[1]->name(), QStringLiteral("MedicalFee"));
        for (report::Report *sub : w.subreportSlots()) {
            EXPECT_EQ(given(*sub, QStringLiteral("@ACCOUNTNUM")), QVariant(account));
            EXPECT_EQ(given(*sub, QStringLiteral("@IDNUM")), QVariant(QStringLiteral("100001")));
        }
    }
    // Three loads, three questions: the footnote is asked for once per load, with the admission
    // number of the request.
    EXPECT_EQ(asked, QStringList(3, QStringLiteral("100001")));
    EXPECT_EQ(busy, 0);

    frmView none;
    none.WhatReport = 21;
    none.ReportType = 2;
    none.IDNum = QStringLiteral("NO-SUCH");
    const Loaded failed = load(none);
    EXPECT_EQ(failed.messages, QStringList{kUnable});
    // A fourth question although this load failed, which shows that the footnote comes before the
    // ledger header is looked up.
    EXPECT_EQ(asked.size(), 4);
    // The next report logs on to the claims database again.
    none.WhatReport = 23;
    // The same window is used again on purpose, since a billing logon left over from the failed
    // load would show up in it.
    none.IDNum = QStringLiteral("100001");
    load(none);
    EXPECT_EQ(none.logonDatabase(), QStringLiteral("Benevant"));
    // Other tests must not reach the opener above, as the list and the counter it writes to end
    // with this test.
    app::WindowDispatch::unregisterOpener(QStringLiteral("frmMedSOAFooter"));
}

} // namespace
