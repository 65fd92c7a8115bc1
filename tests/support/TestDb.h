#pragma once

#include "platform/db/Connection.h"

#include <gtest/gtest.h>

#include <memory>

namespace testdb {

// The backend this test process runs on: BENEVANT_TEST_BACKEND = sqlite (default) or
// postgres. PostgreSQL is reached through BENEVANT_TEST_PG ("host=... port=... user=...").
db::Backend backend();
bool postgresAvailable();

enum class Content { SchemaOnly, Demo };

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

// Size of the demo hospital the tests share (admissions).
constexpr int DemoSize = 60;
constexpr quint32 DemoSeed = 20261221;

} // namespace testdb

// Base of every database test: a fresh database set and an open connection per test.
// On the PostgreSQL run without a server the test is skipped.
class DbTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Override to start from the bare schema instead of the demo hospital.
    virtual testdb::Content content() const { return testdb::Content::Demo; }

    db::Connection &conn() { return *m_conn; }
    const testdb::FreshDatabase &database() const { return *m_db; }

private:
    std::unique_ptr<testdb::FreshDatabase> m_db;
    std::unique_ptr<db::Connection> m_conn;
};
