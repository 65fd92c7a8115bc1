#pragma once

#include "support/TestDb.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/lookups/LookupResults.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Bare schema with the program-wide values cleared before and restored after each test.
class LookupTest : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }
    void SetUpDb() override
    {
        m_client = app::Settings().ClientName;
        m_account = app::Settings().AccountNum;
        m_current = app::State().CurrentIDNum;
        m_server = app::State().ServerDate;
        app::lookups::Results() = app::lookups::LookupResults{};
    }
    void TearDownDb() override
    {
        app::Settings().ClientName = m_client;
        app::Settings().AccountNum = m_account;
        app::State().CurrentIDNum = m_current;
        app::State().ServerDate = m_server;
        app::lookups::Results() = app::lookups::LookupResults{};
    }
    void run(const QString &sql) { conn().execute(sql); }

private:
    QString m_client, m_account, m_current;
    QDateTime m_server;
};

// One row of a table of cases: what is asked and the text it must answer.
struct TextCase
{
    const char *what;
    std::function<QString()> ask;
    QString expected;
};

inline void expectCases(const std::vector<TextCase> &cases)
{
    for (const TextCase &c : cases)
        EXPECT_EQ(c.ask(), c.expected) << c.what;
}
