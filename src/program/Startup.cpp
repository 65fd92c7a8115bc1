#include "program/Startup.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"
#include "program/frmSplash.h"

#include "components/buildfiles/clsBuildFiles.h"
#include "components/claims/clsBenevant.h"
#include "components/codesearch/clsCodeSearch.h"
#include "components/doctors/clsDoctorList.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/icd10/ICDCodeSearch.h"
#include "components/login/clsCurrentUser.h"
#include "components/members/clsEmployerList.h"
#include "components/members/clsMemberList.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/patient/clsPatient.h"
#include "components/rvs/clsRVS.h"
#include "components/service/clsZORVAN.h"
#include "components/zipcodes/clsZipCodeList.h"
#include "components/zipcodes/clsZipCodes.h"
#include "main_window/frmBenevant.h"

#include "platform/config/AppConfig.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ScreenFit.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <array>
#include <exception>
#include <functional>

namespace app {

namespace {

QPointer<frmSplash> g_splash;

// Each in-house component connects itself with the login's connection string, read again
// before every call, and is created on first use, which is its step here.
template <typename T> T &component(Owned<T> &slot)
{
    if (!slot)
        slot = std::make_unique<T>();
    return *slot;
}

QString connectionString() { return State().login->ConnectionString(); }

template <typename T> bool initConnection(Owned<T> &slot)
{
    QString cs = connectionString();
    return component(slot).InitConnection(cs);
}

struct Step
{
    const char *name;
    std::function<bool()> run;
};

bool ConnectComponents(frmSplash &splash)
{
    AppState &s = State();
    const std::array<Step, 12> steps = {{
        {"CurrentUser", [&] { return s.login->Connected(); }},
        {"ClassBenevant", [&] { return initConnection(s.claims); }},
        {"PRJDOCTORDLL", [&] { return initConnection(s.doctorMaster); }},
        {"PRJDOCTORLISTDLL", [&] { return initConnection(s.doctorList); }},
        {"ZipCodes", [&] { return initConnection(s.zipCodes); }},
        {"ZipCodeList", [&] { return initConnection(s.zipCodeList); }},
        {"BenevantType", [&] { return initConnection(s.memberTypes); }},
        {"PatientClass",
         [&] {
             QString cs = connectionString();
             s.patient->OpenConnection(cs);
             return s.patient->ActiveConnection() != nullptr;
         }},
        {"PRJLISTMEMBERS", [&] { return initConnection(s.memberList); }},
        {"PRJLISTEMPLOYERS", [&] { return initConnection(s.employerList); }},
        {"PRJMEDBUILDFILES", [&] { return initConnection(s.buildFiles); }},
        {"RVSZorvan", [&] { return initConnection(s.rvs); }},
    }};
    try {
        for (const Step &step : steps) {
            if (!step.run())
                return false; // the bar keeps the count accepted, the label its text
            splash.pb->setValue(splash.pb->value() + 1);
            splash.pb->repaint();
        }
    } catch (const std::exception &) {
        // The name is the one at the bar's count: the step that was running.
        splash.pb->setVisible(false);
        splash.lblLoad->setText(QString::fromLatin1(steps[size_t(splash.pb->value())].name) +
                                QStringLiteral(".dll was not able to connect to server."));
        return false;
    }
    return true;
}

// Start-up must not run on a hospital without its settings: every implementation date
// would read 12/30/1899 and every admission would go to the newest rules.
bool hospitalSettingsPresent()
{
    const QStringList missing = MissingHospitalSettings(Db());
    if (missing.isEmpty())
        return true;
    ui::Prompt::critical(
        QStringLiteral("The hospital settings are incomplete; the program cannot start.\n"
                       "Missing: %1.\n"
                       "Please ask the system administrator to complete the hospital "
                       "information.")
            .arg(missing.join(QStringLiteral(", "))),
        QStringLiteral("MESSAGE"));
    return false;
}

} // namespace

StartupHooks &Hooks()
{
    static StartupHooks h;
    return h;
}

frmSplash *Splash() { return g_splash.data(); }

void Main()
{
    AppState &s = State();
    // The components Main creates itself.
    s.releaseComponents();
    s.retiredLogins.clear();
    s.claims = std::make_unique<clsBenevant>();
    s.login = std::make_unique<clsCurrentUser>();
    s.patient = std::make_unique<clsPatient>();
    s.icdSearch = std::make_unique<ICDCodeSearch>();
    s.codeSearch = std::make_unique<clsCodeSearch>();
    s.service = std::make_unique<clsZORVAN>();

    // Sign-in through the login component's own dialog; no connection ends the program silently.
    s.login->PasswordDeptCode = QStringLiteral("8");
    s.login->ShowMain();
    QApplication::processEvents();
    if (!s.login->Connected())
        return;

    // The account search and the service component share the login's connection.
    s.codeSearch->SearchMode = true;
    s.codeSearch->Initialize_Classes();
    s.codeSearch->setConnection(s.login->SQLConnection());
    s.service->ZorvanUser = s.login.get();
    s.service->EXEPath = config::programFolder();

    // The client code chooses the splash picture.
    LoadHospitalInfo();

    // The splash, painted before the connection starts.
    auto *splash = new frmSplash;
    g_splash = splash;
    splash->show();
    splash->repaint();

    // Statements without a database name run in Benevant, each given two minutes.
    s.login->SQLConnection()->setDefaultDatabase(QStringLiteral("Benevant"));
    s.login->SQLConnection()->setCommandTimeout(120);

    // A component that did not connect leaves the splash open with EXIT.
    if (!ConnectComponents(*splash)) {
        splash->cmdExit->setVisible(true);
        return;
    }

    if (!hospitalSettingsPresent()) {
        splash->close();
        return;
    }

    // The hospital's settings, flags, server date and phases the windows read.
    LoadPCF();
    LoadHospitalSettings();
    LoadHospitalFlags();
    LoadServerDate();
    LoadBuildFileSetting();
    LoadHospitalPhases();

    // The main window is created hidden first, so its load runs before any right.
    frmBenevant &main = frmBenevant::instance();
    if (Hooks().applyMenuRights)
        Hooks().applyMenuRights();

    // The first list's commands by the user's rights, then the main window replaces the splash.
    main.EnableDisableOptions(0);
    splash->close();
    ui::fitToScreen(main);
    main.show();
}

bool RunMain()
{
    if (ui::runGuarded([] { Main(); }))
        return true;
    if (g_splash)
        g_splash->close();
    return false;
}

} // namespace app
