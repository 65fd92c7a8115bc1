// Reports over a year on the demo hospital of a million admissions: the unpaid claims of the
// new format (Reports/UnderNEW.brt, every member type) and the untransmitted claims
// (Reports/UntransmittedClaims.brt, both kinds): the bare procedure call each template reads,
// its first page beside the statement it sends, and all its pages.
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/RawReplay.h"

#include "platform/db/Connection.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QVector>

#include <benchmark/benchmark.h>

namespace {

const QString kStart = QStringLiteral("01/01/2025");
const QString kEnd = QStringLiteral("12/31/2025");

// A report over the year: its template (beside this file's folder, in the source tree's
// Reports/), the parameters bound, and the procedure call its data reads.
struct YearList
{
    const char *name;
    const char *templateFile;
    QVector<report::NamedValue> parameters;
    const char *procedure;
    QVariantList arguments;
};

const YearList &list(int which)
{
    // clang-format off
    static const YearList lists[] = {
        {"unpaid claims (new format)", "UnderNEW.brt",
         {{QStringLiteral("@STARTDATE"), kStart}, {QStringLiteral("@ENDDATE"), kEnd},
          {QStringLiteral("@MEDICTYPE"), QStringLiteral("0")}, {QStringLiteral("AGENCY"), QStringLiteral("ALL")}},
         "Benevant..MedicRep_UnpaidNewFormat", {kStart, kEnd, QStringLiteral("0")}},
        {"untransmitted claims, both kinds", "UntransmittedClaims.brt",
         {{QStringLiteral("@STARTDATE"), kStart}, {QStringLiteral("@ENDDATE"), kEnd}},
         "Benevant..MedicRep_UntransmittedClaims", {kStart, kEnd, QVariant()}},
    };
    // clang-format on
    return lists[which];
}

db::Connection &connection()
{
    static std::unique_ptr<db::Connection> c = benchdb::demoHospital();
    return *c;
}

std::unique_ptr<report::Report> openReport(const YearList &l)
{
    auto r = report::Report::open(
        QFileInfo(QStringLiteral(__FILE__))
            .dir()
            .filePath(QStringLiteral("../Reports/") + QLatin1String(l.templateFile)));
    r->setConnection(&connection());
    r->setHospitalNameText(QStringLiteral("GENERAL HOSPITAL"));
    report::bindByName(r->parameterFields(), l.parameters);
    return r;
}

// The statements of the procedure call the template reads, through the bare driver.
void BareQuery(benchmark::State &state)
{
    const YearList &l = list(int(state.range(0)));
    state.SetLabel(l.name);
    benchdb::timeBare(state, connection().info(),
                      [&l] { connection().callQuery(QLatin1String(l.procedure), l.arguments); });
}

void FirstPage(benchmark::State &state)
{
    const YearList &l = list(int(state.range(0)));
    benchdb::Path path;
    path.name = QLatin1String(l.name) + QStringLiteral(", first page");
    path.firstRows = 100;
    path.run = [&l] {
        auto r = openReport(l);
        auto job = r->startLayout();
        while (job->document()->pageCount() < 2 && !job->step(50)) {
        }
        return qint64(job->document()->pageCount());
    };
    benchdb::compareWithRaw(state, connection().info(), path);
}

void AllPages(benchmark::State &state)
{
    const YearList &l = list(int(state.range(0)));
    state.SetLabel(l.name);
    int pages = 0;
    state.counters["statements"] =
        double(benchdb::statementsOf([&l] {
                   benchmark::DoNotOptimize(openReport(l)->document()->pageCount());
               }).size());
    for (auto _ : state)
        pages = openReport(l)->document()->pageCount();
    state.counters["pages"] = pages;
}

} // namespace

BENCHMARK(BareQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FirstPage)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK(AllPages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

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
