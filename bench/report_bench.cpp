// The report engine on 100,000 detail rows: the bare query, the first page (beside the
// statement it sends), all pages, PDF and .xlsx. Rows are admissions of the demo hospital,
// grouped by attending doctor (an index gives them in that order).
#include "platform/config/AppConfig.h"
#include "support/AdmissionsReport.h"
#include "support/BenchDb.h"
#include "support/RawReplay.h"

#include "platform/db/Connection.h"
#include "platform/report/Export.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using benchdb::kByDoctor;
using benchdb::openAdmissionsReport;

db::Connection &connection() { return benchdb::reportConnection(); }

// The query through the bare driver (sqlite3 / libpq).
void BareQuery(benchmark::State &state)
{
    benchdb::timeBare(state, connection().info(),
                      [] { connection().query(QString::fromLatin1(kByDoctor)); });
}

// The first page beside the statement it sends, replayed through sqlite3 or libpq with as
// many rows read as the report took, and beside its floor: the statement's first 100 rows
// (bench/support/RawReplay.h).
void firstPage(benchmark::State &state, bool readAfresh)
{
    benchdb::Path path;
    path.name = QStringLiteral("report first page");
    path.firstRows = 100;
    path.run = [readAfresh] {
        auto r = openAdmissionsReport(kByDoctor, readAfresh);
        auto job = r->startLayout(); // reads the data
        // Page 1 is whole once page 2 has begun.
        while (job->document()->pageCount() < 2 && !job->step(50)) {
        }
        return qint64(job->document()->pageCount());
    };
    benchdb::compareWithRaw(state, connection().info(), path);
}

void FirstPage(benchmark::State &state) { firstPage(state, false); }
void FirstPageTemplateRead(benchmark::State &state) { firstPage(state, true); }

void AllPages(benchmark::State &state)
{
    int pages = 0;
    state.counters["statements"] =
        double(benchdb::statementsOf([] {
                   benchmark::DoNotOptimize(openAdmissionsReport()->document()->pageCount());
               }).size());
    for (auto _ : state) {
        auto r = openAdmissionsReport();
        pages = r->document()->pageCount();
    }
    state.counters["pages"] = pages;
}

void Export(benchmark::State &state, report::ExportFormat format, const char *ending)
{
    auto r = openAdmissionsReport();
    const auto doc = r->document();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out.") + QString::fromLatin1(ending));
    for (auto _ : state) {
        if (format == report::ExportFormat::Pdf)
            report::writePdf(*doc, file);
        else
            report::writeXlsx(*doc, file);
    }
}

void ToPdf(benchmark::State &state) { Export(state, report::ExportFormat::Pdf, "pdf"); }
void ToXlsx(benchmark::State &state) { Export(state, report::ExportFormat::Xlsx, "xlsx"); }

} // namespace

BENCHMARK(BareQuery)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FirstPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(FirstPageTemplateRead)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(AllPages)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ToXlsx)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    config::settleLocalZone(); // as the program's main
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
