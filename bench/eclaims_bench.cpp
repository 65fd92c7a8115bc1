// The electronic-claims export of 1,000 claims on a large demo hospital: the staged set's
// claims query and its five detail reads with the writing of the document, beside its
// statement floor (those reads replayed through sqlite3 or libpq, bench/support/RawReplay.h),
// and the bare serialisation of the same rows already held in memory (what the writer itself
// costs).
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/RawReplay.h"

#include "eclaims/EClaimsDb.h"

#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>

namespace {

std::unique_ptr<db::Connection> g_conn;
const QString kClerk = QStringLiteral("BENCH-ECLAIMS");
const QString kNumber = QStringLiteral("EXPORTBENCH");
// The claims renumbered for the bench, with the numbers they had, given back at the end.
db::ResultSet g_renumbered;

// 1,000 transmitted claims under one number, staged for the bench clerk and committed, so
// that the bare session reads them too.
void prepare()
{
    db::Connection &c = *g_conn;
    const QString first =
        QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient ORDER BY IDNum LIMIT 1000");
    g_renumbered = c.query(
        QStringLiteral("SELECT IDNum, TransmittalNum FROM Benevant.tbMedPatient WHERE IDNum IN "
                       "(%1)")
            .arg(first));
    db::Transaction tx(c);
    c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET TransmittalNum = ? WHERE IDNum IN "
                             "(%1)")
                  .arg(first),
              {kNumber});
    eclaims::EClaimsDb(c).stage(kNumber, kClerk);
    tx.commit();
}

// The hospital as it was: the claims' own numbers back, nothing staged for the bench clerk.
void restore()
{
    db::Connection &c = *g_conn;
    db::Transaction tx(c);
    auto put = c.prepare(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET TransmittalNum = ? WHERE IDNum = ?"));
    for (const auto &row : g_renumbered.rows())
        put->execute({row[1], row[0]});
    eclaims::EClaimsDb(c).clearStaged(kClerk);
    tx.commit();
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
    benchdb::Path path;
    path.name = QStringLiteral("e-claims export of the staged set");
    path.run = [&] {
        const auto claims = data.stagedClaims(kClerk);
        write(*claims, state);
        return qint64(state.counters["claims"]);
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

void Serialise1000(benchmark::State &state)
{
    const auto claims = eclaims::EClaimsDb(*g_conn).stagedClaims(kClerk);
    for (auto _ : state)
        write(*claims, state);
}

} // namespace

BENCHMARK(Export1000)->Unit(benchmark::kMillisecond)->UseManualTime();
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
    restore();
    g_conn.reset();
    return 0;
}
