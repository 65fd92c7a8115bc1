// The settings loaders on the demo hospital, with rows missing and with null columns.
#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"

#include "support/TestDb.h"

namespace {

// Fixture for tests that compare the process-wide settings and state objects with what the loaders
// read from the test database.
class Loaders : public DbTest
{
protected:
    // Both objects outlive a single test, and a loader that finds no row leaves its fields alone.
    // Without this reset, values loaded by an earlier test could pass as the result of the current
    // one.
    void SetUpDb() override
    {
        app::Settings() = app::HospitalSettings();
        app::State().ServerDate = db::date::zeroDateTime();
        app::State().CurrentUserName.clear();
        // Starts at false so that a later true can only come from the build-file loader.
        app::State().TransactionValidated = false;
    }

    // Runs the seven loaders that fill the shared objects, all on the test's connection. The
    // employee name and the missing-settings check are not part of it; their tests call them
    // directly.
    void loadAll()
    {
        app::LoadHospitalInfo(conn());
        app::LoadPCF(conn());
        app::LoadHospitalSettings(conn());
        app::LoadHospitalFlags(conn());
        app::LoadServerDate(conn());
        app::LoadBuildFileSetting(conn());
        app::LoadHospitalPhases(conn());
    }
};

} // namespace

TEST_F(Loaders, load_the_demo_hospital)
{
    loadAll();
    const app::HospitalSettings &s = app::Settings();
    EXPECT_EQ(s.ClientName, QStringLiteral("YBAV"));
    EXPECT_EQ(s.Company, QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"));
    EXPECT_EQ(s.Address1, QStringLiteral("123 MABINI STREET, SAN ISIDRO"));
    // Money is held as a whole number of units, with Scale units to one peso or dollar amount of
    // 1, so 150 * Scale stands for 150.00.
    EXPECT_EQ(s.PCF, db::Money::fromUnits(150 * db::Money::Scale));
    EXPECT_EQ(s.HospitalCode, QStringLiteral("H0301234"));
    EXPECT_EQ(s.HospitalRegion, QStringLiteral("IV-A"));
    EXPECT_EQ(s.XMLNumPrefix, QStringLiteral("123456"));
    EXPECT_EQ(s.InsurerWebAddress, QStringLiteral("https://eclaims.valdunia.example/documents"));
    EXPECT_EQ(s.InsurerUserName, QStringLiteral("H0301234-CLAIMS"));
    EXPECT_EQ(s.ACRFormsImplementationDate, QDateTime(QDate(2011, 9, 1), QTime(0, 0)));
    EXPECT_TRUE(s.isAllowNewTransmital);
    EXPECT_FALSE(s.isPart34onEntry);
    EXPECT_EQ(s.Administrator, QStringLiteral("DR. ROMEO M. ALCANTARA"));
    EXPECT_EQ(s.AdminTitle, QStringLiteral("MEDICAL DIRECTOR"));
    EXPECT_EQ(s.AllowedPrintOutDiagnosis, 5);
    EXPECT_TRUE(s.isAllowShowRTHClaims);
    EXPECT_TRUE(s.isallowSplitCaserate);
    EXPECT_FALSE(s.IsAllowDeleteTransmittal);
    EXPECT_EQ(s.SlashingForm, QStringLiteral("2"));
    EXPECT_EQ(s.AccountNum, QStringLiteral("VLDA-0001"));
    EXPECT_EQ(s.FormsImplementationDate.date(), QDate(2007, 1, 1));
    EXPECT_EQ(s.BenefitsImplementationDate.date(), QDate(2013, 1, 1));
    EXPECT_FALSE(s.isAllowUserVerification);
    EXPECT_TRUE(s.ActivatePhase1);
    EXPECT_FALSE(s.isAllowShowReportDescription);
    EXPECT_TRUE(app::State().TransactionValidated);
    // The loaded server time is only bounded from below. The two minutes absorb a small difference
    // between clocks, and the fraction of a second lost because the time is kept in whole seconds.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-120);
    EXPECT_GT(app::State().ServerDate, before);
    EXPECT_EQ(app::State().ServerDate.time().msec(), 0);
}

// No row: every field keeps what it had, whether the start-up default or an earlier load.
TEST_F(Loaders, a_query_without_a_row_changes_nothing)
{
    loadAll();
    // A copy, not a reference: the second load writes to the same shared object, and a reference
    // would then be compared with itself.
    const app::HospitalSettings loaded = app::Settings();
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedHospital"));
    conn().execute(QStringLiteral("DELETE FROM Patient_Data.tbHospitalInfo"));
    conn().execute(QStringLiteral("DELETE FROM Build_File.tbcoBuildFileSetting"));
    // The demo data loads this flag as false, so true is a value no row could have given. It
    // survives the second load only if the loader leaves the field alone.
    app::Settings().isAllowUserVerification = true;
    app::State().TransactionValidated = false;
    loadAll();
    const app::HospitalSettings &s = app::Settings();
    EXPECT_EQ(s.ClientName, loaded.ClientName);
    EXPECT_EQ(s.PCF, loaded.PCF);
    EXPECT_EQ(s.HospitalCode, loaded.HospitalCode);
    EXPECT_EQ(s.ACRFormsImplementationDate, loaded.ACRFormsImplementationDate);
    EXPECT_EQ(s.Administrator, loaded.Administrator);
    EXPECT_EQ(s.SlashingForm, loaded.SlashingForm);
    EXPECT_EQ(s.isAllowShowRTHClaims, loaded.isAllowShowRTHClaims);
    EXPECT_EQ(s.FormsImplementationDate, loaded.FormsImplementationDate);
    EXPECT_EQ(s.ActivatePhase1_2, loaded.ActivatePhase1_2);
    EXPECT_TRUE(s.isAllowUserVerification);
    // The build-file loader validates the transaction whatever the table holds.
    EXPECT_TRUE(app::State().TransactionValidated);

    // And from the start-up defaults: flags False, texts empty, dates at the zero date.
    app::Settings() = app::HospitalSettings();
    // The three tables are still empty here, so what is checked next is the defaults passing
    // through a load unchanged.
    loadAll();
    EXPECT_FALSE(app::Settings().isAllowShowRTHClaims);
    EXPECT_TRUE(app::Settings().SlashingForm.isEmpty());
    EXPECT_EQ(app::Settings().AllowedPrintOutDiagnosis, 0);
    EXPECT_EQ(app::Settings().BenefitsImplementationDate, db::date::zeroDateTime());
}

// A null column differs from a missing row: the row is there, so the field is overwritten with an
// empty value instead of keeping what it had.
TEST_F(Loaders, null_columns_read_as_their_defaults)
{
    // Values are planted in two fields first, because a loader that skipped nulls would leave "3"
    // and "OLD" behind, while fresh defaults would hide it.
    app::Settings().SlashingForm = QStringLiteral("3");
    app::Settings().HospitalCode = QStringLiteral("OLD");
    conn().execute(QStringLiteral(
        "UPDATE Benevant.tbMedHospital SET SlashingForm = NULL, PCF = NULL, HospitalCode = NULL, "
        "isPart34onEntry = NULL, isAllowNewTransmital = NULL, isAlloSeniorDiscountVlda = NULL"));
    conn().execute(
        QStringLiteral("UPDATE Patient_Data.tbHospitalInfo SET Company = NULL, ClientName = NULL"));
    loadAll();
    const app::HospitalSettings &s = app::Settings();
    EXPECT_EQ(s.SlashingForm, QString());
    EXPECT_EQ(s.PCF, db::Money());
    EXPECT_EQ(s.HospitalCode, QString());
    EXPECT_FALSE(s.isAllowNewTransmital);
    EXPECT_EQ(s.Company, QString());
    EXPECT_EQ(s.ClientName, QString());
    // This column was not set to null, so its text shows that nulls elsewhere do not stop the
    // remaining fields from loading.
    EXPECT_EQ(s.Address1, QStringLiteral("123 MABINI STREET, SAN ISIDRO"));
}

TEST_F(Loaders, pcf_is_kept_to_two_decimals)
{
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedHospital SET PCF = ?"),
                   {QStringLiteral("87.45")});
    app::LoadPCF(conn());
    // At 10000 units to 1.00, 87.45 is 874500 units. The amount is compared exactly, with no
    // tolerance for rounding.
    EXPECT_EQ(app::Settings().PCF, db::Money::fromUnits(874500));
}

// The name is the last name, " , " and the first name. A null part reads as empty but the
// separator stays, giving "DIZON , " or " , ANA"; an unknown code gives an empty text without a
// separator.
TEST_F(Loaders, employee_name_is_last_comma_first)
{
    conn().execute(
        QStringLiteral("INSERT INTO Password.tbpasswordmaster (EmployeeID, LastName, FirstName) "
                       "VALUES ('E9001', 'DIZON', NULL), ('E9002', NULL, 'ANA')"));
    // clang-format off
    const struct { const char *code; const char *name; } cases[] = {
        {"CLERK", "ROXAS , JENNY"},
        {"E9001", "DIZON , "},
        {"E9002", " , ANA"},
        {"NOBODY", ""},
    };
    // clang-format on
    for (const auto &c : cases) {
        // The call also stores the name in the shared state. Planting a value shows that an
        // unknown code clears the earlier name, unlike the settings loaders, which keep old values
        // when no row is found.
        app::State().CurrentUserName = QStringLiteral("previous");
        EXPECT_EQ(app::GetEmployeeName(conn(), QString::fromLatin1(c.code)),
                  QString::fromLatin1(c.name))
            << c.code;
        EXPECT_EQ(app::State().CurrentUserName, QString::fromLatin1(c.name)) << c.code;
    }
}

// Covers three states in turn: complete settings give an empty list, null columns are listed by
// name, and a table without rows gives one entry naming the table.
TEST_F(Loaders, missing_hospital_settings_are_named)
{
    EXPECT_TRUE(app::MissingHospitalSettings(conn()).isEmpty());
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedHospital SET ACRFormsImplementationDate = NULL, "
                       "BenefitsImplementationDate = NULL"));
    // List equality also fixes the order of the names and rules out extra entries.
    EXPECT_EQ(app::MissingHospitalSettings(conn()),
              (QStringList{QStringLiteral("ACRFormsImplementationDate"),
                           QStringLiteral("BenefitsImplementationDate")}));
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedHospital"));
    const QStringList missing = app::MissingHospitalSettings(conn());
    // Asserted, not just expected, because the next line indexes the first entry and must not run
    // on an empty list.
    ASSERT_EQ(missing.size(), 1);
    EXPECT_TRUE(missing[0].contains(QStringLiteral("Benevant.tbMedHospital")));
}
