// The first viewer's reports 51 to 76 of the period lists: each entry's caption, template,
// header and values, and the rows the lists read.

#include "CatalogueFixture.h"

#include "reports/frmView.h"

#include "platform/db/DateText.h"

#include <QMetaType>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Value
{
    const char *name;
    QVariant value; // compared with its type: a text is not a number
};

// One load of the viewer and what it must leave behind. The last two fields have defaults so that
// rows can stop early; a row that sets groupTree has to write out unset first, as the census rows
// do with an empty list.
struct Entry
{
    // Narrowed to qint16 for WhatReport, so it must fit that type.
    int report;
    // Runs on the new window after WhatReport is set and before load(), so it can set any input
    // the entry reads.
    std::function<void(ViewerInputs &)> inputs;
    const char *caption;
    const char *templateName;
    // True when the report's hospital name text must be filled, false when it must be empty.
    bool header;
    // Need not name all the parameters of a report: one that is left out here goes unchecked. The
    // type 5 status row, for instance, checks REPORTTYPE alone.
    std::vector<Value> values;
    // Parameters the template must have but the viewer must leave without a current value. A
    // misspelt name fails the test, because the field has to be found first.
    std::vector<const char *> unset = {};
    bool groupTree = true;
};

// Gives a QString, so that an expected value built from it carries the type id of text.
QString text(const char *s) { return QString::fromLatin1(s); }

// Sets November 2026 as month/day/year text. Its signature fits Entry::inputs, so rows that need
// the dates alone name it directly and the others call it before adding their own inputs. The
// claims of Catalogue3Lists are placed around this month, so moving it changes the expected lists.
void period(ViewerInputs &in)
{
    in.StartDate = QStringLiteral("11/01/2026");
    in.EndDate = QStringLiteral("11/30/2026");
}

} // namespace

// Keeps a single window at a time. A reference returned by load() is good until the next load() or
// the teardown, so anything needed from an earlier window has to be read before loading again.
class Catalogue3 : public ReportsTest
{
protected:
    // Loads the entry in a fresh window and leaves it loaded for the checks.
    frmView &load(int report, const std::function<void(ViewerInputs &)> &inputs)
    {
        // The new window is built before the assignment destroys the old one, so for a moment both
        // exist.
        m_window = std::make_unique<frmView>();
        m_window->WhatReport = qint16(report);
        // The inputs must be in place before load(), which is what reads them to choose and fill
        // the report.
        inputs(*m_window);
        m_window->load();
        return *m_window;
    }
    frmView &load(const Entry &e) { return load(e.report, e.inputs); }

    void TearDownDb() override
    {
        // The window goes first, so that it does not outlive the database the base class then
        // takes down.
        m_window.reset();
        ReportsTest::TearDownDb();
    }

    std::unique_ptr<frmView> m_window;
};

// Walks the table, loading a new window for each row. A failed ASSERT ends the whole test, so the
// rows after it are not tried, while a failed EXPECT lets the walk go on.
TEST_F(Catalogue3, each_entry_sets_its_caption_template_header_and_typed_values)
{
    // clang-format off
    const Entry entries[] = {
        // No parameter is bound.
        {51, [](ViewerInputs &) {}, "TRANSMITTAL QUALITY OBJECTIVE REPORT", "rptTransmittalQO", true, {}},
        {52, period, "MONTHLY STATISTIC REPORT", "rptMonthlyStatistic", true,
         {{"@STARTDATE", text("11/01/2026")}, {"@ENDDATE", text("11/30/2026")}}},
        {53, [](ViewerInputs &in) { period(in); in.MedicType = QStringLiteral("2"); in.Title = QStringLiteral("5"); },
         "POSSIBLE BENEVANT BENIFIT", "UnpaidCharges", true,
         {{"@STRSTARTDATE", text("11/01/2026")}, {"@STRENDDATE", text("11/30/2026")}, {"@STRMEDTYPE", text("2")},
          {"@STRTYPE", text("5")}}},
        // Status lists: the caption for types 1 to 4 only, the payment list for 5 to 13, the
        // type as text with a blank in the sign's place.
        {54, [](ViewerInputs &in) { period(in); in.ReportType = 4; in.Title = QStringLiteral("1"); in.MedicType = QStringLiteral("SSS"); },
         "OVERPAID ACCOUNTS", "rptReceivableStatus", true,
         {{"REPORTTYPE", text(" 4")}, {"PATIENTTYPE", text("1")}, {"MEDICTYPE", text("SSS")}, {"STARTDATE", text("11/01/2026")}}},
        {54, [](ViewerInputs &in) { period(in); in.ReportType = 5; }, "Form1", "rptPaymentStatus", true, {{"REPORTTYPE", text(" 5")}}},
        {54, [](ViewerInputs &in) { period(in); in.ReportType = 12; }, "Form1", "rptPaymentStatus", true, {{"REPORTTYPE", text(" 12")}}},
        {54, [](ViewerInputs &in) { period(in); in.ReportType = 14; }, "Form1", "rptReceivableStatus", true,
         {{"ENDDATE", text("11/30/2026")}}},
        {55, [](ViewerInputs &in) { in.IDNum = QStringLiteral("100013"); }, "Benevant Payment By Individual",
         "rptPaymentByIndividual", true, {{"@IDNUM", text("100013")}}},
        {56, [](ViewerInputs &in) { in.IDNum = QStringLiteral("100013"); }, "Doctors Services Performed",
         "NewClaimServicePerformed", true, {{"@IDNUM", text("100013")}}},
        {59, period, "VLDA LAPSING SCHEDULER", "VLDALapsingScheduler", true,
         {{"@STARTDATE", text("11/01/2026")}, {"@ENDDATE", text("11/30/2026")}}},
        {63, period, "VLDA LAPSING SCHEDULER DETAILED", "VLDALapsingDetailed", true,
         {{"@STARTDATE", text("11/01/2026")}, {"@ENDDATE", text("11/30/2026")}}},
        // The census: no hospital header and no group tree; type 1 in-patients, any other out-patients.
        // The nearly elapsed claims: 62 leaves "@TYPE" unset (every member type), 76 passes strtype.
        {62, [](ViewerInputs &in) { in.strtype = QStringLiteral("2"); }, "Nearly Elapsed Claims", "NearlyElapsedClaims", true, {},
         {"@TYPE"}},
        {76, [](ViewerInputs &in) { in.strtype = QStringLiteral("2"); }, "List of Nearly Elapsed Claims", "NearlyElapsedClaims",
         true, {{"@TYPE", text("2")}}},
        // Claim form 3 by its side or package, with no hospital header from the window.
        {64, [](ViewerInputs &in) { in.IDNum = QStringLiteral("100013"); in.ReportType = 2; }, "Claim Form 3",
         "NewClaimForm3_Back", false, {{"@IDNUM", text("100013")}}},
        {64, [](ViewerInputs &in) { in.IDNum = QStringLiteral("100013"); in.ReportType = 4; }, "Claim Form 3",
         "NewClaimForm3NonMCP", false, {{"@IDNUM", text("100013")}}},
        {67, [](ViewerInputs &in) { period(in); in.ReportType = 1; }, "Daily Benevant Census (In-Patient)",
         "DailyBenevantCensus", false, {{"@STARTDATE", text("11/01/2026")}}, {}, false},
        {67, [](ViewerInputs &in) { period(in); in.ReportType = 0; }, "Daily Benevant Census (Out-Patient)",
         "DailyBenevantCensusOP", false, {{"@ENDDATE", text("11/30/2026")}}, {}, false},
        // The payment summaries carry the hospital as parameters instead of the header.
        {68, [](ViewerInputs &in) { period(in); in.ReportType = 1; }, "Summary Report", "PaymentSummaryReport", false,
         {{"HOSPITALNAME", text("SAN ROQUE GENERAL HOSPITAL")},
          {"HOSPITALADDRESS", text("12 Rizal Avenue, Valdora City")},
          {"@STARTDATE", text("11/01/2026")}}},
        {68, [](ViewerInputs &in) { period(in); in.ReportType = 2; }, "Payment Summary for Doctors",
         "PaymentSummaryReportForDoctors", false, {{"@ENDDATE", text("11/30/2026")}}},
        {68, [](ViewerInputs &in) { period(in); in.ReportType = 3; }, "Payment Summary for Doctors",
         "PaymentSummaryReportForDoctorsAll", false, {{"HOSPITALNAME", text("SAN ROQUE GENERAL HOSPITAL")}}},
        // The laboratory logbook's numbers go as doubles: start page and case 1 give 0, an empty page -1.
        {69, [](ViewerInputs &in) { period(in); in.RevenueID = QStringLiteral("LB"); in.PageCount = QStringLiteral("1");
                 // The page and case numbers are typed as text counting from 1, and the report
                 // gets them less one: "1" becomes 0.0.
                 in.StartCount = QStringLiteral("1"); in.ReportType = 1; },
         "Logbook", "MedicDailyReportsLogbook_Laboratory", false,
         {{"@REVENUEID", text("LB")}, {"PAGESTART", 0.0}, {"CASESTART", 0.0}, {"@OPTION", 1.0}, {"@STARTDATE", text("11/01/2026")}}},
        {69, [](ViewerInputs &in) { period(in); in.RevenueID = QStringLiteral("LB"); in.PageCount = QString();
                 // Text that is no clean number still loads. "12x" counts as 12 and gives 11.0,
                 // and a null page counts as 0 and gives -1.0.
                 in.StartCount = QStringLiteral("12x"); in.ReportType = 2; },
         "Logbook", "MedicDailyReportsLogbook_Laboratory", false, {{"PAGESTART", -1.0}, {"CASESTART", 11.0}, {"@OPTION", 2.0}}},
        // Type 0, left from an earlier request, is the list by doctor.
        {70, [](ViewerInputs &in) { period(in); in.ReportType = 1; }, "List of Untransmitted Claims", "NotYetTransmitted",
         false, {{"@STARTDATE", text("11/01/2026")}}},
        {70, [](ViewerInputs &in) { period(in); in.ReportType = 0; }, "List of Untransmitted Claims",
         "NotYetTransmitted_byDoctor", false, {{"@ENDDATE", text("11/30/2026")}}},
        {71, period, "Monthly Classification of Benevant Claims", "BenevantClaimsClassification", false,
         {{"@STRSTARTDATE", text("11/01/2026")}, {"@STRENDDATE", text("11/30/2026")}}},
        {72, [](ViewerInputs &in) { in.IDNum = QStringLiteral("100013"); in.PatientName = QStringLiteral("CRUZ, ANA"); in.UserID = QStringLiteral("U9"); },
         "Form 3 and 4 New Born", "Part3And4NewBorn", true,
         {{"IDNUM", text("100013")}, {"PATIENTNAME", text("CRUZ, ANA")}}, {"@STRUSERID", "TOTALPF"}},
        {74, [](ViewerInputs &in) { period(in); in.strBenevantType = QStringLiteral("2"); in.strPatientType = QStringLiteral("IN-PATIENT"); },
         "TRANSMITTAL REPORT REPRINT", "Transmittal_Reprint", true,
         {{"@BENEVANTTYPE", text("2")}, {"@PATIENTTYPE", text("IN-PATIENT")}, {"@STARTDATE", text("11/01/2026")}}},
        {75, period, "TRANSMITTAL REPORT DELETED", "ListofTransmittalDeleted", true,
         {{"@STARTDATE", text("11/01/2026")}, {"@ENDDATE", text("11/30/2026")}}},
    };
    // clang-format on
    for (const Entry &e : entries) {
        // Report numbers repeat in the table (54 and 68 among others), so the template name is
        // added to tell which row failed.
        SCOPED_TRACE(::testing::Message() << "report " << e.report << " " << e.templateName);
        // Made anew for each row and before the load, so that a message found in it belongs to
        // this row.
        ScriptedPrompts prompts;
        frmView &w = load(e);
        EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(QLatin1Char('\n')).toStdString();
        // Fatal because the following checks dereference the report.
        ASSERT_NE(w.currentReport(), nullptr);
        EXPECT_EQ(w.windowTitle(), text(e.caption));
        EXPECT_EQ(w.currentReport()->name(), text(e.templateName));
        // Compares two booleans, so it fails both when a wanted header is missing and when an
        // unwanted one appears.
        EXPECT_EQ(w.currentReport()->hospitalNameText().isEmpty(), !e.header);
        EXPECT_EQ(w.logonDatabase(), QStringLiteral("Benevant"));
        EXPECT_TRUE(w.subreportSlots().isEmpty());
        EXPECT_EQ(w.viewer()->displayGroupTree(), e.groupTree);
        for (const Value &v : e.values) {
            report::ParameterField *p = w.currentReport()->parameterFields().find(text(v.name));
            // A missing field stops here with its name instead of being dereferenced as null
            // below.
            ASSERT_NE(p, nullptr) << v.name;
            ASSERT_TRUE(p->hasCurrentValue()) << v.name;
            // Checked apart from the value for the sake of numbers: @OPTION must arrive as the
            // double 1.0, not as the int 1.
            EXPECT_EQ(p->value().typeId(), v.value.typeId()) << v.name;
            EXPECT_EQ(p->value(), v.value) << v.name;
        }
        for (const char *name : e.unset) {
            report::ParameterField *p = w.currentReport()->parameterFields().find(text(name));
            // The field has to exist, otherwise a renamed parameter would pass for an unset one.
            ASSERT_NE(p, nullptr) << name;
            EXPECT_FALSE(p->hasCurrentValue()) << name;
        }
        // What the entry opens is what cannotShow was told.
        EXPECT_FALSE(w.cannotShow(w).has_value());
    }
}

// Report 68 knows types 1 to 3. Any other must not leave a half-opened report: the user gets one
// message, the caption stays as it was, and cannotShow gives a reason.
TEST_F(Catalogue3, payment_summary_of_another_type_opens_nothing_and_ends_in_the_message)
{
    // The values just below and just above the accepted range of 1 to 3.
    for (qint16 type : {qint16(0), qint16(4)}) {
        ScriptedPrompts prompts;
        frmView &w = load(68, [type](ViewerInputs &in) {
            period(in);
            in.ReportType = type;
        });
        // Fatal because the next line reads the first message.
        ASSERT_EQ(prompts.shown.size(), 1) << type;
        EXPECT_EQ(prompts.shown[0], kUnable);
        // The caption the window has when no entry has set one.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Form1")) << type;
        EXPECT_TRUE(w.cannotShow(w).has_value()) << type;
    }
}

// Claims discharged in November: 701 transmitted, 702 (doctor ZAMORA) and 703 (doctor ABAD,
// paid) not, the out-patient 705B of member type 2 not; 704 untransmitted but discharged in
// October.
class Catalogue3Lists : public Catalogue3
{
protected:
    void SetUpDb() override
    {
        // The base data comes first. Doctor D001, used by four of the claims, is not inserted here
        // and so has to be there already; D900 is added below.
        Catalogue3::SetUpDb();
        struct Claim
        {
            const char *id;
            // Decides whether the claim falls in the period: 704, on October 30, is the one
            // outside November.
            QDate discharged;
            // When true the claim gets a TransDate two days after discharge, otherwise a NULL one,
            // which marks it as not yet transmitted.
            bool sent;
            // The doctor's code, not a name. The list by doctor sorts by the name behind it, so
            // D001 (ABAD) comes before D900 (ZAMORA).
            const char *doctor;
        };
        // clang-format off
        const Claim claims[] = {
            {"701", QDate(2026, 11, 3), true, "D001"},
            {"702", QDate(2026, 11, 5), false, "D900"},
            {"703", QDate(2026, 11, 28), false, "D001"},
            {"704", QDate(2026, 10, 30), false, "D001"},
            {"705B", QDate(2026, 11, 10), false, "D001"},
        };
        // clang-format on
        conn().execute(QStringLiteral(
            "INSERT INTO Build_File.tbcoDoctor (DoctorID, LastName, FirstName, Deleted) "
            "VALUES ('D900', 'ZAMORA', 'LEO', 0)"));
        for (const Claim &c : claims) {
            const QDateTime out(c.discharged,
                                QTime(14, 30)); // a time of day: the last day counts whole
            // Member type 1 is written for all the claims and corrected for 705B after the loop.
            // The admission number also serves as first name, and the default QVariant is stored
            // as NULL.
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Benevant.tbMedPatient (IDNum, LastName, FirstName, MemberType, "
                    "AdmissionDate, DischargeDate, TransDate) VALUES (?, 'P', ?, 1, ?, ?, ?)"),
                {QString::fromLatin1(c.id), QString::fromLatin1(c.id), out.addDays(-3), out,
                 c.sent ? QVariant(out.addDays(2)) : QVariant()});
            // Each claim has one doctor with a fee of 100. The payment below is measured against
            // this amount, so the two must change together.
            conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, "
                                          "LineNo, DocCode, BenevantPF) "
                                          "VALUES (?, 'P', 1, ?, 100)"),
                           {QString::fromLatin1(c.id), QString::fromLatin1(c.doctor)});
        }
        // The out-patient is of member type 2; 703 has a payment.
        conn().execute(
            QStringLiteral("UPDATE Benevant.tbMedPatient SET MemberType = 2 WHERE IDNum = '705B'"));
        // A payment of 100 with no tax meets 703's fee exactly, which makes the claim fully paid.
        // It is dated in December, after the period, so the lists that show 703 as paid in
        // November's report go by the discharge date and not by the payment date.
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount, Tax, DatePaid) "
                "VALUES ('703', 'OR1', 100, 0, ?)"),
            {QDateTime(QDate(2026, 12, 10), QTime(9, 0))});
    }
};

// 701 is left out as transmitted and 704 as discharged in October. 703 stays in although it is
// paid, since payment plays no part in these lists.
TEST_F(Catalogue3Lists, untransmitted_claims_of_the_period_by_discharge_or_by_doctor)
{
    ScriptedPrompts prompts;
    // Loads a new window on each call, so the two types are compared without anything left over
    // from the other.
    auto list = [&](qint16 type) {
        return detailColumn(load(70, [type](ViewerInputs &in) {
            period(in);
            in.ReportType = type;
        }));
    };
    // The plain list's first column is the admission number; the doctor's list leads with it too,
    // under ABAD's group (by discharge) before ZAMORA's.
    EXPECT_EQ(list(1),
              (QStringList{QStringLiteral("702"), QStringLiteral("705B"), QStringLiteral("703")}));
    // Within ABAD's group 705B (11/10) precedes 703 (11/28). 702 comes last although it was
    // discharged first, on 11/05, because its doctor is ZAMORA.
    EXPECT_EQ(list(2),
              (QStringList{QStringLiteral("705B"), QStringLiteral("703"), QStringLiteral("702")}));
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(QLatin1Char('\n')).toStdString();
}

// The deadline is 60 days after discharge, and the days left run from the end of the period rather
// than from today, so the result does not depend on when the test runs. For 11/05, 25 days have
// passed by 11/30 and 35 remain.
TEST_F(Catalogue3Lists, lapsing_scheduler_counts_by_deadline_with_days_left_from_the_period_end)
{
    ScriptedPrompts prompts;
    frmView &w = load(59, period);
    auto doc = w.viewer()->finishLayout();
    // One row for each of 702, 705B and 703, the untransmitted November claims, which fall on
    // three different deadlines. Fatal because the rows are indexed below.
    ASSERT_EQ(int(doc->rows.size()), 3);
    // Discharged 11/05, 11/10 and 11/28: due 01/04, 01/09 and 01/27/2027, 35, 40 and 58 days after
    // 11/30.
    EXPECT_EQ(db::date::fromVariant(doc->rows[0].value(0))->date(), QDate(2027, 1, 4));
    EXPECT_EQ(doc->rows[0].value(1).toInt(), 35);
    EXPECT_EQ(doc->rows[1].value(1).toInt(), 40);
    EXPECT_EQ(doc->rows[2].value(1).toInt(), 58);
    // The third column counts the claims due on that deadline; here it is 703 alone.
    EXPECT_EQ(doc->rows[2].value(2).toInt(), 1);
}

// The patient type code travels in Title and the member type in MedicType. 701 is listed although
// it is transmitted, so payment, not transmittal, takes a claim off this list; 704 is missing
// because of its October discharge.
TEST_F(Catalogue3Lists, possible_benefit_reads_the_patient_type_code_and_leaves_out_paid_claims)
{
    ScriptedPrompts prompts;
    struct Case
    {
        // The code goes to @STRTYPE and the member type to @STRMEDTYPE, both as text.
        const char *type, *member;
        // The expected admission numbers in the order the report lists them.
        QStringList claims;
    };
    // clang-format off
    const Case cases[] = {
        {"1", "1", {QStringLiteral("701"), QStringLiteral("702")}}, // in-patients of type 1; 703 is paid
        {"1", "2", {}},
        {"2", "2", {QStringLiteral("705B")}},                       // out-patients of type 2
        {"0", "2", {QStringLiteral("705B")}},
        {"5", "2", {QStringLiteral("701"), QStringLiteral("702")}}, // 4 to 6 read no member type
        {"4", "9", {QStringLiteral("701"), QStringLiteral("702"), QStringLiteral("705B")}},
    };
    // clang-format on
    for (const Case &c : cases) {
        // Capturing the case by reference is enough, because load() runs the function before it
        // returns and does not keep it.
        frmView &w = load(53, [&c](ViewerInputs &in) {
            period(in);
            in.Title = text(c.type);
            in.MedicType = text(c.member);
        });
        EXPECT_EQ(detailColumn(w), c.claims) << c.type << "/" << c.member;
    }
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(QLatin1Char('\n')).toStdString();
}

// The summarized statements on the demo hospital, the clerk signed in: admission 100001 has
// bill lines, an HMO share, the insurer's share and two doctors.
class Catalogue3Statement : public CatalogueTest
{
protected:
    // Remembers the clerk's code, which rows() and lines() bind in their queries, so it has to run
    // before either is used.
    void SetUpViewer() override
    {
        clerk = clerkCode();
        // The clerk's address is not on file: it reads as empty text.
        conn().execute(
            QStringLiteral("UPDATE Patient_Data.tbMaster SET Address = NULL WHERE HospNum = "
                           "(SELECT HospNum FROM Patient_Data.tbPatient WHERE IDNum = '100001')"));
    }
    void TearDownViewer() override { m_window.reset(); }

    // Replaces the window as Catalogue3's load() does, so references from an earlier call no
    // longer hold.
    frmView &load(int report, qint16 type, const QString &id = QStringLiteral("100001"))
    {
        m_window = std::make_unique<frmView>();
        m_window->WhatReport = qint16(report);
        m_window->ReportType = type;
        m_window->IDNum = id;
        m_window->UserID = QStringLiteral("SOMEONE"); // not what the statement is loaded for
        m_window->load();
        return *m_window;
    }
    // Reads a parameter of the report now open. It follows the pointers without a check, so call
    // it only after a load that opened a report and with a name its template has.
    QVariant value(const char *name) const
    {
        return m_window->currentReport()
            ->parameterFields()
            .find(QString::fromLatin1(name))
            ->value();
    }
    // Returns the first column of the first row as an int. The clerk's code is always bound, so
    // the statement must have exactly one placeholder; queries on tables without an employee
    // column take it up with "? <> ''", which holds for any code that is not empty.
    int rows(const QString &sql)
    {
        return conn().query(sql, {clerk}).rows().front().value(0).toInt();
    }
    // Gives the clerk's stored lines in order, each as its kind followed by its complete flag:
    // kind P with flag Y reads "PY".
    QStringList lines()
    {
        QStringList out;
        const db::ResultSet rs =
            conn().query(QStringLiteral("SELECT Kind, Complete FROM Billing.tbBillSOASummary WHERE "
                                        "EmployeeCode = ? ORDER BY LineNo"),
                         {clerk});
        for (const auto &r : rs.rows())
            out << r[0].toString() + r[1].toString();
        return out;
    }

    QString clerk;
    std::unique_ptr<frmView> m_window;
};

// Three loads in one test, since the later ones depend on what the first stored: the discount must
// neither double nor change when the statement is viewed again.
TEST_F(Catalogue3Statement, the_second_statement_stores_discount_and_hmo_then_loads_by_type)
{
    ScriptedPrompts prompts;
    frmView &w = load(58, 3);
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Summarized Statement Of Accounts"));
    EXPECT_EQ(w.currentReport()->name(),
              QStringLiteral("SOA_Summarized_Columns_VLDA_New_preprinted"));
    EXPECT_EQ(w.logonDatabase(), QStringLiteral("BILLING"));
    ASSERT_EQ(w.subreportSlots().size(), 1);
    EXPECT_EQ(w.subreportSlots()[0]->name(), QStringLiteral("ReportFooter"));
    EXPECT_EQ(w.subreportSlots()[0]->parameterFields().find(QStringLiteral("@IDNUM"))->value(),
              QVariant(QStringLiteral("100001")));
    // The complete load: the hospital's lines, then the doctors together.
    EXPECT_TRUE(lines().size() > 1 && lines().last() == QStringLiteral("PY"))
        << lines().join(QLatin1Char(',')).toStdString();
    // The filter keeps lines containing a P. With type 3 the two doctors share one line; the split
    // load further down gives two.
    EXPECT_EQ(lines().filter(QStringLiteral("P")).size(), 1);
    // The signed-in clerk's code, not the "SOMEONE" that load() puts in UserID.
    EXPECT_EQ(value("@USERID"), QVariant(clerk));
    // An int zero, not a text.
    EXPECT_EQ(value("FORWARDEDBALANCE"), QVariant(0));
    EXPECT_EQ(value("@COMPLETE"), QVariant(QStringLiteral("Y")));
    // The address was set to NULL in SetUpViewer and must arrive as empty text.
    EXPECT_EQ(value("ADDRESS"), QVariant(QString()));
    // The room's daily rate as last billed.
    const db::ResultSet roomLine = conn().query(
        QStringLiteral("SELECT Amount, Quantity FROM Billing.tbBillDailyBill WHERE IDNum = "
                       "'100001' AND RevenueID = 'RB' "
                       "AND Quantity > 0 ORDER BY TransDate DESC, LineID DESC LIMIT 1"));
    // Without a billed room line the rate below would have nothing to be worked out from.
    ASSERT_FALSE(roomLine.isEmpty());
    // Amount divided by quantity, rounded only at the end: 4500.00 billed for 3 days would give
    // 1500.00. Working it out from the data keeps the check valid when the demo amounts change.
    const db::Money rate =
        roomLine.money(QStringLiteral("Amount"))
            .times(db::Ratio(1) /
                   db::Ratio::fromVariant(roomLine.value(QStringLiteral("Quantity"))).value());
    // Compared as text, with two decimals and no thousands separator.
    EXPECT_EQ(value("RATE").toString(), rate.rounded().format(QStringLiteral("#########0.00")));
    EXPECT_EQ(value("DOCTOR"), QVariant(QStringLiteral("SANTOS, ANTONIO")));
    EXPECT_EQ(value("CASETYPE"), QVariant(QString()));
    // Kept from the first load to compare with the row after the second.
    const QVariant discount =
        conn()
            .query(QStringLiteral(
                "SELECT Discount FROM Benevant.tbMedDiscount WHERE IDNum = '100001'"))
            .rows()
            .front()
            .value(0);

    // Type 5: the split load, a line per doctor; viewed again, the same discount once.
    load(58, 5);
    // Read through m_window, because w refers to the window that the load above destroyed.
    EXPECT_EQ(m_window->currentReport()->name(),
              QStringLiteral("SOA_Summarized_Columns_VLDA_SPLIT"));
    EXPECT_EQ(lines().filter(QStringLiteral("P")).size(), 2);
    // One row after two loads shows that the discount is replaced rather than added a second time.
    EXPECT_EQ(
        rows(QStringLiteral(
            "SELECT COUNT(*) FROM Benevant.tbMedDiscount WHERE IDNum = '100001' AND ? <> ''")),
        1);
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT COUNT(*) FROM Benevant.tbMedHMO WHERE IDNum = '100001' AND ? <> ''")),
              1);
    EXPECT_EQ(conn()
                  .query(QStringLiteral(
                      "SELECT Discount FROM Benevant.tbMedDiscount WHERE IDNum = '100001'"))
                  .rows()
                  .front()
                  .value(0),
              discount);

    // Type 0: the discount and HMO are written again, no statement is loaded, and the frame's
    // message follows.
    conn().execute(QStringLiteral("DELETE FROM Billing.tbBillSOASummary"));
    // Emptied so that a row found afterwards can only come from the next load.
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedHMO"));
    // Lets the count below cover the next load alone.
    prompts.shown.clear();
    load(58, 0);
    EXPECT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT COUNT(*) FROM Benevant.tbMedHMO WHERE IDNum = '100001' AND ? <> ''")),
              1);
}

// Report 57 fills the same table as 58 but without the doctors, and its parameters differ: the
// rate is empty text and the doctor is given by code.
TEST_F(Catalogue3Statement, the_first_statement_loads_hospital_charges_and_reads_its_own_columns)
{
    ScriptedPrompts prompts;
    frmView &w = load(57, 4);
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w.currentReport()->name(), QStringLiteral("SOA_Summarized_Columns_VLDA"));
    EXPECT_EQ(w.logonDatabase(), QStringLiteral("BILLING"));
    EXPECT_TRUE(lines().filter(QStringLiteral("P")).isEmpty()); // flag 'N': no doctors' lines
    EXPECT_FALSE(lines().isEmpty());
    EXPECT_EQ(value("RATE"), QVariant(QString()));
    // Read from the admission itself, so the check holds whichever doctor the demo data names.
    const QString attending =
        conn()
            .query(QStringLiteral(
                "SELECT AttendingDr FROM Patient_Data.tbPatient WHERE IDNum = '100001'"))
            .rows()
            .front()
            .value(0)
            .toString();
    EXPECT_EQ(value("DOCTOR"), QVariant(attending)); // the doctor's code, not the name
    EXPECT_EQ(value("ROOM"), QVariant(QStringLiteral("R275")));

    // No admission row: no caption, no template, the message.
    frmView &none = load(57, 0, QStringLiteral("999999"));
    // The list was empty after the first load, so this one message comes from the unknown
    // admission.
    EXPECT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(none.windowTitle(), QStringLiteral("Form1"));
}

// Types 1 to 3 go through the receivable list and 5 to 13 through the payment list; in both the
// admission number is in column 1. 701 appears under type 1, so being transmitted does not matter
// here.
TEST_F(Catalogue3Lists, status_lists_keep_the_claims_of_the_report_type)
{
    ScriptedPrompts prompts;
    // 703's fee of 100 is paid in full; the others have no payment.
    struct Case
    {
        // Also decides which template opens, so the cases cover both.
        qint16 type;
        QStringList claims;
    };
    // clang-format off
    const Case cases[] = {
        {1, {QStringLiteral("701"), QStringLiteral("702"), QStringLiteral("705B")}},
        {2, {}},
        {3, {QStringLiteral("703")}},
        {7, {QStringLiteral("703")}},  // fully paid, every member
        {10, {QStringLiteral("703")}}, // fully paid, individual members
        {13, {}},                      // fully paid, company members
        {5, {}},                       // under-paid needs a payment
    };
    // clang-format on
    for (const Case &c : cases) {
        frmView &w = load(54, [&c](ViewerInputs &in) {
            period(in);
            in.ReportType = c.type;
            // Patient type "0" and an empty member type narrow nothing: type 1 lists in-patients
            // and the out-patient 705B together.
            in.Title = QStringLiteral("0");
            in.MedicType.clear();
        });
        EXPECT_EQ(detailColumn(w, 1), c.claims) << c.type;
    }
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(QLatin1Char('\n')).toStdString();
}

// Logs a transmittal for 701, deletes it through the stored procedure and expects the report to
// name both people.
TEST_F(Catalogue3Lists, a_transmittal_taken_back_is_listed_with_who_sent_and_who_deleted_it)
{
    // The procedure needs a logged transmittal to take back. SENDER is written only here, so
    // finding it in the report shows that the original row's sender was carried over.
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedTransmittalLog (IDNum, EmployeeCode, TransDate, "
                       "isRefiled, TransBatch, "
                       "DateLogged) VALUES ('701', 'SENDER', ?, 0, 2, ?)"),
        {QDateTime(QDate(2026, 11, 5), QTime(0, 0)), QDateTime(QDate(2026, 11, 5), QTime(15, 0))});
    // CLERK9 is passed as the one who deletes and must come back in the report's column 1.
    conn().call(QStringLiteral("Benevant..Medic_DeleteTransmittalLogs"),
                {QStringLiteral("701"), QStringLiteral("CLERK9"), 0});
    ScriptedPrompts prompts;
    // Deleted today, whatever today is.
    frmView &w = load(75, [](ViewerInputs &in) {
        in.StartDate = QStringLiteral("01/01/2000");
        in.EndDate = QStringLiteral("12/31/2099");
    });
    EXPECT_EQ(detailColumn(w, 2), QStringList{QStringLiteral("701")});
    EXPECT_EQ(detailColumn(w, 1), QStringList{QStringLiteral("CLERK9")});
    EXPECT_EQ(detailColumn(w, 8), QStringList{QStringLiteral("SENDER")});
    // The log itself no longer holds the row, so the deleted list has to draw on a record kept
    // apart from it.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedTransmittalLog"))
                  .rows()
                  .front()
                  .value(0)
                  .toInt(),
              0);
}
