// The slashing of a claim of 2,000 charge lines on a large demo hospital: the activation (every
// line into the clerk's work rows, then the charge dump rebuilt), one tag with its rebuild,
// and the save of the allowed quantities of every line, each beside the very statements it
// sends replayed through sqlite3 or libpq in the same iterations.
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "deductions/DeductionsDb.h"

#include "app/AppState.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>

namespace {

constexpr int kLines = 2000;
std::unique_ptr<db::Connection> g_conn;
QString g_claim;
std::vector<deductions::SlashItem> g_items;

// The latest admission without a saved computation, given 2,000 bill lines of its own.
void prepareClaim()
{
    db::Connection &c = *g_conn;
    g_claim = c.query(QStringLiteral(
                          "SELECT MAX(p.IDNum) AS v FROM Patient_Data.tbPatient p WHERE NOT EXISTS "
                          "(SELECT 1 FROM Benevant.tbMedActual a WHERE a.IDNum = p.IDNum)"))
                  .text(QStringLiteral("v"));
    db::Transaction tx(c);
    c.execute(QStringLiteral("DELETE FROM Billing.tbBillDailyBill WHERE IDNum = ?"), {g_claim});
    auto add = c.prepare(
        QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, TransDate, RevenueID, ItemID, "
                       "Description, Quantity, Amount, Discount, RefNum, LocationID, UserID) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)"));
    const char *const revenue[] = {"PH", "LB", "XR", "CS", "RB", "OR"};
    for (int i = 0; i < kLines; ++i) {
        const QString rev = QString::fromLatin1(revenue[i % 6]);
        add->execute({g_claim, QDateTime(QDate(2026, 11, 1), QTime(8, 0)).addSecs(i * 60), rev,
                      QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0')),
                      QStringLiteral("BENCH ITEM %1").arg(i), 1 + i % 5,
                      QStringLiteral("%1.50").arg(100 + i % 900), QStringLiteral("BR%1").arg(i),
                      rev == QLatin1String("PH") ? QStringLiteral("20") : rev,
                      QStringLiteral("CLERK")});
    }
    tx.commit();
    deductions::DeductionsDb d(c);
    g_items = deductions::itemsOf(d.currentItems(g_claim), true);
}

void clearWorkRows() { deductions::DeductionsDb(*g_conn).deleteDump(g_claim); }

void Activation(benchmark::State &state)
{
    benchdb::Path path;
    path.name = QStringLiteral("slashing activation of 2,000 lines");
    path.setUp = clearWorkRows;
    path.run = [] {
        deductions::DeductionsDb d(app::Db());
        d.activateWithDump(g_claim, QStringLiteral("O"), QStringLiteral("1"), app::EmployeeCode(),
                           g_items, false, {});
        return qint64(g_items.size());
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

// The claim activated (untimed); the timed part is one tag: the line's rows and the dump.
void Tag(benchmark::State &state)
{
    clearWorkRows();
    deductions::DeductionsDb(app::Db()).activateWithDump(
        g_claim, QStringLiteral("O"), QStringLiteral("1"), app::EmployeeCode(), g_items, false, {});
    bool tagged = false;
    benchdb::Path path;
    path.name = QStringLiteral("one tag of a 2,000-line claim");
    path.run = [&tagged] {
        const deductions::SlashItem &item = g_items[1];
        tagged = !tagged;
        deductions::DeductionsDb(app::Db()).tagLine(g_claim, item.code, item.revenueId, item.refNum,
                                                    tagged, item.quantity, item.amount);
        return qint64(1);
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

// The allowed quantity and amount of every line written at once (the allowed-quantity
// window's Update/Exit).
void AllowanceSave(benchmark::State &state)
{
    std::vector<deductions::DeductionsDb::Allowance> rows;
    for (const auto &item : g_items)
        rows.push_back(
            {item.code, item.revenueId, item.locationId, item.quantity, item.amount, false});
    benchdb::Path path;
    path.name = QStringLiteral("allowances of 2,000 lines saved");
    path.run = [&rows] {
        deductions::DeductionsDb(app::Db()).writeUserAllowances(g_claim, app::EmployeeCode(), rows);
        return qint64(rows.size());
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

} // namespace

BENCHMARK(Activation)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Tag)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(AllowanceSave)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    return benchdb::runWindowBenchmarks(argc, argv, g_conn, [] {
        prepareClaim();
        return true;
    });
}
