// The transmittal window's heaviest reads and its generation on a large demo hospital: the
// picker's first list (the claims ready for transmittal of a member type), a day's
// transmitted list and generations of 200 and 1,000 claims (number, tags, numbers, log rows,
// letter lines, staging rows in one transaction), each beside its own statements replayed
// through sqlite3 or libpq (bench/support/RawReplay.h) and beside its floor: a list's first
// 100 rows, the generation's changes made by a statement each for the whole batch.
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "transmittal/TransmittalDb.h"

#include "platform/db/DateText.h"
#include "platform/ui/ListPager.h"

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
    path.name =
        QStringLiteral("ready for transmittal, fee for service, %1, first page").arg(g_typeName);
    path.firstRows = ui::ListPager::PageRows; // the page the window reads first
    const auto page = [&] {
        return data.list(QStringLiteral("Benevant..Medic_GetForTransmittal_FeeService"),
                         {g_typeName, 0, path.firstRows});
    };
    path.run = [&] { return qint64(page().rowCount()); };
    // The page's claims and their computations (the fee-for-service test reads them).
    path.indexFloor = benchdb::byKeys(
        *g_conn, {QStringLiteral("Benevant.tbMedPatient"), QStringLiteral("Benevant.tbMedActual")},
        QStringLiteral("IDNum"), benchdb::keysOf(page(), QStringLiteral("Adm #")));
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

void DayTransmittedList(benchmark::State &state)
{
    transmittal::TransmittalDb data(*g_conn);
    benchdb::Path path;
    path.name = QStringLiteral("transmitted on %1").arg(db::date::toMdy(g_day));
    path.firstRows = 100; // the window's first page
    const auto page = [&] {
        return data.list(QStringLiteral("MedicTransmittal_List_All"),
                         {db::date::toMdy(g_day), g_type, QStringLiteral("1"), 1,
                          QStringLiteral("O"), 0, path.firstRows});
    };
    path.run = [&] { return qint64(page().rowCount()); };
    path.indexFloor =
        benchdb::byKeys(*g_conn, {QStringLiteral("Benevant.tbMedPatient")}, QStringLiteral("IDNum"),
                        benchdb::keysOf(page(), QStringLiteral("Adm. #")));
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

// `n` placeholders for an IN list.
QString marks(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

// The least a generation's changes take: the number drawn, then every claim of the batch
// tagged and numbered, logged, put on the letter and taken off the staging table, one
// statement each for the whole batch, in one transaction.
void generateAsSet(const transmittal::GenerationPlan &plan)
{
    db::Connection &c = *g_conn;
    const QVariantList ids(plan.ids.cbegin(), plan.ids.cend());
    const QString in = QStringLiteral(" IDNum IN (%1)").arg(marks(ids.size()));
    const QDateTime day(plan.date, QTime(0, 0));
    db::Transaction tx(c);
    const QString number = transmittal::TransmittalDb(c).drawNumber(plan.numberRequest);
    c.execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET TransDate = ?, TransBatch = ?, "
                       "BatchType = ?, TransUserID = ?, TransmittalNum = ? WHERE") +
            in,
        db::Params(QVariantList{day, plan.batchKind, plan.letter, plan.employee, number} + ids));
    c.execute(QStringLiteral("INSERT INTO Benevant.tbMedTransmittalLog (IDNum, EmployeeCode, "
                             "TransDate, isRefiled, TransBatch, DateLogged) SELECT IDNum, ?, ?, "
                             "0, ?, {{NOW}} FROM Benevant.tbMedPatient WHERE") +
                  in,
              db::Params(QVariantList{plan.employee, day, plan.batchKind} + ids));
    c.execute(QStringLiteral("DELETE FROM Benevant.tbMedTransmittalLetter WHERE EmployeeCode = ?"),
              {plan.employee});
    QStringList rows;
    QVariantList lines;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        rows << QStringLiteral("(?, ?, ?, ?, 0)");
        lines << plan.employee << int(i + 1) << ids[i] << day;
    }
    c.execute(QStringLiteral("INSERT INTO Benevant.tbMedTransmittalLetter (EmployeeCode, LineNo, "
                             "IDNum, TransDate, isRefiled) VALUES ") +
                  rows.join(QLatin1Char(',')),
              db::Params(lines));
    c.execute(QStringLiteral("DELETE FROM Benevant.Medic_DumpTransmittal WHERE isRefiled = '0' "
                             "AND") +
                  in,
              db::Params(ids));
    tx.commit();
}

// A new batch's generation: number drawn, tags, numbers, log rows, letter lines and the staged
// rows out, in one transaction.
void generate(benchmark::State &state, const QStringList &batch)
{
    transmittal::TransmittalDb data(*g_conn);
    transmittal::GenerationPlan plan;
    plan.ids = batch;
    plan.employee = QStringLiteral("CLERK");
    plan.date = QDate(2026, 12, 2);
    plan.drawNumber = true;
    plan.numberRequest = {transmittal::rules::Scheme::Default, false, 1, 2026};
    const QVariantList ids(batch.cbegin(), batch.cend());
    const QString in = QStringLiteral(" IDNum IN (%1)").arg(marks(ids.size()));
    const QDateTime day(plan.date, QTime(0, 0));
    benchdb::Path path;
    path.name = QStringLiteral("generation of %1 claims").arg(batch.size());
    // Each run starts from the batch untransmitted, without log rows of the day, so that what
    // the generation and its floor leave can be compared.
    path.setUp = [&] {
        data.untagTentative(batch, false);
        g_conn->execute(
            QStringLiteral("DELETE FROM Benevant.tbMedTransmittalLog WHERE TransDate = ? AND") + in,
            db::Params(QVariantList{day} + ids));
    };
    path.run = [&] {
        data.generate(plan);
        return qint64(plan.ids.size());
    };
    path.floor = [&] { generateAsSet(plan); };
    // The claims' marks (the number drawn differs from run to run: one number for all), the
    // log rows and the letter.
    path.result = [&] {
        QString out;
        const auto add = [&out](const db::ResultSet &rs) {
            for (const auto &row : rs.rows()) {
                for (const QVariant &v : row)
                    out += v.toString() + QLatin1Char('|');
                out += QLatin1Char('\n');
            }
        };
        add(g_conn->query(
            QStringLiteral("SELECT IDNum, TransDate, TransBatch, BatchType, TransUserID, "
                           "IndexNumber, RefiledDate FROM Benevant.tbMedPatient WHERE") +
                in + QStringLiteral(" ORDER BY IDNum"),
            db::Params(ids)));
        add(g_conn->query(
            QStringLiteral("SELECT COUNT(DISTINCT TransmittalNum) AS numbers, "
                           "COUNT(TransmittalNum) AS numbered FROM Benevant.tbMedPatient WHERE") +
                in,
            db::Params(ids)));
        add(g_conn->query(QStringLiteral("SELECT IDNum, EmployeeCode, isRefiled, TransBatch FROM "
                                         "Benevant.tbMedTransmittalLog WHERE TransDate = ? AND") +
                              in + QStringLiteral(" ORDER BY IDNum, EmployeeCode"),
                          db::Params(QVariantList{day} + ids)));
        add(g_conn->query(
            QStringLiteral("SELECT LineNo, IDNum, TransDate, isRefiled FROM "
                           "Benevant.tbMedTransmittalLetter WHERE EmployeeCode = ? ORDER BY "
                           "LineNo"),
            {plan.employee}));
        add(g_conn->query(QStringLiteral("SELECT COUNT(*) AS staged FROM "
                                         "Benevant.Medic_DumpTransmittal WHERE") +
                              in,
                          db::Params(ids)));
        return out;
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
