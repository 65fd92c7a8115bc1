// The start-up sequence driven end to end offscreen: the login component's dialog, the
// splash with its bar and label, the component checks on a database set that lacks what a
// component needs, the settings, and the main window.
#include "StartupSupport.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "program/Startup.h"
#include "program/frmSplash.h"

#include "components/claims/clsBenevant.h"
#include "components/codesearch/clsCodeSearch.h"
#include "components/login/clsCurrentUser.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/patient/clsPatient.h"
#include "components/rvs/clsRVS.h"
#include "components/service/clsZORVAN.h"
#include "main_window/frmBenevant.h"

#include "support/Prompts.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using startuptest::answerLogin;
using startuptest::cancelLogin;

namespace {

const QString kLoading = QStringLiteral("               Loading...");

bool mainWindowShown() { return frmBenevant::exists() && frmBenevant::instance().isVisible(); }

class Startup : public DbTest
{
protected:
    void SetUpDb() override
    {
        installation = std::make_unique<startuptest::Installation>(database());
    }
    void TearDownDb() override { installation.reset(); }

    std::unique_ptr<startuptest::Installation> installation;
};

} // namespace

TEST_F(Startup, cancelled_login_opens_no_window)
{
    cancelLogin();
    app::Main();
    EXPECT_EQ(app::Splash(), nullptr);
    EXPECT_FALSE(mainWindowShown());
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    ASSERT_TRUE(app::State().login);
    EXPECT_FALSE(app::State().login->Connected());
}

// A component refuses when a table it needs is not there: the bar stands at the number of
// components accepted before it, the label keeps its text, EXIT shows and ends it.
TEST_F(Startup, a_refusing_component_stops_at_its_step_with_exit)
{
    // clang-format off
    const struct { const char *table; const char *renamed; int bar; } cases[] = {
        {"Benevant.tbMedPatient", "tbMedPatientGone", 1},       // claims component
        {"Patient_Data.tbOutPatient", "tbOutPatientGone", 7},  // patient component
        {"Build_File.tbcoRevenueCode", "tbcoRevenueCodeGone", 10},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        testdb::FreshDatabase db;
        startuptest::Installation inst(db);
        db.connect()->execute(
            QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                .arg(QString::fromLatin1(c.table), QString::fromLatin1(c.renamed)));
        answerLogin(QStringLiteral("CLERK"), QStringLiteral("clerk"));
        app::Main();

        frmSplash *splash = app::Splash();
        ASSERT_NE(splash, nullptr);
        EXPECT_TRUE(splash->isVisible());
        EXPECT_EQ(splash->pb->value(), c.bar);
        EXPECT_TRUE(splash->pb->isVisible());
        EXPECT_EQ(uitest::text(splash, QStringLiteral("lblLoad")), kLoading);
        EXPECT_TRUE(uitest::isShown(splash, QStringLiteral("cmdExit")));
        EXPECT_FALSE(mainWindowShown());
        // Nothing was loaded.
        EXPECT_TRUE(app::Settings().HospitalCode.isEmpty());

        uitest::click(splash, QStringLiteral("cmdExit"));
        uitest::processEvents();
        EXPECT_EQ(app::Splash(), nullptr);
    }
}

// A component whose tables exist but cannot be read raises: the bar disappears and the
// label names the step at the bar's count.
TEST_F(Startup, a_raising_component_is_named_in_the_label)
{
    // clang-format off
    const struct { const char *table; const char *column; const char *label; } cases[] = {
        {"Patient_Data.tbZipCode", "Province", "ZipCodes.dll was not able to connect to server."},
        {"Benevant.tbMedEmployer", "EmployerName", "PRJLISTEMPLOYERS.dll was not able to connect to server."},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        testdb::FreshDatabase db;
        startuptest::Installation inst(db);
        db.connect()->execute(
            QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO Renamed%2")
                .arg(QString::fromLatin1(c.table), QString::fromLatin1(c.column)));
        answerLogin(QStringLiteral("CLERK"), QStringLiteral("clerk"));
        app::Main();

        frmSplash *splash = app::Splash();
        ASSERT_NE(splash, nullptr);
        EXPECT_FALSE(splash->pb->isVisible());
        EXPECT_EQ(uitest::text(splash, QStringLiteral("lblLoad")), QString::fromLatin1(c.label));
        EXPECT_TRUE(uitest::isShown(splash, QStringLiteral("cmdExit")));
        EXPECT_FALSE(mainWindowShown());
        uitest::click(splash, QStringLiteral("cmdExit"));
        uitest::processEvents();
        EXPECT_EQ(app::Splash(), nullptr);
    }
}

TEST_F(Startup, full_start_reaches_the_main_window_with_settings_loaded)
{
    bool rightsSawSettings = false;
    bool rightsSawMainWindow = false;
    app::Hooks().applyMenuRights = [&] {
        rightsSawMainWindow = frmBenevant::exists() && !frmBenevant::instance().isVisible();
        rightsSawSettings =
            app::Settings().isAllowShowRTHClaims && app::State().TransactionValidated;
    };
    uitest::PromptScript prompts;
    answerLogin(QStringLiteral("CLERK"), QStringLiteral("clerk"));
    app::Main();
    uitest::processEvents();

    EXPECT_TRUE(mainWindowShown());
    EXPECT_EQ(app::Splash(), nullptr);
    EXPECT_TRUE(rightsSawMainWindow);
    EXPECT_TRUE(rightsSawSettings);

    const app::HospitalSettings &s = app::Settings();
    EXPECT_EQ(s.ClientName, QStringLiteral("YBAV"));
    EXPECT_EQ(s.Company, QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"));
    EXPECT_EQ(s.PCF, db::Money::fromUnits(150 * db::Money::Scale));
    EXPECT_EQ(s.HospitalCode, QStringLiteral("H0301234"));
    EXPECT_EQ(s.ACRFormsImplementationDate.date(), QDate(2011, 9, 1));
    EXPECT_EQ(s.FormsImplementationDate.date(), QDate(2007, 1, 1));
    EXPECT_EQ(s.SlashingForm, QStringLiteral("2"));
    EXPECT_FALSE(s.ActivatePhase1_2); // the demo hospital runs without the online member check

    const app::AppState &st = app::State();
    EXPECT_NE(st.ServerDate, db::date::zeroDateTime());
    EXPECT_EQ(st.ServerDate.time().msec(), 0);
    ASSERT_TRUE(st.memberTypes);
    EXPECT_EQ(st.memberTypes->MemberTypes().Count(), 6);
    ASSERT_TRUE(st.patient);
    EXPECT_NE(st.patient->ActiveConnection(), nullptr);
    ASSERT_TRUE(st.rvs);
    EXPECT_NE(st.rvs->Connection(), nullptr);
    EXPECT_EQ(st.login->SQLConnection()->commandTimeout(), 120);
    EXPECT_EQ(st.service->ZorvanUser.data(), st.login.get());
    EXPECT_EQ(st.codeSearch->Connection(), st.login->SQLConnection());
    EXPECT_TRUE(st.codeSearch->SearchMode);
}

// Mended: without the hospital settings row start-up stops and says what is missing,
// rather than running with every implementation date at 12/30/1899.
TEST_F(Startup, missing_hospital_settings_stop_with_a_message)
{
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedHospital"));
    uitest::PromptScript prompts;
    prompts.expect(QStringLiteral("Benevant.tbMedHospital has no row"), ui::Answer::Ok)
        .containing()
        .icon(ui::Icon::Critical);
    answerLogin(QStringLiteral("CLERK"), QStringLiteral("clerk"));
    app::Main();
    uitest::processEvents();
    EXPECT_EQ(prompts.pending(), 0);
    EXPECT_FALSE(mainWindowShown());
    EXPECT_EQ(app::Splash(), nullptr);
    EXPECT_EQ(app::Settings().ACRFormsImplementationDate, db::date::zeroDateTime());
}

TEST_F(Startup, missing_implementation_date_is_named)
{
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedHospital SET FormsImplementationDate = NULL"));
    uitest::PromptScript prompts;
    prompts.expect(QStringLiteral("Missing: FormsImplementationDate."), ui::Answer::Ok)
        .containing();
    answerLogin(QStringLiteral("CLERK"), QStringLiteral("clerk"));
    app::Main();
    uitest::processEvents();
    EXPECT_FALSE(mainWindowShown());
}

// Mended: a settings query that fails after the components connected is shown as an error
// and the splash closes, so the program ends instead of stopping on the exception.
TEST_F(Startup, a_failing_settings_query_is_reported_and_ends_the_start)
{
    conn().execute(QStringLiteral("ALTER TABLE Benevant.tbMedHospital RENAME COLUMN "
                                  "isAlloSeniorDiscountVlda TO RenamedFlag"));
    uitest::PromptScript prompts;
    prompts.expect(QStringLiteral("hospital settings: "), ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("Error"))
        .icon(ui::Icon::Critical);
    answerLogin(QStringLiteral("CLERK"), QStringLiteral("clerk"));
    EXPECT_FALSE(app::RunMain());
    uitest::processEvents();
    EXPECT_EQ(prompts.pending(), 0);
    EXPECT_EQ(app::Splash(), nullptr);
    EXPECT_FALSE(mainWindowShown());
    EXPECT_TRUE(app::Settings().HospitalCode.isEmpty());
}
