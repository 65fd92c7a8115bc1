// The receivables status fills on a large demo hospital: a year's under-paid and over-paid
// claims of every member type as the year closed, and its under-paid claims as of today, each
// put in the clerk's work rows, beside its own statements replayed through sqlite3 or libpq
// (bench/support/RawReplay.h).
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "reports/dialogs/ReceivablesDialogsDb.h"

#include "platform/db/DateText.h"

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<db::Connection> g_conn;
int g_year = 2025; // the last whole year of discharges

void prepare()
{
    const auto latest = db::date::fromVariant(
        g_conn->query(QStringLiteral("SELECT MAX(DischargeDate) AS d FROM Benevant.tbMedPatient"))
            .value(QStringLiteral("d")));
    if (latest)
        g_year = latest->date().year() - 1;
}

void fillYear(benchmark::State &state, const char *procedure, const char *what)
{
    reports::ReceivablesDialogsDb data(*g_conn);
    benchdb::Path path;
    path.name = QString::fromLatin1(what).arg(g_year);
    path.run = [&] {
        data.prepare(QString::fromLatin1(procedure),
                     {db::date::toMdy(QDate(g_year, 1, 1)), db::date::toMdy(QDate(g_year, 12, 31)),
                      QStringLiteral("1"), QStringLiteral("CLERK")});
        return qint64(g_conn
                          ->query(QStringLiteral("SELECT COUNT(*) AS n FROM "
                                                 "Benevant.Medic_Underpaid WHERE EmployeeCode = ?"),
                                  {QStringLiteral("CLERK")})
                          .integer(QStringLiteral("n")));
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

void UnderPaidYear(benchmark::State &state)
{
    fillYear(state, "MedicRep_GetUnderPaidAll", "under-paid claims of %1, all member types");
}

void OverPaidYear(benchmark::State &state)
{
    fillYear(state, "MedicRep_GetOverPaidAll", "over-paid claims of %1, all member types");
}

void UnderPaidYearUpdated(benchmark::State &state)
{
    fillYear(state, "MedicRep_GetUnderPaidUpdated",
             "under-paid claims of %1 as of today, member type 1");
}

} // namespace

BENCHMARK(UnderPaidYear)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(OverPaidYear)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(UnderPaidYearUpdated)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    return benchdb::runWindowBenchmarks(argc, argv, g_conn, [] {
        prepare();
        return true;
    });
}
