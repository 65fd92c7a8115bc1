// The transmittal window's heaviest reads and its generation on a large demo hospital: the
// picker's first list (the claims ready for transmittal of a member type), a day's
// transmitted list and generations of 200 and 1,000 claims (number, tags, numbers, log rows,
// letter lines, staging rows in one transaction), each beside its own statements replayed
// through sqlite3 or libpq (bench/support/RawReplay.h).
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "transmittal/TransmittalDb.h"

#include "platform/db/DateText.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

std::unique_ptr<db::Connection> g_conn;

// The member type with the most claims, and the day on which most of them were transmitted.
QString g_type;
QString g_typeName;
QDate g_day;
QStringList g_batch;    // 200 claims not yet transmitted
QStringList g_bigBatch; // 1,000 of them (as many as the hospital has, when fewer)

void prepare()
{
    db::Connection &c = *g_conn;
    g_type =
        c
            .query(QStringLiteral(
                "SELECT MemberType, COUNT(*) AS n FROM Benevant.tbMedPatient GROUP BY MemberType "
                "ORDER BY n DESC LIMIT 1"))
            .text(QStringLiteral("MemberType"));
    g_typeName = c.query(QStringLiteral("SELECT Name FROM Benevant.tbMedType WHERE code = ?"),
                         {g_type.toInt()})
                     .text(QStringLiteral("Name"));
    const db::ResultSet day = c.query(
        QStringLiteral("SELECT SUBSTR(CAST(TransDate AS VARCHAR(30)), 1, 10) AS d, COUNT(*) AS n "
                       "FROM Benevant.tbMedPatient WHERE TransDate IS NOT NULL GROUP BY "
                       "SUBSTR(CAST(TransDate AS VARCHAR(30)), 1, 10) ORDER BY n DESC LIMIT 1"));
    g_day = QDate::fromString(day.text(QStringLiteral("d")), Qt::ISODate);
    if (!g_day.isValid())
        g_day = QDate(2026, 11, 24);
    const db::ResultSet ids =
        c.query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE TransDate IS NULL "
                               "ORDER BY IDNum DESC LIMIT 1000"));
    for (const auto &row : ids.rows())
        g_bigBatch << row[0].toString();
    g_batch = g_bigBatch.mid(0, 200);
}

void PickerFirstList(benchmark::State &state)
{
    transmittal::TransmittalDb data(*g_conn);
    benchdb::Path path;
    path.name = QStringLiteral("ready for transmittal, fee for service, %1").arg(g_typeName);
    path.run = [&] {
        return qint64(
            data.list(QStringLiteral("Benevant..Medic_GetForTransmittal_FeeService"), {g_typeName})
                .rowCount());
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

void DayTransmittedList(benchmark::State &state)
{
    transmittal::TransmittalDb data(*g_conn);
    benchdb::Path path;
    path.name = QStringLiteral("transmitted on %1").arg(db::date::toMdy(g_day));
    path.run = [&] {
        return qint64(
            data.list(QStringLiteral("MedicTransmittal_List_All"),
                      {db::date::toMdy(g_day), g_type, QStringLiteral("1"), 1, QStringLiteral("O")})
                .rowCount());
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

// A new batch's generation: number drawn, tags, numbers, log rows, letter lines and the staged
// rows out, in one transaction. Its statements are set-based, as many for 1,000 claims as for
// one, so the raw side (those statements sent bare) is the floor of this work.
void generate(benchmark::State &state, const QStringList &batch)
{
    transmittal::TransmittalDb data(*g_conn);
    transmittal::GenerationPlan plan;
    plan.ids = batch;
    plan.employee = QStringLiteral("CLERK");
    plan.date = QDate(2026, 12, 2);
    plan.drawNumber = true;
    plan.numberRequest = {transmittal::rules::Scheme::Default, false, 1, 2026};
    benchdb::Path path;
    path.name = QStringLiteral("generation of %1 claims").arg(batch.size());
    // Each run starts from the batch untransmitted.
    path.setUp = [&] { data.untagTentative(batch, false); };
    path.run = [&] {
        data.generate(plan);
        return qint64(plan.ids.size());
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

void Generate200(benchmark::State &state) { generate(state, g_batch); }
void Generate1000(benchmark::State &state) { generate(state, g_bigBatch); }

} // namespace

BENCHMARK(PickerFirstList)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(DayTransmittedList)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Generate200)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Generate1000)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    return benchdb::runWindowBenchmarks(argc, argv, g_conn, [] {
        prepare();
        return true;
    });
}
