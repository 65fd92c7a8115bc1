#include "LookupFixture.h"
#include "support/Amounts.h"

#include "app/lookups/DoctorRateLookups.h"

using namespace app::lookups;

namespace {

class DoctorRateLookups : public LookupTest
{
protected:
    void SetUpDb() override
    {
        LookupTest::SetUpDb();
        if (HasFatalFailure())
            return;
        run(QStringLiteral("INSERT INTO Build_File.tbcoDoctor (DoctorID, LastName, PMCC, "
                           "VLDAClaimGroup, AccreditationExpiry) "
                           "VALUES ('D1', 'REYES', 'PM-1', 'B', '2027-01-31 00:00:00'), ('D2', "
                           "'CRUZ', NULL, NULL, NULL)"));
        run(QStringLiteral("INSERT INTO Password.tbpasswordmaster (EmployeeID, LastName, Initial) "
                           "VALUES ('E1', 'TAN', 'JT')"));
        run(QStringLiteral(
            "INSERT INTO Benevant.tbMedORRates (Type, FromRUV, ToRUV, RUVRate) VALUES "
            "('1', 0, 30, 1200), ('1', 31, 80, 2400.5), ('2', 0, 30, 1500)"));
        run(QStringLiteral("INSERT INTO Benevant.tbMedNewORRates (Type, FromRUV, ToRUV, "
                           "AppliedDate, RUVRate) VALUES "
                           "('1', 0, 30, '2009-04-05 00:00:00', 1300), ('1', 0, 30, '2011-09-01 "
                           "00:00:00', 1600)"));
        run(QStringLiteral(
            "INSERT INTO Benevant.tbMedNewRates (Type, Category, AppliedDate, RoomAndBoard) VALUES "
            "('1', 'O', '2009-04-05 00:00:00', 300), ('2', 'O', '2009-04-05 00:00:00', 300), "
            "('1', 'O', '2011-09-01 00:00:00', 400)"));
        run(QStringLiteral("INSERT INTO Benevant.tbMedDoctorRates (GroupCode, CaseType, "
                           "MaxDailyVisit, DailyVisit, "
                           "SurgeonBelow500, SurgeonUp500, AnesBelow500, AnesUp500) VALUES ('B', "
                           "'I', 2000, 200, 40, 60, 16, 24)"));
    }
};

TEST_F(DoctorRateLookups, doctor_employee_and_rate_values)
{
    expectCases({
        {"PMCC", [&] { return GetDoctorPMCC(conn(), QStringLiteral("D1")); },
         QStringLiteral("PM-1")},
        {"PMCC null", [&] { return GetDoctorPMCC(conn(), QStringLiteral("D2")); }, QString()},
        {"PMCC no doctor", [&] { return GetDoctorPMCC(conn(), QStringLiteral("D9")); }, QString()},
        {"expiry", [&] { return GetDoctorAccreditationExpiry(conn(), QStringLiteral("D1")); },
         QStringLiteral("01/31/2027")},
        {"expiry null", [&] { return GetDoctorAccreditationExpiry(conn(), QStringLiteral("D2")); },
         QString()},
        {"claim group, trimmed",
         [&] { return GetDoctorClaimGroup(conn(), QStringLiteral(" D1 ")); }, QStringLiteral("B")},
        {"claim group no doctor", [&] { return GetDoctorClaimGroup(conn(), QStringLiteral("D9")); },
         QString()},
        {"initial", [&] { return GetEmployeeInitial(conn(), QStringLiteral(" E1 ")); },
         QStringLiteral("JT")},
        {"initial no employee", [&] { return GetEmployeeInitial(conn(), QStringLiteral("E9")); },
         QString()},
        {"band start", [&] { return GetORRate(conn(), QStringLiteral("31"), QStringLiteral("1")); },
         QStringLiteral("2400.5")},
        {"band end", [&] { return GetORRate(conn(), QStringLiteral("30"), QStringLiteral("1")); },
         QStringLiteral("1200")},
        {"other type", [&] { return GetORRate(conn(), QStringLiteral("10"), QStringLiteral("2")); },
         QStringLiteral("1500")},
        {"no band", [&] { return GetORRate(conn(), QStringLiteral("90"), QStringLiteral("1")); },
         QString()},
        {"not a number",
         [&] { return GetORRate(conn(), QStringLiteral("abc"), QStringLiteral("1")); }, QString()},
        {"new rates, newest date",
         [&] { return GetNewORRate(conn(), QStringLiteral("30"), QStringLiteral("1")); },
         QStringLiteral("1600")},
        {"applied on the date",
         [&] { return GetRatesAppliedDate(conn(), QStringLiteral("09/01/2011")); },
         QStringLiteral("09/01/2011")},
        {"applied before",
         [&] { return GetRatesAppliedDate(conn(), QStringLiteral(" 08/31/2011 ")); },
         QStringLiteral("04/05/2009")},
        {"before every date",
         [&] { return GetRatesAppliedDate(conn(), QStringLiteral("04/04/2009")); }, QString()},
    });
}

TEST_F(DoctorRateLookups, hospital_values_default_when_unset_and_are_empty_without_a_row)
{
    EXPECT_EQ(GetDaysToPromptPFExpiry(conn()), QString());
    EXPECT_EQ(GetAuthorizedBeds(conn()), QString());
    run(QStringLiteral("INSERT INTO Benevant.tbMedHospital (HospitalID) VALUES (1)"));
    EXPECT_EQ(GetDaysToPromptPFExpiry(conn()), QStringLiteral("60"));
    EXPECT_EQ(GetAuthorizedBeds(conn()), QStringLiteral("300"));
    EXPECT_EQ(GetMSSD(conn()), QString());
    run(QStringLiteral("UPDATE Benevant.tbMedHospital SET DaysToPromptPFExpiry = 45, "
                       "AuthorizedBeds = 120, MSSD = 'M-7'"));
    EXPECT_EQ(GetDaysToPromptPFExpiry(conn()), QStringLiteral("45"));
    EXPECT_EQ(GetAuthorizedBeds(conn()), QStringLiteral("120"));
    EXPECT_EQ(GetMSSD(conn()), QStringLiteral("M-7"));
}

TEST_F(DoctorRateLookups, doctor_rates_are_cleared_when_not_found)
{
    EXPECT_TRUE(LoadDoctorRates(conn(), QStringLiteral(" B "), QStringLiteral("I")));
    EXPECT_EQ(Results().DoctorRateCeilings.MaxDailyVisit, exact("2000"));
    EXPECT_EQ(Results().DoctorRateCeilings.AnesUp500, exact("24"));
    EXPECT_FALSE(LoadDoctorRates(conn(), QStringLiteral("B"), QStringLiteral("D")));
    EXPECT_EQ(Results().DoctorRateCeilings.MaxDailyVisit, exact("0"));
    EXPECT_EQ(Results().DoctorRateCeilings.SurgeonBelow500, exact("0"));
    EXPECT_EQ(Results().DoctorRateCeilings.AnesUp500, exact("0"));
}

TEST_F(DoctorRateLookups, doctor_fee_of_the_claim_in_work_per_role)
{
    run(QStringLiteral(
        "INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, DocCode, BenevantPF) VALUES "
        "('100', 'P', 1, 'D1', 1500), ('100', 'S', 1, 'D2', 4000), ('100', 'A', 1, 'D3', NULL), "
        "('200', 'P', 1, 'D1', 900)"));
    app::State().CurrentIDNum = QStringLiteral("100");
    ClaimFormDoctorFees &fees = Results().ClaimFormFees;
    GetDoctorBenevantPF(conn(), QStringLiteral("D1"), QStringLiteral("P"));
    GetDoctorBenevantPF(conn(), QStringLiteral("D2"), QStringLiteral("S"));
    EXPECT_EQ(fees.PhysicianPF, exact("1500"));
    EXPECT_EQ(fees.SurgeonPF, exact("4000"));
    EXPECT_EQ(fees.TotalPF, exact("5500"));
    GetDoctorBenevantPF(conn(), QStringLiteral("D3"), QStringLiteral("A"));
    EXPECT_EQ(fees.AnesthesiologistPF, exact("0")) << "null fee reads 0";
    // No fee row: the role keeps its value, the total is recomputed.
    fees.SurgeonPF = exact("100");
    GetDoctorBenevantPF(conn(), QStringLiteral("D9"), QStringLiteral("P"));
    EXPECT_EQ(fees.PhysicianPF, exact("1500"));
    EXPECT_EQ(fees.TotalPF, exact("1600"));
    // Another role code changes only the total.
    GetDoctorBenevantPF(conn(), QStringLiteral("D2"), QStringLiteral("C"));
    EXPECT_EQ(fees.SurgeonPF, exact("100"));
    EXPECT_EQ(fees.TotalPF, exact("1600"));
}

} // namespace
