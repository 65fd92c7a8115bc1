// The master-file windows' reads on a large demo hospital: the member and employer deletion
// window's answer to a keystroke, the member, employer and zip-code pickers' answer to one,
// the purging window's listing of a month's claims (fully paid, under-paid; every tagged
// claim), the classification window's drug list and the quality objective's generation of the
// last transmitted month (and of the twelve months to it), each beside its own statements
// replayed through sqlite3 or libpq (bench/support/RawReplay.h).
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "master_files/BuildFilesDb.h"
#include "master_files/MasterFilesDb.h"

#include "components/members/clsEmployerList.h"
#include "components/members/clsMemberList.h"
#include "components/zipcodes/clsZipCodeList.h"

#include "platform/db/DateText.h"
#include "platform/ui/ListPager.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

std::unique_ptr<db::Connection> g_conn;
QDate g_month;          // the first day of the month before the last discharge
QDate g_sent;           // the first day of the month of the last transmittal step
QString g_memberPrefix; // the first two characters of the lowest member number

// The pickers as start-up connects them.
std::unique_ptr<clsMemberList> g_members;
std::unique_ptr<clsEmployerList> g_employers;
std::unique_ptr<clsZipCodeList> g_zipCodes;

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
    g_memberPrefix =
        g_conn->query(QStringLiteral("SELECT MIN(MemberNumber) AS n FROM Benevant.tbMedMember"))
            .text(QStringLiteral("n"))
            .left(2);
}

bool connectPickers()
{
    QString cs = app::State().login->ConnectionString();
    g_members = std::make_unique<clsMemberList>();
    g_employers = std::make_unique<clsEmployerList>();
    g_zipCodes = std::make_unique<clsZipCodeList>();
    return g_members->InitConnection(cs) && g_employers->InitConnection(cs) &&
           g_zipCodes->InitConnection(cs);
}

// A keystroke's answer is the first page of the list.
constexpr qint64 kPage = ui::ListPager::PageRows;

void MemberKeystroke(benchmark::State &state)
{
    master_files::MasterFilesDb data(*g_conn);
    benchdb::Path path;
    path.name = QStringLiteral("members beginning SAN");
    path.firstRows = 100;
    path.run = [&] {
        return qint64(data.list(true, QStringLiteral("SAN"), 0, int(kPage)).rowCount());
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

void EmployerKeystroke(benchmark::State &state)
{
    master_files::MasterFilesDb data(*g_conn);
    benchdb::Path path;
    path.name = QStringLiteral("employers beginning M");
    path.firstRows = 100;
    path.run = [&] {
        return qint64(data.list(false, QStringLiteral("M"), 0, int(kPage)).rowCount());
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

// A picker's answer to a keystroke: the first page of the matches of the text typed, beside
// its statement read for its first 100 rows.

void picker(benchmark::State &state, const QString &name, const std::function<qint64()> &rows)
{
    benchdb::Path path;
    path.name = name;
    path.firstRows = kPage;
    path.run = rows;
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

void MemberPickerName(benchmark::State &state)
{
    picker(state, QStringLiteral("member picker \"SA\""), [] {
        return qint64(g_members->Members(QStringLiteral("SA"), QString(), 0, kPage).rowCount());
    });
}

void MemberPickerNumber(benchmark::State &state)
{
    picker(state, QStringLiteral("member picker \"%1\"").arg(g_memberPrefix), [] {
        return qint64(g_members->Members(g_memberPrefix, QString(), 0, kPage).rowCount());
    });
}

void EmployerPicker(benchmark::State &state)
{
    picker(state, QStringLiteral("employer picker \"E\""),
           [] { return qint64(g_employers->Employers(QStringLiteral("E"), 0, kPage).rowCount()); });
}

void ZipCodePicker(benchmark::State &state)
{
    picker(state, QStringLiteral("zip-code picker \"3\""),
           [] { return qint64(g_zipCodes->ZipCodes(QStringLiteral("3"), 0, kPage).rowCount()); });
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
    const auto list = [&] {
        return data.purgeList(db::date::toMdy(g_month),
                              db::date::toMdy(g_month.addMonths(1).addDays(-1)), kind, QString());
    };
    path.run = [&] { return qint64(list().rowCount()); };
    path.indexFloor =
        benchdb::byKeys(*g_conn, {QStringLiteral("Benevant.tbMedPatient")}, QStringLiteral("IDNum"),
                        benchdb::keysOf(list(), QStringLiteral("ADM #")));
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
BENCHMARK(MemberPickerName)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(MemberPickerNumber)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(EmployerPicker)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ZipCodePicker)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(PurgeListMonth)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(DrugList)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(QualityObjective)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    return benchdb::runWindowBenchmarks(
        argc, argv, g_conn,
        [] {
            prepare();
            return connectPickers();
        },
        [] {
            g_members.reset();
            g_employers.reset();
            g_zipCodes.reset();
        });
}
