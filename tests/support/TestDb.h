#pragma once

#include "platform/db/Connection.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace testdb {

// The backend this test process runs on: the --backend=sqlite|postgres argument CTest
// passes (the test's label), else BENEVANT_TEST_BACKEND, else sqlite. PostgreSQL is
// reached through BENEVANT_TEST_PG ("host=... port=... user=...").
db::Backend backend();
// Takes --backend=... out of the arguments; the test programs' main calls it first.
void takeBackendArgument(int &argc, char **argv);
// Throws unless `c` is really connected to a server of `expected` (asked of the server).
void requireBackend(db::Connection &c, db::Backend expected);
bool postgresAvailable();

// Demo: the demo hospital made on the server's today. DemoOnItsDay: the same hospital with the
// server's today taken as the demo's own day, so that its every row is the same on any day
// (for the references that lay out every row).
enum class Content { SchemaOnly, Demo, DemoOnItsDay };

// A fresh set of the seven databases with the schema applied (and the small demo hospital
// for Content::Demo), private to the caller; dropped when the returned handle goes away.
class FreshDatabase
{
public:
    explicit FreshDatabase(Content content = Content::Demo);
    ~FreshDatabase();
    FreshDatabase(const FreshDatabase &) = delete;
    FreshDatabase &operator=(const FreshDatabase &) = delete;

    const db::ConnectionInfo &info() const { return m_info; }
    // A new connection to this database set.
    std::unique_ptr<db::Connection> connect() const;

private:
    db::ConnectionInfo m_info;
    QString m_dropName;
};

// A second set of the databases beside a test's, on its backend, with the schema as it stood
// just before the upgrade step whose file name ends with `stepSuffix`: an installation that
// has yet to take that step. Its PostgreSQL databases are dropped when it goes.
class OlderInstallation
{
public:
    OlderInstallation(db::ConnectionInfo testInfo, const QString &stepSuffix);
    ~OlderInstallation();
    OlderInstallation(const OlderInstallation &) = delete;
    OlderInstallation &operator=(const OlderInstallation &) = delete;

    db::Connection &conn() { return *m_conn; }
    // The awaited step's key, as the upgrade records it.
    const QString &stepName() const { return m_stepName; }
    // Upgrades to the newest schema: true when the awaited step was among those applied.
    bool upgrade();

private:
    QTemporaryDir m_dir;
    db::ConnectionInfo m_info;
    QString m_dropName;
    QString m_stepName;
    std::unique_ptr<db::Connection> m_conn;
};

// Size of the demo hospital the tests share (admissions).
constexpr int DemoSize = 60;
constexpr quint32 DemoSeed = 20261221;

} // namespace testdb

// Base of every database test: a fresh database set and an open connection per test, checked
// to be of the backend the run names. On the PostgreSQL run without a server the test is
// skipped. Fixtures prepare in SetUpDb and clean up in TearDownDb, which run only when the
// database was set up, never after a skip.
class DbTest : public ::testing::Test
{
protected:
    void SetUp() final;
    void TearDown() final;
    virtual void SetUpDb() {}
    virtual void TearDownDb() {}
    // Override to start from the bare schema instead of the demo hospital.
    virtual testdb::Content content() const { return testdb::Content::Demo; }

    db::Connection &conn() { return *m_conn; }
    const testdb::FreshDatabase &database() const { return *m_db; }

private:
    std::unique_ptr<testdb::FreshDatabase> m_db;
    std::unique_ptr<db::Connection> m_conn;
    bool m_ready = false;
};
