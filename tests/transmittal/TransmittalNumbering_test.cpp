/*
 * Draws transmittal numbers with TransNumber against a test database and checks both the number
 * issued and the row of counters it came from. The tests put known values in that row with
 * setCounters, draw, and read it back with counters; the two helpers share one marker text for a
 * null column. They go through the schemes in turn, then draws that fail, a draw inside a
 * transaction that is rolled back, and draws from several threads at once. The loops reuse one
 * database, so each case sets its counters before it draws.
 */
#include "transmittal/TransmittalNumbering.h"

#include "support/TestDb.h"

#include "platform/db/Connection.h"

#include <QSet>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using transmittal::NumberRequest;
using transmittal::TransNumber;
using Scheme = transmittal::rules::Scheme;

namespace {

// clang-format off
const QStringList kCounters = {
    QStringLiteral("TransNum"),         QStringLiteral("RefiledNum"),
    QStringLiteral("TransNumFFS"),      QStringLiteral("RefiledNumFFS"),
    QStringLiteral("TransNumCaseRate"), QStringLiteral("RefiledNumCaseRate"),
    QStringLiteral("Sequence"),         QStringLiteral("YearNow")};
// clang-format on

QMap<QString, QString> counters(db::Connection &c)
{
    // A missing row gives an empty map, while a row of nulls gives eight entries holding the null
    // marker. A comparison of two maps therefore tells these apart, and a null from an empty text.
    QMap<QString, QString> m;
    const db::ResultSet rs = c.query(QStringLiteral("SELECT * FROM Benevant.tbMedIndexNumber"));
    if (rs.isEmpty())
        return m;
    for (const QString &k : kCounters)
        m.insert(k, rs.isNull(k) ? QStringLiteral("<null>") : rs.text(k));
    return m;
}

// Writes only the columns named in the map and leaves the others as they were. The update inserts
// nothing, so it has no effect once the row is deleted. A column name cannot be a bound parameter
// and goes into the SQL text; the value is bound, with the null marker turned into an invalid
// QVariant that is stored as NULL.
void setCounters(db::Connection &c, const QMap<QString, QString> &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        c.execute(QStringLiteral("UPDATE Benevant.tbMedIndexNumber SET %1 = ?").arg(it.key()),
                  {it.value() == QLatin1String("<null>") ? QVariant() : QVariant(it.value())});
}

} // namespace

class Numbering : public DbTest
{
protected:
    // The schema alone has to bring the counter row with it, because setCounters can only update
    // one.
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }
};

// Every scheme of the table: the stored counters before, the request, the number issued and
// the counters after (only those that change are named).
TEST_F(Numbering, issues_each_scheme_and_advances_its_one_counter)
{
    struct Case
    {
        const char *what;
        QMap<QString, QString> before;
        // In order: the scheme, whether the batch is refiled, the transaction type (1 fee for
        // service, 2 case rate for ZXOT) and the current year.
        NumberRequest request;
        QString number;
        // Left empty when the draw must not touch the row, as for ZXOT with type 5.
        QMap<QString, QString> changes;
    };
    // No two counters hold the same value, so a number drawn from the wrong column shows at once.
    // The default scheme issues the stored value and then advances it (0015 goes out, 16 is
    // stored), while GOTRA and TQWN advance first and issue the result (57 is stored, 58 goes out
    // and is stored).
    const QMap<QString, QString> base = {{"TransNum", "0015"},        {"RefiledNum", "7"},
                                         {"TransNumFFS", "101"},      {"RefiledNumFFS", "11"},
                                         {"TransNumCaseRate", "201"}, {"RefiledNumCaseRate", "21"},
                                         {"Sequence", "57"},          {"YearNow", "2024"}};
    // clang-format off
    const std::vector<Case> cases = {
        {"default keeps the stored text",
         {},
         {Scheme::Default, false, 1, 2024},
         "0015",
         {{"TransNum", "16"}}},
        {"default refiled", {}, {Scheme::Default, true, 2, 2024}, "7", {{"RefiledNum", "8"}}},
        {"default, a fraction's integer part",
         {{"TransNum", "12.7"}},
         {Scheme::Default, false, 1, 2024},
         "12.7",
         {{"TransNum", "13"}}},
        {"GOTRA into a new year",
         {{"YearNow", "2023"}},
         {Scheme::Gotra, false, 1, 2024},
         "2024-58",
         {{"YearNow", "2024"}, {"Sequence", "58"}}},
        {"GOTRA two years behind carries the year after the stored one",
         {{"YearNow", "2022"}},
         {Scheme::Gotra, false, 1, 2024},
         "2023-58",
         {{"YearNow", "2024"}, {"Sequence", "58"}}},
        {"GOTRA in the same year",
         {{"Sequence", "9"}},
         {Scheme::Gotra, true, 2, 2024},
         "2024-10",
         {{"Sequence", "10"}}},
        {"TQWN",
         {{"Sequence", "120"}},
         {Scheme::Tqwn, false, 1, 2024},
         "24-121",
         {{"Sequence", "121"}}},
        {"TQWN drops the year's first digit as a number",
         {{"Sequence", "120"}},
         {Scheme::Tqwn, false, 1, 2009},
         "9-121",
         {{"Sequence", "121"}}},
        {"ZXOT fee for service",
         {},
         {Scheme::Zxot, false, 1, 2024},
         "101",
         {{"TransNumFFS", "102"}}},
        {"ZXOT fee for service refiled",
         {},
         {Scheme::Zxot, true, 1, 2024},
         "11",
         {{"RefiledNumFFS", "12"}}},
        {"ZXOT case rate",
         {},
         {Scheme::Zxot, false, 2, 2024},
         "201",
         {{"TransNumCaseRate", "202"}}},
        {"ZXOT case rate refiled",
         {},
         {Scheme::Zxot, true, 2, 2024},
         "21",
         {{"RefiledNumCaseRate", "22"}}},
        {"ZXOT without a transaction type", {}, {Scheme::Zxot, false, 5, 2024}, "", {}},
    };
    // clang-format on
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // The full base row goes in first to undo what the case before advanced; the case's own
        // values then replace some of it. In the other order the base would overwrite them.
        setCounters(conn(), base);
        setCounters(conn(), k.before);
        // Read before the draw and then patched with the named changes, so a counter the case does
        // not name must come out unchanged.
        QMap<QString, QString> expected = counters(conn());
        for (auto it = k.changes.cbegin(); it != k.changes.cend(); ++it)
            expected[it.key()] = it.value();
        EXPECT_EQ(TransNumber(conn(), k.request), k.number);
        EXPECT_EQ(counters(conn()), expected);
    }
}

// A draw that cannot be made fails before anything is written back, the year update of
// GOTRA included; TQWN on a missing row and ZXOT without a type issue the empty number.
TEST_F(Numbering, a_draw_that_fails_writes_nothing)
{
    struct Case
    {
        const char *what;
        // The values that make the draw impossible, laid over a row that would otherwise work. The
        // GOTRA case with sequence x also stores the year 2023, so a year written ahead of the
        // failure would show as 2024.
        QMap<QString, QString> before;
        NumberRequest request;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"default counter null", {{"TransNum", "<null>"}}, {Scheme::Default, false, 1, 2024}},
        {"refiled counter not a number", {{"RefiledNum", "abc"}}, {Scheme::Default, true, 1, 2024}},
        {"GOTRA sequence not a number",
         {{"Sequence", "x"}, {"YearNow", "2023"}},
         {Scheme::Gotra, false, 1, 2024}},
        {"GOTRA year null", {{"YearNow", "<null>"}}, {Scheme::Gotra, false, 1, 2024}},
        {"TQWN sequence null", {{"Sequence", "<null>"}}, {Scheme::Tqwn, false, 1, 2024}},
        {"ZXOT counter empty", {{"TransNumCaseRate", ""}}, {Scheme::Zxot, false, 2, 2024}},
    };
    // clang-format on
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // These are the five columns the cases draw from. Resetting them clears the unusable value
        // of the case before, which would otherwise remain and could be the real cause of the next
        // failure.
        setCounters(conn(), {{"TransNum", "5"},
                             {"RefiledNum", "5"},
                             {"Sequence", "5"},
                             {"YearNow", "2024"},
                             {"TransNumCaseRate", "5"}});
        setCounters(conn(), k.before);
        // Taken after the unusable value is stored, so that value too must survive the failed
        // draw.
        const auto before = counters(conn());
        EXPECT_THROW(TransNumber(conn(), k.request), db::DbError);
        EXPECT_EQ(counters(conn()), before);
        // The connection is shared by all the cases, so a transaction left open here would take in
        // the statements of the next one.
        EXPECT_EQ(conn().transactionDepth(), 0);
    }

    // Comes after the loop because setCounters cannot bring the row back.
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedIndexNumber"));
    EXPECT_THROW(TransNumber(conn(), {Scheme::Default, false, 1, 2024}), db::DbError);
    EXPECT_THROW(TransNumber(conn(), {Scheme::Gotra, false, 1, 2024}), db::DbError);
    EXPECT_EQ(TransNumber(conn(), {Scheme::Tqwn, false, 1, 2024}), QString());
    EXPECT_EQ(TransNumber(conn(), {Scheme::Zxot, false, 3, 2024}), QString());
}

// Inside a generation's transaction the draw is part of it: rolled back, the number returns
// to its counter.
TEST_F(Numbering, a_rolled_back_generation_returns_its_number)
{
    setCounters(conn(), {{"TransNum", "40"}});
    {
        // The block ends without a commit, so tx rolls back when it goes out of scope and takes
        // the advance to 41 with it.
        db::Transaction tx(conn());
        EXPECT_EQ(TransNumber(conn(), {Scheme::Default, false, 1, 2024}), QStringLiteral("40"));
    }
    EXPECT_EQ(counters(conn()).value(QStringLiteral("TransNum")), QStringLiteral("40"));
    // Drawn outside a transaction of the test's own, the same 40 is issued again.
    EXPECT_EQ(TransNumber(conn(), {Scheme::Default, false, 1, 2024}), QStringLiteral("40"));
}

// Workstations drawing at the same moment, each on its own connection: every number once,
// and the counter advanced once per draw, for every scheme.
TEST_F(Numbering, concurrent_draws_never_issue_one_number_twice)
{
    if (testdb::backend() != db::Backend::Postgres)
        GTEST_SKIP() << "concurrent workstations are drawn on the PostgreSQL server";
    constexpr int kWorkstations = 6;
    constexpr int kDraws = 12;
    struct Case
    {
        NumberRequest request;
        // The column the scheme advances, read at the end to count the draws.
        QString counter;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {{Scheme::Default, false, 1, 2026}, QStringLiteral("TransNum")},
        {{Scheme::Default, true, 1, 2026}, QStringLiteral("RefiledNum")},
        {{Scheme::Gotra, false, 1, 2026}, QStringLiteral("Sequence")},
        {{Scheme::Tqwn, false, 1, 2026}, QStringLiteral("Sequence")},
        {{Scheme::Zxot, false, 2, 2026}, QStringLiteral("TransNumCaseRate")}};
    // clang-format on
    for (const Case &k : cases) {
        SCOPED_TRACE(k.counter.toStdString());
        // The stored year equals the requested 2026, so GOTRA stays within one year and its
        // numbers differ by the sequence alone.
        setCounters(conn(), {{"TransNum", "1"},
                             {"RefiledNum", "1"},
                             {"TransNumCaseRate", "1"},
                             {"Sequence", "0"},
                             {"YearNow", "2026"}});
        std::mutex m;
        QStringList issued;
        std::atomic<int> failures{0};
        std::atomic<int> ready{0};
        std::vector<std::thread> threads;
        for (int w = 0; w < kWorkstations; ++w) {
            // Capturing by reference holds because the threads are joined before the locals of
            // this round go away.
            threads.emplace_back([&] {
                try {
                    auto c = database().connect();
                    ++ready;
                    while (ready < kWorkstations)
                        std::this_thread::yield();
                    for (int i = 0; i < kDraws; ++i) {
                        const QString n = TransNumber(*c, k.request);
                        // Locked only after the draw has returned. Holding the mutex around
                        // TransNumber would put the draws in line and leave nothing concurrent to
                        // test.
                        std::lock_guard<std::mutex> lock(m);
                        issued << n;
                    }
                } catch (...) {
                    // An exception that left the thread function would end the whole program, so
                    // it is counted here and checked after the join.
                    ++failures;
                }
            });
        }
        for (auto &t : threads)
            t.join();
        ASSERT_EQ(failures, 0);
        ASSERT_EQ(issued.size(), kWorkstations * kDraws);
        // A set drops duplicates, so 72 distinct entries from 6 workstations with 12 draws each
        // mean no number was issued twice.
        EXPECT_EQ(QSet<QString>(issued.begin(), issued.end()).size(), kWorkstations * kDraws);
        // Both kinds of counter issue 1 to 72. TransNum starts at 1 and ends on the next number to
        // issue, 73; Sequence starts at 0 and ends on the last one issued, 72.
        const qlonglong start = k.counter == QLatin1String("Sequence") ? 0 : 1;
        EXPECT_EQ(counters(conn()).value(k.counter),
                  QString::number(start + kWorkstations * kDraws));
    }
}
