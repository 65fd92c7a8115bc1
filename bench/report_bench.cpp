// The report engine on 100,000 detail rows: the bare query, the first page (beside the
// statement it sends), all pages, PDF and .xlsx. Rows are admissions of the demo hospital,
// grouped by attending doctor (an index gives them in that order).
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/RawReplay.h"

#include "platform/db/Connection.h"
#include "platform/report/Export.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const char *kStatement = "SELECT IDNum, HospNum, AdmDate, AttendingDr, RoomID, MemberType "
                         "FROM Patient_Data.tbPatient ORDER BY AttendingDr, IDNum LIMIT 100000";

QString templateText()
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
groupheader AttendingDr height=0.25
  field 0 0 3 0.2 AttendingDr font=bold
detail height=0.18
  field 0 0 1.2 0.18 IDNum caption="Adm. No."
  field 1.2 0 1.2 0.18 HospNum caption="Hosp. No."
  field 2.4 0 1.2 0.18 AdmDate format="MM/dd/yyyy" caption="Admitted"
  field 3.6 0 1 0.18 RoomID caption="Room"
  field 4.6 0 1 0.18 MemberType format="#,##0" align=right caption="Member Type"
groupfooter AttendingDr height=0.25
  count 4.6 0 1 0.2 align=right
pagefooter height=0.3
  text 0 0 7.5 0.2 "Page {%PageNumber} of {%PageCount}" align=center
)")
        .arg(QString::fromLatin1(kStatement));
}

db::Connection &connection()
{
    static std::unique_ptr<db::Connection> c = benchdb::demoHospital();
    return *c;
}

// The template as a file dated a day back, as the program's Reports/ holds them: the program
// opens a report from its file, read once and shared by the opens after.
QString templateFile()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("AdmissionsByDoctor.brt"));
    if (!QFile::exists(path)) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        f.write(templateText().toUtf8());
        f.close();
        if (!f.open(QIODevice::ReadWrite) ||
            !f.setFileTime(QDateTime::currentDateTime().addDays(-1),
                           QFileDevice::FileModificationTime))
            qFatal("cannot date %s", qPrintable(path));
    }
    return path;
}

// `readAfresh`: the template parsed from its text, as the first open of a session does.
std::unique_ptr<report::Report> openReport(bool readAfresh = false)
{
    auto r = readAfresh ? report::Report::fromText(templateText(),
                                                   QStringLiteral("AdmissionsByDoctor.brt"))
                        : report::Report::open(templateFile());
    r->setConnection(&connection());
    r->setHospitalNameText(QStringLiteral("GENERAL HOSPITAL"));
    return r;
}

// The query through the bare driver (sqlite3 / libpq).
void BareQuery(benchmark::State &state)
{
    benchdb::timeBare(state, connection().info(),
                      [] { connection().query(QString::fromLatin1(kStatement)); });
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
        auto r = openReport(readAfresh);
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
                   benchmark::DoNotOptimize(openReport()->document()->pageCount());
               }).size());
    for (auto _ : state) {
        auto r = openReport();
        pages = r->document()->pageCount();
    }
    state.counters["pages"] = pages;
}

void Export(benchmark::State &state, report::ExportFormat format, const char *ending)
{
    auto r = openReport();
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
