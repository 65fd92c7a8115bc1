#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QVariantHash>

#include <functional>

namespace demo {

// What every demo step shares: the connection, the size (number of in-patient
// admissions), a seeded random source, and what earlier steps made (keys and dates).
struct Context
{
    Context(db::Connection &c, int n, quint32 s)
        : conn(c)
        , size(n)
        , seed(s)
        , rng(s)
    {}

    db::Connection &conn;
    int size;
    quint32 seed;
    QRandomGenerator rng;

    // Fixed dates of the demo hospital, so the data does not move with the clock.
    QDate today = QDate(2026, 12, 1);
    QDate formsImplementationDate = QDate(2007, 1, 1);    // claim form generation two
    QDate caseRateImplementationDate = QDate(2011, 9, 1); // case rates
    QDate benefitsImplementationDate = QDate(2013, 1, 1);
    // The server's today, for the few rows the main window signals relative to it (a claim
    // computed today, one near its deadline, an accreditation running out).
    QDate serverToday;
    QString clientName = QStringLiteral("YBAV");

    // Filled by the core step: employees, doctors, patients, admissions, visits.
    QStringList employeeIds;
    QStringList doctorIds;
    QStringList hospitalNumbers;
    QStringList admissionNumbers;  // in-patient, digits only
    QStringList outPatientNumbers; // ending in "B"
    QVariantHash extra;            // anything a later step leaves for another

    int between(int lo, int hi) { return lo + int(rng.bounded(quint32(hi - lo + 1))); }
    bool chance(double p) { return rng.generateDouble() < p; }
    template <typename T> const T &pick(const QList<T> &list)
    {
        return list[int(rng.bounded(quint32(list.size())))];
    }
};

using StepFunction = std::function<void(Context &)>;

// Demo steps register themselves with an order number (areas keep to their own hundreds)
// and run in that order, each in a transaction of its own.
void registerStep(int order, const char *name, StepFunction fn);
// Loads the demo hospital into databases that have the schema and no demo rows yet. The rows
// placed relative to the server's today take `serverToday` instead when it is given, so that a
// demo made on any day can be the same demo.
void generate(db::Connection &c, int size, quint32 seed, const QDate &serverToday = QDate());

// A bulk insert into one table with a prepared statement: `columns` named once.
class Inserter
{
public:
    Inserter(db::Connection &c, const QString &table, const QStringList &columns);
    void add(const QVariantList &values);

private:
    std::unique_ptr<db::Connection::Statement> m_stmt;
    int m_columns;
};

namespace detail {
struct StepRegistrar
{
    StepRegistrar(int order, const char *name, StepFunction fn)
    {
        registerStep(order, name, std::move(fn));
    }
};
} // namespace detail

} // namespace demo

#define BNV_DEMO_CONCAT_(a, b) a##b
#define BNV_DEMO_CONCAT(a, b) BNV_DEMO_CONCAT_(a, b)
// BENEVANT_DEMO_STEP(400, "lookups") { ... uses `ctx` ... }
#define BENEVANT_DEMO_STEP(order, name)                                                            \
    static void BNV_DEMO_CONCAT(bnv_demo_fn_, __LINE__)(::demo::Context &);                        \
    static const ::demo::detail::StepRegistrar BNV_DEMO_CONCAT(bnv_demo_, __LINE__)(               \
        order, name, &BNV_DEMO_CONCAT(bnv_demo_fn_, __LINE__));                                    \
    static void BNV_DEMO_CONCAT(bnv_demo_fn_, __LINE__)([[maybe_unused]] ::demo::Context & ctx)
