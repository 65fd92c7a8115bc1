#pragma once

// The program as start-up leaves it, for the benchmarks of its windows: an employee logged
// in, the claims component connected and the hospital settings and server date loaded.
// Header only: the benchmark programs that include it link the whole program.
#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"

#include "components/claims/clsBenevant.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/login/clsCurrentUser.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/patient/clsPatient.h"

#include "platform/config/AppConfig.h"
#include "platform/ui/Prompt.h"
#include "support/BenchDb.h"
#include "support/RawReplay.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>

#include <cstdio>
#include <functional>
#include <memory>

namespace benchdb {

inline bool startProgram(const db::ConnectionInfo &info, const QString &employee,
                         const QString &password)
{
    auto login = std::make_unique<clsCurrentUser>();
    login->setConnectionInfo(info);
    if (login->Login(employee, password) != clsCurrentUser::LoginResult::Accepted)
        return false;
    app::State().login = std::move(login);
    app::State().claims = std::make_unique<clsBenevant>();
    QString connection = app::State().login->ConnectionString();
    if (!app::State().claims->InitConnection(connection))
        return false;
    app::Settings() = app::HospitalSettings{};
    app::LoadHospitalInfo();
    app::LoadHospitalSettings();
    app::LoadHospitalFlags();
    app::LoadServerDate();
    app::State().MenuRightFlags.fill(true);
    return true;
}

// The doctor master, member types and patient components the claim windows reach, on the
// login's connection as start-up connects them.
inline bool connectClaimWindowComponents()
{
    app::AppState &s = app::State();
    QString cs = s.login->ConnectionString();
    s.doctorMaster = std::make_unique<clsDoctorMaster>();
    s.memberTypes = std::make_unique<clsBenevantType>();
    s.patient = std::make_unique<clsPatient>();
    if (!s.doctorMaster->InitConnection(cs) || !s.memberTypes->InitConnection(cs))
        return false;
    s.patient->OpenConnection(cs);
    return true;
}

// The least a window's showing costs: a bare QMainWindow of `size` shown and painted, then
// closed.
inline void showBareWindow(const QSize &size)
{
    QMainWindow bare;
    bare.resize(size);
    bare.show();
    QApplication::processEvents();
}

// Gives `path`, a window's load, its floor: its statements and a bare window of the size the
// program's window had (`window`, read before each tearDown; null when none is open).
inline void floorOfWindowLoad(Path &path, const std::function<QWidget *()> &window)
{
    auto size = std::make_shared<QSize>(1024, 700);
    path.tearDown = [size, window, tearDown = path.tearDown] {
        if (QWidget *w = window())
            *size = w->size();
        if (tearDown)
            tearDown();
    };
    path.besideFloor = [size] { showBareWindow(*size); };
}

// A window's load as the benchmarks of the windows time it: `open` shows the window on an
// admission number, `close` closes it, `shown` is the one open (null when none) and `read`
// what the load read, the path's result. Its floor: the same window opened on `missingId`, a
// number the hospital does not have, and a bare window of its size (floorOfWindowLoad).
struct WindowLoad
{
    QString name;
    std::function<void(const QString &)> open;
    std::function<void()> close;
    std::function<QWidget *()> shown;
    std::function<qint64()> read;
    QString id, missingId;
};

inline void compareWindowLoad(benchmark::State &state, const db::ConnectionInfo &info,
                              const WindowLoad &load)
{
    Path path;
    path.name = load.name;
    path.run = [load] {
        load.open(load.id);
        return load.read();
    };
    path.tearDown = load.close;
    path.emptyWindow = [load] {
        load.open(load.missingId);
        load.close();
    };
    floorOfWindowLoad(path, load.shown);
    compareWithRaw(state, info, path);
}

inline void stopProgram()
{
    app::State().releaseComponents();
    app::State().login.reset();
}

// The main of a benchmark program of the windows, set up as the program's own main sets up:
// offscreen, the system's zone, the demo hospital with the clerk logged in on `conn`.
// `prepare` (false: nothing to measure) runs before the benchmarks, `finish` after them,
// while the program still runs.
inline int runWindowBenchmarks(int argc, char **argv, std::unique_ptr<db::Connection> &conn,
                               const std::function<bool()> &prepare,
                               const std::function<void()> &finish = {})
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    config::settleLocalZone();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    conn = demoHospital();
    if (!startProgram(conn->info(), QStringLiteral("CLERK"), QStringLiteral("clerk")) || !prepare())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (finish)
        finish();
    stopProgram();
    conn.reset();
    return 0;
}

// Every message box answered at once: OK, or Yes to a question. A box during the runs is a
// path that went astray, so they are counted and the first one's text kept to be told.
class AnsweredPrompts : public ui::PromptService
{
public:
    ui::Answer message(const ui::PromptRequest &request) override
    {
        if (++shown == 1)
            first = request.text;
        return request.buttons == ui::Buttons::Ok || request.buttons == ui::Buttons::OkCancel
                   ? ui::Answer::Ok
                   : ui::Answer::Yes;
    }
    std::optional<QString> input(const ui::InputRequest &) override { return std::nullopt; }
    void tell() const
    {
        if (shown > 0)
            std::fprintf(stderr, "%d message box(es) answered during the runs, the first: %s\n",
                         shown, qPrintable(first));
    }
    int shown = 0;
    QString first;
};

// runWindowBenchmarks for the windows of one claim: every message box answered by
// AnsweredPrompts and told after `finish`, and the components the claim windows reach
// connected before `prepare`.
inline int runClaimWindowBenchmarks(int argc, char **argv, std::unique_ptr<db::Connection> &conn,
                                    const std::function<bool()> &prepare,
                                    const std::function<void()> &finish = {})
{
    AnsweredPrompts answers;
    ui::Prompt::install(&answers);
    const int rc = runWindowBenchmarks(
        argc, argv, conn, [&prepare] { return connectClaimWindowComponents() && prepare(); },
        [&finish, &answers] {
            if (finish)
                finish();
            answers.tell();
        });
    ui::Prompt::install(nullptr);
    return rc;
}

} // namespace benchdb
