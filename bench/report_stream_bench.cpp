// The first page before the last: a 100,000-row report read through a cursor, against the
// bare query. The first page is timed against the query's first 100 rows, all pages against
// the query read to its end plus the layout of rows already read. The rows are admissions
// of the demo hospital (a million), grouped by attending doctor; the database sorts them
// before it gives the first. The *ByIndex pair reads them in the order of an index, so the
// first rows come at once. The program opens a template by its file, read and parsed once
// and shared by the reports opened from it after; *TemplateRead reads it afresh each time.
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/RawReplay.h"

#include "platform/db/Connection.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

const char *kStatement = "SELECT IDNum, HospNum, AdmDate, AttendingDr, RoomID, MemberType "
                         "FROM Patient_Data.tbPatient ORDER BY AttendingDr, IDNum LIMIT 100000";
const char *kByIndex = "SELECT IDNum, HospNum, AdmDate, AttendingDr, RoomID, MemberType "
                       "FROM Patient_Data.tbPatient ORDER BY IDNum LIMIT 100000";

QString templateText(const char *statement = kStatement)
{
    return QStringLiteral(R"(
report "Admissions by Doctor"
page letter portrait
margins 0.5
data sql
  %1
end
reportheader height=0.5
  text 0 0 7.5 0.3 "{%HospitalName}" font=bold,12 align=center
pageheader height=0.3
  text 0 0 1.2 0.2 "Adm. No." font=bold
  text 1.2 0 1.2 0.2 "Hosp. No." font=bold
  text 2.4 0 1.2 0.2 "Admitted" font=bold
  line 0 0.25 7.5 0
%2
detail height=0.18
  field 0 0 1.2 0.18 IDNum caption="Adm. No."
  field 1.2 0 1.2 0.18 HospNum caption="Hosp. No."
  field 2.4 0 1.2 0.18 AdmDate format="MM/dd/yyyy" caption="Admitted"
  field 3.6 0 1 0.18 RoomID caption="Room"
  field 4.6 0 1 0.18 MemberType format="#,##0" align=right caption="Member Type"
%3
pagefooter height=0.3
  text 0 0 7.5 0.2 "Page {%PageNumber} of {%PageCount}" align=center
)")
        .arg(QString::fromLatin1(statement),
             statement == kStatement ? QStringLiteral("groupheader AttendingDr height=0.25\n"
                                                      "  field 0 0 3 0.2 AttendingDr font=bold")
                                     : QString(),
             statement == kStatement ? QStringLiteral("groupfooter AttendingDr height=0.25\n"
                                                      "  count 4.6 0 1 0.2 align=right")
                                     : QString());
}

db::Connection &connection()
{
    static std::unique_ptr<db::Connection> c = benchdb::demoHospital();
    return *c;
}

// The template as a file in a folder of its own, dated a day back as the program's Reports/
// holds them (a file changed a moment ago is read again on every open).
QString templateFile(const char *statement)
{
    static QTemporaryDir dir;
    const QString path =
        dir.filePath(statement == kStatement ? QStringLiteral("AdmissionsByDoctor.brt")
                                             : QStringLiteral("AdmissionsByNumber.brt"));
    if (!QFile::exists(path)) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        f.write(templateText(statement).toUtf8());
        f.close();
        if (!f.open(QIODevice::ReadWrite) ||
            !f.setFileTime(QDateTime::currentDateTime().addDays(-1),
                           QFileDevice::FileModificationTime))
            qFatal("cannot date %s", qPrintable(path));
    }
    return path;
}

std::unique_ptr<report::Report> openReport(const char *statement = kStatement,
                                           bool readAfresh = false)
{
    auto r = readAfresh ? report::Report::fromText(templateText(statement),
                                                   QStringLiteral("AdmissionsByNumber.brt"))
                        : report::Report::open(templateFile(statement));
    r->setConnection(&connection());
    r->setHospitalNameText(QStringLiteral("GENERAL HOSPITAL"));
    return r;
}

// Resident memory of the process, in MB.
double residentMb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toDouble() * 4096 / (1024.0 * 1024.0) : 0;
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
        auto r = openReport(statement, readAfresh);
        auto job = r->startLayout();
        // Page 1 is whole once page 2 has begun.
        while (job->document()->pageCount() < 2 && !job->step(50)) {
        }
        benchmark::DoNotOptimize(job->document()->pageCount());
    }
}

void BareQueryFirst100Rows(benchmark::State &state) { first100Rows(state, kStatement); }
void FirstPage(benchmark::State &state) { firstPage(state, kStatement); }
void BareQueryFirst100RowsByIndex(benchmark::State &state) { first100Rows(state, kByIndex); }
void FirstPageByIndex(benchmark::State &state) { firstPage(state, kByIndex); }
void FirstPageByIndexTemplateRead(benchmark::State &state) { firstPage(state, kByIndex, true); }

void BareQueryAllRows(benchmark::State &state)
{
    benchdb::timeBare(state, connection().info(),
                      [] { connection().query(QString::fromLatin1(kStatement)); });
}

// The layout alone: the rows are read before the clock runs.
void LayoutOfRowsRead(benchmark::State &state)
{
    const db::ResultSet rows = connection().query(QString::fromLatin1(kStatement));
    for (auto _ : state) {
        state.PauseTiming();
        auto r = openReport();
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
        auto r = openReport();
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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
