/*
 * Checks how one setting is stored as text and read back as yes or no. The fixture gives each of
 * its tests an ini file in a temporary folder and undoes that afterwards. The test without the
 * fixture writes through the storage already in force, then looks into the clerk's store.
 */
#include "support/Prompts.h"

#include "platform/ui/UserSettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class UserSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("user.ini");
        ui::UserSettings::setStorageForTests(path);
    }
    // Back to the file of the test run, never to the clerk's store.
    void TearDown() override { uitest::installFailureHandler(); }

    QTemporaryDir dir;
    QString path;
};

TEST_F(UserSettingsTest, tracking_number_setting_is_stored_as_1_or_0_and_absent_reads_false)
{
    // The text form tells a setting never stored ("") from one stored as off ("0"); the yes or no
    // form is false for both.
    EXPECT_EQ(ui::UserSettings::printTrackingNumberForm2Text(), "");
    EXPECT_FALSE(ui::UserSettings::printTrackingNumberForm2());
    ui::UserSettings::setPrintTrackingNumberForm2(true);
    EXPECT_EQ(ui::UserSettings::printTrackingNumberForm2Text(), "1");
    EXPECT_TRUE(ui::UserSettings::printTrackingNumberForm2());
    ui::UserSettings::setPrintTrackingNumberForm2(false);
    EXPECT_EQ(ui::UserSettings::printTrackingNumberForm2Text(), "0");
    EXPECT_FALSE(ui::UserSettings::printTrackingNumberForm2());
    // Written into the test's file, not the clerk's store.
    QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value("printTrackingNumberForm2").toString(), "0");
}

TEST(UserSettings, window_tests_write_a_file_of_the_test_run_not_the_clerks_store)
{
    const QString real =
        QSettings("ZORVAN", "BENEVANT").value("printTrackingNumberForm2").toString();
    // Writes the opposite of what the clerk's store holds, "0" when it has "1" and "1" otherwise,
    // so a write that went there would show as a change.
    ui::UserSettings::setPrintTrackingNumberForm2(real != "1");
    EXPECT_EQ(QSettings("ZORVAN", "BENEVANT").value("printTrackingNumberForm2").toString(), real);
}

TEST_F(UserSettingsTest, any_value_other_than_zero_shows_the_tracking_number)
{
    // The number at the start of the text decides: " 3 pages" counts as 3 and "0.5" is not zero,
    // while "x1" starts with no number and counts as 0.
    for (auto [stored, shows] : std::vector<std::pair<QString, bool>>{{"1", true},
                                                                      {"-1", true},
                                                                      {"2", true},
                                                                      {"0", false},
                                                                      {"", false},
                                                                      {"x", false},
                                                                      {"0.00", false},
                                                                      {"-0", false},
                                                                      {"0.5", true},
                                                                      {" 3 pages", true},
                                                                      {"x1", false}}) {
        // The temporary QSettings is destroyed at the end of this statement, which writes the
        // value out before the next line reads it.
        QSettings(path, QSettings::IniFormat).setValue("printTrackingNumberForm2", stored);
        EXPECT_EQ(ui::UserSettings::printTrackingNumberForm2(), shows) << stored.toStdString();
    }
}
