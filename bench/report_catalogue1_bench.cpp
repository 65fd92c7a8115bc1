// Five of the first viewer's reports on a large demo hospital, opened from their templates in
// Reports/ with the parameters their catalogue entries give: the aging by year (a year of
// discharges still owed), the aging by range (a year of transmittals), the payment register of the
// busiest receipt and of a month, the under-paid accounts of a month of discharges and the daily
// in-patient census of a month. Each as its procedure's rows, its first page and all its pages,
// beside the statements it sends replayed through sqlite3 or libpq (bench/support/RawReplay.h).
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/RawReplay.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

db::Connection &connection()
{
    static std::unique_ptr<db::Connection> c = benchdb::demoHospital();
    return *c;
}

// Beside this file's folder: the source tree's Reports/.
QString templatePath(const char *name)
{
    return QFileInfo(QStringLiteral(__FILE__))
        .dir()
        .filePath(QStringLiteral("../Reports/%1.brt").arg(QLatin1String(name)));
}

// What the benchmarks ask for, chosen from the data once.
struct Inputs
{
    int year = 2025;      // the last whole year of discharges
    QDate month;          // the first day of the last whole month of discharges
    QDate admittedMonth;  // the first day of the last whole month of admissions
    QString receipt;      // the receipt with the most payments
    QDate paidMonth;      // the first day of the month with the most payments
    int transYear = 2025; // the last whole year of transmittals
};

const Inputs &inputs()
{
    static const Inputs in = [] {
        Inputs i;
        db::Connection &c = connection();
        const auto latest = [&](const char *sql) {
            const auto d =
                db::date::fromVariant(c.query(QLatin1String(sql)).value(QStringLiteral("d")));
            return d ? d->date() : QDate(2026, 11, 30);
        };
        const QDate discharged =
            latest("SELECT MAX(DischargeDate) AS d FROM Benevant.tbMedPatient");
        i.year = discharged.year() - 1;
        i.month = QDate(discharged.year(), discharged.month(), 1).addMonths(-1);
        const QDate admitted = latest("SELECT MAX(AdmissionDate) AS d FROM Benevant.tbMedPatient");
        i.admittedMonth = QDate(admitted.year(), admitted.month(), 1).addMonths(-1);
        i.receipt =
            c.query(QStringLiteral(
                        "SELECT ORNumber, COUNT(*) AS n FROM Benevant.tbMedPayment "
                        "WHERE ORNumber IS NOT NULL GROUP BY ORNumber ORDER BY n DESC LIMIT 1"))
                .text(QStringLiteral("ORNumber"));
        const QDate paid = latest("SELECT MAX(DatePaid) AS d FROM Benevant.tbMedPayment");
        i.paidMonth = QDate(paid.year(), paid.month(), 1).addMonths(-1);
        i.transYear = latest("SELECT MAX(TransDate) AS d FROM Benevant.tbMedPatient").year() - 1;
        return i;
    }();
    return in;
}

QString mdy(const QDate &d) { return db::date::toMdy(d); }
QString monthEnd(const QDate &first) { return mdy(first.addMonths(1).addDays(-1)); }

// A report as its catalogue entry opens it: the template, the hospital header, the names.
struct Request
{
    const char *title;
    const char *templateName;
    std::function<QVector<report::NamedValue>()> parameters;
    // The procedure and arguments its data line calls, for the rows alone.
    const char *procedure;
    std::function<QVariantList()> arguments;
};

std::unique_ptr<report::Report> openReport(const Request &r)
{
    auto rep = report::Report::open(templatePath(r.templateName));
    rep->setConnection(&connection());
    rep->setHospitalNameText(QStringLiteral("GENERAL HOSPITAL"));
    rep->setHospitalAddressText(QStringLiteral("MAIN STREET"));
    report::bindByName(rep->parameterFields(), r.parameters());
    return rep;
}

// The aging by year, report 10 type 1: @INTYEAR.
const Request kAging{
    "aging by year", "AgingReportAllByYear",
    [] {
        return QVector<report::NamedValue>{
            {QStringLiteral("@INTYEAR"), QVariant::fromValue<qint16>(qint16(inputs().year))}};
    },
    "Benevant..MedicRep_ClaimReceivablesByYear",
    [] {
        return QVariantList{QString::number(inputs().year), QString(), QStringLiteral("YEAR")};
    }};

// The aging by range, report 5 type 5: what is still owed on the claims transmitted in the
// last whole year of transmittals, every member type.
const Request kAgingRange{"aging by range", "AgingReportByRange",
                          [] {
                              const QDate first(inputs().transYear, 1, 1);
                              return QVector<report::NamedValue>{
                                  {QStringLiteral("@STARTDATE"), mdy(first)},
                                  {QStringLiteral("@ENDDATE"), mdy(first.addYears(1).addDays(-1))},
                                  {QStringLiteral("@STRMEMBERTYPE"), QString()}};
                          },
                          "Benevant..MedicRep_ClaimReceivables",
                          [] {
                              const QDate first(inputs().transYear, 1, 1);
                              return QVariantList{mdy(first), mdy(first.addYears(1).addDays(-1)),
                                                  QString(), QStringLiteral("AGING")};
                          }};

// The payment register of one receipt, report 24 type 2, every member type.
const Request kRegister{"payment register of a receipt", "PaymentRegister",
                        // clang-format off
                        [] {
                            return QVector<report::NamedValue>{
                                {QStringLiteral("@MEMBERTYPE"), QString()},
                                {QStringLiteral("TITLE"), QStringLiteral("ALL")},
                                {QStringLiteral("@ORNUMBER"), inputs().receipt}};
                        },
                        // clang-format on
                        "Benevant..MedicRep_PaymentRegister",
                        [] {
                            return QVariantList{inputs().receipt, QString(), QString(), QString(),
                                                QStringLiteral("BYOR")};
                        }};

// The payment register of a month, report 24 type 2 by date.
const Request kRegisterByDate{"payment register of a month", "PaymentRegisterByDate",
                              // clang-format off
                              [] {
                                  return QVector<report::NamedValue>{
                                      {QStringLiteral("@MEMBERTYPE"), QString()},
                                      {QStringLiteral("TITLE"), QStringLiteral("ALL")},
                                      {QStringLiteral("@STARTDATE"), mdy(inputs().paidMonth)},
                                      {QStringLiteral("@ENDDATE"), monthEnd(inputs().paidMonth)}};
                              },
                              // clang-format on
                              "Benevant..MedicRep_PaymentRegister",
                              [] {
                                  return QVariantList{QString(), mdy(inputs().paidMonth),
                                                      monthEnd(inputs().paidMonth), QString(),
                                                      QStringLiteral("BYDATE")};
                              }};

// The under-paid accounts of a month of discharges, report 54 type 2, every patient and type.
const Request kStatus{"under-paid accounts of a month", "rptReceivableStatus",
                      // clang-format off
                      [] {
                          return QVector<report::NamedValue>{
                              {QStringLiteral("STARTDATE"), mdy(inputs().month)},
                              {QStringLiteral("ENDDATE"), monthEnd(inputs().month)},
                              {QStringLiteral("REPORTTYPE"), QStringLiteral(" 2")},
                              {QStringLiteral("PATIENTTYPE"), QStringLiteral("0")},
                              {QStringLiteral("MEDICTYPE"), QString()}};
                      },
                      // clang-format on
                      "Benevant..MedicRep_PaymentStatusList",
                      [] {
                          return QVariantList{mdy(inputs().month), monthEnd(inputs().month),
                                              QStringLiteral(" 2"), QStringLiteral("0"), QString()};
                      }};

// The daily in-patient census of a month of admissions, report 67 type 1.
const Request kCensus{"in-patient census of a month", "DailyBenevantCensus",
                      // clang-format off
                      [] {
                          return QVector<report::NamedValue>{
                              {QStringLiteral("@STARTDATE"), mdy(inputs().admittedMonth)},
                              {QStringLiteral("@ENDDATE"), monthEnd(inputs().admittedMonth)}};
                      },
                      // clang-format on
                      "Benevant..MedicRep_DailyCensus",
                      [] {
                          return QVariantList{mdy(inputs().admittedMonth),
                                              monthEnd(inputs().admittedMonth),
                                              QStringLiteral("I")};
                      }};

// The procedure's rows alone, as the report's data line gets them.
void rows(benchmark::State &state, const Request &r)
{
    benchdb::Path path;
    path.name = QStringLiteral("%1, rows").arg(QLatin1String(r.title));
    path.run = [&r] {
        return qint64(connection().callQuery(QLatin1String(r.procedure), r.arguments()).rowCount());
    };
    benchdb::compareWithRaw(state, connection().info(), path);
}

void firstPage(benchmark::State &state, const Request &r)
{
    benchdb::Path path;
    path.name = QStringLiteral("%1, first page").arg(QLatin1String(r.title));
    path.firstRows = 100; // the floor of a first page
    path.run = [&r] {
        auto rep = openReport(r);
        auto job = rep->startLayout();
        // Page 1 is whole once page 2 has begun.
        while (job->document()->pageCount() < 2 && !job->step(50)) {
        }
        return qint64(job->document()->pageCount());
    };
    benchdb::compareWithRaw(state, connection().info(), path);
}

void allPages(benchmark::State &state, const Request &r)
{
    benchdb::Path path;
    path.name = QStringLiteral("%1, all pages").arg(QLatin1String(r.title));
    path.run = [&r] { return qint64(openReport(r)->document()->pageCount()); };
    benchdb::compareWithRaw(state, connection().info(), path);
}

void AgingRows(benchmark::State &s) { rows(s, kAging); }
void AgingFirstPage(benchmark::State &s) { firstPage(s, kAging); }
void AgingAllPages(benchmark::State &s) { allPages(s, kAging); }
void AgingRangeRows(benchmark::State &s) { rows(s, kAgingRange); }
void AgingRangeFirstPage(benchmark::State &s) { firstPage(s, kAgingRange); }
void AgingRangeAllPages(benchmark::State &s) { allPages(s, kAgingRange); }
void RegisterRows(benchmark::State &s) { rows(s, kRegister); }
void RegisterFirstPage(benchmark::State &s) { firstPage(s, kRegister); }
void RegisterAllPages(benchmark::State &s) { allPages(s, kRegister); }
void RegisterByDateRows(benchmark::State &s) { rows(s, kRegisterByDate); }
void RegisterByDateFirstPage(benchmark::State &s) { firstPage(s, kRegisterByDate); }
void RegisterByDateAllPages(benchmark::State &s) { allPages(s, kRegisterByDate); }
void StatusRows(benchmark::State &s) { rows(s, kStatus); }
void StatusFirstPage(benchmark::State &s) { firstPage(s, kStatus); }
void StatusAllPages(benchmark::State &s) { allPages(s, kStatus); }
void CensusRows(benchmark::State &s) { rows(s, kCensus); }
void CensusFirstPage(benchmark::State &s) { firstPage(s, kCensus); }
void CensusAllPages(benchmark::State &s) { allPages(s, kCensus); }

} // namespace

#define REPORT_BENCH(name)                                                                         \
    BENCHMARK(name##Rows)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);          \
    BENCHMARK(name##FirstPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);     \
    BENCHMARK(name##AllPages)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2)

REPORT_BENCH(Aging);
REPORT_BENCH(AgingRange);
REPORT_BENCH(Register);
REPORT_BENCH(RegisterByDate);
REPORT_BENCH(Status);
REPORT_BENCH(Census);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    config::settleLocalZone();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    inputs();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
