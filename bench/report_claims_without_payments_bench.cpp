// The whole hospital's claims without payments (Reports/ClaimsWithoutPayments.brt) on the demo
// hospital of a million admissions: the bare statement the template reads, its first page
// beside the statement it sends, and all its pages.
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/RawReplay.h"

#include "platform/db/Connection.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

namespace {

// Beside this file's folder: the source tree's Reports/.
const QString kTemplate = QFileInfo(QStringLiteral(__FILE__))
                              .dir()
                              .filePath(QStringLiteral("../Reports/ClaimsWithoutPayments.brt"));

db::Connection &connection()
{
    static std::unique_ptr<db::Connection> c = benchdb::demoHospital();
    return *c;
}

// The template's own statement, read from the file so that the bare query stays the one the
// report sends.
QString statement()
{
    QFile f(kTemplate);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(kTemplate));
    const QString text = QString::fromUtf8(f.readAll());
    const auto m = QRegularExpression(QStringLiteral("\\ndata sql(?: whole)?\\n(.*?)\\nend\\n"),
                                      QRegularExpression::DotMatchesEverythingOption)
                       .match(text);
    if (!m.hasMatch())
        qFatal("no statement in %s", qPrintable(kTemplate));
    return m.captured(1);
}

std::unique_ptr<report::Report> openReport()
{
    auto r = report::Report::open(kTemplate);
    r->setConnection(&connection());
    r->setHospitalNameText(QStringLiteral("GENERAL HOSPITAL"));
    return r;
}

// The template's statement through the bare driver (sqlite3 / libpq).
void BareQuery(benchmark::State &state)
{
    const QString sql = statement();
    benchdb::timeBare(state, connection().info(), [&sql] { connection().query(sql); });
}

void FirstPage(benchmark::State &state)
{
    benchdb::Path path;
    path.name = QStringLiteral("claims without payments, first page");
    path.firstRows = 100;
    path.run = [] {
        auto r = openReport();
        auto job = r->startLayout();
        while (job->document()->pageCount() < 2 && !job->step(50)) {
        }
        return qint64(job->document()->pageCount());
    };
    // The first page's claims, the first 100 of the report's order, read by their keys.
    path.indexFloor = benchdb::byKeys(
        connection(), {QStringLiteral("Benevant.tbMedPatient")}, QStringLiteral("IDNum"),
        benchdb::keysOf(connection().query(statement()), QStringLiteral("IDNum")));
    benchdb::compareWithRaw(state, connection().info(), path);
}

// The statement read to its end through each cursor plan, side by side: a server-side
// cursor planned for its first rows, and the plain statement read row by row (the
// template's). SQLite steps the statement either way.
void readThrough(benchmark::State &state, db::CursorPlan plan)
{
    const QString sql = statement();
    qint64 rows = 0;
    for (auto _ : state) {
        auto cursor = connection().openCursor(sql, {}, QString(), db::CursorSharing::Alone, plan);
        rows = 0;
        while (cursor->next())
            ++rows;
    }
    state.counters["rows"] = double(rows);
}

void CursorFirstRows(benchmark::State &state) { readThrough(state, db::CursorPlan::FirstRows); }
void CursorWholeRead(benchmark::State &state) { readThrough(state, db::CursorPlan::WholeRead); }

void AllPages(benchmark::State &state)
{
    int pages = 0;
    state.counters["statements"] =
        double(benchdb::statementsOf([] {
                   benchmark::DoNotOptimize(openReport()->document()->pageCount());
               }).size());
    for (auto _ : state)
        pages = openReport()->document()->pageCount();
    state.counters["pages"] = pages;
}

} // namespace

BENCHMARK(BareQuery)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FirstPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(CursorFirstRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CursorWholeRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AllPages)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    config::settleLocalZone();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
