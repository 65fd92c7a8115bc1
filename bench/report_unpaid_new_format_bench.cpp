// The unpaid claims of the new format (Reports/UnderNEW.brt, every member type) over a year
// on the demo hospital of a million admissions: the bare procedure call the template reads,
// its first page beside the statement it sends, and all its pages.
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/RawReplay.h"

#include "platform/db/Connection.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

// Beside this file's folder: the source tree's Reports/.
const QString kTemplate = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../Reports/UnderNEW.brt"));
const QString kStart = QStringLiteral("01/01/2025");
const QString kEnd = QStringLiteral("12/31/2025");

db::Connection &connection()
{
    static std::unique_ptr<db::Connection> c = benchdb::demoHospital();
    return *c;
}

std::unique_ptr<report::Report> openReport()
{
    auto r = report::Report::open(kTemplate);
    r->setConnection(&connection());
    r->setHospitalNameText(QStringLiteral("GENERAL HOSPITAL"));
    report::bindByName(r->parameterFields(), {{QStringLiteral("@STARTDATE"), kStart},
                                              {QStringLiteral("@ENDDATE"), kEnd},
                                              {QStringLiteral("@MEDICTYPE"), QStringLiteral("0")},
                                              {QStringLiteral("AGENCY"), QStringLiteral("ALL")}});
    return r;
}

void BareQuery(benchmark::State &state)
{
    int rows = 0;
    for (auto _ : state) {
        const db::ResultSet rs = connection().callQuery(QStringLiteral("Benevant..MedicRep_UnpaidNewFormat"),
                                                        {kStart, kEnd, QStringLiteral("0")});
        rows = rs.rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}

void FirstPage(benchmark::State &state)
{
    benchdb::Path path;
    path.name = QStringLiteral("unpaid claims (new format), first page");
    path.run = [] {
        auto r = openReport();
        auto job = r->startLayout();
        while (job->document()->pageCount() < 2 && !job->step(50)) {}
        return qint64(job->document()->pageCount());
    };
    benchdb::compareWithRaw(state, connection().info(), path);
}

void AllPages(benchmark::State &state)
{
    int pages = 0;
    state.counters["statements"] =
        double(benchdb::statementsOf([] { benchmark::DoNotOptimize(openReport()->document()->pageCount()); }).size());
    for (auto _ : state)
        pages = openReport()->document()->pageCount();
    state.counters["pages"] = pages;
}

} // namespace

BENCHMARK(BareQuery)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FirstPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(AllPages)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    config::settleLocalZone();
    QApplication app(argc, argv);
    connection(); // a first run builds the demo hospital here, outside the timings
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
