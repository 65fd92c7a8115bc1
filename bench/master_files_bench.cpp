// The master-file windows' reads on a large demo hospital: the member and employer deletion
// window's answer to a keystroke, the purging window's listing of a month's claims (fully paid,
// under-paid; every tagged claim), the
// classification window's drug list and the quality objective's generation of the last
// transmitted month (and of the twelve months to it), each beside its own statements replayed
// through sqlite3 or libpq (bench/support/RawReplay.h).
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "master_files/BuildFilesDb.h"
#include "master_files/MasterFilesDb.h"

#include "platform/db/DateText.h"

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<db::Connection> g_conn;
QDate g_month; // the first day of the month before the last discharge
QDate g_sent;  // the first day of the month of the last transmittal step

void prepare()
{
    const auto latest = db::date::fromVariant(
        g_conn->query(QStringLiteral("SELECT MAX(DischargeDate) AS d FROM Benevant.tbMedPatient"))
            .value(QStringLiteral("d")));
    const QDate last = latest ? latest->date() : QDate(2026, 11, 30);
    g_month = QDate(last.year(), last.month(), 1).addMonths(-1);
    const auto sent = db::date::fromVariant(
        g_conn
            ->query(QStringLiteral("SELECT MAX(StepDate) AS d FROM Benevant.tbMedQualityObjective "
                                   "WHERE Step = 'TRANSMITTED'"))
            .value(QStringLiteral("d")));
    const QDate s = sent ? sent->date() : last;
    g_sent = QDate(s.year(), s.month(), 1);
}

void MemberKeystroke(benchmark::State &state)
{
    master_files::MasterFilesDb data(*g_conn);
    benchdb::Path path;
    path.name = QStringLiteral("members beginning SAN");
    path.firstRows = 100;
    path.run = [&] { return qint64(data.list(true, QStringLiteral("SAN")).rowCount()); };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

void EmployerKeystroke(benchmark::State &state)
{
    master_files::MasterFilesDb data(*g_conn);
    benchdb::Path path;
    path.name = QStringLiteral("employers beginning M");
    path.firstRows = 100;
    path.run = [&] { return qint64(data.list(false, QStringLiteral("M")).rowCount()); };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

void PurgeListMonth(benchmark::State &state)
{
    master_files::MasterFilesDb data(*g_conn);
    benchdb::Path path;
    const int kind = int(state.range(0));
    path.name = QStringLiteral("claims to purge discharged in %1, kind %2")
                    .arg(g_month.toString(QStringLiteral("MM/yyyy")))
                    .arg(kind);
    path.firstRows = 100;
    path.run = [&] {
        return qint64(data.purgeList(db::date::toMdy(g_month),
                                     db::date::toMdy(g_month.addMonths(1).addDays(-1)), kind,
                                     QString())
                          .rowCount());
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

void DrugList(benchmark::State &state)
{
    master_files::BuildFilesDb data(*g_conn);
    benchdb::Path path;
    path.name = QStringLiteral("supplies beginning S");
    path.firstRows = 100;
    path.run = [&] { return qint64(data.supplies(QStringLiteral("S")).rowCount()); };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

// The table emptied and the months generated in one transaction, as "GENERATE" does; the
// rows it made (a month's transmitted claims) are what the path shows.
void QualityObjective(benchmark::State &state)
{
    master_files::MasterFilesDb data(*g_conn);
    const int count = int(state.range(0));
    QVector<QDate> months;
    for (int i = count - 1; i >= 0; --i)
        months << g_sent.addMonths(-i);
    benchdb::Path path;
    path.name = QStringLiteral("quality objective of %1 month(s) to %2")
                    .arg(count)
                    .arg(g_sent.toString(QStringLiteral("MM/yyyy")));
    path.run = [&] {
        data.generateQualityObjective(months);
        return qint64(g_conn->query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbmedQO"))
                          .integer(QStringLiteral("n")));
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

} // namespace

BENCHMARK(MemberKeystroke)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(EmployerKeystroke)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(PurgeListMonth)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(DrugList)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(QualityObjective)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    return benchdb::runWindowBenchmarks(argc, argv, g_conn, [] {
        prepare();
        return true;
    });
}
