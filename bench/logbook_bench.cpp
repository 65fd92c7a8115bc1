// A month's laboratory logbook on a large demo hospital: the clerk's work rows deleted and
// filled for the last whole month of laboratory lines, beside its own statements replayed
// through sqlite3 or libpq (bench/support/RawReplay.h).
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "reports/dialogs/LogbookDialogsDb.h"

#include "platform/db/DateText.h"

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<db::Connection> g_conn;
QDate g_month = QDate(2025, 12, 1); // the last whole month of laboratory lines

void prepare()
{
    const auto latest = db::date::fromVariant(
        g_conn
            ->query(QStringLiteral(
                "SELECT MAX(TransDate) AS d FROM Billing.tbBillDailyBill WHERE RevenueID = 'LB'"))
            .value(QStringLiteral("d")));
    if (latest) {
        const QDate d = latest->date();
        g_month = QDate(d.year(), d.month(), 1).addMonths(-1);
    }
}

void LaboratoryLogbookMonth(benchmark::State &state)
{
    reports::LogbookDialogsDb data(*g_conn);
    const QString start = db::date::toMdy(g_month);
    const QString end = db::date::toMdy(g_month.addMonths(1).addDays(-1));
    benchdb::Path path;
    path.name = QStringLiteral("laboratory logbook %1 to %2").arg(start, end);
    path.run = [&] {
        data.prepareLogbook(reports::LogbookDialogsDb::Logbook::Laboratory, start, end,
                            QStringLiteral("CLERK"));
        return qint64(
            g_conn
                ->query(
                    QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedRepDepartmentLogBook "
                                   "WHERE UserID = ? AND LogType = 'LB'"),
                    {QStringLiteral("CLERK")})
                .integer(QStringLiteral("n")));
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

} // namespace

BENCHMARK(LaboratoryLogbookMonth)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    return benchdb::runWindowBenchmarks(argc, argv, g_conn, [] {
        prepare();
        return true;
    });
}
