// The first page before the last: a 100,000-row report read through a cursor, against the
// bare query. The first page is timed against the query's first 100 rows, all pages against
// the query read to its end plus the layout of rows already read. The rows are admissions
// of the demo hospital (a million), grouped by attending doctor; the database sorts them
// before it gives the first. The *ByIndex pair reads them in the order of an index, so the
// first rows come at once. The program opens a template by its file, read and parsed once
// and shared by the reports opened from it after; *TemplateRead reads it afresh each time.
#include "platform/config/AppConfig.h"
#include "support/AdmissionsReport.h"
#include "support/BenchDb.h"
#include "support/RawReplay.h"

#include "platform/db/Connection.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using benchdb::kByDoctor;
using benchdb::kByNumber;
using benchdb::openAdmissionsReport;

db::Connection &connection() { return benchdb::reportConnection(); }

// The process's own resident memory (its heap and stacks, not the pages of mapped files such
// as SQLite's databases, which are the system's file cache), in MB.
double residentMb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 2 ? (parts[1].toDouble() - parts[2].toDouble()) * 4096 / (1024.0 * 1024.0)
                            : 0;
}

// The query's first 100 rows through the bare driver (sqlite3 / libpq), the first page's floor.
void first100Rows(benchmark::State &state, const char *statement)
{
    benchdb::timeBare(
        state, connection().info(),
        [statement] { connection().query(QString::fromLatin1(statement)); }, 100);
}

void firstPage(benchmark::State &state, const char *statement, bool readAfresh = false)
{
    for (auto _ : state) {
        auto r = openAdmissionsReport(statement, readAfresh);
        auto job = r->startLayout();
        // Page 1 is whole once page 2 has begun.
        while (job->document()->pageCount() < 2 && !job->step(50)) {
        }
        benchmark::DoNotOptimize(job->document()->pageCount());
    }
}

void BareQueryFirst100Rows(benchmark::State &state) { first100Rows(state, kByDoctor); }
void FirstPage(benchmark::State &state) { firstPage(state, kByDoctor); }
void BareQueryFirst100RowsByIndex(benchmark::State &state) { first100Rows(state, kByNumber); }
void FirstPageByIndex(benchmark::State &state) { firstPage(state, kByNumber); }
void FirstPageByIndexTemplateRead(benchmark::State &state) { firstPage(state, kByNumber, true); }

void BareQueryAllRows(benchmark::State &state)
{
    benchdb::timeBare(state, connection().info(),
                      [] { connection().query(QString::fromLatin1(kByDoctor)); });
}

// The layout alone: the rows are read before the clock runs.
void LayoutOfRowsRead(benchmark::State &state)
{
    const db::ResultSet rows = connection().query(QString::fromLatin1(kByDoctor));
    for (auto _ : state) {
        state.PauseTiming();
        auto r = openAdmissionsReport();
        r->setData(rows);
        state.ResumeTiming();
        benchmark::DoNotOptimize(r->document()->pageCount());
    }
}

void AllPages(benchmark::State &state)
{
    int pages = 0;
    double grew = 0;
    for (auto _ : state) {
        auto r = openAdmissionsReport();
        const double before = residentMb();
        pages = r->document()->pageCount();
        grew = std::max(grew, residentMb() - before);
    }
    state.counters["pages"] = pages;
    state.counters["rss_growth_mb"] = grew;
}

} // namespace

BENCHMARK(BareQueryFirst100Rows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FirstPage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BareQueryFirst100RowsByIndex)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(FirstPageByIndex)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(FirstPageByIndexTemplateRead)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BareQueryAllRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LayoutOfRowsRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AllPages)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    config::settleLocalZone(); // as the program's main
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    connection(); // the demo hospital is built (once) before any clock runs
    // The templates are files before the clock runs, as the program's Reports/ are: the first
    // open reads and parses its file, the writing is the bench's own.
    benchdb::admissionsTemplateFile(kByDoctor);
    benchdb::admissionsTemplateFile(kByNumber);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
