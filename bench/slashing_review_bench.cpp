// The item review window and the distribution of the insurer's amount on a claim of 2,000
// charge lines: the activation (every line into the clerk's work rows), the save of every
// line's tag and allowances, and the save of every item's insurer amount with the statement
// rebuild, each beside the very statements it sends replayed through sqlite3 or libpq.
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "deductions/NewSlashingDb.h"
#include "deductions/VldaAmountDb.h"

#include "app/AppState.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>

namespace {

constexpr int kLines = 2000;
std::unique_ptr<db::Connection> g_conn;
QString g_claim;
std::vector<deductions::NewSlashingDb::Item> g_items;

// The latest admission without a saved computation, given 2,000 bill lines of its own, and
// the same lines as compensable items of a computation.
void prepareClaim()
{
    db::Connection &c = *g_conn;
    g_claim = c.query(QStringLiteral(
                          "SELECT MAX(p.IDNum) AS v FROM Patient_Data.tbPatient p WHERE NOT EXISTS "
                          "(SELECT 1 FROM Benevant.tbMedActual a WHERE a.IDNum = p.IDNum)"))
                  .text(QStringLiteral("v"));
    db::Transaction tx(c);
    for (const char *table : {"Billing.tbBillDailyBill", "Benevant.Medic_Compensable",
                              "Benevant.Medic_DumpCompensable"})
        c.execute(QStringLiteral("DELETE FROM %1 WHERE IDNum = ?").arg(QLatin1String(table)),
                  {g_claim});
    auto bill = c.prepare(
        QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, TransDate, RevenueID, ItemID, "
                       "Description, Quantity, Amount, Discount, RefNum, LocationID) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, '10')"));
    auto item = c.prepare(QStringLiteral(
        "INSERT INTO Benevant.Medic_Compensable (IDNum, ItemID, RevenueID, Description, "
        "Amount, Position, isCompensable, isDistribute, RefNum, LocationID, Quantity) "
        "VALUES (?, ?, ?, ?, ?, ?, 0, 0, ?, '10', ?)"));
    const char *const revenue[] = {"PH", "LB", "XR", "OR"};
    const char *const position[] = {"2", "3", "3", "4"};
    for (int i = 0; i < kLines; ++i) {
        const QString code = QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0'));
        const QString amount = QStringLiteral("%1.50").arg(100 + i % 900);
        const QString ref = QStringLiteral("BR%1").arg(i);
        bill->execute({g_claim, QDateTime(QDate(2026, 11, 1), QTime(8, 0)).addSecs(i * 60),
                       QLatin1String(revenue[i % 4]), code, QStringLiteral("BENCH ITEM %1").arg(i),
                       1 + i % 5, amount, ref});
        item->execute({g_claim, code, QLatin1String(revenue[i % 4]),
                       QStringLiteral("BENCH ITEM %1").arg(i), amount,
                       QLatin1String(position[i % 4]), ref, 1 + i % 5});
    }
    tx.commit();
    const db::ResultSet rs = deductions::NewSlashingDb(c).items(g_claim, QStringLiteral("CLERK"));
    for (int r = 0; r < rs.rowCount(); ++r) {
        deductions::NewSlashingDb::Item it;
        it.code = rs.at(r, 1).toString();
        it.description = rs.at(r, 2).toString();
        it.amount = db::Money::fromVariant(rs.at(r, 3));
        it.revenueId = rs.at(r, 4).toString();
        it.quantity = db::Money::fromVariant(rs.at(r, 5));
        it.position = rs.at(r, 6).toString();
        it.tag = r % 7 == 0 ? QStringLiteral("1") : QStringLiteral("0");
        it.passThrough8 = rs.at(r, 8).toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        it.passThrough10 = rs.at(r, 10).toString();
        it.refNum = rs.at(r, 11).toString();
        g_items.push_back(it);
    }
}

void clearWorkRows()
{
    g_conn->execute(QStringLiteral("DELETE FROM Benevant.Medic_DumpCompensable WHERE IDNum = ?"),
                    {g_claim});
}

void Activation(benchmark::State &state)
{
    benchdb::Path path;
    path.name = QStringLiteral("review activation of 2,000 lines");
    path.setUp = clearWorkRows;
    path.run = [] {
        deductions::NewSlashingDb(app::Db()).activate(
            g_claim, app::EmployeeCode(), QStringLiteral("O"), QStringLiteral("1"), g_items);
        return qint64(g_items.size());
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

// The claim activated (untimed); the timed part writes every line's tag and allowances.
void ReviewSave(benchmark::State &state)
{
    clearWorkRows();
    deductions::NewSlashingDb(app::Db()).activate(g_claim, app::EmployeeCode(), QStringLiteral("O"),
                                                  QStringLiteral("1"), g_items);
    benchdb::Path path;
    path.name = QStringLiteral("review save of 2,000 lines");
    path.run = [] {
        deductions::NewSlashingDb(app::Db()).save(g_claim, app::EmployeeCode(), g_items);
        return qint64(g_items.size());
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

// Every item's insurer amount written, then the statement of the insurer's share rebuilt.
void DistributionSave(benchmark::State &state)
{
    std::vector<deductions::VldaAmountDb::Amount> amounts;
    for (const auto &it : g_items)
        amounts.push_back({it.revenueId, it.code, it.passThrough10, it.refNum, it.amount});
    benchdb::Path path;
    path.name = QStringLiteral("distribution save of 2,000 items");
    path.run = [&amounts] {
        deductions::VldaAmountDb(app::Db()).save(g_claim, app::EmployeeCode(), amounts);
        return qint64(amounts.size());
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

} // namespace

BENCHMARK(Activation)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ReviewSave)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(DistributionSave)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    return benchdb::runWindowBenchmarks(argc, argv, g_conn, [] {
        prepareClaim();
        return true;
    });
}
