// The first viewer's reports 25 to 50 on the demo hospital: what each entry opens and
// binds for its inputs and client, the logbook preparation and the ledger kind it keeps.

#include "CatalogueFixture.h"

#include "reports/clsSummary.h"
#include "reports/frmView.h"

#include "support/Amounts.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// The fixture under the tests below: it fixes the hospital's name and address and the clerk's
// code. ClientName is left to the tests, because the choice of template fields and of the logbook
// preparation depends on it.
class Catalogue2 : public CatalogueTest
{
protected:
    // The name has to be a real, non-empty text: the first test compares it with the name on the
    // opened report to tell whether the header was set, and an empty one could match a report that
    // never got a header.
    void SetUpViewer() override
    {
        app::Settings().Company = QStringLiteral("SAN ROQUE GENERAL HOSPITAL");
        app::Settings().Address1 = QStringLiteral("12 Rizal Avenue, Valdora City");
        employee = clerkCode();
    }
    // Counts the lines stored under the clerk's own code, so lines of other users do not matter.
    // COUNT(*) yields one row even for an empty table, which is why the first cell can be read
    // without a check.
    int logbookRows()
    {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedRepLogBook WHERE UserID = ?"),
                   {employee})
            .rows()[0][0]
            .toInt();
    }

    // The key of the clerk's logbook lines, and the value that replaces the "EMPLOYEE" placeholder
    // in the first test's table.
    QString employee;
};

using Inputs = std::function<void(frmView &)>;
// A parameter and the value it must hold, with its type; an invalid value: left unbound.
struct Bound
{
    const char *name;
    // The type counts as much as the value: 7.0 expects a double, fromValue<qint16>(11) a 16-bit
    // integer, and a QStringLiteral expects text even where it looks like a number or a date.
    QVariant value;
};

// An invalid QVariant means that the field has no current value. That differs from
// QVariant(QString()), a field bound to an empty text, which is what report 48 expects for
// "@DOCID".
QVariant unbound() { return QVariant(); }

} // namespace

// Walks one table. For each row it sets the client, fills a new window, loads it and compares
// template name, caption, logon and subreports; rows with a template then have their parameters
// read back. To cover another entry or mode, add a row; the loop needs a change only for a new
// kind of check.
TEST_F(Catalogue2, each_entry_opens_its_template_with_its_caption_values_subreports_and_logon)
{
    struct Case
    {
        // Goes into WhatReport. The same number appears in several rows when the client,
        // ReportType or MedicType changes the template or the bound fields: report 50 opens three
        // templates for its types 1 to 4, and types 3 and 4 share one but bind different fields.
        int report;
        // Matters most for reports 25 and 26. With ZVEO report 25 binds "STARTDATE" and leaves
        // "@StartDate" unbound; with YBAV it is the other way round, on the same LogBook template.
        const char *client;
        // Fills the window before the load. Several rows test how texts become numbers: StartCount
        // "7 pages" gives 7.0 and "x" gives 0.0 in report 25. Report 34 of type 3 binds one less
        // than the text says: StartCount "12" gives 11.0, PageCount "1" gives 0.0, and a cleared
        // PageCount counts as 0 and gives -1.0.
        Inputs inputs;
        // The caption is expected of refused entries too. Report 37 with MedicType " 1" already
        // carries "Part V" although no layout matches the blank, while report 29 with type 7 shows
        // "Form1".
        const char *name, *caption; // name "": no template, the load fails
        // Lists the fields worth checking, not the whole set a template declares; an empty list
        // checks none.
        QVector<Bound> values;      // "EMPLOYEE" stands for the clerk's employee code
        // The database the report logs on to, checked even when nothing opens: report 34 expects
        // "Benevant" for type 3 but "REPORTS" for types 1 and 2 and for the refused type 4.
        const char *logon;
        QStringList subreports;
        bool header; // the hospital's name and address set on the report
    };
    // The dates are texts in month/day/year order and are expected back as the same texts. Rows
    // that need nothing else use this lambda itself as their inputs; the others capture it and
    // call it first.
    const auto period = [](frmView &w) {
        w.StartDate = QStringLiteral("01/01/2024");
        w.EndDate = QStringLiteral("12/31/2026");
    };
    // A placeholder, compared as a whole value in the check loop and swapped there for the clerk's
    // code. "EMPLOYEENAME" is a separate placeholder, for the name of the logged-in clerk.
    const QVariant emp = QStringLiteral("EMPLOYEE");
    // clang-format off
    const Case cases[] = {
        // The logbook: trimmed capitals for three hospitals, the template's own spelling for the rest.
        {25, "ZVEO", [&](frmView &w) { period(w); w.ReportType = 1; w.StartCount = QStringLiteral("7 pages"); },
         "LogBook", "LogBook (First Part)",
         {{"@USERID", emp}, {"STARTCOUNT", 7.0}, {"STARTDATE", QStringLiteral("01/01/2024")},
          {"@StartDate", unbound()}},
         "Benevant", {}, false},
        {25, "YBAV", [&](frmView &w) { period(w); w.ReportType = 1; w.StartCount = QStringLiteral("x"); },
         "LogBook", "LogBook (First Part)",
         {{"StartCount", 0.0}, {"@StartDate", QStringLiteral("01/01/2024")}, {"@EndDate", QStringLiteral("12/31/2026")},
          {"STARTDATE", unbound()}, {"@USERID", unbound()}},
         "Benevant", {}, false},
        {25, "QRV", [&](frmView &w) { period(w); w.ReportType = 0; }, "LogBook2", "LogBook (Second Part)",
         {{"ENDDATE", QStringLiteral("12/31/2026")}}, "Benevant", {}, false},
        {25, "QRV", [&](frmView &w) { period(w); w.ReportType = 2; }, "LogBook2", "LogBook (Second Part)", {}, "Benevant", {}, false},
        {26, "UVQ", [&](frmView &w) { period(w); w.StartCount = QStringLiteral("3"); w.PreviousMonth = 11; w.Signatory = QStringLiteral("DR. ABAD"); },
         "Summary_LogBook", "Summary LogBook",
         {{"STARTCOUNT", 3.0}, {"PREVIOUSMONTH", QVariant::fromValue<qint16>(11)}, {"@USERID", emp},
          {"SIGNATORY", QStringLiteral("DR. ABAD")}, {"CURRENTDISCH", QVariant::fromValue<qint16>(0)}},
         "Benevant", {}, false},
        {26, "QRV", [&](frmView &w) { period(w); w.Signatory = QStringLiteral("DR. ABAD"); }, "Summary_LogBook", "Summary LogBook",
         {{"@STARTDATE", QStringLiteral("01/01/2024")}, {"@USERID", unbound()}, {"SIGNATORY", unbound()}, {"CURRENTDISCH", unbound()}},
         "Benevant", {}, false},
        {27, "YBAV", [](frmView &w) { w.ORNumber = QStringLiteral("OR800033"); w.ReportDate = QStringLiteral("08/07/2016"); },
         "BenevantPaymentReportDetails", "BENEVANT PAYMENT REPORT",
         {{"@ORNUMBER", QStringLiteral("OR800033")}, {"@ORDATE", QStringLiteral("08/07/2016")}}, "Benevant", {}, true},
        {28, "YBAV", period, "DoctorsPatientWithValdunia", "Doctors Patient With Valdunia",
         {{"@ENDDATE", QStringLiteral("12/31/2026")}}, "Benevant", {}, true},
        // Deductions and claims: three detail and three summary modes, the summary's names without "@".
        {29, "YBAV", [&](frmView &w) { period(w); w.ReportType = 4; w.UserID = QStringLiteral("U7"); }, "DailyBenevant",
         "Benevant Deductions/Claims Report", {{"@STRUSERID", QStringLiteral("U7")}}, "Benevant", {}, false},
        {29, "YBAV", [&](frmView &w) { period(w); w.ReportType = 5; w.UserID = QStringLiteral("U7"); }, "Summary_DailyBenevant",
         "Benevant Deductions/Claims Report", {{"USERID", QStringLiteral("U7")}, {"STARTDATE", QStringLiteral("01/01/2024")}},
         "Benevant", {}, false},
        {29, "YBAV", [&](frmView &w) { period(w); w.ReportType = 7; }, "", "Form1", {}, "Benevant", {}, false},
        {30, "YBAV", [](frmView &) {}, "ListOfHospiltalConsultants", "LIST OF HOSPITAL CONSULTANTS", {}, "Benevant", {}, true},
        {31, "YBAV", [&](frmView &w) { period(w); w.CompanyID = QStringLiteral("D1013"); }, "DoctorsPatientWithValduniaPerDoctor",
         "Doctors Patient With Valdunia", {{"@DOCTORID", QStringLiteral("D1013")}}, "Benevant", {}, true},
        {32, "YBAV", period, "VLDALicensingReport", "VLDA Licensing Report",
         {{"PREPAREDBY", QStringLiteral("EMPLOYEENAME")}, {"@STARTDATE", QStringLiteral("01/01/2024")}}, "Benevant",
         {QStringLiteral("LicensingServices")}, true},
        {33, "YBAV", period, "ReportVLDAPaymentSummary", "VLDA Payment Summary", {}, "Benevant", {}, true},
        {36, "YBAV", period, "rptQualityObjective", "VALDUNIA QUALITY OBJECTIVE REPORT", {}, "Benevant", {}, true},
        // Part V by layout: amounts, exact, from the texts' leading digits.
        {37, "YBAV",
         [](frmView &w) {
             // Layout "2" opens Part5new. The inputs land in fields of other names: Title in
             // OPTIONTYPE, OffCap in CAPACITY, TotalDeduction in TOTALCASHMEDS.
             w.MedicType = QStringLiteral("2");
             w.IDNum = QStringLiteral("2000000");
             w.Title = QStringLiteral("NO");
             // Expected to arrive as db::Money::maxAmount() to the last cent, so any rounding on
             // the way from text to amount fails the row.
             w.TotalPF = QStringLiteral("999999999999.99");
             // Reading stops at the first character that is no digit, so the expected amount is
             // exactly 12 and not a refusal or zero.
             w.TotalDeduction = QStringLiteral("12abc");
             w.OffCap = QStringLiteral("Supervisor");
             w.Signatory = QStringLiteral("ANA REYES");
         },
         "Part5new", "Part V",
         {{"OPTIONTYPE", QStringLiteral("NO")}, {"TOTALPF", QVariant::fromValue(db::Money::maxAmount())},
          {"TOTALCASHMEDS", QVariant::fromValue(exact("12"))}, {"CAPACITY", QStringLiteral("Supervisor")},
          {"SIGNATORY", QStringLiteral("ANA REYES")}},
         "Benevant", {}, true},
        {37, "YBAV", [](frmView &w) { w.MedicType = QStringLiteral("4"); }, "Part5newPreprinted", "Part V", {}, "Benevant", {}, true},
        {37, "YBAV", [](frmView &w) { w.MedicType = QStringLiteral(" 1"); }, "", "Part V", {}, "Benevant", {}, false},
        {37, "YBAV", [](frmView &w) { w.MedicType = QStringLiteral("5"); w.Signatory = QStringLiteral("ANA REYES"); },
         "Part4And5", "Part V", {{"SIGNATORY", QStringLiteral("ANA REYES")}, {"SignatoryName", unbound()}}, "Benevant", {}, true},
        // The admission logbooks: two on the logbooks' own database, the daily one on the claims'.
        {34, "YBAV", [&](frmView &w) { period(w); w.ReportType = 3; w.PageCount = QStringLiteral("1"); w.StartCount = QStringLiteral("1"); },
         "DailyAdmissionLogbook", "Admission Logbook", {{"PAGESTART", 0.0}, {"CASESTART", 0.0}, {"@STARTDATE", QStringLiteral("01/01/2024")}},
         "Benevant", {}, true},
        {34, "YBAV", [&](frmView &w) { period(w); w.ReportType = 3; w.PageCount.clear(); w.StartCount = QStringLiteral("12"); },
         "DailyAdmissionLogbook", "Admission Logbook", {{"PAGESTART", -1.0}, {"CASESTART", 11.0}}, "Benevant", {}, true},
        {34, "YBAV", [&](frmView &w) { period(w); w.ReportType = 1; w.PageCount = QStringLiteral("3"); }, "VLDALogbook_Admission",
         "Admission Logbook", {{"@STARTDATE", QStringLiteral("01/01/2024")}, {"@ENDDATE", QStringLiteral("12/31/2026")}}, "REPORTS", {}, true},
        {34, "YBAV", [&](frmView &w) { period(w); w.ReportType = 2; }, "VLDALogbook_EmergencyRoom", "Emergency Room Logbook",
         {{"@ENDDATE", QStringLiteral("12/31/2026")}}, "REPORTS", {}, true},
        {34, "YBAV", [&](frmView &w) { period(w); w.ReportType = 4; }, "", "Form1", {}, "REPORTS", {}, false},
        {38, "YBAV", [](frmView &w) { w.IDNum = QStringLiteral("100041"); }, "NewClaimForm3", "FORM 3",
         {{"@IDNUM", QStringLiteral("100041")}}, "Benevant", {}, true},
        {39, "YBAV", [&](frmView &w) { period(w); w.ReportType = 2; w.IDNum = QStringLiteral("500000B"); }, "MedicHemoReport",
         "RADIOTHERAPY PATIENT LEDGER", {{"@TYPE", QStringLiteral("2")}, {"@IDNUM", QStringLiteral("500000B")}}, "Benevant", {}, true},
        {40, "YBAV", [](frmView &w) { w.ReportType = 3; }, "MedicHemoPatientReport", "CHEMOTHERAPY PATIENT LEDGER",
         {{"@TYPE", QStringLiteral("3")}}, "Benevant", {}, true},
        {41, "YBAV", period, "rptClaimStatus", "STATUS OF CLAIMS", {{"@ENDDATE", QStringLiteral("12/31/2026")}}, "Benevant", {}, true},
        {42, "YBAV", [](frmView &w) { w.StartDate = QStringLiteral("11/24/2026"); w.strtype = QStringLiteral("2"); }, "Form1Rep",
         "FILED BENEVANT CLAIMS", {{"@STARTDATE", QStringLiteral("11/24/2026")}, {"@TYPE", QStringLiteral("2")}}, "Benevant", {}, true},
        {43, "YBAV", [](frmView &w) { w.StartDate = QStringLiteral("11/07/2026"); }, "DailyDischargeList", "DAILY DISCHARGES",
         {{"REPORTDATE", QStringLiteral("11/07/2026")}}, "Patient_Data", {}, true},
        {45, "YBAV", [](frmView &w) { w.IDNum = QStringLiteral("100041"); }, "NewClaimDiagnosis", "Final Diagnosis",
         {{"@IDNUM", QStringLiteral("100041")}}, "Benevant", {}, true},
        {46, "YBAV", [](frmView &w) { w.IDNum = QStringLiteral("2000000"); w.CompanyID = QStringLiteral("D1001"); }, "NewClaimServices",
         "Final Diagnosis", {{"@DOCTORID", QStringLiteral("D1001")}}, "Benevant", {}, true},
        {47, "YBAV", [&](frmView &w) { period(w); w.Title = QStringLiteral("UNTAGGED CLAIMS"); }, "UntaggedClaims", "UNTAGGED CLAIMS",
         {{"@STARTDATE", QStringLiteral("01/01/2024")}}, "Benevant", {}, true},
        // No opener sets the doctor of report 48: it goes empty.
        {48, "YBAV", [&](frmView &w) { period(w); w.IDNum = QStringLiteral("500000B"); w.DoctorID.clear(); }, "NewClaimDischarges",
         "Final Diagnosis", {{"STARTDATE", QStringLiteral("01/01/2024")}, {"ENDDATE", QStringLiteral("12/31/2026")}, {"@DOCID", QString()},
          {"@IDNUM", QStringLiteral("500000B")}}, "Benevant", {}, true},
        {49, "YBAV", [&](frmView &w) { period(w); w.ReportType = 1; w.Title = QStringLiteral("2"); }, "UntransmittedClaims",
         "UNPRINTED CLAIMS", {{"@TYPE", QStringLiteral("2")}}, "Benevant", {}, true},
        {49, "YBAV", [&](frmView &w) { period(w); w.ReportType = 0; w.Title = QStringLiteral("1"); }, "UnPrintedClaims",
         "UNPRINTED CLAIMS", {{"@TYPE", QStringLiteral("1")}}, "Benevant", {}, true},
        {50, "YBAV", [&](frmView &w) { period(w); w.ReportType = 1; }, "MonthlyTransmittalRepDetails", "MONTHLY TRANSMITTAL REPORT",
         {{"@STARTDATE", QStringLiteral("01/01/2024")}}, "Benevant", {}, true},
        {50, "YBAV", [&](frmView &w) { period(w); w.ReportType = 2; }, "MonthlyTransmittalRepSummary", "MONTHLY TRANSMITTAL REPORT",
         {}, "Benevant", {}, true},
        {50, "YBAV", [&](frmView &w) { period(w); w.ReportType = 3; w.strPatientType = QStringLiteral("2"); }, "MonthlyTransmittalListSummary",
         "MONTHLY TRANSMITTAL REPORT", {{"@ENDDATE", QStringLiteral("12/31/2026")}, {"@REPORTOPTION", QStringLiteral("2")}}, "Benevant", {}, true},
        {50, "YBAV", [&](frmView &w) { period(w); w.ReportType = 4; w.strPatientType = QStringLiteral("2"); }, "MonthlyTransmittalListSummary",
         "MONTHLY TRANSMITTAL REPORT", {{"@STARTDATE", QStringLiteral("01/01/2024")}, {"@ENDDATE", unbound()}, {"@REPORTOPTION", unbound()}},
         "Benevant", {}, true},
    };
    // clang-format on
    for (const Case &c : cases) {
        // Names the row in each failure message; without it a failed comparison inside the loop
        // would not tell which entry it belongs to.
        SCOPED_TRACE(QStringLiteral("report %1, client %2, expecting %3")
                         .arg(c.report)
                         .arg(QLatin1String(c.client), QLatin1String(c.name))
                         .toStdString());
        // Has to precede the load, which picks field spellings by client.
        app::Settings().ClientName = QLatin1String(c.client);
        // A new window per row keeps inputs of one row out of the next. Reusing one would matter:
        // the ledgers, for example, keep their kind in strtype from one load to another.
        frmView w;
        w.WhatReport = qint16(c.report);
        c.inputs(w);
        const Loaded l = load(w);
        // These four comparisons stand before the split into refused and opened rows, so a refused
        // row still has its empty name, caption and logon verified.
        EXPECT_EQ(l.name, QLatin1String(c.name));
        EXPECT_EQ(l.caption, QLatin1String(c.caption));
        EXPECT_EQ(l.logon, QLatin1String(c.logon));
        EXPECT_EQ(l.subreports, c.subreports);
        // An empty name is a string whose first character is the terminator. Such a row has no
        // report to inspect, so it ends here, before currentReport() is used.
        if (!*c.name) {
            catalogue::expectRefused(l);
            continue;
        }
        catalogue::expectOpened(l);
        report::Report *r = w.currentReport();
        // Checks both directions: rows marked false fail if the hospital's name does appear on the
        // report.
        EXPECT_EQ(r->hospitalNameText() == app::Settings().Company, c.header);
        for (const Bound &b : c.values) {
            SCOPED_TRACE(b.name);
            // A copy, because the placeholders are replaced at run time and the table is const.
            QVariant want = b.value;
            if (want == emp)
                want = employee;
            else if (want == QVariant(QStringLiteral("EMPLOYEENAME")))
                want = app::State().login->EmployeeName();
            // Gives an optional: no value when the field is unbound, which is kept apart from a
            // field bound to an empty text.
            const auto got = readValue(r, QLatin1String(b.name));
            if (!want.isValid()) {
                EXPECT_FALSE(got) << "bound to " << got->toString().toStdString();
                continue;
            }
            // Stops the test before the dereferences below. Being an ASSERT, it leaves the whole
            // function, so the rows after a missing value are not run.
            ASSERT_TRUE(got);
            // QVariant's equality converts between numeric types, so a double 11.0 would equal a
            // qint16 11. The type is therefore compared on its own.
            EXPECT_EQ(got->metaType(), want.metaType());
            EXPECT_EQ(*got, want);
        }
        // A subreport's own period comes from the same inputs.
        for (report::Report *s : w.subreportSlots())
            EXPECT_EQ(readValue(s, QStringLiteral("@STARTDATE")), QVariant(w.StartDate));
        w.Set_Nothing();
    }
}

// The logbook's preparation replaces the clerk's lines for the first part of three
// hospitals and the summary of one; the other requests prepare nothing.
TEST_F(Catalogue2, the_logbook_preparation_runs_only_where_the_hospital_has_it)
{
    // One request and whether it must rebuild the clerk's lines. Client, report and type all
    // count: QRV is prepared for report 25 with type 1, but not with type 2 and not for report 26.
    struct Case
    {
        int report;
        const char *client;
        qint16 type;
        bool prepared;
    } const cases[] = {
        {25, "UVQ", 1, true},   {25, "QRV", 1, true},   {25, "EXBNT", 1, true},
        {25, "ZVEO", 1, false}, {25, "YBAV", 1, false}, {25, "QRV", 2, false},
        {25, "UVQ", 0, false},  {26, "UVQ", 0, true},   {26, "QRV", 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("report %1, client %2, type %3")
                         .arg(c.report)
                         .arg(QLatin1String(c.client))
                         .arg(c.type)
                         .toStdString());
        // Clears the lines of all users, including those the previous case prepared, so that the
        // planted line below is the only one when the load starts.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedRepLogBook"));
        // A line of an earlier request that the preparation must replace.
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedRepLogBook (UserID, SeqNo, IDNum) "
                                      "VALUES (?, 99, 'OLD')"),
                       {employee});
        // The preparation depends on this name, and not on the same grouping as the field
        // spelling: ZVEO binds capital names in report 25 but prepares nothing, while EXBNT is
        // prepared.
        app::Settings().ClientName = QLatin1String(c.client);
        frmView w;
        w.WhatReport = qint16(c.report);
        w.ReportType = c.type;
        w.StartDate = QStringLiteral("01/01/2024");
        w.EndDate = QStringLiteral("12/31/2026");
        // Collects the messages the viewer would show, so that an unexpected one fails the check
        // below the load.
        ScriptedPrompts prompts;
        w.load();
        EXPECT_TRUE(prompts.shown.isEmpty());
        // Sorted by SeqNo, prepared lines start at 1, and a surviving "OLD" line, numbered 99,
        // would be found at the end behind a short list.
        const auto lines =
            conn().query(QStringLiteral("SELECT SeqNo, IDNum FROM Benevant.tbMedRepLogBook WHERE "
                                        "UserID = ? ORDER BY SeqNo"),
                         {employee});
        if (c.prepared) {
            // More than one line rules out that just the planted one is there, and guards the
            // indexing below.
            ASSERT_GT(lines.rows().size(), 1);
            EXPECT_EQ(lines.rows()[0][0].toInt(), 1);
            EXPECT_NE(lines.rows().last()[1].toString(), QStringLiteral("OLD"));
        } else {
            // Without preparation the planted line must be untouched: still exactly one row, still
            // "OLD". The size is asserted first because the next check reads row 0.
            ASSERT_EQ(lines.rows().size(), 1);
            EXPECT_EQ(lines.rows()[0][1].toString(), QStringLiteral("OLD"));
        }
        w.Set_Nothing();
    }
}

// The prepared logbook prints the clerk's numbered lines from the first number he gave; a
// period that is no date fails the preparation with the viewer's message, before any template.
TEST_F(Catalogue2, the_prepared_logbook_prints_from_the_first_number_and_a_bad_period_fails)
{
    // One of the clients for which report 25 with type 1 prepares the logbook.
    app::Settings().ClientName = QStringLiteral("QRV");
    frmView w;
    w.WhatReport = 25;
    w.ReportType = 1;
    w.StartDate = QStringLiteral("01/01/2024");
    w.EndDate = QStringLiteral("12/31/2026");
    // The number printed on the first line; the following lines count up from it.
    w.StartCount = QStringLiteral("40");
    ScriptedPrompts prompts;
    w.load();
    ASSERT_TRUE(prompts.shown.isEmpty());
    // Taken after the load, so it is the number of lines just prepared. It is compared with the
    // printed rows now and with the table again after the failed load.
    const int lines = logbookRows();
    ASSERT_GT(lines, 0);
    const auto doc = w.currentReport()->document();
    EXPECT_EQ(int(doc->rows.size()), lines);
    // The quotes in the searched text make the whole printed text match: "140" or "2040" would not
    // count as 40.
    EXPECT_TRUE(doc->dump().contains(QStringLiteral("\"40\"")));
    // The last number is the first plus the lines less one: with 3 lines it would be 40 + 3 - 1 =
    // 42.
    EXPECT_TRUE(doc->dump().contains(QStringLiteral("\"%1\"").arg(40 + lines - 1)));

    // Month 13 and day 45 exist in no calendar. The same window is loaded again, so the checks
    // also show what a failure does to a report that was already open.
    w.EndDate = QStringLiteral("13/45/2026");
    w.load();
    // The same prompts object served the first load and was empty after it, so this one message
    // comes from the second load.
    EXPECT_EQ(prompts.shown, QStringList{kUnable});
    // The report of the successful load must not stay behind, or the viewer would show the old
    // period under the new request.
    EXPECT_FALSE(w.currentReport());
    // Holds only if the bad date is noticed before the clerk's earlier lines are deleted.
    EXPECT_EQ(logbookRows(), lines); // nothing was cleared
}

// The exact spelling of the other hospitals: a field spelt otherwise stays unbound.
TEST_F(Catalogue2, the_logbook_of_other_hospitals_binds_only_the_exact_spelling)
{
    // The folder is deleted when this object goes out of scope, so it must live until the load has
    // read the template.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath(QStringLiteral("LogBook.brt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Five parameters in a fixed order, which the checks below rely on: the exact "StartCount",
    // the same with blanks around it, the same in capitals, then the exact "@StartDate" and its
    // lower-case form. The header section only gives the report something to print.
    f.write("report \"fixture\"\nparameter StartCount number\nparameter \" StartCount \" number\n"
            "parameter STARTCOUNT number\nparameter @StartDate text\nparameter @startdate text\n"
            "reportheader height=0.2\n  text 0 0 1 0.2 \"x\"\n");
    // Closing writes out the buffered text; the template must be complete on disk before the load
    // opens it.
    f.close();
    report::setReportsFolder(dir.path());
    // This client has its logbook prepared, yet its fields are matched by exact spelling, so it
    // shows that the two choices are independent.
    app::Settings().ClientName = QStringLiteral("EXBNT");
    frmView w;
    w.WhatReport = 25;
    w.ReportType = 1;
    w.StartDate = QStringLiteral("01/01/2024");
    w.EndDate = QStringLiteral("12/31/2026");
    w.StartCount = QStringLiteral("5");
    ScriptedPrompts prompts;
    w.load();
    ASSERT_TRUE(prompts.shown.isEmpty());
    // Read by position, counted from 1, because the names differ only in case or blanks and a
    // lookup by name might not tell them apart.
    auto &fields = w.currentReport()->parameterFields();
    // The text "5" arrives as a double, in the field spelt exactly as expected; items 2 and 3
    // would receive it too if names were trimmed or capitalised first.
    EXPECT_EQ(fields.item(1).value(), QVariant(5.0));
    EXPECT_FALSE(fields.item(2).hasCurrentValue());
    EXPECT_FALSE(fields.item(3).hasCurrentValue());
    EXPECT_EQ(fields.item(4).value(), QVariant(QStringLiteral("01/01/2024")));
    EXPECT_FALSE(fields.item(5).hasCurrentValue());
}

// The ledgers keep the kind of their last request; a type outside 1 to 3 changes neither
// caption nor kind and still opens the ledger with the kind left before.
TEST_F(Catalogue2, the_ledger_kind_stays_from_the_last_request)
{
    // One window serves both loads on purpose: the kind left by report 40 is what report 39 must
    // pick up.
    app::Settings().ClientName = QStringLiteral("YBAV");
    frmView w;
    w.WhatReport = 40;
    w.ReportType = 1;
    ScriptedPrompts prompts;
    w.load();
    // The kind is kept as text in strtype; type 1 is the hemodialysis list, as the printed heading
    // below confirms.
    EXPECT_EQ(w.strtype, QStringLiteral("1"));
    const auto listed = w.currentReport()->document();
    EXPECT_GT(listed->rows.size(), 0);
    EXPECT_TRUE(listed->dump().contains(QStringLiteral("LIST OF HEMODIALYSIS PATIENTS")));

    w.WhatReport = 39;
    // Outside 1 to 3, so strtype stays "1" from the load above.
    w.ReportType = 0;
    w.IDNum = QStringLiteral("500000B");
    w.StartDate = QStringLiteral("01/01/2024");
    w.EndDate = QStringLiteral("12/31/2024");
    w.load();
    EXPECT_TRUE(prompts.shown.isEmpty());
    // The same caption the first test expects of entries whose type matches no mode.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(w.currentReport()->name(), QStringLiteral("MedicHemoReport"));
    // The kind that reaches the template is the kept "1", not the 0 just requested.
    EXPECT_EQ(readValue(w.currentReport(), QStringLiteral("@TYPE")), QVariant(QStringLiteral("1")));
    // The hemodialysis visit's three sessions of 2024.
    EXPECT_EQ(w.currentReport()->document()->rows.size(), 3);
}

// The monthly summary's values come from the program-wide carrier, not the window.
TEST_F(Catalogue2, the_monthly_summary_prints_what_the_carrier_holds)
{
    // One shared object, taken by reference, so the values set here are the ones the load reads;
    // they must be set before it.
    clsSummary &s = clsSummary::instance();
    s.Month = QStringLiteral("NOVEMBER 2026");
    s.Admitted = QStringLiteral("112");
    s.Director = QStringLiteral("DR. LUIS GARCIA");
    frmView w;
    w.WhatReport = 35;
    // A decoy: other reports do use Title, report 47 even as its caption. Here it must not appear
    // in place of the fixed caption checked below.
    w.Title = QStringLiteral("not this");
    ScriptedPrompts prompts;
    w.load();
    ASSERT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Summary of Activities for the Month"));
    const QString dump = w.currentReport()->document()->dump();
    // Three texts come from the carrier and the last from the Company setting of the fixture. The
    // quotes ask for each as a complete printed text.
    for (const char *text :
         {"\"NOVEMBER 2026\"", "\"112\"", "\"DR. LUIS GARCIA\"", "\"SAN ROQUE GENERAL HOSPITAL\""})
        EXPECT_TRUE(dump.contains(QLatin1String(text))) << text;
    // The carrier is program-wide: leave it empty as the next test expects.
    s.Month.clear();
    s.Admitted.clear();
    s.Director.clear();
}

// The tentative parts 3 and 4 of the two hospitals that print the admission's details: an
// admission the records do not hold gives four empty details, a patient not yet discharged
// an empty discharge date; the window's own values still come through.
TEST_F(Catalogue2, the_tentative_parts_print_missing_admission_details_empty)
{
    // Ordered by number so that the same patient is picked on each run against the same data.
    const auto confined = conn().query(
        QStringLiteral("SELECT IDNum, AdmDate FROM Patient_Data.tbPatient WHERE DcrDate IS NULL "
                       "ORDER BY IDNum"));
    // Without a confined patient the second half of the test has no subject, and reading row 0
    // would go out of bounds.
    ASSERT_FALSE(confined.isEmpty());
    const QString stillIn = confined.rows()[0][0].toString();
    app::Settings().ClientName = QStringLiteral("QX");
    // Shared by both passes: the unknown admission comes first and leaves the details empty, so
    // the second pass also shows that they are filled anew for the next patient.
    frmView w;
    w.WhatReport = 44;
    w.HospNum = QStringLiteral("300032");
    w.RoomID = QStringLiteral("R180");
    // Report 44 passes the amount on as typed, comma included, whereas report 37 turns TotalPF
    // into a money value.
    w.TotalPF = QStringLiteral("5,500.00");
    ScriptedPrompts prompts;
    for (const QString &id : {QStringLiteral("999999"), stillIn}) {
        SCOPED_TRACE(id.toStdString());
        w.IDNum = id;
        w.load();
        // Prints the collected messages on failure, and stops before a report that did not open is
        // read.
        ASSERT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(QLatin1Char('\n')).toStdString();
        report::Report *r = w.currentReport();
        EXPECT_EQ(readValue(r, QStringLiteral("HOSPNUMBER")), QVariant(QStringLiteral("300032")));
        EXPECT_EQ(readValue(r, QStringLiteral("ROOMID")), QVariant(QStringLiteral("R180")));
        EXPECT_EQ(readValue(r, QStringLiteral("TOTALPF")),
                  QVariant(QStringLiteral("5,500.00"))); // text, not a number
        // Bound to an empty text, not left unbound: a field without a value would not equal
        // QVariant(QString()).
        EXPECT_EQ(readValue(r, QStringLiteral("DCRDATE")), QVariant(QString()));
        EXPECT_EQ(readValue(r, QStringLiteral("CONFINEMENT")), QVariant(QString()));
        // The two cases differ here alone: a confined patient has an admission date but no
        // discharge date, the unknown number has neither.
        if (id == stillIn)
            EXPECT_FALSE(readValue(r, QStringLiteral("ADMDATE"))->toString().isEmpty());
        else
            EXPECT_EQ(readValue(r, QStringLiteral("ADMDATE")), QVariant(QString()));
        // A missing date converted to a default day of 1900 would show up in the printed text even
        // if the checks above passed.
        EXPECT_FALSE(r->document()->dump().contains(QStringLiteral("1900")));
    }
}

// A licensing report whose template lacks its services subreport ends in the viewer's message.
TEST_F(Catalogue2, a_licensing_template_without_its_subreport_fails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath(QStringLiteral("VLDALicensingReport.brt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A valid template under the name report 32 opens, with a parameter it binds but without the
    // LicensingServices subreport that the first test finds there.
    f.write("report \"fixture\"\nparameter @STARTDATE text\nreportheader height=0.2\n  text 0 0 1 "
            "0.2 \"x\"\n");
    f.close();
    report::setReportsFolder(dir.path());
    frmView w;
    w.WhatReport = 32;
    ScriptedPrompts prompts;
    w.load();
    // Exactly one message: the missing subreport is reported once, and the report is not shown
    // without it.
    EXPECT_EQ(prompts.shown, QStringList{kUnable});
    // A failed load must leave no subreport slot behind, since callers walk this list, as the
    // first test does after a load.
    EXPECT_TRUE(w.subreportSlots().isEmpty());
}
