#include "LookupFixture.h"
#include "support/Amounts.h"

#include "support/Prompts.h"

#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/GeneralLookups.h"

using namespace app::lookups;

namespace {
QString plain(db::Money m) { return m.toPlainText(); }
} // namespace

namespace {

class GeneralLookups : public LookupTest
{
protected:
    void SetUpDb() override
    {
        LookupTest::SetUpDb();
        if (HasFatalFailure())
            return;
        run(QStringLiteral(
            "INSERT INTO Benevant.tbMedType (code, Name) VALUES (1, 'SSS'), (3, 'OWWA')"));
        run(QStringLiteral(
            "INSERT INTO Benevant.tbMedPatient (IDNum, MemberType, isFiled, istagrth, TransDate, "
            "VLDAReceived, "
            "PatientDays) VALUES ('100', 1, 1, 2, '2021-02-03 00:00:00', '2021-03-04 00:00:00', "
            "5), "
            "('200B', 4, NULL, NULL, NULL, NULL, NULL), ('300D', 9, 0, 0, NULL, NULL, 2)"));
        run(QStringLiteral(
            "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, BirthDate) VALUES "
            "('H1', 'SANTOS', '1980-07-09 00:00:00'), ('H2', 'CRUZ', NULL), ('', 'NOBODY', "
            "'1950-01-01 00:00:00')"));
        run(QStringLiteral(
            "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, "
            "MemberType) VALUES "
            "('100', 'H1', '2021-01-10 08:00:00', '2021-01-15 09:00:00', 'A100', 1), "
            "('101', 'H1', '2021-12-30 08:00:00', '2022-01-02 09:00:00', NULL, 3), "
            "('102', 'H1', '2020-05-01 08:00:00', '2020-05-03 09:00:00', 'A102', 3), "
            "('103', '', '2021-02-01 08:00:00', '2021-02-20 09:00:00', 'A103', 1)"));
        run(QStringLiteral("INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate, ERNum, "
                           "IsHemodialysis) VALUES "
                           "('200B', 'H1', '2021-01-20 08:00:00', 'ER7', 1), ('201B', 'H1', "
                           "'2021-01-21 08:00:00', '', 0), "
                           "('202B', 'H1', '2021-01-22 08:00:00', NULL, NULL)"));
    }
    static QString yes(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
};

TEST_F(GeneralLookups, claim_record_members)
{
    run(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum) VALUES ('100')"));
    run(QStringLiteral("INSERT INTO Benevant.Medic_DumpCompensable (IDNum) VALUES ('200B')"));
    run(QStringLiteral("INSERT INTO Benevant.tbMedClaim (IDNum, ActualOutside) VALUES ('100', "
                       "1234.5), ('200B', 0), "
                       "('300D', NULL), ('400', 0.5)"));
    run(QStringLiteral("INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, Diagnosis) VALUES "
                       "('100', 1, 'A'), ('100', 2, 'B'), "
                       "('100', NULL, 'C')"));
    run(QStringLiteral("INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount, Tax) VALUES "
                       "('100', 'OR1', 1000, 50), "
                       "('100', 'OR2', 200, NULL)"));
    expectCases({
        {"filed", [&] { return yes(IsClaimFiled(conn(), QStringLiteral("100"))); },
         QStringLiteral("true")},
        {"filed null", [&] { return yes(IsClaimFiled(conn(), QStringLiteral("200B"))); },
         QStringLiteral("false")},
        {"filed no claim", [&] { return yes(IsClaimFiled(conn(), QStringLiteral("999"))); },
         QStringLiteral("false")},
        {"tagged RTH", [&] { return yes(IsTaggedRTH(conn(), QStringLiteral("100"))); },
         QStringLiteral("true")},
        {"tagged RTH null", [&] { return yes(IsTaggedRTH(conn(), QStringLiteral("200B"))); },
         QStringLiteral("false")},
        {"transmittal date", [&] { return GetTransmittalDate(conn(), QStringLiteral("100")); },
         QStringLiteral("02/03/2021")},
        {"transmittal date null",
         [&] { return GetTransmittalDate(conn(), QStringLiteral("200B")); }, QString()},
        {"received", [&] { return GetVLDAReceivedDate(conn(), QStringLiteral("100")); },
         QStringLiteral("03/04/2021")},
        {"not yet received", [&] { return GetVLDAReceivedDate(conn(), QStringLiteral("200B")); },
         QStringLiteral("Not Yet")},
        {"received, no claim", [&] { return GetVLDAReceivedDate(conn(), QStringLiteral("999")); },
         QString()},
        {"patient days",
         [&] { return QString::number(GetPatientDays(conn(), QStringLiteral(" 100 "))); },
         QStringLiteral("5")},
        {"patient days null",
         [&] { return QString::number(GetPatientDays(conn(), QStringLiteral("200B"))); },
         QStringLiteral("0")},
        {"actual record", [&] { return yes(HasActualRecord(conn(), QStringLiteral("100"))); },
         QStringLiteral("true")},
        {"no actual record", [&] { return yes(HasActualRecord(conn(), QStringLiteral("200B"))); },
         QStringLiteral("false")},
        {"compensable dump",
         [&] { return yes(HasCompensableDump(conn(), QStringLiteral("200B"))); },
         QStringLiteral("true")},
        {"outside", [&] { return GetActualOutside(conn(), QStringLiteral("100")); },
         QStringLiteral("1234.50")},
        {"outside zero", [&] { return GetActualOutside(conn(), QStringLiteral("200B")); },
         QStringLiteral(".00")},
        {"outside null", [&] { return GetActualOutside(conn(), QStringLiteral("300D")); },
         QStringLiteral(".00")},
        {"outside half", [&] { return GetActualOutside(conn(), QStringLiteral("400")); },
         QStringLiteral(".50")},
        {"outside, no row", [&] { return GetActualOutside(conn(), QStringLiteral("999")); },
         QStringLiteral("0")},
        {"diagnoses with an ID", [&] { return GetDiagnosisCount(conn(), QStringLiteral("100")); },
         QStringLiteral("2")},
        {"no diagnoses", [&] { return GetDiagnosisCount(conn(), QStringLiteral("999")); },
         QStringLiteral("0")},
        {"category", [&] { return GetBenevantCategory(conn(), QStringLiteral("100")); },
         QStringLiteral("SSS")},
        {"category null", [&] { return GetBenevantCategory(conn(), QStringLiteral("200B")); },
         QString()},
        {"category no claim", [&] { return GetBenevantCategory(conn(), QStringLiteral("999")); },
         QString()},
        {"total payment", [&] { return plain(GetTotalPayment(conn(), QStringLiteral(" 100 "))); },
         QStringLiteral("1250")},
        {"no payment", [&] { return plain(GetTotalPayment(conn(), QStringLiteral("999"))); },
         QStringLiteral("0")},
        {"membership", [&] { return GetMembershipName(conn(), 3); }, QStringLiteral("OWWA")},
        {"membership none", [&] { return GetMembershipName(conn(), 9); }, QString()},
    });
}

TEST_F(GeneralLookups, claim_filed_failure_is_shown_and_answers_false)
{
    run(QStringLiteral("DROP TABLE Benevant.tbMedPatient"));
    uitest::PromptScript script;
    script.expect(QStringLiteral("ERROR : "), ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("Message"));
    EXPECT_FALSE(IsClaimFiled(conn(), QStringLiteral("100")));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_TRUE(script.shown()[0].text.startsWith(QLatin1String("ERROR : ")));
    EXPECT_TRUE(script.shown()[0].text.contains(QLatin1String("GeneralLookups.IsClaimFiled")))
        << "the failing statement is named: " << script.shown()[0].text.toStdString();
}

TEST_F(GeneralLookups, patient_and_admission_members)
{
    app::State().ServerDate = QDateTime(QDate(2021, 7, 9), QTime(10, 0));
    expectCases({
        {"birth date", [&] { return GetBirthDate(conn(), QStringLiteral("H1")); },
         QStringLiteral("07/09/1980")},
        {"kept", [&] { return Results().LastBirthDate; }, QStringLiteral("07/09/1980")},
        {"birth date null", [&] { return GetBirthDate(conn(), QStringLiteral("H2")); }, QString()},
        {"cleared by a miss",
         [&] {
             GetBirthDate(conn(), QStringLiteral("H1"));
             GetBirthDate(conn(), QStringLiteral("H9"));
             return Results().LastBirthDate;
         },
         QString()},
        {"empty hospital number matches nobody", [&] { return GetBirthDate(conn(), QString()); },
         QString()},
        {"age on the server date",
         [&] { return GetPatientAge(conn(), QStringLiteral("07/09/1980")); }, QStringLiteral("41")},
        {"age the day before", [&] { return GetPatientAge(conn(), QStringLiteral("07/10/1980")); },
         QStringLiteral("40")},
        {"age of no date", [&] { return GetPatientAge(conn(), QString()); }, QString()},
        {"account", [&] { return GetAccountNumber(conn(), QStringLiteral("100")); },
         QStringLiteral("A100")},
        {"account null", [&] { return GetAccountNumber(conn(), QStringLiteral("101")); },
         QString()},
        {"account no admission", [&] { return GetAccountNumber(conn(), QStringLiteral("999")); },
         QStringLiteral("0")},
        {"hemodialysis", [&] { return yes(IsHemodialysisPatient(conn(), QStringLiteral("200B"))); },
         QStringLiteral("true")},
        {"no hemodialysis",
         [&] { return yes(IsHemodialysisPatient(conn(), QStringLiteral("202B"))); },
         QStringLiteral("false")},
        {"ER visit", [&] { return GetERFlag(conn(), QStringLiteral("200B")); },
         QStringLiteral("W/ ER")},
        {"ER empty", [&] { return GetERFlag(conn(), QStringLiteral("201B")); }, QString()},
        {"ER null", [&] { return GetERFlag(conn(), QStringLiteral("202B")); }, QString()},
    });
}

TEST_F(GeneralLookups, confinement_days_in_the_year)
{
    // 2021: 100 (5 days) and 101 (Dec 30 to 31, clipped: 1 day); 102 is in 2020.
    EXPECT_EQ(
        GetConfinementCount(conn(), QStringLiteral("H1"), QStringLiteral("06/01/2021"), false), 6);
    EXPECT_EQ(GetConfinementCount(conn(), QStringLiteral("H1"), QStringLiteral("06/01/2021"), true),
              1)
        << "OWWA only";
    EXPECT_EQ(
        GetConfinementCount(conn(), QStringLiteral("H1"), QStringLiteral("06/01/2020"), false), 2);
    EXPECT_EQ(
        GetConfinementCount(conn(), QStringLiteral("H9"), QStringLiteral("06/01/2021"), false), 0);
    // An empty hospital number is nobody's, not the patients stored without one.
    EXPECT_EQ(GetConfinementCount(conn(), QString(), QStringLiteral("06/01/2021"), false), 0);

    run(QStringLiteral(
        "INSERT INTO Benevant.tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES "
        "('100', 'M1', ''), ('103', 'M1', 'S'), ('102', 'M2', '')"));
    EXPECT_EQ(GetMemberConfinementCount(conn(), QStringLiteral("M1"), QStringLiteral("01/01/2021")),
              5 + 19);
    EXPECT_EQ(GetMemberConfinementCount(conn(), QStringLiteral("M3"), QStringLiteral("01/01/2021")),
              0);
    EXPECT_EQ(GetMemberConfinementCount(conn(), QString(), QStringLiteral("01/01/2021")), 0);
}

TEST_F(GeneralLookups, billed_charges)
{
    run(QStringLiteral("INSERT INTO Build_File.tbCoLabExam (LabExamID, BenevantType) VALUES "
                       "('1938', '2'), ('L1', '1')"));
    run(QStringLiteral(
        "INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Quantity, Amount) VALUES "
        "('100', 'CF', NULL, 1, -1500), ('100', 'LB', '1938', 2, 900), ('100', 'LB', '1938', NULL, "
        "900), "
        "('100', 'LB', 'L1', 5, 100), ('101', 'EC', 'X', 1, 10), ('101', 'XR', '1938', 1, 10)"));
    run(QStringLiteral(
        "INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Quantity, Amount) VALUES "
        "('100', 'CF', NULL, 1, -9999), ('102', 'LB', '1938', 1, 500), ('200B', 'LB', '1938', 3, "
        "10)"));
    run(QStringLiteral("INSERT INTO Build_File.tbcoRevenueCode (RevenueID, LocationID) VALUES "
                       "('KS', 'HD'), ('KX', 'HD'), "
                       "('PH', 'PHX')"));
    run(QStringLiteral(
        "INSERT INTO Inventory.tbInvStockCard (IDNum, LocationID, RevenueID, PackageID, Status, "
        "RefNum, Quantity) "
        "VALUES ('200B', NULL, 'KS', NULL, NULL, 'CH1', 1), ('200B', 'HD', 'ZZ', NULL, '', 'CH2', "
        "2), "
        "('200B', NULL, 'KS', 5, NULL, 'CH3', 4), ('200B', NULL, 'KS', NULL, 'X', 'CH4', 8), "
        "('200B', NULL, 'KS', NULL, NULL, 'OR55', 16), ('200B', 'PHX', 'KS', NULL, NULL, 'CH5', "
        "32), "
        "('201B', NULL, 'KS', NULL, NULL, 'AC1', 1)"));
    EXPECT_EQ(GetCFAmount(conn(), QStringLiteral("100")),
              db::Money::fromUnits(1500 * db::Money::Scale))
        << "in-patient bill only, as a positive amount";
    EXPECT_EQ(GetCFAmount(conn(), QStringLiteral("999")), db::Money());
    EXPECT_TRUE(HasEAECCharges(conn(), QStringLiteral("101")));
    EXPECT_FALSE(HasEAECCharges(conn(), QStringLiteral("100")));
    expectCases({
        {"bags", [&] { return GetBloodBagCount(conn(), QStringLiteral("100")); },
         QStringLiteral("(2 bag/s)")},
        {"bags out-patient", [&] { return GetBloodBagCount(conn(), QStringLiteral("200B")); },
         QStringLiteral("(3 bag/s)")},
        {"no bags", [&] { return GetBloodBagCount(conn(), QStringLiteral("101")); },
         QStringLiteral("( bag/s)")},
        {"blood component, in-patient number on the out-patient bill",
         [&] { return HasBloodComponent(conn(), QStringLiteral("102")); },
         QStringLiteral("BLOOD COMPONENT")},
        {"blood item under another revenue",
         [&] { return HasBloodComponent(conn(), QStringLiteral("101")); }, QString()},
        {"sessions", [&] { return GetKidneySessionCount(conn(), QStringLiteral("200B")); },
         QStringLiteral("(3 session/s)")},
        {"no qualifying session",
         [&] { return GetKidneySessionCount(conn(), QStringLiteral("201B")); },
         QStringLiteral("( session/s)")},
    });
}

TEST_F(GeneralLookups, doctors_users_rights_and_reports)
{
    // The computation's line counts; the claim's own line of the same doctor does not.
    run(QStringLiteral("INSERT INTO Benevant.tbMedActualDoctor (IDNum, SortOrder, DoctorID, "
                       "DocType, ActualPF, BenevantPF) VALUES "
                       "('100', 1, 'D1', 'P', 3000, 1500)"));
    run(QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, DocCode, "
                       "ActualPF, BenevantPF) VALUES "
                       "('100', 'P', 1, 'D1', 999, 999)"));
    run(QStringLiteral("INSERT INTO Password.tbpasswordmaster (EmployeeID, LastName, FirstName, "
                       "MiddleName) VALUES "
                       "('E1', 'TAN', 'JOY', 'LIM')"));
    run(QStringLiteral("INSERT INTO Benevant.tbMedUserSetting (EmployeeID, MenuID, Status) VALUES "
                       "('E1', '211', 1), "
                       "('E2', '211', 0)"));
    run(QStringLiteral(
        "INSERT INTO Benevant.tbReportsDescription (ReportID, Description, Name) VALUES "
        "('1', NULL, 'Monthly'), ('2', 'Census', 'Daily')"));
    run(QStringLiteral("INSERT INTO Billing.tbBillHMOChargesDetailed (IDNum, RevenueID, HMO) "
                       "VALUES ('100', 'RB', 10), "
                       "('101', 'RB', 0)"));
    EXPECT_EQ(GetDoctorPF(conn(), QStringLiteral("100"), QStringLiteral("D1"), 1), exact("3000"));
    EXPECT_EQ(GetDoctorPF(conn(), QStringLiteral("100"), QStringLiteral("D1"), 2), exact("1500"));
    EXPECT_EQ(GetDoctorPF(conn(), QStringLiteral("100"), QStringLiteral("D9"), 1), db::Money());
    EXPECT_EQ(GetUserName(conn(), QStringLiteral("E1")), QStringLiteral("JOY L. TAN"));
    EXPECT_EQ(GetUserName(conn(), QStringLiteral("E9")), QString());
    EXPECT_TRUE(HasMenuRight(conn(), QStringLiteral("211"), QStringLiteral(" E1 ")));
    EXPECT_FALSE(HasMenuRight(conn(), QStringLiteral("211"), QStringLiteral("E2")))
        << "status other than 1";
    EXPECT_EQ(GetReportDescription(conn(), QStringLiteral("1")), QStringLiteral("0-Monthly"));
    EXPECT_EQ(GetReportDescription(conn(), QStringLiteral("2")), QStringLiteral("Census-Daily"));
    EXPECT_EQ(GetReportDescription(conn(), QStringLiteral("3")), QStringLiteral("0"));
    EXPECT_TRUE(IsHMOAccount(conn(), QStringLiteral(" 100 ")));
    EXPECT_FALSE(IsHMOAccount(conn(), QStringLiteral("101")));
}

TEST_F(GeneralLookups, prepared_totals_by_user)
{
    run(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, UserID) VALUES ('100', 'SAVER')"));
    run(QStringLiteral(
        "INSERT INTO Benevant.tbMedTempActual (IDNum, UserID, Category, Amount) VALUES "
        "('100', 'SAVER', '1', 1000), ('100', 'SAVER', '2', 234.5), ('100', 'ME', '2', "
        "1234567.891)"));
    EXPECT_EQ(GetTempActualTotal(conn(), QStringLiteral("100"), QStringLiteral("5"),
                                 QStringLiteral("ME")),
              QStringLiteral("1,234.50"))
        << "the user who saved the computation";
    EXPECT_EQ(Results().ClaimUserID, QStringLiteral("SAVER"));
    EXPECT_EQ(GetTempActualTotal(conn(), QStringLiteral("100"), QStringLiteral("2"),
                                 QStringLiteral("ME")),
              QStringLiteral("1,234,567.89"))
        << "the current user";
    EXPECT_EQ(GetTempActualTotal(conn(), QStringLiteral("100"), QStringLiteral("3"),
                                 QStringLiteral("ME")),
              QString());
}

// On the demo hospital every family finds something.
class LookupsOnDemo : public DbTest
{
};

TEST_F(LookupsOnDemo, the_demo_gives_each_lookup_rows)
{
    const db::ResultSet claim =
        conn().query(QStringLiteral("SELECT p.IDNum, p.HospNum FROM Benevant.tbMedPatient p JOIN "
                                    "Benevant.tbMedPayment y ON y.IDNum = p.IDNum "
                                    "JOIN Benevant.tbMedDoctors d ON d.IDNum = p.IDNum AND "
                                    "d.ORNumber = y.ORNumber ORDER BY p.IDNum LIMIT 1"));
    ASSERT_FALSE(claim.isEmpty());
    const QString id = claim.text(QStringLiteral("IDNum"));
    EXPECT_TRUE(LoadPatientRelationship(conn(), id, claim.text(QStringLiteral("HospNum"))));
    EXPECT_TRUE(IsTransmitted(conn(), id));
    EXPECT_FALSE(GetTrackingNumber(conn(), id).isEmpty());
    EXPECT_GT(GetCFAmount(conn(), id), db::Money());
    EXPECT_NE(GetDiagnosisCount(conn(), id), QStringLiteral("0"));
    EXPECT_GT(GetTotalPayment(conn(), id), db::Money());
    EXPECT_FALSE(GetBirthDate(conn(), claim.text(QStringLiteral("HospNum"))).isEmpty());

    const db::ResultSet visit =
        conn().query(QStringLiteral("SELECT IDNum FROM Patient_Data.tbOutPatient WHERE "
                                    "IsHemodialysis = 1 ORDER BY IDNum LIMIT 1"));
    ASSERT_FALSE(visit.isEmpty());
    const QString hd = visit.text(QStringLiteral("IDNum"));
    EXPECT_TRUE(HasOutDischarges(conn(), hd));
    EXPECT_EQ(GetKidneySessionCount(conn(), hd), QStringLiteral("(3 session/s)"));
}

} // namespace
