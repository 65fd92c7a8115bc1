// The third viewer's catalogue on the demo hospital, with a clerk logged in: what each entry
// opens, the caption it shows, the hospital texts and every value it hands its template.
#include "CatalogueFixture.h"
#include "support/Amounts.h"

#include "reports/frmView3.h"

#include "support/Prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Report 14 expects this day as the text 12/14/2026 in its DATEHEADING, so a change here has to be
// made in that test too.
const QDate kToday(2026, 12, 14);

// The workstation's clock stands on a fixed day.
class View3Catalogue : public CatalogueTest
{
protected:
    // Keeps what setClock returns and puts it back in TearDownViewer, so that the fixed day does
    // not leak into tests that run later in the same program.
    void SetUpViewer() override
    {
        m_clock = frmView3::setClock([] { return kToday; });
    }
    // Also undoes the days that the report 13 test sets by itself, because m_clock still holds the
    // clock from before the test began.
    void TearDownViewer() override { frmView3::setClock(m_clock); }

    // The clock in force before the test, held from SetUpViewer to TearDownViewer. Tests that set
    // another day must leave this member alone, or the restore would put the wrong clock back.
    frmView3::Clock m_clock;
};

// One parameter a loaded report must hold. A row that gives just a name and a value also demands
// text: {"@STARTDATE", start} has to arrive as a QString, while the membership type names
// QMetaType::Short and the receipt total names the id of db::Money.
struct Expect
{
    const char *name;
    QVariant value;
    int type = QMetaType::QString;
};

using Inputs = std::function<void(frmView3 &)>;

// The order of the rows is part of the test. Report 17 with type 0 has no setup, yet expects "3"
// in @STRMEMBERTYPE and 01/01/2005 in @STARTDATE: both were left in the window by the type 1 row
// above it. Moving or removing a row can therefore break the one after it.
TEST_F(View3Catalogue, each_entry_opens_its_template_with_its_caption_header_and_typed_values)
{
    // Which hospital texts the report header carries. NameOnly is there for report 11, which shows
    // the company but must leave the address empty.
    enum Header { None, NameOnly, Both };
    struct Case
    {
        int report;
        qint16 type;
        // Fills the window's inputs for this row. An empty function, written {}, adds no input, so
        // the row runs on what earlier rows left behind.
        Inputs setup;
        const char *name;    // "" : nothing opens and the load fails
        const char *caption; // "frmView" : the design caption stays
        Header header;
        QVector<Expect> values;
        QStringList unbound = {}; // names the entry must leave without a value
        // Compared as a whole list, so names and order both count. The empty default is a check as
        // well: such a row fails if its report brings a subreport.
        QStringList subreports = {};
    };
    // Dates travel as month-first text, and the expected values are these same strings, so a
    // report that turned them into date values would fail the type check.
    const QString start = QStringLiteral("01/01/2005"), end = QStringLiteral("12/31/2026");
    auto period = [=](frmView3 &w) {
        w.StartDate = start;
        w.EndDate = end;
    };
    const QVector<Expect> periodValues{{"@STARTDATE", start}, {"@ENDDATE", end}};
    // The variant has to be built from a qint16. A plain int would make a QMetaType::Int variant,
    // and the type check asks for QMetaType::Short.
    auto membership = [&](qint16 type) {
        return QVector<Expect>{{"@STARTDATE", start},
                               {"@ENDDATE", end},
                               {"@TYPE", QVariant::fromValue<qint16>(type), QMetaType::Short}};
    };
    // Kept as the login gives it. Report 21 expects the trimmed form in PREPAREDBY.
    const QString name = clerkName();
    // clang-format off
    const Case cases[] = {
        {1, 0, period, "NotYetTransmittedDirectFiler", "List of Untransmitted Claims", None, periodValues},
        {2, 0, period, "CMReport", "Summary of Credit Memo", None, periodValues},
        {3, 0, period, "ReportDeductionsAndPayment", "Report Deductions and Paymment List", None, periodValues},
        {4, 0, period, "ReportOnAdjustment", "Report of Valdunia Adjustment", None, periodValues},
        {5, 0, period, "OR_Report", "Summary of Patients with Operations", None, periodValues},
        {6, 2, period, "Membership", "Summary of Patients with Operations", None, membership(2), {}, {"MemberSummary"}},
        {7, 4, period, "MembershipDetails", "Summary of Patients with Operations", None, membership(4)},
        {8, 3, period, "MembershipSumm", "Summary of Patients with Operations", None, membership(3)},
        // 9 is 10 under another number.
        {9, 0, period, "PaymentsPerAPVPosted", "Detailed Payment Per APV", Both,
         {{"@STRSTARTDATE", start}, {"@STRENDDATE", end}}},
        {10, 0, period, "PaymentsPerAPVPosted", "Detailed Payment Per APV", Both,
         {{"@STRSTARTDATE", start}, {"@STRENDDATE", end}}},
        {11, 0,
         [=](frmView3 &w) {
             period(w);
             // The member type and the agency stay text on their way to @MEDICTYPE and AGENCY,
             // even though "0" looks like a number.
             w.MedicType = QStringLiteral("0");
             w.Agency = QStringLiteral("ALL");
             // This title differs from the caption the row expects, UNPAID CLAIMS (NEW FORMAT), so
             // the row would fail if the caption were taken from Title.
             w.Title = QStringLiteral("UNPAID CLAIMS REPORT(New Format)");
         },
         "UnderNEW", "UNPAID CLAIMS (NEW FORMAT)", NameOnly,
         {{"@STARTDATE", start}, {"@MEDICTYPE", QStringLiteral("0")}, {"AGENCY", QStringLiteral("ALL")}}},
        {12, 0, [](frmView3 &w) { w.StartDate = QStringLiteral("10/30/2026"); }, "ServicePatients", "SERVICE PATIENTS",
         Both, {{"@PAYMENTDATE", QStringLiteral("10/30/2026")}}},
        {15, 0,
         [](frmView3 &w) {
             // Needed although earlier rows used the same start date: the report 12 row just above
             // left 10/30/2026 in StartDate.
             w.StartDate = QStringLiteral("01/01/2005");
             w.HospNum = QStringLiteral("300004");
         },
         "PatientAccount", "PATIENT ACCOUNT", Both,
         {{"@STARTDATE", QStringLiteral("01/01/2005")}, {"@HOSPNUM", QStringLiteral("300004")}}},
        // One date: the receipt's, as start and end alike; the end date set before is not read.
        {16, 0,
         [](frmView3 &w) {
             w.StartDate = QStringLiteral("03/07/2024");
             w.EndDate = QStringLiteral("12/31/2026");
             w.ORNumber = QStringLiteral("OR800009");
             w.MemberType = QStringLiteral("2");
             // An exact amount, expected back under the type id of db::Money. A total handed over
             // as text or as a double would fail even if it printed the same.
             w.TotalORAmount = exact("5608");
         },
         "SummaryOfValduniaPayment", "SUMMARY OF VALDUNIA PAYMENT", Both,
         {{"@STARTDATE", QStringLiteral("03/07/2024")},
          {"@ENDDATE", QStringLiteral("03/07/2024")},
          {"@STRORNUMBER", QStringLiteral("OR800009")},
          {"@MEMBERTYPE", QStringLiteral("2")},
          {"TOTALORAMOUNT", QVariant::fromValue(exact("5608")), qMetaTypeId<db::Money>()}}},
        {17, 1, [=](frmView3 &w) { period(w); w.MemberType = QStringLiteral("3"); w.MedicType = QStringLiteral("9"); },
         "AgingReportByYear", "frmView", Both,
         {{"@STRMEMBERTYPE", QStringLiteral("3")}, {"@STARTDATE", start}, {"@ENDDATE", end}}},
        {17, 0, {}, "AgingReportByTransYear", "frmView", Both,
         {{"@STRMEMBERTYPE", QStringLiteral("3")}, {"@STARTDATE", start}}, {"@INTYEAR"}},
        {19, 0, {}, "BlankNewClaimForm2ForHemo", "Blank New Claim Form 2 Hemo", Both, {}},
        {20, 0, [=](frmView3 &w) { period(w); w.PatientType = QStringLiteral("1"); }, "ListOfPatientsPerAvailment",
         "Availments per Patient Type", Both, {{"@STARTDATE", start}, {"@ENDDATE", end}, {"@TYPE", QStringLiteral("1")}}},
        // The preparer and the rows' key are the clerk's, whatever the caller left in UserID;
        // the report type goes as text.
        {21, 4,
         [=](frmView3 &w) {
             // The period has to arrive twice, once under STARTDATE and ENDDATE and once under
             // @STRSTARTDATE and @STRENDDATE.
             period(w);
             // Goes to @AGENCY. The plain name AGENCY is in the row's unbound list, so a value
             // bound under both spellings fails the row.
             w.Agency = QStringLiteral("GSIS");
             w.MedicType = QStringLiteral("2");
             w.UserID = QStringLiteral("SOMEONE");
             w.PatientName = QStringLiteral("BOTH");
         },
         "UnpaidReport", "frmView", Both,
         {{"STARTDATE", start},
          {"ENDDATE", end},
          {"PREPAREDBY", name.trimmed()},
          {"@AGENCY", QStringLiteral("GSIS")},
          {"STRUSERID", clerkCode()},
          {"REPORTTYPE", QStringLiteral("4")},
          {"@STRSTARTDATE", start},
          {"@STRENDDATE", end},
          {"@STRMEDTYPE", QStringLiteral("2")}},
         {"AGENCY", "USERID"}},
        {22, 0, {}, "", "frmView", None, {}},
    };
    // clang-format on
    const QString company = app::Settings().Company, address = app::Settings().Address1;
    for (const Case &c : cases) {
        // The rows share the same check lines, so a failure can be told apart just by this text.
        // The type is part of it because report 17 occurs twice.
        SCOPED_TRACE(QStringLiteral("report %1, type %2").arg(c.report).arg(c.type).toStdString());
        frmView3 &w = frmView3::instance(); // the one window: inputs stay from the row before
        const Loaded l = catalogue::loadRow(w, c.report, c.type, c.setup, c.name, c.caption);
        // The empty name marks an entry that must be refused. The loop moves on here because the
        // checks below read the current report, which a refused load is not expected to provide.
        if (!*c.name) {
            catalogue::expectRefused(l);
            continue;
        }
        catalogue::expectOpened(l);
        report::Report &r = *w.currentReport();
        // A header of None expects empty text in both places, NameOnly the company alone, Both the
        // company and the address. A null QString equals an empty one, so either form passes as no
        // text.
        EXPECT_EQ(r.hospitalNameText(), c.header != None ? company : QString());
        EXPECT_EQ(r.hospitalAddressText(), c.header == Both ? address : QString());
        // Checks the names listed in the row and no others: a parameter that the report binds in
        // addition goes unnoticed unless it stands in the unbound list.
        for (const Expect &e : c.values)
            catalogue::expectGiven(r, e.name, e.value, e.type);
        for (const QString &n : c.unbound)
            EXPECT_FALSE(given(r, n).has_value()) << n.toStdString();
        EXPECT_EQ(l.subreports, c.subreports);
        EXPECT_EQ(l.logon, QStringLiteral("Benevant"));
    }
}

// The membership report's summary takes the same period and member type as the list.
TEST_F(View3Catalogue, report_6_gives_its_summary_the_same_type_as_a_number)
{
    // A window of its own instead of the shared instance, so the inputs set here are the ones this
    // test relies on, whatever other tests left in the shared one.
    frmView3 w;
    w.WhatReport = 6;
    // The table covers report 6 with type 2. A second number shows that the summary follows the
    // request and does not carry a fixed type.
    w.ReportType = 4;
    w.StartDate = QStringLiteral("01/01/2005");
    w.EndDate = QStringLiteral("12/31/2026");
    const Loaded l = load(w);
    ASSERT_TRUE(l.messages.isEmpty()) << l.messages.join(QLatin1Char('\n')).toStdString();
    // Asserted, not just expected, because the next line takes the first slot.
    ASSERT_EQ(w.subreportSlots().size(), 1);
    report::Report &sub = *w.subreportSlots()[0];
    // The list and its summary go through the same checks, so a value bound to just one of the two
    // shows up, with the report's name in the message.
    for (report::Report *r : {w.currentReport(), &sub}) {
        const auto type = given(*r, QStringLiteral("@TYPE"));
        ASSERT_TRUE(type.has_value()) << r->name().toStdString();
        // Checked apart from the number, since toInt would also turn the text "4" into 4 and hide
        // a wrong type.
        EXPECT_EQ(type->typeId(), QMetaType::Short);
        EXPECT_EQ(type->toInt(), 4);
        // An optional without a value is unequal to a QVariant, so this line also fails when the
        // parameter was left unset.
        EXPECT_EQ(given(*r, QStringLiteral("@ENDDATE")), QVariant(QStringLiteral("12/31/2026")));
    }
    // The summary counts the member type's claims of the list: the INDIGENT claims of the demo.
    const qint64 claims =
        conn()
            .query(QStringLiteral(
                       "SELECT COUNT(*) AS n FROM Benevant.tbMedPatient WHERE MemberType = 4 "
                       "AND DischargeDate >= ? AND DischargeDate < ?"),
                   {QDateTime(QDate(2005, 1, 1), QTime(0, 0)),
                    QDateTime(QDate(2027, 1, 1), QTime(0, 0))})
            .integer64(QStringLiteral("n"));
    // Without this, a demo with no such claims would let the comparison below pass as 0 against 0.
    EXPECT_GT(claims, 0);
    // The count used as the yardstick runs up to, but not including, 1 January 2027. A claim
    // discharged at 17:00 on 31 December 2026 is thus counted, as the end date 12/31/2026 is meant
    // to include that whole day.
    EXPECT_EQ(detailRows(*w.currentReport()->document()), claims);
}

// The cover letter's date heading follows the workstation's clock, and its MSSD the hospital
// table; without a hospital row the MSSD prints empty and the letter still opens.
TEST_F(View3Catalogue, report_13_dates_from_the_clock_and_reads_the_mssd)
{
    // The row without a hospital has to stay last: the deletion it makes is not undone before a
    // following row would run.
    struct Case
    {
        bool hospitalRow;
        QDate today;
        const char *heading, *mssd;
    } const cases[] = {
        {true, QDate(2026, 12, 14), "12/14/2026", "MSSD-0107"},
        {true, QDate(2027, 1, 5), "01/05/2027", "MSSD-0107"},
        {false, QDate(2027, 1, 5), "01/05/2027", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.heading);
        if (!c.hospitalRow)
            conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedHospital"));
        // Must be set before the load that reads it. The lambda holds its own copy of the day, so
        // it does not refer back to the table row when the clock is asked.
        frmView3::setClock([d = c.today] { return d; });
        frmView3 w;
        w.WhatReport = 13;
        const Loaded l = load(w);
        ASSERT_TRUE(l.messages.isEmpty()) << l.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(l.caption, QStringLiteral("COVER LETTER OF SERVICE PATIENTS"));
        // Month first, with leading zeros: 5 January 2027 has to read 01/05/2027, not 1/5/2027 or
        // 05/01/2027.
        EXPECT_EQ(given(*w.currentReport(), QStringLiteral("DATEHEADING")),
                  QVariant(QLatin1String(c.heading)));
        // For the row without a hospital the parameter must hold an empty text. A parameter left
        // unset would not do, because an empty optional does not equal a QVariant.
        EXPECT_EQ(given(*w.currentReport(), QStringLiteral("MSSD")),
                  QVariant(QLatin1String(c.mssd)));
        // Looks for the heading in the loaded document too, since a parameter can hold the right
        // value without the template printing it.
        EXPECT_TRUE(w.currentReport()->document()->dump().contains(QLatin1String(c.heading)));
    }
}

// The waiver's four kinds: caption and template by ReportType, the code the caller sent, the
// session count only on CAPD and the examinations only on the other out-patient kind, though
// the inputs hold both each time.
TEST_F(View3Catalogue, report_14_opens_the_waiver_of_its_kind)
{
    struct Case
    {
        // Goes to ReportType and picks the template and caption, while the code beside it goes to
        // WaiverType and must come back unchanged in @WAIVERTYPE. The two inputs are set
        // separately.
        qint16 type;
        const char *code, *name, *caption;
        bool session, exams;
    } const cases[] = {
        {1, "CO", "WaiverConfinement", "CONFINEMENT WAIVER", false, false},
        {2, "CH", "WaiverCHEMO", "CHEMOTHERAPY WAIVER", false, false},
        {3, "CA", "WaiverCAPD", "CAPD WAIVER", true, false},
        {4, "OPD", "WaiverOPD", "OPD WAIVER", false, true},
    };
    // The ORDER BY fixes which of the numbers ending in D comes first, so repeated runs on the
    // same data work on the same admission.
    const QString filer =
        conn()
            .query(QStringLiteral(
                "SELECT IDNum FROM Benevant.tbMedPatient WHERE IDNum LIKE '%D' ORDER BY IDNum"))
            .text(QStringLiteral("IDNum"));
    ASSERT_FALSE(filer.isEmpty());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        frmView3 &w = frmView3::instance();
        w.WhatReport = 14;
        w.ReportType = c.type;
        w.WaiverType = QLatin1String(c.code);
        w.IDNum = filer;
        // True for types 1 and 3, false for 2 and 4, so both values of the flag are seen to reach
        // @ISSINGLEOR as a bool.
        w.isSingleOR = c.type % 2 == 1;
        w.AmountVariousOR = exact("1250.5");
        // The semicolon here, and the commas and the ampersand in the dates below, must reach the
        // report as they stand: both inputs are plain text, not lists to be split.
        w.RefNum = QStringLiteral("OR 77; 78");
        w.TransDate = QStringLiteral("03/01, 03/08 & 03/15/2010");
        w.Session = QStringLiteral("3");
        w.ExamNameVarious = QStringLiteral("CBC, X-RAY");
        const Loaded l = load(w);
        ASSERT_TRUE(l.messages.isEmpty()) << l.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(l.name, QLatin1String(c.name));
        EXPECT_EQ(l.caption, QLatin1String(c.caption));
        report::Report &r = *w.currentReport();
        EXPECT_EQ(r.hospitalNameText(), app::Settings().Company);
        EXPECT_EQ(r.hospitalAddressText(), app::Settings().Address1);
        // What the four kinds have in common. The session count and the examinations depend on the
        // kind and are checked one by one below.
        const QVector<Expect> values{
            {"DATEHEADING", QStringLiteral("12/14/2026")},
            {"@STRIDNUM", filer},
            {"@WAIVERTYPE", QLatin1String(c.code)},
            {"@ISSINGLEOR", c.type % 2 == 1, QMetaType::Bool},
            {"AMOUNTVARIOUSOR", QVariant::fromValue(exact("1250.5")), qMetaTypeId<db::Money>()},
            {"REFNUM", QStringLiteral("OR 77; 78")},
            {"TRANSDATE", QStringLiteral("03/01, 03/08 & 03/15/2010")}};
        for (const Expect &e : values)
            catalogue::expectGiven(r, e.name, e.value, e.type);
        // Two separate questions: whether the template has a SESSION field at all, and whether it
        // was given a value. The first must hold for CAPD alone, so the window has to cope with
        // templates that lack the field.
        EXPECT_EQ(r.parameterFields().find(QStringLiteral("SESSION")) != nullptr, c.session);
        EXPECT_EQ(given(r, QStringLiteral("SESSION")).has_value(), c.session);
        EXPECT_EQ(given(r, QStringLiteral("EXAMNAMEVARIOUS")).has_value(), c.exams);
        // The claim's patient is on the printed waiver.
        EXPECT_EQ(detailRows(*r.document()), 1);
    }
    // A kind outside 1 to 4 opens nothing.
    frmView3 &w = frmView3::instance();
    // WhatReport is still 14 and the other inputs are those of the last waiver, so the kind is the
    // one thing that can cause the refusal.
    w.ReportType = 5;
    const Loaded l = load(w);
    EXPECT_EQ(l.name, QString());
    catalogue::expectRefused(l);
}

// The credit memo trims the admission number, prints the clerk's name in capitals and looks
// the claim's category up.
TEST_F(View3Catalogue, report_18_trims_the_number_and_names_the_clerk_in_capitals)
{
    // Takes a number from the credit memos themselves, so that the report has a memo to print.
    const QString filer =
        conn()
            .query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedCM ORDER BY IDNum"))
            .text(QStringLiteral("IDNum"));
    ASSERT_FALSE(filer.isEmpty()) << "the demo has a credit memo";
    frmView3 w;
    w.WhatReport = 18;
    // Two spaces in front and one behind, so trimming just one side would fail the @IDNUM check.
    w.IDNum = QStringLiteral("  ") + filer + QStringLiteral(" ");
    const Loaded l = load(w);
    ASSERT_TRUE(l.messages.isEmpty()) << l.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(l.caption, QStringLiteral("Credit Memo"));
    report::Report &r = *w.currentReport();
    EXPECT_EQ(r.hospitalNameText(), QString());
    EXPECT_EQ(r.hospitalAddressText(), QString());
    EXPECT_EQ(given(r, QStringLiteral("@IDNUM")), QVariant(filer));
    EXPECT_EQ(given(r, QStringLiteral("USERNAME")), QVariant(clerkName().toUpper()));
    // The expected category comes from the stored procedure, called with the number as the table
    // holds it, so the test follows the demo data and names no fixed category.
    const QString category =
        conn()
            .callQuery(QStringLiteral("Benevant..Medic_GetBenevantCategory"), {filer})
            .text(QStringLiteral("Category"));
    EXPECT_EQ(given(r, QStringLiteral("CATEGORY")), QVariant(category));
    // One row shows that the trimmed number really matched a memo; the parameter checks alone
    // would pass on an empty report.
    EXPECT_EQ(detailRows(*r.document()), 1);
}

// A hospital number with a quote and a semicolon reaches the patient's account as a value:
// the account finds the patient's claim, and nothing else of the database is touched.
TEST_F(View3Catalogue, report_15_matches_a_quote_and_a_semicolon_literally)
{
    const QString odd = QStringLiteral("O'N;DROP x");
    // The number is bound through a placeholder and so is stored exactly as written. The doubled
    // quote in O''NEIL is SQL's way of writing one quote inside a literal.
    conn().execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, FirstName, "
            "AdmissionDate, "
            "DischargeDate, MemberType) VALUES ('777001', ?, 'O''NEIL', 'ROSA', ?, ?, 1)"),
        {odd, QDateTime(QDate(2026, 2, 1), QTime(8, 0)),
         QDateTime(QDate(2026, 2, 4), QTime(8, 0))});
    // Counted after the insert above, so the comparison at the end covers just what the three
    // loads did.
    const qint64 before =
        conn()
            .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedPatient"))
            .integer64(QStringLiteral("n"));
    struct Case
    {
        // The doubled quote would find the claim if the value were pasted into SQL text, where ''
        // stands for one quote, so it must find none. "O'N" is the part before the semicolon and
        // must not match either.
        QString hospNum;
        int rows;
    } const cases[] = {{odd, 1}, {QStringLiteral("O''N;DROP x"), 0}, {QStringLiteral("O'N"), 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hospNum.toStdString());
        frmView3 w;
        w.WhatReport = 15;
        // Lies before the claim's admission on 1 February 2026, so the date cannot be what keeps
        // the two other numbers from matching.
        w.StartDate = QStringLiteral("01/01/2026");
        w.HospNum = c.hospNum;
        const Loaded l = load(w);
        ASSERT_TRUE(l.messages.isEmpty()) << l.messages.join(QLatin1Char('\n')).toStdString();
        const auto doc = w.currentReport()->document();
        ASSERT_EQ(detailRows(*doc), c.rows);
        if (c.rows) {
            EXPECT_EQ(doc->rows[0][0].toString(), QStringLiteral("777001"));
        }
    }
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedPatient"))
                  .integer64(QStringLiteral("n")),
              before);
}

// The unpaid-claims report shows the rows the receivables request filled for the clerk, by
// his employee code; another clerk's rows of the same period stay out.
TEST_F(View3Catalogue, report_21_shows_the_clerks_own_work_rows)
{
    // Discharged on 5 June and transmitted on 20 June 2026 with member type 2, so both dates fall
    // inside the period requested below.
    conn().execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, FirstName, MemberType, "
            "AdmissionDate, DischargeDate, TransmittalNum, TransDate, PaymentDenied) "
            "VALUES ('777002', 'H777002', 'SANTOS', 'LEA', 2, ?, ?, 'T7701', ?, 0)"),
        {QDateTime(QDate(2026, 6, 1), QTime(8, 0)), QDateTime(QDate(2026, 6, 5), QTime(8, 0)),
         QDateTime(QDate(2026, 6, 20), QTime(0, 0))});
    conn().execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, Amount) "
                                  "VALUES ('777002', 'SS', 2500)"));
    // The arguments that both preparations share: start, end and member type. The employee code is
    // appended as the fourth and decides whose work rows are filled.
    const QVariantList period{QStringLiteral("06/01/2026"), QStringLiteral("06/30/2026"),
                              QStringLiteral("2")};
    // Has to run before the load, since the report shows prepared rows.
    conn().call(QStringLiteral("Benevant..MedicRep_GetUnPaid"), period + QVariantList{clerkCode()});
    conn().call(QStringLiteral("Benevant..MedicRep_GetUnPaidAll"),
                period + QVariantList{QStringLiteral("E999")});
    // Gives the other clerk a row with a name that can be searched for in the document, so its
    // absence there means something.
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.Medic_Underpaid (EmployeeCode, IDnum, PatientName, HospitalClaim) "
        "VALUES ('E999', '777099', 'ANOTHER CLERKS ROW', 10)"));
    frmView3 w;
    w.WhatReport = 21;
    w.ReportType = 4;
    w.StartDate = QStringLiteral("06/01/2026");
    w.EndDate = QStringLiteral("06/30/2026");
    w.Agency = QStringLiteral("GSIS");
    w.MedicType = QStringLiteral("2");
    const Loaded l = load(w);
    ASSERT_TRUE(l.messages.isEmpty()) << l.messages.join(QLatin1Char('\n')).toStdString();
    const auto doc = w.currentReport()->document();
    // One row settles both sides: the new claim is in, and nothing prepared for E999 came along.
    // It also guards the access to the first row.
    ASSERT_EQ(detailRows(*doc), 1);
    EXPECT_EQ(doc->rows[0][0].toString(), QStringLiteral("777002"));
    EXPECT_FALSE(doc->dump().contains(QStringLiteral("ANOTHER CLERKS ROW")));
}

// For GOTRA the patients-with-operations report offers the spreadsheet while ReportType is 4:
// after a membership request for member type 4, not in a fresh run nor for another client.
TEST_F(View3Catalogue, report_5_offers_the_export_for_gotra_while_report_type_is_4)
{
    const QString offer = QStringLiteral("Do you wish to export the report?");
    // Becomes the current folder for the test, so an exported file lands here and goes away with
    // the object.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    struct Case
    {
        const char *what, *client;
        bool fresh;         // a window no request went through before
        qint16 earlierType; // the membership request before (fresh: none)
        bool offered;
        ui::Answer answer;
    } const cases[] = {
        {"after member type 4, No", "GOTRA", false, 4, true, ui::Answer::No},
        {"after member type 4, Yes", "GOTRA", false, 4, true, ui::Answer::Yes},
        {"after member type 2", "GOTRA", false, 2, false, ui::Answer::No},
        {"fresh run", "GOTRA", true, 0, false, ui::Answer::No},
        {"another client", "QRV", false, 4, false, ui::Answer::No},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        app::Settings().ClientName = QLatin1String(c.client);
        // Declared outside the branch so that a fresh window lives to the end of the row, while w
        // goes on pointing at it.
        std::unique_ptr<frmView3> fresh;
        frmView3 *w = &frmView3::instance();
        if (c.fresh) {
            fresh = std::make_unique<frmView3>();
            w = fresh.get();
        } else {
            // Report 7 stands for the earlier membership request. What matters is the ReportType
            // it leaves in the shared window: the report 5 request below does not set that input,
            // so a 4 stays a 4 and a 2 stays a 2.
            w->WhatReport = 7;
            w->ReportType = c.earlierType;
            w->StartDate = QStringLiteral("01/01/2005");
            w->EndDate = QStringLiteral("12/31/2026");
            load(*w);
        }
        // The dialog of report 5 sets the period only.
        w->WhatReport = 5;
        w->StartDate = QStringLiteral("01/01/2023");
        w->EndDate = QStringLiteral("12/31/2026");
        // An answer is scripted just for the rows that expect the question.
        ScriptedPrompts prompts;
        if (c.offered)
            prompts.answer(c.answer);
        // Built from the system date, not from the fixture's clock: on 14 December 2026 the name
        // ends in Operations12142026.xlsx.
        const QString file = QStringLiteral("Summary of Patients with Operations") +
                             QDate::currentDate().toString(QStringLiteral("MMddyyyy")) +
                             QStringLiteral(".xlsx");
        // Asked where, the clerk keeps the file offered in the current folder.
        uitest::FileDialogScript files;
        // The path given to the dialog script ends in .xls, as chopped(1) drops the last letter,
        // while the file looked for afterwards ends in .xlsx.
        if (c.offered && c.answer == ui::Answer::Yes)
            files.expectSave(QDir(folder.path()).filePath(file.chopped(1)));
        const Loaded l = load(*w, prompts);
        // Checked before the rows part ways: the report opens whether or not the export is
        // offered, and whatever the clerk answers.
        EXPECT_EQ(l.name, QStringLiteral("OR_Report"));
        if (!c.offered) {
            EXPECT_TRUE(l.messages.isEmpty()) << l.messages.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        ASSERT_FALSE(l.messages.isEmpty());
        EXPECT_EQ(l.messages[0], offer);
        // Yes brings a second message and a file, No leaves the offer as the single message and
        // the folder without that file.
        if (c.answer == ui::Answer::Yes) {
            ASSERT_EQ(l.messages.size(), 2);
            EXPECT_TRUE(
                l.messages[1].startsWith(QStringLiteral("Report was successfully exported to ")));
            EXPECT_TRUE(QFileInfo::exists(QDir(folder.path()).filePath(file)))
                << file.toStdString();
        } else {
            EXPECT_EQ(l.messages.size(), 1);
            EXPECT_FALSE(QFileInfo::exists(QDir(folder.path()).filePath(file)));
        }
    }
    // Leaves the folder before the QTemporaryDir is destroyed, since some systems cannot remove a
    // directory that is still the current one.
    QDir::setCurrent(before);
}

} // namespace
