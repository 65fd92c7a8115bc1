// Refusals at the login and at the supervisors' sign-in: an employee ID with no account, an
// account of another department and a wrong password should each take as long as the
// others (one argon2id verification), so their time tells nothing about which IDs exist.
#include "support/BenchDb.h"
#include "support/RawReplay.h"

#include "components/login/AccountVerifier.h"
#include "components/login/clsCurrentUser.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

// Opened in main before the timings start, released before the application goes.
std::unique_ptr<db::Connection> g_conn;
std::unique_ptr<clsCurrentUser> g_user;

const login::AccountRule kSupervisors{{QStringLiteral("8"), QStringLiteral("00")}};

void refuseLogin(benchmark::State &state, const QString &id, const QString &password)
{
    state.counters["statements"] =
        double(benchdb::statementsOf([&] { g_user->Login(id, password); }).size());
    for (auto _ : state) {
        if (g_user->Login(id, password) != clsCurrentUser::LoginResult::Refused) {
            state.SkipWithError("the login was not refused");
            return;
        }
    }
}

void refuseSignIn(benchmark::State &state, const QString &id, const QString &password)
{
    state.counters["statements"] =
        double(benchdb::statementsOf([&] {
                   login::verifyAccount(*g_conn, id, password, kSupervisors);
               }).size());
    for (auto _ : state) {
        if (login::verifyAccount(*g_conn, id, password, kSupervisors)) {
            state.SkipWithError("the sign-in was not refused");
            return;
        }
    }
}

} // namespace

static void Login_UnknownId(benchmark::State &s)
{
    refuseLogin(s, QStringLiteral("NOBODY"), QStringLiteral("admin"));
}
static void Login_OtherDepartment(benchmark::State &s)
{
    refuseLogin(s, QStringLiteral("BHEAD"), QStringLiteral("head"));
}
static void Login_WrongPassword(benchmark::State &s)
{
    refuseLogin(s, QStringLiteral("ADMIN"), QStringLiteral("wrong"));
}
static void SignIn_UnknownId(benchmark::State &s)
{
    refuseSignIn(s, QStringLiteral("NOBODY"), QStringLiteral("super"));
}
static void SignIn_WrongPassword(benchmark::State &s)
{
    refuseSignIn(s, QStringLiteral("SUPER"), QStringLiteral("wrong"));
}

BENCHMARK(Login_UnknownId)->Unit(benchmark::kMillisecond);
BENCHMARK(Login_OtherDepartment)->Unit(benchmark::kMillisecond);
BENCHMARK(Login_WrongPassword)->Unit(benchmark::kMillisecond);
BENCHMARK(SignIn_UnknownId)->Unit(benchmark::kMillisecond);
BENCHMARK(SignIn_WrongPassword)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The accounts are all it reads: a small demo hospital will do.
    g_conn = benchdb::demoHospital(100);
    g_user = std::make_unique<clsCurrentUser>();
    g_user->setConnectionInfo(g_conn->info());
    g_user->PasswordDeptCode = QStringLiteral("8");
    // Connects, and makes the stand-in hash once, before any timing.
    if (g_user->Login(QStringLiteral("NOBODY"), QStringLiteral("x")) !=
        clsCurrentUser::LoginResult::Refused)
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_user.reset();
    g_conn.reset();
    return 0;
}
