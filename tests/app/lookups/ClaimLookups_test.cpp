#include "LookupFixture.h"

#include "app/lookups/ClaimLookups.h"

using namespace app::lookups;

namespace {

class ClaimLookups : public LookupTest
{
protected:
    void SetUpDb() override
    {
        LookupTest::SetUpDb();
        if (HasFatalFailure())
            return;
        run(QStringLiteral(
            "INSERT INTO Benevant.tbMedPatient (IDNum, isCashMeds, TransDate, isForm2Printed, "
            "TrackingNumber) "
            "VALUES ('100', 1, '2021-02-03 00:00:00', 1, 'TN-100'), ('200B', 0, NULL, 0, NULL), "
            "('300D', NULL, NULL, NULL, '')"));
        run(QStringLiteral("INSERT INTO Benevant.tbMedPackage (PackageID, Package) VALUES (2, 'NSD "
                           "PACKAGE'), (5, NULL)"));
        run(QStringLiteral(
            "INSERT INTO Benevant.tbMedActual (IDNum, isPTB, UserID, PackageID, FirstICDRVS, "
            "SecondICDRVS) VALUES "
            "('100', 'N', 'CLERK', 2, 'J18.9', '44950'), ('200B', 'y', NULL, 1, '', NULL), "
            "('300D', '', 'ADMIN', 0, NULL, ''), ('400', NULL, NULL, NULL, NULL, NULL), "
            "('500', 'Y', NULL, 9, NULL, NULL), ('600', NULL, NULL, 5, NULL, NULL)"));
        run(QStringLiteral(
            "INSERT INTO Benevant.Medic_Compensable (IDNum, ItemID, Position, isCompensable, "
            "isDistribute) VALUES "
            "('100', 'A', '2', 0, 1), ('200B', 'B', '3', 1, 1), ('200B', 'C', '1', 0, 1), "
            "('300D', 'D', '2', 0, 0)"));
    }
};

TEST_F(ClaimLookups, ptb_flag_and_answer)
{
    struct Case
    {
        const char *id;
        bool unanswered;
        QString answer;
    };
    // clang-format off
    const Case cases[] = {
        {"100", false, QStringLiteral("N")},
        {"200B", false, QStringLiteral("Y")},  // any other text is yes, lower case too
        {"500", false, QStringLiteral("Y")},
        {"300D", true, QString()},             // empty
        {"400", true, QString()},              // null
        {"999", true, QString()},              // no computation
    };
    // clang-format on
    for (const Case &c : cases) {
        Results().PTBAnswer = QStringLiteral("N"); // another claim's answer
        EXPECT_EQ(GetPTBFlag(conn(), QString::fromLatin1(c.id)), c.unanswered) << c.id;
        EXPECT_EQ(Results().PTBAnswer, c.answer) << c.id;
    }
}

TEST_F(ClaimLookups, claim_values_with_their_defaults)
{
    auto yes = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    expectCases({
        {"user", [&] { return GetClaimUserID(conn(), QStringLiteral("100")); },
         QStringLiteral("CLERK")},
        {"user kept", [&] { return Results().ClaimUserID; }, QStringLiteral("CLERK")},
        {"user null", [&] { return GetClaimUserID(conn(), QStringLiteral("200B")); }, QString()},
        {"user cleared",
         [&] {
             GetClaimUserID(conn(), QStringLiteral("100"));
             GetClaimUserID(conn(), QStringLiteral("999"));
             return Results().ClaimUserID;
         },
         QString()},
        {"cash meds", [&] { return yes(IsCashMeds(conn(), QStringLiteral(" 100 "))); },
         QStringLiteral("true")},
        {"cash meds null", [&] { return yes(IsCashMeds(conn(), QStringLiteral("300D"))); },
         QStringLiteral("false")},
        {"cash meds no claim", [&] { return yes(IsCashMeds(conn(), QStringLiteral("999"))); },
         QStringLiteral("false")},
        {"transmitted", [&] { return yes(IsTransmitted(conn(), QStringLiteral("100"))); },
         QStringLiteral("true")},
        {"not transmitted", [&] { return yes(IsTransmitted(conn(), QStringLiteral("200B"))); },
         QStringLiteral("false")},
        {"form 2 printed", [&] { return yes(IsForm2Printed(conn(), QStringLiteral("100"))); },
         QStringLiteral("true")},
        {"form 2 null", [&] { return yes(IsForm2Printed(conn(), QStringLiteral("300D"))); },
         QStringLiteral("false")},
        {"first case rate", [&] { return GetFirstCaseRate(conn(), QStringLiteral("100")); },
         QStringLiteral("J18.9")},
        {"first case rate empty", [&] { return GetFirstCaseRate(conn(), QStringLiteral("200B")); },
         QStringLiteral("1")},
        {"first case rate null", [&] { return GetFirstCaseRate(conn(), QStringLiteral("300D")); },
         QStringLiteral("1")},
        {"first case rate no row", [&] { return GetFirstCaseRate(conn(), QStringLiteral("999")); },
         QStringLiteral("1")},
        {"second case rate", [&] { return GetSecondCaseRate(conn(), QStringLiteral("100")); },
         QStringLiteral("44950")},
        {"second case rate empty",
         [&] { return GetSecondCaseRate(conn(), QStringLiteral("300D")); }, QStringLiteral("1")},
        {"package 2", [&] { return yes(GetPackageID(conn(), QStringLiteral("100"))); },
         QStringLiteral("true")},
        {"package 1", [&] { return yes(GetPackageID(conn(), QStringLiteral("200B"))); },
         QStringLiteral("false")},
        {"package 0", [&] { return yes(GetPackageID(conn(), QStringLiteral("300D"))); },
         QStringLiteral("false")},
        {"package null", [&] { return yes(GetPackageID(conn(), QStringLiteral("400"))); },
         QStringLiteral("false")},
        {"package name", [&] { return GetPackageDescription(conn(), QStringLiteral("100")); },
         QStringLiteral("NSD PACKAGE")},
        {"package without row",
         [&] { return GetPackageDescription(conn(), QStringLiteral("500")); },
         QStringLiteral("NONE")},
        {"package name null", [&] { return GetPackageDescription(conn(), QStringLiteral("600")); },
         QStringLiteral("NONE")},
        {"package no computation",
         [&] { return GetPackageDescription(conn(), QStringLiteral("999")); }, QString()},
        {"tracking number", [&] { return GetTrackingNumber(conn(), QStringLiteral("100")); },
         QStringLiteral("TN-100")},
        {"tracking number null", [&] { return GetTrackingNumber(conn(), QStringLiteral("200B")); },
         QString()},
        {"slashing distributed",
         [&] { return yes(IsSlashingDistributed(conn(), QStringLiteral("100"))); },
         QStringLiteral("true")},
        {"only compensable or other positions",
         [&] { return yes(IsSlashingDistributed(conn(), QStringLiteral("200B"))); },
         QStringLiteral("false")},
        {"not distributed",
         [&] { return yes(IsSlashingDistributed(conn(), QStringLiteral("300D"))); },
         QStringLiteral("false")},
    });
}

TEST_F(ClaimLookups, returned_claims_are_found_by_their_flag_alone)
{
    EXPECT_FALSE(AnyReturnedClaims(conn())); // flags null
    run(QStringLiteral("UPDATE Benevant.tbMedPatient SET istagrth = 0 WHERE IDNum = '100'"));
    EXPECT_FALSE(AnyReturnedClaims(conn()));
    run(QStringLiteral("UPDATE Benevant.tbMedPatient SET istagrth = 1 WHERE IDNum = '300D'"));
    EXPECT_TRUE(AnyReturnedClaims(conn()));
}

TEST_F(ClaimLookups, transmittal_date_stored_as_empty_text_is_not_transmitted)
{
    if (conn().backend() != db::Backend::Sqlite)
        GTEST_SKIP() << "only SQLite keeps a text in a date column";
    run(QStringLiteral("UPDATE Benevant.tbMedPatient SET TransDate = '' WHERE IDNum = '100'"));
    EXPECT_FALSE(IsTransmitted(conn(), QStringLiteral("100")));
}

} // namespace

namespace {

// The small demo hospital as built: its computation records carry packages and case rates.
class DemoClaimLookups : public DbTest
{
};

} // namespace

TEST_F(DemoClaimLookups, demo_claims_have_packages_and_case_rates_to_find)
{
    const db::ResultSet rs =
        conn().query(QStringLiteral("SELECT IDNum, PackageID FROM Benevant.tbMedActual "
                                    "WHERE COALESCE(FirstICDRVS, '') <> '' ORDER BY IDNum"));
    ASSERT_GE(rs.rowCount(), 3);
    int withPackage = 0, withNone = 0, withSecond = 0;
    for (const auto &row : rs.rows()) {
        const QString id = row[0].toString();
        EXPECT_NE(GetFirstCaseRate(conn(), id), QStringLiteral("1")) << id.toStdString();
        if (GetSecondCaseRate(conn(), id) != QLatin1String("1"))
            ++withSecond;
        const QString package = GetPackageDescription(conn(), id);
        if (GetPackageID(conn(), id)) {
            ++withPackage;
            EXPECT_FALSE(package.isEmpty()) << id.toStdString();
            EXPECT_NE(package, QStringLiteral("NONE")) << id.toStdString();
        } else if (package == QLatin1String("NONE")) {
            ++withNone;
        }
    }
    EXPECT_GT(withPackage, 0);
    EXPECT_GT(withNone, 0);
    EXPECT_GT(withSecond, 0);
}
