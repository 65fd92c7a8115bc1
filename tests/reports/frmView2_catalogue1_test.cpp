/*
 * Loads the second viewer's reports through a window and checks which template opens, under which
 * caption and with which parameter values. One table covers the report numbers; it runs on a
 * single shared window, so the order of its rows matters. The other tests follow what a table row
 * can't show: a value written back into the window, the export dialogue, the rows a report lists
 * and printing from the button. The list test also calls the stored procedures directly, changing
 * one claim step by step, so its checks hold only in the order written.
 */
#include "CatalogueFixture.h"
#include "support/Amounts.h"

#include "reports/frmView2.h"

#include "support/Prompts.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// The second viewer's entries 1 to 20.
class View2Catalogue1 : public CatalogueTest
{
protected:
    // One column of every row the report lays out.
    static QStringList shown(report::Report &r, int column)
    {
        // Cells are compared as text whatever their type, so callers can match against plain
        // string lists. The column counts from 0 and isn't checked against the row's width, and a
        // report must be loaded first.
        QStringList ids;
        const auto doc = r.document();
        for (int i = 0; i < doc->rows.size(); ++i)
            ids << doc->rows[i][column].toString();
        return ids;
    }
};

using Inputs = std::function<void(frmView2 &)>;

// To add an entry, place its row with care: a row that sets no input runs with what the rows above
// left in the window. The second row of report 19, for instance, sets only the kind and still has
// the patient number of the row before.
TEST_F(View2Catalogue1, each_entry_opens_its_template_with_its_caption_header_and_values)
{
    struct Case
    {
        int report;
        // Reports 6 and 7 pass this number on as REPORTTYPE, in text form. In report 11 it picks
        // the template: 1 unpaid, 2 underpaid, 3 unallocated, and 0 also opens the unallocated
        // one.
        qint16 type;
        // Left empty where the row adds no inputs of its own.
        Inputs setup;
        const char *name;                                 // "" : nothing opens and the load fails
        const char *caption;                              // "Form1" : the design caption stays
        // A selection, not the full list: a parameter missing here is simply not checked. Rows
        // that repeat a report number mostly list just the value that sets them apart.
        QVector<std::pair<const char *, QString>> values; // each sent as text
        QStringList unbound;                              // declared, left without a value
    };
    // Month first, as text. The same strings are set on the window and expected back in the
    // parameters, so the reports must pass dates on without reformatting them.
    const QString start = QStringLiteral("01/01/2005"), end = QStringLiteral("12/31/2026");
    // PREPAREDBY is expected without blanks around the clerk's name, hence the trim; the code is
    // expected as it comes.
    const QString code = clerkCode(), name = clerkName().trimmed();
    const QString company = app::Settings().Company;
    // Captures by copy, so the closures built from it below carry their own dates and can be
    // stored in the table.
    auto period = [=](frmView2 &w) {
        w.StartDate = start;
        w.EndDate = end;
    };
    // Returns a setup for one member type and agency. The closure keeps the bare pointers, not
    // copies of the text, so pass string literals or something else that outlives the table.
    auto member = [=](const char *type, const char *agency) {
        return [=](frmView2 &w) {
            period(w);
            w.MedicType = QLatin1String(type);
            w.Agency = QLatin1String(agency);
        };
    };
    auto titled = [=](const char *title) {
        return [=](frmView2 &w) {
            period(w);
            w.Title = QLatin1String(title);
        };
    };
    // The values reports 6 and 7 have in common. The dates are expected twice, under the plain
    // names and under the names with "@". The member type is fixed at "3", so the list fits only
    // rows whose setup uses that type.
    const QVector<std::pair<const char *, QString>> unpaid{{"STARTDATE", start},
                                                           {"ENDDATE", end},
                                                           {"PREPAREDBY", name},
                                                           {"STRUSERID", code},
                                                           {"@STRSTARTDATE", start},
                                                           {"@STRENDDATE", end},
                                                           {"@STRMEDTYPE", QStringLiteral("3")}};
    // Takes the list by value and returns the longer copy, so the shared list stays as it is.
    // Nested calls add up: the 7 common values become 8 with the agency and 9 with REPORTTYPE.
    auto with = [](QVector<std::pair<const char *, QString>> list, const char *n,
                   const QString &v) {
        list.push_back({n, v});
        return list;
    };
    // clang-format off
    const Case cases[] = {
        {1, 0, {}, "ClaimForm1", "New Claim Form 1", {}, {}},
        {2, 0, {}, "BlankNewClaimForm2", "Blank New Claim Form 2", {}, {}},
        {3, 0, {}, "ClaimNewPart5", "New Claim Part V", {}, {}},
        {5,
         0,
         titled("UNRECEIVED CLAIMS"),
         "UnreceivedClaims",
         "UNRECEIVED CLAIMS",
         {{"@STARTDATE", start}, {"@ENDDATE", end}},
         {}},
        {5, 0, titled(""), "UnreceivedClaims", "", {{"@ENDDATE", end}}, {}},
        // The agency goes under "@AGENCY" for 6 and "AGENCY" for 7, into the one template.
        {6,
         1,
         member("3", "OWWA"),
         "UnpaidReport",
         "Form1",
         with(with(unpaid, "@AGENCY", QStringLiteral("OWWA")), "REPORTTYPE", QStringLiteral("1")),
         {"AGENCY"}},
        {7,
         12,
         member("3", "OWWA"),
         "UnpaidReport",
         "Form1",
         with(with(unpaid, "AGENCY", QStringLiteral("OWWA")), "REPORTTYPE", QStringLiteral("12")),
         {"@AGENCY"}},
        {7,
         0,
         member("3", "OWWA"),
         "UnpaidReport",
         "Form1",
         {{"REPORTTYPE", QStringLiteral("0")}},
         {"@AGENCY"}},
        // Only the exact "ALL" opens the list of every member type.
        {8,
         14,
         member("1", "ALL"),
         "UnderPaidReportAll",
         "Form1",
         {{"AGENCY", QStringLiteral("ALL")},
          {"@STRSTARTDATE", start},
          {"@STRENDDATE", end},
          {"@STRMEDTYPE", QStringLiteral("1")}},
         {}},
        {8,
         14,
         member("1", "all"),
         "UnderPaidReport",
         "Form1",
         {{"AGENCY", QStringLiteral("all")}},
         {}},
        {8,
         14,
         member("1", "ALL "),
         "UnderPaidReport",
         "Form1",
         {{"AGENCY", QStringLiteral("ALL ")}},
         {}},
        {8,
         14,
         member("3", "OWWA"),
         "UnderPaidReport",
         "Form1",
         {{"@STRMEDTYPE", QStringLiteral("3")}},
         {}},
        {9,
         15,
         member("1", "ALL"),
         "ClaimsInProgress",
         "Form1",
         {{"STARTDATE", start},
          {"ENDDATE", end},
          {"PREPAREDBY", name},
          {"AGENCY", QStringLiteral("ALL")},
          {"STRUSERID", code},
          {"@STRSTARTDATE", start},
          {"@STRENDDATE", end},
          {"@STRMEDTYPE", QStringLiteral("1")}},
         {}},
        {9,
         15,
         member("3", "OWWA"),
         "ClaimsInProgress",
         "Form1",
         {{"AGENCY", QStringLiteral("OWWA")}},
         {}},
        {10,
         0,
         titled("Claims Payment Performance"),
         "PaymentAging",
         "Claims Payment Performance",
         {{"@STRSTARTDATE", start}, {"@STRENDDATE", end}, {"PREPAREDBY", name}},
         {}},
        {11,
         1,
         titled("UNPAID REPORT BY DISCHARGED DATE"),
         "UnPaidByDcrDate",
         "UNPAID REPORT BY DISCHARGED DATE",
         {{"@STARTDATE", start}, {"@ENDDATE", end}},
         {}},
        {11,
         2,
         titled("UNDERPAID REPORT BY DISCHARGED DATE"),
         "UnderPaidByDcrDate",
         "UNDERPAID REPORT BY DISCHARGED DATE",
         {{"@STARTDATE", start}},
         {}},
        {11,
         3,
         titled("UNALLOCATED PAYMENT REPORT"),
         "UnAllocatedPayment",
         "UNALLOCATED PAYMENT REPORT",
         {{"@ENDDATE", end}},
         {}},
        {11, 0, titled("X"), "UnAllocatedPayment", "X", {}, {}},
        {12,
         0,
         period,
         "MonthlyVLDAReport",
         "Monthly VLDA Report",
         {{"@STARTDATE", start}, {"@ENDDATE", end}},
         {}},
        {13,
         0,
         [](frmView2 &w) {
             // The title differs from the expected caption "TRANSMITTAL REPORT" on purpose of the
             // check: report 13 doesn't take its caption from Title, as reports 5, 10, 11 and 18
             // do.
             w.Title = QStringLiteral("Transmittal Letter");
             w.Signatory = QStringLiteral("ANA REYES");
             w.OffCap = QStringLiteral("Billing Supervisor");
             w.UserID = QStringLiteral("CLERK");
         },
         "TransmittalTBDots",
         "TRANSMITTAL REPORT",
         {{"SIGNATORY", QStringLiteral("ANA REYES")}},
         {}},
        {14,
         0,
         period,
         "DeductionAndPaymentSummary",
         "MONTHLY SUMMARY REPORT OF VLDA DEDUCTION AND PAYMENT",
         {{"@STARTDATE", start}, {"@ENDDATE", end}},
         {}},
        {15,
         0,
         [](frmView2 &w) { w.ORNumber = QStringLiteral("OR800033"); },
         "PaymentORSummary",
         "MONTHLY SUMMARY REPORT OF VLDA DEDUCTION AND PAYMENT",
         {{"@ORNUMBER", QStringLiteral("OR800033")}},
         {}},
        // The hospital's name goes under the address's parameter, the member type's title under
        // TITLE.
        {16,
         0,
         [](frmView2 &w) {
             // Report 16 works by month, so the dates are month and year here. They stay in the
             // window afterwards; the row for report 17 sets full dates again through its setup.
             w.StartDate = QStringLiteral("01/2005");
             w.EndDate = QStringLiteral("12/2026");
             w.MedicType = QStringLiteral("3");
             w.Agency = QStringLiteral("OWWA");
         },
         "ClaimsRegisterSummary",
         "Claims Register Summary",
         {{"@STARTMONTH", QStringLiteral("01/2005")},
          {"@ENDMONTH", QStringLiteral("12/2026")},
          {"@MEMBERTYPE", QStringLiteral("3")},
          {"TITLE", QStringLiteral("OWWA")},
          {"HOSPITALADDRESS", company}},
         {}},
        {17,
         0,
         member("2", "GSIS"),
         "CEWSPatientList",
         "Patient List With Tracking Number",
         {{"@STARTDATE", start},
          {"@ENDDATE", end},
          {"@MEMBERTYPE", QStringLiteral("2")},
          {"AGENCY", QStringLiteral("GSIS")}},
         {}},
        {18,
         0,
         [=](frmView2 &w) {
             // titled() only builds a setup, so it is called on the window at once. The member
             // type must then be set as well, or the "2" from report 17 would still be there.
             titled("REPORT ON UNCLAIMED REFUNDS")(w);
             w.MedicType = QStringLiteral("4");
         },
         "RUR",
         "REPORT ON UNCLAIMED REFUNDS",
         {{"@STRSTARTDATE", start}, {"@STRENDDATE", end}, {"@MEMBERTYPE", QStringLiteral("4")}},
         {}},
        {19,
         0,
         [=](frmView2 &w) {
             period(w);
             w.IDNum = QStringLiteral("500000B");
             // The kind picks the ledger's caption: "2" is radiotherapy, "3" chemotherapy, and the
             // "7" two rows on falls back to hemodialysis and is sent as "1". A null kind opens
             // nothing.
             w.strtype = QStringLiteral("2");
         },
         "MedicHemoReport",
         "RADIOTHERAPY PATIENT LEDGER",
         {{"@IDNUM", QStringLiteral("500000B")},
          {"@TYPE", QStringLiteral("2")},
          {"@STARTDATE", start}},
         {}},
        {19,
         0,
         [](frmView2 &w) { w.strtype = QStringLiteral("3"); },
         "MedicHemoReport",
         "CHEMOTHERAPY PATIENT LEDGER",
         {{"@TYPE", QStringLiteral("3")}},
         {}},
        {19,
         0,
         [](frmView2 &w) { w.strtype = QStringLiteral("7"); },
         "MedicHemoReport",
         "HEMODIALYSIS PATIENT LEDGER",
         {{"@TYPE", QStringLiteral("1")}},
         {}},
        {19, 0, [](frmView2 &w) { w.strtype = QString(); }, "", "Form1", {}, {}},
        {20,
         0,
         period,
         "PFCollectionPackage",
         "Professional Fee Collection Report",
         {{"@STARTDATE", start}, {"@ENDDATE", end}},
         {}},
        {41, 0, {}, "", "Form1", {}, {}},
    };
    // clang-format on
    app::Settings().ClientName = QStringLiteral("QRV");
    // With the client name set just above, report 12 asks no export question, so its row loads
    // like the others.
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("report %1, type %2").arg(c.report).arg(c.type).toStdString());
        frmView2 &w = frmView2::instance(); // the one window: inputs stay from the row before
        const Loaded l = catalogue::loadRow(w, c.report, c.type, c.setup, c.name, c.caption);
        // Two rows expect a failure: report 19 with a null kind, and number 41. They stop here
        // because there is no newly opened report whose header and values could be checked.
        if (!*c.name) {
            // An assertion, because the next line reads the first message. When it fails it ends
            // the whole test, and the remaining rows don't run.
            ASSERT_EQ(l.messages.size(), 1);
            EXPECT_TRUE(l.messages[0].startsWith(kUnable)) << l.messages[0].toStdString();
            EXPECT_TRUE(l.told.has_value());
            continue;
        }
        catalogue::expectOpened(l);
        report::Report &r = *w.currentReport();
        // The header's name and address are checked apart from the parameters. In report 16 the
        // parameter HOSPITALADDRESS holds the company name, yet the header's address is still
        // Address1.
        EXPECT_EQ(r.hospitalNameText(), company);
        EXPECT_EQ(r.hospitalAddressText(), app::Settings().Address1);
        // The type is checked along with the value: even numbers such as REPORTTYPE "12" must
        // arrive as strings.
        for (const auto &[param, value] : c.values)
            catalogue::expectGiven(r, param, value, QMetaType::QString);
        for (const QString &n : c.unbound) {
            // The parameter must exist before its missing value means anything. Without this check
            // a misspelt name would pass, since it has no value either.
            ASSERT_TRUE(r.parameterFields().find(n)) << n.toStdString();
            EXPECT_FALSE(given(r, n).has_value()) << n.toStdString();
        }
        // Every report of this range lays out on the demo hospital.
        EXPECT_GT(r.document()->pageCount(), 0);
    }
}

// The ledger's kind is written back normalised: the next request that leaves it finds "1".
TEST_F(View2Catalogue1, report_19_leaves_the_normalised_kind_for_the_next_request)
{
    // A window of its own, not the shared one, so no kind or patient is left over from the table.
    frmView2 w;
    w.WhatReport = 19;
    w.IDNum = QStringLiteral("500000B");
    w.StartDate = QStringLiteral("01/01/2024");
    w.EndDate = QStringLiteral("12/31/2024");
    // Neither "2" nor "3", so it takes the fallback to hemodialysis.
    w.strtype = QStringLiteral("7");
    load(w);
    EXPECT_EQ(w.strtype, QStringLiteral("1"));
    // Nothing is set between the two loads. The second one therefore starts from the "1" that the
    // first wrote back, and must reach the same ledger.
    const Loaded again = load(w);
    EXPECT_EQ(again.caption, QStringLiteral("HEMODIALYSIS PATIENT LEDGER"));
    // The demo visit's three sessions are on the ledger.
    EXPECT_EQ(w.currentReport()->document()->rows.size(), 3);
}

// Report 12 offers its spreadsheet for one client only, and asks where it goes (the program
// folder's file offered).
TEST_F(View2Catalogue1, report_12_offers_the_export_for_its_client_and_asks_where)
{
    // Two folders keep the offered place and the chosen place apart, so a file written to the
    // wrong one shows up.
    QTemporaryDir dir, chosen;
    const QString offered = offeredExport(dir, QStringLiteral("Monthly VLDA Report"));
    // The dialogue below answers with "monthly.xls", but the file looked for is "monthly.xlsx":
    // the export writes the newer format and its name gains an "x".
    const QString file = chosen.filePath(QStringLiteral("monthly.xlsx"));
    struct Case
    {
        const char *client;
        std::optional<ui::Answer> answer; // none: no question is asked
        bool written;
    } const cases[] = {{"YJU", ui::Answer::No, false},
                       {"YJU", ui::Answer::Yes, true},
                       {"QRV", std::nullopt, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.client);
        // The cases share one target. Without this, the file written in the "Yes" case would still
        // be there for the last case, which expects none.
        QFile::remove(file);
        app::Settings().ClientName = QLatin1String(c.client);
        frmView2 w;
        w.WhatReport = 12;
        w.StartDate = QStringLiteral("01/01/2005");
        w.EndDate = QStringLiteral("12/31/2026");
        ScriptedPrompts prompts;
        if (c.answer)
            prompts.answer(*c.answer);
        // A save dialogue is scripted only for the case that answers "Yes"; the others should
        // never get as far as asking for a file.
        uitest::FileDialogScript files;
        if (c.written)
            files.expectSave(chosen.filePath(QStringLiteral("monthly.xls")));
        const Loaded l = load(w, prompts);
        EXPECT_EQ(l.name, QStringLiteral("MonthlyVLDAReport"));
        EXPECT_EQ(QFile::exists(file), c.written);
        // The offered path with the added "x" must stay absent in all three cases: choosing
        // another place must not leave a copy at the offered one.
        EXPECT_FALSE(QFile::exists(QString(offered).append(QLatin1Char('x'))));
        if (c.written) {
            ASSERT_EQ(files.asked().size(), 1u);
            EXPECT_EQ(files.asked()[0].directory, offered);
        }
        if (!c.answer) {
            EXPECT_TRUE(prompts.shown.isEmpty());
            continue;
        }
        ASSERT_FALSE(prompts.shown.isEmpty());
        EXPECT_EQ(prompts.shown[0], QStringLiteral("Do you wish to export the report?"));
        // Answering "Yes" gives two prompts, the question and the success message; "No" gives the
        // question alone.
        EXPECT_EQ(prompts.shown.size(), c.written ? 2 : 1);
        if (c.written) {
            EXPECT_EQ(prompts.shown[1],
                      QStringLiteral("Report was successfully exported to ") + file);
        }
    }
}

// Which claims the lists keep, on a fixture claim whose payments change between the calls.
TEST_F(View2Catalogue1, the_lists_keep_the_claims_their_captions_name)
{
    // Claim T-1 starts out transmitted, with no payment and no receipt date. The steps below add
    // these one at a time, so a check moved past an update would see a different claim.
    postClaim("TransmittalNum", QStringLiteral("TR-T1"));
    // The claim's discharge day and its transmittal day. Passing one of them as both start and end
    // tests that the range includes the whole day.
    const QString day = QStringLiteral("03/04/2030"), sent = QStringLiteral("03/20/2030");
    const QStringList t1{QStringLiteral("T-1")};
    // Nothing paid: unpaid by its discharge day (its last minute counts), not underpaid.
    EXPECT_EQ(
        claimIds("Benevant..MedicRep_ReceivablesByDischarge", {day, day, QStringLiteral("UNPAID")}),
        t1);
    EXPECT_TRUE(claimIds("Benevant..MedicRep_ReceivablesByDischarge",
                         {day, day, QStringLiteral("UNDERPAID")})
                    .isEmpty());
    // The range starts the day after discharge, so the unpaid claim must drop out.
    EXPECT_TRUE(claimIds("Benevant..MedicRep_ReceivablesByDischarge",
                         {QStringLiteral("03/05/2030"), QStringLiteral("03/31/2030"),
                          QStringLiteral("UNPAID")})
                    .isEmpty());
    // Transmitted and not received: unreceived and in progress; "ALL" takes any type, a code only
    // its own.
    EXPECT_EQ(claimIds("Benevant..MedicRep_UnreceivedClaims", {sent, sent}), t1);
    // The claim is of type 3, yet type "1" finds it here: with "ALL" the type is ignored. With
    // "SSS" or the lower-case "all" the type counts again, and "1" finds nothing.
    EXPECT_EQ(claimIds("Benevant..MedicRep_ClaimsInProgress",
                       {sent, sent, QStringLiteral("1"), QStringLiteral("ALL")}),
              t1);
    EXPECT_TRUE(claimIds("Benevant..MedicRep_ClaimsInProgress",
                         {sent, sent, QStringLiteral("1"), QStringLiteral("SSS")})
                    .isEmpty());
    EXPECT_TRUE(claimIds("Benevant..MedicRep_ClaimsInProgress",
                         {sent, sent, QStringLiteral("1"), QStringLiteral("all")})
                    .isEmpty());
    EXPECT_EQ(claimIds("Benevant..MedicRep_ClaimsInProgress",
                       {sent, sent, QStringLiteral("3"), QStringLiteral("OWWA")}),
              t1);

    // Received and paid in part, the receipt not split: underpaid, unallocated, first paid 45 days
    // on.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET VLDAReceived = ? WHERE IDNum = 'T-1'"),
        {QDateTime(QDate(2030, 3, 25), QTime(9, 0))});
    // The receipt number holds a quote and a semicolon and goes in as a bound value; report 15
    // looks it up at the end. The payment is timed 16:45, so a range ending at the start of that
    // day would miss it.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount, "
                                  "Tax, DatePaid, PaymentOrder) "
                                  "VALUES ('T-1', ?, 1000, 50, ?, 1)"),
                   {QStringLiteral("OR'T;1"), QDateTime(QDate(2030, 5, 4), QTime(16, 45))});
    EXPECT_TRUE(claimIds("Benevant..MedicRep_UnreceivedClaims", {sent, sent}).isEmpty());
    EXPECT_TRUE(
        claimIds("Benevant..MedicRep_ReceivablesByDischarge", {day, day, QStringLiteral("UNPAID")})
            .isEmpty());
    EXPECT_EQ(claimIds("Benevant..MedicRep_ReceivablesByDischarge",
                       {day, day, QStringLiteral("UNDERPAID")}),
              t1);
    const QString paidDay = QStringLiteral("05/04/2030");
    EXPECT_EQ(claimIds("Benevant..MedicRep_UnallocatedPayments", {paidDay, paidDay}), t1);
    const db::ResultSet aging =
        conn().callQuery(QStringLiteral("Benevant..MedicRep_PaymentAging"), {paidDay, paidDay});
    ASSERT_EQ(aging.rowCount(), 1);
    // Counted from transmittal: 20 March to 4 May is 11 + 30 + 4 = 45 days. Counting from
    // discharge on 4 March would give 61, and from receipt on 25 March 40. 45 falls into the
    // "Within 60 days" group.
    EXPECT_EQ(aging.integer(QStringLiteral("DaysOut")), 45);
    EXPECT_EQ(aging.text(QStringLiteral("PaidWithin")), QStringLiteral("Within 60 days"));

    // Split in full: no longer unallocated.
    conn().execute(QStringLiteral(
        "UPDATE Benevant.tbMedPayment SET RoomBoardAmt = 800, DrugAmt = 250 WHERE IDNum = 'T-1'"));
    // The split covers the amount and the tax together: 800 + 250 = 1050 = 1000 + 50.
    EXPECT_TRUE(claimIds("Benevant..MedicRep_UnallocatedPayments", {paidDay, paidDay}).isEmpty());

    // The register counts it in its month of discharge, for its member type only.
    const db::ResultSet reg = conn().callQuery(
        QStringLiteral("Benevant..MedicRep_ClaimsRegisterSummary"),
        {QStringLiteral("03/2030"), QStringLiteral("03/2030"), QStringLiteral("3")});
    ASSERT_EQ(reg.rowCount(), 1);
    EXPECT_EQ(reg.text(QStringLiteral("MonthName")), QStringLiteral("March 2030"));
    EXPECT_EQ(reg.integer(QStringLiteral("Claims")), 1);
    // Compared as money, not as a floating-point number, so the amount has to match exactly.
    EXPECT_EQ(db::Money::fromVariant(reg.at(0, reg.columnIndex(QStringLiteral("Owed")))),
              exact("700"));
    // For another member type the month gives no row at all, rather than a row with a count of 0.
    EXPECT_EQ(
        conn()
            .callQuery(QStringLiteral("Benevant..MedicRep_ClaimsRegisterSummary"),
                       {QStringLiteral("03/2030"), QStringLiteral("03/2030"), QStringLiteral("2")})
            .rowCount(),
        0);
    // The month must be passed as month and year in digits. The spelling the register itself
    // returns, "March 2030", is refused with an error and not treated as an empty range.
    EXPECT_THROW(
        conn().callQuery(QStringLiteral("Benevant..MedicRep_ClaimsRegisterSummary"),
                         {QStringLiteral("March 2030"), QStringLiteral("03/2030"), QString()}),
        db::DbError);

    // Report 15 takes a receipt number with a quote and a semicolon as it is.
    frmView2 w;
    w.WhatReport = 15;
    w.ORNumber = QStringLiteral("OR'T;1");
    ASSERT_EQ(load(w).name, QStringLiteral("PaymentORSummary"));
    EXPECT_EQ(shown(*w.currentReport(), 1), t1); // the admission number
    // The beginning of the stored number, cut just before the semicolon. It must find nothing,
    // which shows that the number is matched as a whole; the reload also has to replace the row
    // listed before.
    w.ORNumber = QStringLiteral("OR'T");
    load(w);
    EXPECT_TRUE(shown(*w.currentReport(), 1).isEmpty());
}

// Report 8 shows every type's underpaid claims for "ALL" and one type's for its title.
TEST_F(View2Catalogue1, report_8_shows_all_types_only_for_the_exact_all)
{
    // Both loads use the same window and type "3"; just the agency changes, so a difference in the
    // row counts comes from "ALL".
    frmView2 w;
    w.WhatReport = 8;
    w.StartDate = QStringLiteral("01/01/2005");
    w.EndDate = QStringLiteral("12/31/2026");
    w.MedicType = QStringLiteral("3");
    w.Agency = QStringLiteral("ALL");
    load(w);
    // The count is taken before the second load, which replaces the current report.
    const int all = int(w.currentReport()->document()->rows.size());
    w.Agency = QStringLiteral("OWWA");
    load(w);
    const int owwa = int(w.currentReport()->document()->rows.size());
    // Without this, an empty list for the one type would let the comparison below pass on its own.
    EXPECT_GT(owwa, 0);
    EXPECT_GT(all, owwa);
}

} // namespace

namespace {

// Shown the way the main window's Part V commands ask for it: the blank Part V on the screen
// with the hospital's name on it, and the window's Print button prints it and closes.
TEST_F(View2Catalogue1, the_blank_part_v_is_shown_with_the_hospital_and_prints_from_its_button)
{
    int jobs = 0;
    // The script set before is kept and put back after the window closes. This one refers to a
    // local counter, so it must not stay installed beyond this test.
    const auto before = report::Printing::setScriptForTests([&](const report::Document &) {
        ++jobs;
        return true;
    });
    frmView2 &w = frmView2::instance();
    w.WhatReport = 3;
    QString caption, page;
    int pages = 0;
    // Registered before Show(), since the window is worked from inside that call and is closed
    // again when it returns. Caption, page count and page text are therefore copied out while it
    // is up.
    ui::ModalHost::onNextShown([&](QWidget *shown) {
        caption = shown->windowTitle();
        pages = w.viewer()->pageCount();
        page = w.currentReport()->document()->dump();
        auto *print = shown->findChild<QPushButton *>(QStringLiteral("cmdPrint"));
        // Inside the callback a failed assertion leaves the callback only, not the test.
        ASSERT_TRUE(print);
        print->click();
    });
    ScriptedPrompts prompts;
    w.Show();
    report::Printing::setScriptForTests(before);
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(caption, QStringLiteral("New Claim Part V"));
    EXPECT_EQ(pages, 1);
    // The quotes are part of the search, so the name must stand in the dump as a complete quoted
    // text and not as a piece of a longer one.
    EXPECT_TRUE(
        page.contains(QStringLiteral("\"") + app::Settings().Company + QStringLiteral("\"")));
    // One job and a hidden window together show that the single click both printed and closed.
    EXPECT_EQ(jobs, 1);
    EXPECT_FALSE(w.isVisible());
}

} // namespace
