// Start-up, from the login dialog's OK to the main window shown on the list of confined
// patients (app::Main as the program runs it), beside the very statements it sends replayed
// on one bare session (sqlite3 / libpq) and beside its floor, what it cannot do without: those
// statements, one password check (argon2id) and a bare QMainWindow of the same size shown.
// The program's own main window built on a demo hospital of one admission (measured before
// the timings) is shown apart, as the window beside itself.
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "components/login/frmLogin.h"
#include "main_window/frmBenevant.h"
#include "program/Startup.h"
#include "program/frmSplash.h"

#include "platform/config/AppConfig.h"
#include "platform/security/PasswordHash.h"
#include "platform/ui/ModalHost.h"
#include "platform/ui/Prompt.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>

namespace {

std::unique_ptr<db::Connection> g_conn;
QString g_passwordHash;
double g_emptyWindowSeconds = 0;
QSize g_mainWindowSize(1024, 700); // as the program's main window was shown

// Every message box answered at once: OK, or No to a question.
class Answers : public ui::PromptService
{
public:
    ui::Answer message(const ui::PromptRequest &request) override
    {
        return request.buttons == ui::Buttons::Ok || request.buttons == ui::Buttons::OkCancel
                   ? ui::Answer::Ok
                   : ui::Answer::No;
    }
    std::optional<QString> input(const ui::InputRequest &) override { return std::nullopt; }
};

void answerLogin()
{
    ui::ModalHost::onNextShown([](QWidget *dlg) {
        dlg->findChild<QLineEdit *>(QStringLiteral("txtUserID"))->setText(QStringLiteral("CLERK"));
        dlg->findChild<QLineEdit *>(QStringLiteral("txtPassword"))
            ->setText(QStringLiteral("clerk"));
        dlg->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    });
}

// What start-up leaves behind, gone, so the next one starts as the program does.
void closeProgram()
{
    if (frmBenevant::exists()) {
        g_mainWindowSize = frmBenevant::instance().size();
        delete &frmBenevant::instance();
    }
    if (QWidget *splash = app::Splash())
        splash->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    app::State().releaseComponents();
    app::State().login.reset();
    app::State().retiredLogins.clear();
    app::Settings() = app::HospitalSettings{};
}

// The main window built and shown on a hospital of one admission: its widgets with lists
// that are all but empty. The median of a few.
double emptyWindowSeconds()
{
    auto tiny = benchdb::demoHospital(1);
    if (!benchdb::startProgram(tiny->info(), QStringLiteral("CLERK"), QStringLiteral("clerk")))
        return 0;
    std::vector<double> runs;
    for (int i = 0; i < 7; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        {
            frmBenevant w;
            w.show();
            QApplication::processEvents();
        }
        runs.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    benchdb::stopProgram();
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

void Startup(benchmark::State &state)
{
    benchdb::Path path;
    path.name = QStringLiteral("start-up");
    path.setUp = [] { answerLogin(); };
    path.run = [] {
        app::Main();
        QApplication::processEvents();
        return qint64(frmBenevant::exists() && frmBenevant::instance().isVisible());
    };
    path.tearDown = [] { closeProgram(); };
    path.besideFloor = [] {
        benchmark::DoNotOptimize(security::verifyPassword(g_passwordHash, QStringLiteral("clerk")));
        benchdb::showBareWindow(g_mainWindowSize);
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
    state.counters["empty_window_ms"] = g_emptyWindowSeconds * 1000;
}

} // namespace

BENCHMARK(Startup)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    config::settleLocalZone(); // as the program's main
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Answers answers;
    ui::Prompt::install(&answers);
    g_emptyWindowSeconds = emptyWindowSeconds();
    g_conn = benchdb::demoHospital();
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("benevant.ini"));
    config::writeConnectionInfo(ini, g_conn->info());
    config::setIniPathForTests(ini);
    g_passwordHash = security::hashPassword(QStringLiteral("clerk"));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    closeProgram();
    config::setIniPathForTests(QString());
    ui::Prompt::install(nullptr);
    g_conn.reset();
    return 0;
}
