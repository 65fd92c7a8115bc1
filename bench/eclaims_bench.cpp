// The electronic-claims export of 1,000 claims on a large demo hospital: the staged set's
// claims query and its five detail reads with the writing of the document, beside the bare
// serialisation of the same rows already held in memory (what the writer itself costs).
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"

#include "eclaims/EClaimsDb.h"

#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>

namespace {

std::unique_ptr<db::Connection> g_conn;
const QString kClerk = QStringLiteral("BENCH-ECLAIMS");
const QString kNumber = QStringLiteral("EXPORTBENCH");

// 1,000 transmitted claims under one number, staged for the bench clerk. The whole run stays
// inside one transaction that is rolled back at the end, so the hospital is left as it was.
void prepare()
{
    db::Connection &c = *g_conn;
    c.begin();
    c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET TransmittalNum = ? WHERE IDNum IN "
                             "(SELECT IDNum FROM Benevant.tbMedPatient ORDER BY IDNum LIMIT 1000)"),
              {kNumber});
    eclaims::EClaimsDb(c).stage(kNumber, kClerk);
}

void write(eclaims::ClaimSource &source, benchmark::State &state)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const int n = eclaims::WriteClaimsDocument(out, source, {});
    state.counters["claims"] = n;
    state.counters["bytes"] = double(out.size());
}

void Export1000(benchmark::State &state)
{
    eclaims::EClaimsDb data(*g_conn);
    for (auto _ : state) {
        const auto claims = data.stagedClaims(kClerk);
        write(*claims, state);
    }
}

void Serialise1000(benchmark::State &state)
{
    const auto claims = eclaims::EClaimsDb(*g_conn).stagedClaims(kClerk);
    for (auto _ : state)
        write(*claims, state);
}

} // namespace

BENCHMARK(Export1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Serialise1000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    config::settleLocalZone();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_conn = benchdb::demoHospital();
    prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_conn->rollback();
    g_conn.reset();
    return 0;
}
