// Main window lists on a large demo hospital: each list's load and a search keystroke,
// through the claims component or the list procedure, beside the bare statement the list
// is built on (the same rows without shaping).
#include "support/BenchDb.h"

#include "components/claims/clsBenevant.h"

#include "platform/db/Procedures.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

// Opened in main before the timings start, released before the application goes.
std::unique_ptr<db::Connection> g_conn;
std::unique_ptr<clsBenevant> g_claims;

db::Connection &conn()
{
    return *g_conn;
}

clsBenevant &claims()
{
    return *g_claims;
}

void run(benchmark::State &state, const std::function<int()> &load)
{
    int rows = 0;
    for (auto _ : state)
        rows = load();
    state.counters["rows"] = rows;
}

const QString kSearch = QStringLiteral("SA");

} // namespace

static void Confined_Open(benchmark::State &s) { run(s, [] { return claims().ListConfinedPatients(QString()).rowCount(); }); }
static void Confined_Search(benchmark::State &s) { run(s, [] { return claims().ListConfinedPatients(kSearch).rowCount(); }); }
static void Confined_BareQuery(benchmark::State &s)
{
    run(s, [] {
        return conn().query(QStringLiteral("SELECT p.IDNum FROM Patient_Data.tbPatient p WHERE p.DcrDate IS NULL LIMIT 500")).rowCount();
    });
}
static void OutPatients_Open(benchmark::State &s) { run(s, [] { return claims().ListOutPatients(QString(), 2, 1).rowCount(); }); }
static void OutPatients_Search(benchmark::State &s) { run(s, [] { return claims().ListOutPatients(kSearch, 2, 1).rowCount(); }); }
static void OutPatients_BareQuery(benchmark::State &s)
{
    run(s, [] {
        return conn().query(QStringLiteral("SELECT IDNum FROM Patient_Data.tbOutPatient WHERE DcrDate IS NOT NULL "
                                           "ORDER BY AdmDate DESC LIMIT 500")).rowCount();
    });
}
static void Discharged_Open(benchmark::State &s) { run(s, [] { return claims().ListDischargedPatients(QString(), 1).rowCount(); }); }
static void Discharged_Search(benchmark::State &s) { run(s, [] { return claims().ListDischargedPatients(kSearch, 1).rowCount(); }); }
static void Discharged_BareQuery(benchmark::State &s)
{
    run(s, [] {
        return conn().query(QStringLiteral("SELECT HospNum FROM Patient_Data.tbMaster ORDER BY LastName, FirstName LIMIT 500")).rowCount();
    });
}
static void Computed_Open(benchmark::State &s)
{
    run(s, [] { return conn().callQuery(QStringLiteral("Benevant..Medic_PatientComputedInOutList"), {QString(), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")}).rowCount(); });
}
static void Computed_Search(benchmark::State &s)
{
    run(s, [] { return conn().callQuery(QStringLiteral("Benevant..Medic_PatientComputedInOutList"), {kSearch, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")}).rowCount(); });
}
static void Computed_BareQuery(benchmark::State &s)
{
    run(s, [] {
        return conn().query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedActual ORDER BY DateComputed DESC LIMIT 500")).rowCount();
    });
}
static void Filed_Open(benchmark::State &s)
{
    run(s, [] { return conn().callQuery(QStringLiteral("Benevant..Medic_PatientPostedIPList"), {QString(), 1, QString(), QStringLiteral("1"), 0}).rowCount(); });
}
static void Filed_Search(benchmark::State &s)
{
    run(s, [] { return conn().callQuery(QStringLiteral("Benevant..Medic_PatientPostedIPList"), {kSearch, 1, QString(), QStringLiteral("1"), 0}).rowCount(); });
}
static void Filed_BareQuery(benchmark::State &s)
{
    run(s, [] {
        return conn().query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient ORDER BY IDNum DESC LIMIT 500")).rowCount();
    });
}

BENCHMARK(Confined_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(Confined_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(Confined_BareQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(OutPatients_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(OutPatients_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(OutPatients_BareQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(Discharged_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(Discharged_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(Discharged_BareQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(Computed_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(Computed_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(Computed_BareQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(Filed_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(Filed_Search)->Unit(benchmark::kMillisecond);
BENCHMARK(Filed_BareQuery)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_conn = benchdb::demoHospital();
    g_claims = std::make_unique<clsBenevant>();
    QString cs = g_conn->connectionString();
    if (!g_claims->InitConnection(cs))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_claims.reset();
    g_conn.reset();
    return 0;
}
