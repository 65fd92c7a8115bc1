// The monthly statistics on a large demo hospital: the mandatory report's gathering, reload
// and save of one month, and the monthly summary's generation, each as the windows run them
// and beside their own statements replayed through sqlite3 or libpq (bench/support/RawReplay.h).
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "statistics/frmMandatory.h"
#include "statistics/frmMonthlySummary.h"

#include "platform/ui/GridEntry.h"

#include <QDateEdit>

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<db::Connection> g_conn;
// Both windows are built once in main's first callback and shared by the benchmarks, so a period
// or figures set by one remain for the next.
std::unique_ptr<statistics::frmMandatory> g_report;
std::unique_ptr<statistics::frmMonthlySummary> g_summary;

// The demo's saved month.
const QDate kFirst(2026, 10, 1), kLast(2026, 10, 31);

// The editors are found by object name and dereferenced at once, so both names must match widgets
// in the report window.
void setPeriod(const QDate &a, const QDate &b)
{
    g_report->findChild<QDateEdit *>(QStringLiteral("dpStart"))->setDate(a);
    g_report->findChild<QDateEdit *>(QStringLiteral("dpEndDate"))->setDate(b);
}

// Sums over every grid in the report the rows from 1 on with text in column 1; a grid of 5 rows
// with text there in rows 1 and 3 adds 2.
qint64 filledRows()
{
    qint64 n = 0;
    for (const ui::GridEntry *g : g_report->findChildren<ui::GridEntry *>())
        for (int r = 1; r < g->Rows(); ++r)
            n += g->TextMatrix(r, 1).isEmpty() ? 0 : 1;
    return n;
}

void run(benchmark::State &state, const QString &name, const std::function<qint64()> &path,
         const std::function<void()> &setUp = {})
{
    benchdb::Path p;
    p.name = name;
    p.run = path;
    p.setUp = setUp;
    benchdb::compareWithRaw(state, g_conn->info(), p);
}

void MandatoryGathering(benchmark::State &state)
{
    run(state, QStringLiteral("gathering October 2026"), [] {
        // The period is set on each run because MandatorySave leaves the shared window on
        // November.
        setPeriod(kFirst, kLast);
        g_report->LoadMandatoryData();
        return filledRows();
    });
}

void MandatoryReload(benchmark::State &state)
{
    run(state, QStringLiteral("reloading October 2026"), [] {
        setPeriod(kFirst, kLast);
        g_report->LoadMandatoryData_Exists();
        return filledRows();
    });
}

// November gathered once before the clock; each run replaces its saved copy.
void MandatorySave(benchmark::State &state)
{
    run(
        state, QStringLiteral("saving November 2026"),
        [] {
            // The save takes no arguments: it relies on the period and figures that the set-up
            // below left in the window.
            g_report->SaveStatisticsReport();
            return qint64(39);
        },
        [] {
            setPeriod(QDate(2026, 11, 1), QDate(2026, 11, 30));
            g_report->LoadMandatoryData();
        });
}

void MonthlySummary(benchmark::State &state)
{
    // The result is a success flag, 1 or 0, not a row count.
    run(state, QStringLiteral("monthly summary of October 2026"),
        [] { return qint64(g_summary->GenerateData(QStringLiteral("10/15/2026")) ? 1 : 0); });
}

} // namespace

// With manual time, Google Benchmark reports the durations handed to the state, not the loop's own
// wall time.
BENCHMARK(MandatoryGathering)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(MandatoryReload)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(MandatorySave)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(MonthlySummary)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    return benchdb::runWindowBenchmarks(
        argc, argv, g_conn,
        [] {
            // Widgets need a live QApplication, so they are created here, not in the globals'
            // initialisers.
            g_report = std::make_unique<statistics::frmMandatory>();
            g_summary = std::make_unique<statistics::frmMonthlySummary>();
            return true;
        },
        [] {
            // Released here, since globals left holding widgets would destroy them only after main
            // returns.
            g_report.reset();
            g_summary.reset();
        });
}
