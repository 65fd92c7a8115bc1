/*
 * Checks what filling claim form 2 writes into the numbered parameter fields of a report. A test
 * stores an admission and related rows in the test database, prepares the claim held in the
 * program's state, creates a form and calls FillClaimFormII or FillConfinementInfo on it; the
 * expectations then read positions back from that form. The fill also leaves results in
 * WorkData(), which outlives a form, so several tests look there as well. Rows and settings have
 * to be in place before the fill, because it reads them while it runs. Two plain tests at the top
 * cover the age and sheet-count helpers without a database.
 */
#include "PrintingTest.h"
#include "support/Amounts.h"

#include "printing/ClaimFormData.h"
#include "printing/ClaimFormEra.h"
#include "printing/FillClaimFormII.h"

#include "app/ClientRules.h"

#include "platform/db/StatementLog.h"

#include <algorithm>

using namespace printing;

// A month counts once its day of the month is reached: 01/20 to 03/10 is one month because the
// 10th comes before the 20th, while 11/10 to 02/15 is three. Whole years are dropped, so
// 03/15/2020 to 02/20/2023, two years and eleven months, gives 11M. A birth on the 31st follows
// the same rule: 05/31 to 07/30 is still one month.
TEST(FormatAge, counts_the_months_beyond_whole_years)
{
    struct Case
    {
        const char *birth, *on, *age;
    };
    // An empty birth date and a blank date mask both give an empty age rather than 0M, which is
    // kept for a birth less than a month ago.
    for (const Case c :
         {Case{"01/20/2023", "03/10/2023", "1M"}, Case{"11/10/2022", "02/15/2023", "3M"},
          Case{"12/20/2022", "01/05/2023", "0M"}, Case{"01/30/2023", "03/29/2023", "1M"},
          Case{"01/31/2024", "03/30/2024", "1M"}, Case{"05/31/2023", "07/30/2023", "1M"},
          Case{"03/15/2020", "02/20/2023", "11M"}, Case{"", "02/20/2023", ""},
          Case{"  /  /    ", "02/20/2023", ""}})
        EXPECT_EQ(FormatAge(QString::fromLatin1(c.birth), QString::fromLatin1(c.on)),
                  QString::fromLatin1(c.age))
            << c.birth << " on " << c.on;
}

// The count is rounded up to groups of four, and a claim without diagnoses still gets one sheet: 5
// gives 2, 29 gives 8. Above 32 the code drops back to 1 instead of going on to 9, so 33 and 35
// lines are put on a single sheet.
TEST(DiagnosisCountCode, one_sheet_per_four_diagnoses_up_to_eight)
{
    struct Case
    {
        int n;
        const char *sheets;
    };
    for (const Case c : {Case{0, "1"}, Case{4, "1"}, Case{5, "2"}, Case{8, "2"}, Case{9, "3"},
                         Case{28, "7"}, Case{29, "8"}, Case{32, "8"}, Case{33, "1"}, Case{35, "1"}})
        EXPECT_EQ(data::DiagnosisCountCode(c.n), QString::fromLatin1(c.sheets)) << c.n;
}

using FillForm = PrintingTest;

// The boundaries in force here are 1 January 2010 and 1 January 2015. The day before each one is
// checked too, so a comparison changed from "on or after" to "after" fails.
TEST_F(FillForm, era_follows_the_admission_date_a_date_equal_to_a_boundary_being_newer)
{
    EXPECT_EQ(eraOf(QDate(2009, 12, 31)), Era::Old);
    EXPECT_EQ(eraOf(QDate(2010, 1, 1)), Era::Forms);
    EXPECT_EQ(eraOf(QDate(2014, 12, 31)), Era::Forms);
    EXPECT_EQ(eraOf(QDate(2015, 1, 1)), Era::CaseRate);
}

TEST_F(FillForm, writes_patient_confinement_and_the_first_diagnosis_lines)
{
    admit(QStringLiteral("990001"), QDate(2012, 5, 4));
    clsBenevant &c = claim(QStringLiteral("990001"), QDate(2012, 5, 4), 2);
    // Longer than the 254 characters position 23 takes, so the test sees the text cut instead of
    // passed on whole.
    c.Diagnosis.AdmittingDiagnosis = QString(300, QLatin1Char('A'));
    c.Condition = QStringLiteral("E");
    auto f = form();
    FillClaimFormII(*f, true, false);
    EXPECT_EQ(app::State().CurrentIDNum, QStringLiteral("990001"));
    EXPECT_EQ(value(*f, 18), QStringLiteral("DELA CRUZ"));
    EXPECT_EQ(value(*f, 21), QStringLiteral("35"));
    EXPECT_EQ(value(*f, 23).size(), 254);
    EXPECT_EQ(value(*f, 24), QStringLiteral("05/04/2012"));
    EXPECT_EQ(value(*f, 25), QStringLiteral("05/07/2012"));
    EXPECT_EQ(value(*f, 26), QStringLiteral("08:30 AM"));
    EXPECT_EQ(value(*f, 27), QStringLiteral("02:00 PM"));
    // Three is the plain difference between 4 May and 7 May; counting both end days would give
    // four.
    EXPECT_EQ(value(*f, 28), QStringLiteral("3"));
    EXPECT_EQ(value(*f, 29), QStringLiteral("05/07/2012"));
    // Position 51 runs the diagnosis texts together with no separator, while 74 holds the first
    // line by itself.
    EXPECT_EQ(value(*f, 51), QStringLiteral("DX 1 OF 990001DX 2 OF 990001"));
    EXPECT_EQ(value(*f, 74), QStringLiteral("DX 1 OF 990001"));
    EXPECT_EQ(value(*f, 80), QStringLiteral("J2"));
    EXPECT_EQ(value(*f, 52), QStringLiteral("O"));
    EXPECT_EQ(value(*f, 86), QStringLiteral("990001"));
    EXPECT_EQ(value(*f, 91), QStringLiteral("2"));
    // Forms era: the initial first, then the room class, at 97; no case-rate block.
    EXPECT_EQ(values(*f, 97).size(), 2);
    EXPECT_EQ(value(*f, 154), QStringLiteral("<none>"));
    EXPECT_EQ(WorkData().DiagnosisCount, 2);
}

TEST_F(FillForm, the_old_form_stops_after_position_51)
{
    admit(QStringLiteral("990002"), QDate(2008, 5, 4));
    claim(QStringLiteral("990002"), QDate(2008, 5, 4), 1);
    auto f = form();
    FillClaimFormII(*f, false, false);
    EXPECT_NE(value(*f, 51), QStringLiteral("<none>"));
    // The positions after 51 must stay unset, not merely empty, for a 2008 admission, which lies
    // before the first era boundary.
    for (int p = 52; p <= 214; ++p)
        EXPECT_EQ(value(*f, p), QStringLiteral("<none>")) << p;
}

TEST_F(FillForm,
       age_without_a_number_counts_months_to_the_admission_and_nothing_without_a_birth_date)
{
    admit(QStringLiteral("990003"), QDate(2023, 3, 10), QStringLiteral("HT-3"));
    // A birth on 20 January 2023 and an admission on 10 March 2023 make one full month, the 1M
    // expected below.
    conn().execute(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, "
                                  "BirthDate) VALUES ('HT-3', 'X', ?)"),
                   {QDateTime(QDate(2023, 1, 20), QTime(0, 0))});
    struct Case
    {
        const char *client, *age, *hosp, *printed;
    };
    // With YBAV, both 5M and 0 are replaced by the months computed from the birth date. OQRV
    // prints the plain number 7 as it stands and turns 5M and 10D into 0. HT-NONE has no patient
    // row, so there is no birth date to count from and the age comes out empty.
    for (const Case k : {Case{"YBAV", "5M", "HT-3", "1M"}, Case{"YBAV", "0", "HT-3", "1M"},
                         Case{"YBAV", "", "HT-NONE", ""}, Case{"OQRV", "5M", "HT-3", "0"},
                         Case{"OQRV", "10D", "HT-3", "0"}, Case{"OQRV", "7", "HT-3", "7"}}) {
        app::Settings().ClientName = QString::fromLatin1(k.client);
        clsBenevant &c = claim(QStringLiteral("990003"), QDate(2023, 3, 10), 0);
        c.Age = QString::fromLatin1(k.age);
        c.HospitalNumber = QString::fromLatin1(k.hosp);
        auto f = form();
        FillClaimFormII(*f, false, false);
        EXPECT_EQ(value(*f, 21), QString::fromLatin1(k.printed)) << k.client << " " << k.age;
    }
}

TEST_F(FillForm, a_claim_without_an_admission_date_stops_with_a_message)
{
    // The claim is built without a call to admit(), so the patient table has no row to take an
    // admission date from.
    claim(QStringLiteral("990404"), QDate(2020, 1, 1), 0);
    auto f = form();
    try {
        FillClaimFormII(*f, true, false);
        // FAIL returns from the test, so it is reached only when the fill did not throw. An
        // exception of another type is not caught here and fails the test as well.
        FAIL() << "filled a claim without an admission";
    } catch (const PrintStopped &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("990404")));
    }
}

TEST_F(FillForm, total_actual_charges_by_client)
{
    admit(QStringLiteral("990010"), QDate(2012, 5, 4));
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, PackageID, "
                                  "FirstICDRVS) VALUES ('990010', 93, '93')"));
    // The package at the range's edge; doctors' fees whose tenths a double cannot hold.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPackage (PackageID, Package, Amount, "
                                  "PF, Status) VALUES (93, 'PKG', ?, 1500, 1)"),
                   {QVariant::fromValue(db::Money::maxAmount())});
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, "
                                  "DocCode, ActualPF) VALUES ('990010', 'P', 1, 'D1', ?), "
                                  "('990010', 'P', 2, 'D2', ?)"),
                   {QVariant::fromValue(exact("4000.1")), QVariant::fromValue(exact("0.2"))});
    // Both the setting and the claim's own flag for cash medicines are on, and the 2,000 of drugs
    // still counts in the totals below.
    app::Settings().isAllowCashMeds = true;
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET isCashMeds = 1 WHERE IDNum = '990010'"));
    struct Case
    {
        const char *client;
        const char *total;
    };
    // The actual charges are 1,000 + 2,000 + 500 + 250 = 3,750.00, which YBAV prints. XPB leaves
    // out the 250 of outside charges. The other three clients add the doctors' 4,000.10 + 0.20 and
    // reach 7,750.30.
    for (const Case k :
         {Case{"YBAV", "3,750.00"}, Case{"XPB", "3,500.00"}, Case{"GOTRA", "7,750.30"},
          Case{"KWO", "7,750.30"}, Case{"TQWN", "7,750.30"}}) {
        app::Settings().ClientName = QString::fromLatin1(k.client);
        clsBenevant &c = claim(QStringLiteral("990010"), QDate(2012, 5, 4), 0);
        clsHospitalCharges &h = c.Amounts.HospitalCharges;
        h.ActualRoomBoard = exact("1000");
        h.ActualDrugs = exact("2000");
        h.ActualXrayLabOthers = exact("500");
        h.ActualOutside = exact("250");
        h.PatientRoomBoard = exact("1234567.885"); // a double holds 1234567.88499...
        auto f = form();
        FillClaimFormII(*f, true, false);
        EXPECT_EQ(value(*f, 45), QString::fromLatin1(k.total)) << k.client;
        EXPECT_EQ(value(*f, 46), QStringLiteral("999,999,999,999.99")) << k.client; // the package
        // TQWN leaves position 40 unset and has the package's PF of 1500 at position 110; the
        // other clients print the patient's room and board at 40.
        if (QString::fromLatin1(k.client) == QLatin1String("TQWN")) {
            EXPECT_EQ(value(*f, 40), QStringLiteral("<none>"));
            EXPECT_EQ(value(*f, 110), QStringLiteral("1,500.00"));
        } else {
            // The half cent is rounded up from the exact 1,234,567.885. Going through a double
            // would start just below the half and print .88.
            EXPECT_EQ(value(*f, 40), QStringLiteral("1,234,567.89"));
        }
    }
}

TEST_F(FillForm, tqwn_old_forms_print_hmo_and_discounts_by_category_and_the_share_left_exactly)
{
    app::Settings().ClientName = QStringLiteral("TQWN");
    admit(QStringLiteral("990040"), QDate(2008, 5, 4));
    auto amount = [](const char *text) { return QVariant::fromValue(exact(text)); };
    // HMO: room and board up to the range's edge, drugs in tenths; discounts on laboratory and
    // operating room lines.
    conn().execute(QStringLiteral("INSERT INTO Billing.tbBillHMOChargesDetailed (IDNum, ItemID, "
                                  "RevenueID, HMO) VALUES ('990040', 'R1', 'RB', ?), "
                                  "('990040', 'R2', 'RB', ?), ('990040', 'M1', 'PH', ?), "
                                  "('990040', 'S1', 'MS', ?)"),
                   {amount("999999999999.89"), amount("0.1"), amount("0.1"), amount("0.2")});
    // The discount on the OR line is far above the line's Amount of 1 and still prints in full:
    // the Discount column is taken as stored and not limited by the amount.
    conn().execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, "
                                  "Amount, Discount) VALUES ('990040', 'LB', 'L1', 1, ?), "
                                  "('990040', 'OR', 'O1', 1, ?)"),
                   {amount("0.3"), amount("1234567.88")});
    clsBenevant &c = claim(QStringLiteral("990040"), QDate(2008, 5, 4), 0);
    clsHospitalCharges &h = c.Amounts.HospitalCharges;
    h.PatientRoomBoard = db::Money::maxAmount();
    h.PatientDrugs = exact("1");
    h.PatientXrayLabOthers = exact("0.3");
    h.PatientOR = exact("1234567.88");
    h.PatientOutside = exact("5");
    auto f = form();
    FillClaimFormII(*f, true, false);
    struct Case
    {
        int position;
        const char *shown;
    };
    // The RB rows add up to 999,999,999,999.99 at 110, the PH and MS rows to 0.30 at 111, and 114
    // is the sum of both. The discounts stand at 117 and 118 and total 1,234,568.18 at 119. What
    // is left to the patient is room 0.00, drugs 1.00 - 0.30 = 0.70, laboratory and operating room
    // 0.00 and outside 5.00, which 47 adds up to 5.70.
    for (const Case k :
         {Case{110, "999,999,999,999.99"}, Case{111, "0.30"}, Case{112, "0.00"}, Case{113, "0.00"},
          Case{114, "1,000,000,000,000.29"}, Case{115, "0.00"}, Case{116, "0.00"},
          Case{117, "0.30"}, Case{118, "1,234,567.88"}, Case{119, "1,234,568.18"}, Case{40, "0.00"},
          Case{41, "0.70"}, Case{42, "0.00"}, Case{43, "0.00"}, Case{44, "5.00"}, Case{47, "5.70"}})
        EXPECT_EQ(value(*f, k.position), QString::fromLatin1(k.shown)) << k.position;
    // This total lies above db::Money::maxAmount(), the range's edge for a single amount, so the
    // sum must be neither clamped nor rounded.
    EXPECT_EQ(WorkData().HMOTotal, exact("1000000000000.29"));
    EXPECT_EQ(WorkData().DiscountTotal, exact("1234568.18"));
}

TEST_F(FillForm, each_fill_prints_only_the_diagnosis_lines_and_case_rates_of_its_own_claim)
{
    // Nine diagnoses with their lateralities and a case rate, printed first.
    admit(QStringLiteral("990020"), QDate(2020, 2, 3));
    // Line i carries the side L and the code RVSi, values the second claim does not use, so
    // anything left over in the second form can be recognised.
    for (int i = 1; i <= 9; ++i)
        diagnosis(QStringLiteral("990020"), i, QStringLiteral("L"), QStringLiteral("RVS%1").arg(i));
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET FirstICDRVS = 'A09', FirstICDRVSAddOn = "
                       "'X1', SecondICDRVS = '48010' WHERE IDNum = '990020'"));
    claim(QStringLiteral("990020"), QDate(2020, 2, 3), 9);
    auto first = form();
    FillClaimFormII(*first, true, false);
    // The positions of one line are not next to each other: the ninth text is at 198, its side at
    // 162 (154 + 8) and its code at 182 (174 + 8).
    EXPECT_EQ(value(*first, 198), QStringLiteral("DX 9 OF 990020"));
    EXPECT_EQ(value(*first, 162), QStringLiteral("L"));
    EXPECT_EQ(value(*first, 182), QStringLiteral("RVS9"));
    // Code and add-on are joined by three spaces, and the spaces remain when there is no add-on,
    // as the next position shows.
    EXPECT_EQ(value(*first, 194), QStringLiteral("A09   X1"));
    EXPECT_EQ(value(*first, 195), QStringLiteral("48010   "));

    // Then three, with no stored case rate row details beyond the lines and no row in the
    // claims table at all.
    conn().execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate) "
                                  "VALUES ('990021', 'HT-1', ?)"),
                   {QDateTime(QDate(2020, 3, 1), QTime(9, 0))});
    for (int i = 1; i <= 3; ++i)
        diagnosis(QStringLiteral("990021"), i);
    claim(QStringLiteral("990021"), QDate(2020, 3, 1), 3);
    auto second = form();
    FillClaimFormII(*second, true, false);
    for (int p : {77, 78, 82, 83, 87, 88, 89, 90, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206})
        EXPECT_EQ(value(*second, p), QString()) << p;
    // The range holds the sides, operations and codes of the lines, so it is searched for the
    // first claim's number, its side L and its code prefix.
    for (int p = 154; p <= 193; ++p)
        EXPECT_FALSE(value(*second, p).contains(QStringLiteral("990020")) ||
                     value(*second, p) == QLatin1String("L") ||
                     value(*second, p).startsWith(QLatin1String("RVS")))
            << p << " " << value(*second, p).toStdString();
    EXPECT_EQ(value(*second, 164), QStringLiteral("OP 1"));
    EXPECT_EQ(value(*second, 194), QString());
    EXPECT_EQ(value(*second, 195), QString());
    for (int line = 4; line <= 20; ++line)
        EXPECT_TRUE(WorkData().DiagnosisText[size_t(line - 1)].isEmpty()) << line;
}

TEST_F(FillForm,
       fourteen_diagnoses_print_lines_eleven_and_twelve_and_keep_thirteen_and_fourteen_unprinted)
{
    admit(QStringLiteral("990030"), QDate(2020, 2, 3));
    for (int i = 1; i <= 14; ++i)
        diagnosis(QStringLiteral("990030"), i, i == 11 ? QStringLiteral("R") : QStringLiteral("B"),
                  QStringLiteral("R%1").arg(i));
    claim(QStringLiteral("990030"), QDate(2020, 2, 3), 14);
    auto f = form();
    FillClaimFormII(*f, true, false);
    EXPECT_EQ(value(*f, 213), QStringLiteral("R"));
    EXPECT_EQ(value(*f, 207), QStringLiteral("R11"));
    EXPECT_EQ(value(*f, 208), QStringLiteral("R12"));
    EXPECT_EQ(value(*f, 209), QStringLiteral("OP 11"));
    EXPECT_EQ(value(*f, 203), QStringLiteral("DX 12 OF 990030"));
    EXPECT_EQ(WorkData().DiagnosisRVSCode[13], QStringLiteral("R14"));
    EXPECT_TRUE(value(*f, 51).endsWith(QStringLiteral("DX 13 OF 990030DX 14 OF 990030")));
}

TEST_F(FillForm, the_diagnosis_lines_details_are_read_in_one_statement_of_the_shown_lines)
{
    for (const int lines : {0, 1, 29}) {
        SCOPED_TRACE(lines);
        // Pads the count to two digits, giving 990100, 990101 and 990129, so the three claims have
        // distinct numbers.
        const QString id = QStringLiteral("9901%1").arg(lines, 2, 10, QLatin1Char('0'));
        admit(id, QDate(2020, 2, 3));
        for (int i = 1; i <= lines; ++i)
            diagnosis(id, i, QStringLiteral("L"), QStringLiteral("R%1").arg(i));
        claim(id, QDate(2020, 2, 3), lines);
        auto f = form();
        std::vector<db::SentStatement> reads;
        {
            // The capture covers the fill alone, since the setup above writes to the same table.
            // Matching statements are copied out because the capture ends with this block.
            db::StatementCapture capture;
            FillClaimFormII(*f, true, false);
            for (const db::SentStatement &st : capture.statements())
                if (st.text.contains(QLatin1String("tbmeddiagnosis"), Qt::CaseInsensitive))
                    reads.push_back(st);
        }
        // A claim without diagnosis lines must not send the statement at all; reads[0] does not
        // exist then, which is why the loop moves on before using it.
        ASSERT_EQ(reads.size(), lines == 0 ? 0u : 1u);
        if (lines == 0)
            continue;
        // The claim's number and the twenty lines the form shows at most.
        EXPECT_EQ(reads[0].values.size(), 1 + std::min(lines, 20));
        EXPECT_EQ(value(*f, 174), QStringLiteral("R1"));
        EXPECT_EQ(value(*f, 154), QStringLiteral("L"));
        // With 29 lines this looks at index 19 and expects R20, the last line that is read.
        EXPECT_EQ(WorkData().DiagnosisRVSCode[size_t(std::min(lines, 20) - 1)],
                  QStringLiteral("R%1").arg(std::min(lines, 20)));
        EXPECT_EQ(WorkData().DiagnosisOperationDate[0], QStringLiteral("01/02/2020"));
    }
}

TEST_F(FillForm, confinement_details_reach_their_positions_with_package_dates_hyphenated)
{
    admit(QStringLiteral("990040"), QDate(2020, 2, 3));
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedConfinementInfo (IDNum, PatientDisposition, "
                       "isPatientReferred, isHemoProcedure, HemoProcedureDates, ABPackageDayZero, "
                       "MCPPackageFourth, ENewbornCareIDON, TBDotsPackge) "
                       "VALUES ('990040', 'T', 1, 0, '02/03/2020, 02/05/2020', ?, ?, '1', 'I')"),
        {QDateTime(QDate(2020, 2, 4), QTime(0, 0)), QDateTime(QDate(2019, 11, 30), QTime(0, 0))});
    auto f = form();
    // The number is passed with blanks around it and must still find the row stored without them.
    FillConfinementInfo(*f, QStringLiteral(" 990040 "));
    EXPECT_EQ(value(*f, 110), QStringLiteral("T"));
    // The type is checked separately because the text comparison on the next line could not tell a
    // Boolean from the string "true".
    EXPECT_EQ(f->parameterFields().item(111).currentValues().value(0).typeId(), QMetaType::Bool);
    EXPECT_EQ(value(*f, 111), QStringLiteral("true"));
    EXPECT_EQ(value(*f, 116), QStringLiteral("false"));
    // The procedure dates are stored as text and keep their slashes; the hyphens appear for the
    // columns stored as dates.
    EXPECT_EQ(value(*f, 124), QStringLiteral("02/03/2020, 02/05/2020"));
    EXPECT_EQ(value(*f, 133), QStringLiteral("02-04-2020"));
    EXPECT_EQ(value(*f, 134), QString());
    EXPECT_EQ(value(*f, 153), QStringLiteral("11-30-2019"));
    EXPECT_EQ(value(*f, 138), QStringLiteral("1"));
    EXPECT_EQ(value(*f, 147), QStringLiteral("I"));
    EXPECT_EQ(value(*f, 112), QString()); // a null text arrives empty

    auto none = form();
    // Without a stored row the whole range stays unset, unlike the null columns above, which are
    // written as empty.
    FillConfinementInfo(*none, QStringLiteral("990041"));
    for (int p = 110; p <= 153; ++p)
        EXPECT_EQ(value(*none, p), QStringLiteral("<none>")) << p;
}
