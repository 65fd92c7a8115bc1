// The payment windows' reads on a large demo hospital: the receipt search of a month, the
// receipt list's answer to a keystroke, the batch window's list of one receipt's payments and
// the payments-by-patient selection of a month and of a year, each beside its own statements
// replayed through sqlite3 or libpq (bench/support/RawReplay.h).
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "payments/PaymentsDb.h"

#include "platform/db/DateText.h"

#include "platform/ui/ListPager.h"

#include <benchmark/benchmark.h>

#include <limits>

#include <QApplication>

namespace {

std::unique_ptr<db::Connection> g_conn;
QString g_receipt; // the receipt with the most payments
QDate g_month;     // the first day of the month with the most discharges

void prepare()
{
    db::Connection &c = *g_conn;
    g_receipt = c.query(QStringLiteral(
                            "SELECT ORNumber, COUNT(*) AS n FROM Benevant.tbMedPayment "
                            "WHERE ORNumber IS NOT NULL GROUP BY ORNumber ORDER BY n DESC LIMIT 1"))
                    .text(QStringLiteral("ORNumber"));
    const auto latest = db::date::fromVariant(
        c.query(QStringLiteral("SELECT MAX(DischargeDate) AS d FROM Benevant.tbMedPatient"))
            .value(QStringLiteral("d")));
    const QDate last = latest ? latest->date() : QDate(2026, 11, 30);
    g_month = QDate(last.year(), last.month(), 1).addMonths(-1);
}

void ReceiptSearchMonth(benchmark::State &state)
{
    payments::PaymentsDb data(*g_conn);
    benchdb::Path path;
    path.name =
        QStringLiteral("insurer receipts of %1").arg(g_month.toString(QStringLiteral("MM/yyyy")));
    path.firstRows = 100; // the floor of a list's first page
    path.run = [&] {
        return qint64(data.receipts(g_month, g_month.addMonths(1).addDays(-1), 0, 100).rowCount());
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

void ReceiptListKeystroke(benchmark::State &state)
{
    payments::PaymentsDb data(*g_conn);
    benchdb::Path path;
    path.name = QStringLiteral("receipts beginning OR70, member type 1");
    path.firstRows = 100;
    path.run = [&] {
        return qint64(data.receiptList(QStringLiteral("1"), QStringLiteral("OR70"), 0,
                                       ui::ListPager::PageRows)
                          .rowCount());
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

void BatchReceiptList(benchmark::State &state)
{
    payments::PaymentsDb data(*g_conn);
    benchdb::Path path;
    path.name = QStringLiteral("payments of receipt %1").arg(g_receipt);
    path.firstRows = 100;
    path.run = [&] {
        return qint64(data.receiptPayments(g_receipt, QDate(2026, 12, 1)).rowCount());
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

// The selection stores the claims at the status in the user's work rows with one statement,
// whatever their number: the raw side, those statements bare, is this work's floor.
void paymentsByPatient(benchmark::State &state, const QDate &from, const QDate &to)
{
    payments::PaymentsDb data(*g_conn);
    benchdb::Path path;
    path.name = QStringLiteral("under-paid claims discharged %1 to %2, all member types")
                    .arg(db::date::toMdy(from), db::date::toMdy(to));
    path.run = [&] {
        data.runSelection(QStringLiteral("MedicRep_GetPaymentUnderPaidAll"),
                          {db::date::toMdy(from), db::date::toMdy(to), QStringLiteral("1"),
                           QStringLiteral("CLERK")});
        return qint64(data.selectedClaims(QStringLiteral("CLERK")).rowCount());
    };
    // The claims kept, each read by its key with its payments: what the month's rows cost
    // through their indexes.
    path.run();
    path.indexFloor = benchdb::byKeys(
        *g_conn, {QStringLiteral("Benevant.tbMedPatient"), QStringLiteral("Benevant.tbMedPayment")},
        QStringLiteral("IDNum"),
        benchdb::keysOf(data.selectedClaims(QStringLiteral("CLERK")), QStringLiteral("IDnum"),
                        std::numeric_limits<int>::max()));
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

void PaymentsByPatientMonth(benchmark::State &state)
{
    paymentsByPatient(state, g_month, g_month.addMonths(1).addDays(-1));
}

void PaymentsByPatientYear(benchmark::State &state)
{
    paymentsByPatient(state, g_month.addMonths(-11), g_month.addMonths(1).addDays(-1));
}

} // namespace

BENCHMARK(ReceiptSearchMonth)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ReceiptListKeystroke)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BatchReceiptList)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(PaymentsByPatientMonth)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(PaymentsByPatientYear)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    return benchdb::runWindowBenchmarks(argc, argv, g_conn, [] {
        prepare();
        return true;
    });
}
