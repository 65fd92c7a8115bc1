// Two workstations over the same claims at the same moment: a batch is transmitted once, by
// one generation, and a claim is staged once for each filing.
#include "transmittal/TransmittalDb.h"
#include "transmittal/TransmittalTestRows.h"

#include "schema/SchemaManager.h"
#include "support/ChildRuns.h"
#include "support/TestDb.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <optional>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using namespace transmittal;

namespace {

class TwoWorkstations : public DbTest
{
protected:
    QString one(const QString &sql, const db::Params &p = {})
    {
        const db::ResultSet rs = conn().query(sql, p);
        return rs.isEmpty() ? QString() : rs.at(0, 0).toString();
    }
    int count(const QString &sql, const db::Params &p = {}) { return one(sql, p).toInt(); }
    StagedClaim staged(const QString &id, bool refiled, const QString &by)
    {
        StagedClaim s;
        s.idNum = id;
        s.patientName = QStringLiteral("PATIENT ") + id;
        s.packageId = QStringLiteral("1");
        s.refiled = refiled;
        s.memberType = QStringLiteral("1");
        s.stagedBy = by;
        s.stagedOn = QDate(2026, 12, 2);
        return s;
    }
    // Runs `work` once on each of `n` connections of its own, all started together.
    template <typename Work> void atOnce(int n, Work work)
    {
        std::atomic<int> ready{0};
        std::vector<std::thread> threads;
        for (int w = 0; w < n; ++w) {
            threads.emplace_back([&, w] {
                try {
                    auto c = database().connect();
                    ++ready;
                    while (ready < n)
                        std::this_thread::yield();
                    work(*c, w);
                } catch (const std::exception &e) {
                    std::lock_guard<std::mutex> lock(m_failing);
                    m_failures << QString::fromUtf8(e.what());
                }
            });
        }
        for (auto &t : threads)
            t.join();
        EXPECT_TRUE(m_failures.isEmpty()) << m_failures.join(u'\n').toStdString();
    }

private:
    std::mutex m_failing;
    QStringList m_failures;
};

// Both clerks press Generate over one staged batch: one transmits it, the other is told
// every claim was taken and writes nothing, its number draw included.
TEST_F(TwoWorkstations, one_staged_batch_generated_twice_at_once_is_transmitted_once)
{
    const QStringList all = transmittalrows::untransmittedClaims(conn(), 6);
    ASSERT_EQ(all.size(), 6);
    for (const bool refiled : {false, true}) {
        SCOPED_TRACE(refiled ? "refiled" : "first filing");
        const QStringList ids = refiled ? all.mid(3) : all.mid(0, 3);
        // The letters left by the round before go, as the window's reset does.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedTransmittalLetter"));
        TransmittalDb here(conn());
        for (const QString &id : ids)
            ASSERT_TRUE(here.stage(staged(id, refiled, QStringLiteral("CLERK"))));
        const QString counter = refiled ? QStringLiteral("RefiledNum") : QStringLiteral("TransNum");
        const int before =
            count(QStringLiteral("SELECT %1 FROM Benevant.tbMedIndexNumber").arg(counter));

        const QStringList clerks = {QStringLiteral("CLERK"), QStringLiteral("CLERK2")};
        GenerationResult results[2];
        atOnce(2, [&](db::Connection &c, int w) {
            GenerationPlan p = transmittalrows::plan(ids, clerks[w]);
            p.refiled = refiled;
            p.numberRequest.refiled = refiled;
            p.drawNumber = true;
            p.newBatch = true;
            results[w] = TransmittalDb(c).generate(p);
        });
        const int winner = results[0].taken.isEmpty() ? 0 : 1;
        const int loser = 1 - winner;
        EXPECT_TRUE(results[winner].taken.isEmpty());
        EXPECT_EQ(results[loser].taken, ids);
        EXPECT_TRUE(results[loser].letterNumber.isEmpty());
        // One number drawn, the winner's, on every claim.
        EXPECT_EQ(count(QStringLiteral("SELECT %1 FROM Benevant.tbMedIndexNumber").arg(counter)),
                  before + 1);
        const QString numberColumn =
            refiled ? QStringLiteral("RefiledNum") : QStringLiteral("TransmittalNum");
        for (const QString &id : ids) {
            SCOPED_TRACE(id.toStdString());
            EXPECT_EQ(one(QStringLiteral("SELECT %1 FROM Benevant.tbMedPatient WHERE IDNum = ?")
                              .arg(numberColumn),
                          {id}),
                      results[winner].letterNumber);
            EXPECT_EQ(
                one(QStringLiteral("SELECT TransUserID FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                    {id}),
                clerks[winner]);
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedTransmittalLog "
                                           "WHERE IDNum = ?"),
                            {id}),
                      1);
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpTransmittal "
                                           "WHERE IDNum = ?"),
                            {id}),
                      0);
        }
        // Only the winner's letter holds the claims.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedTransmittalLetter "
                                       "WHERE EmployeeCode = ?"),
                        {clerks[loser]}),
                  0);
    }
}

// The same claim staged as a first filing by several workstations at once: one row, and
// every stager but one is told it was staged already. A claim staged only for refiling can
// be staged for refiling once more, and a first filing beside it once.
TEST_F(TwoWorkstations, a_first_filing_staged_at_once_by_several_workstations_is_staged_once)
{
    const QString id = transmittalrows::untransmittedClaims(conn(), 1).value(0);
    ASSERT_FALSE(id.isEmpty());
    const auto rows = [&](const char *refiled) {
        return count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpTransmittal "
                                    "WHERE IDNum = ? AND isRefiled = ?"),
                     {id, QString::fromLatin1(refiled)});
    };
    TransmittalDb here(conn());
    ASSERT_TRUE(here.stage(staged(id, true, QStringLiteral("CLERK"))));
    EXPECT_TRUE(here.stage(staged(id, true, QStringLiteral("CLERK"))));
    EXPECT_EQ(rows("1"), 2);

    constexpr int kWorkstations = 4;
    std::atomic<int> added{0};
    atOnce(kWorkstations, [&](db::Connection &c, int w) {
        if (TransmittalDb(c).stage(staged(id, false, QStringLiteral("CLERK%1").arg(w))))
            ++added;
    });
    EXPECT_EQ(added, 1);
    EXPECT_EQ(rows("0"), 1);
    EXPECT_FALSE(here.stage(staged(id, false, QStringLiteral("CLERK"))));
    EXPECT_EQ(rows("0"), 1);
    EXPECT_EQ(rows("1"), 2);
}

// An installation whose staging table holds a claim twice: the upgrade keeps the row staged
// first, reads a row without the refiled mark as a first filing, and refuses a second row.
class StagedOnceUpgrade : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    // An installation upgraded to just before the step named `suffix`.
    db::Connection *olderInstallation(const char *suffix = "_staged_once.sql")
    {
        m_older.emplace(database().info(), QLatin1String(suffix));
        return &m_older->conn();
    }
    const QString &stepName() const { return m_older->stepName(); }

private:
    std::optional<testdb::OlderInstallation> m_older;
};

TEST_F(StagedOnceUpgrade, keeps_the_first_row_of_each_claim_and_filing_and_refuses_a_second)
{
    auto c = olderInstallation();
    const auto at = [](int hour) { return QDateTime(QDate(2026, 12, 2), QTime(hour, 0)); };
    const struct
    {
        const char *id, *refiled, *by;
        int hour;
    } rows[] = {{"A1", "0", "LATER", 10},
                {"A1", "0", "FIRST", 9},
                {"A1", nullptr, "NOMARK", 11},
                {"A1", "1", "REFILE", 12},
                {"B1", nullptr, "ONLY", 9}};
    for (const auto &r : rows)
        c->execute(
            QStringLiteral("INSERT INTO Benevant.Medic_DumpTransmittal (EmployeeCode, "
                           "TransDate, IDNum, PatientName, isRefiled) VALUES (?, ?, ?, ?, ?)"),
            {QString::fromLatin1(r.by), at(r.hour), QString::fromLatin1(r.id),
             QStringLiteral("NAME"),
             r.refiled ? QVariant(QString::fromLatin1(r.refiled))
                       : QVariant(QMetaType(QMetaType::QString))});
    EXPECT_TRUE(schema::upgrade(*c).contains(stepName()));

    QStringList kept;
    const db::ResultSet rs =
        c->query(QStringLiteral("SELECT IDNum, isRefiled, EmployeeCode, PatientName FROM "
                                "Benevant.Medic_DumpTransmittal ORDER BY IDNum, isRefiled"));
    for (const auto &row : rs.rows())
        kept << QStringLiteral("%1/%2/%3/%4")
                    .arg(row[0].toString(), row[1].toString(), row[2].toString(),
                         row[3].toString());
    EXPECT_EQ(kept, QStringList({"A1/0/FIRST/NAME", "A1/1/REFILE/NAME", "B1/0/ONLY/NAME"}));
    EXPECT_THROW(
        c->execute(QStringLiteral("INSERT INTO Benevant.Medic_DumpTransmittal (EmployeeCode, "
                                  "TransDate, IDNum, isRefiled) VALUES ('X', ?, 'B1', '0')"),
                   {at(13)}),
        db::DbError);
}

// An installation keyed on one row per claim and filing: after the upgrade a claim staged
// for refiling is staged for refiling again, a first filing still once.
TEST_F(StagedOnceUpgrade, a_refiled_claim_is_staged_again_after_the_refiling_key_upgrade)
{
    constexpr const char *kStep = "_refiled_staged_again.sql";
    auto c = olderInstallation(kStep);
    const auto stage = [&](const char *refiled, int hour) {
        c->execute(
            QStringLiteral("INSERT INTO Benevant.Medic_DumpTransmittal (EmployeeCode, "
                           "TransDate, IDNum, PatientName, isRefiled) VALUES ('CLERK', ?, 'A1', "
                           "'NAME', ?)"),
            {QDateTime(QDate(2026, 12, 2), QTime(hour, 0)), QString::fromLatin1(refiled)});
    };
    stage("0", 9);
    stage("1", 10);
    EXPECT_THROW(stage("1", 11), db::DbError);
    EXPECT_TRUE(schema::upgrade(*c).contains(stepName()));

    EXPECT_NO_THROW(stage("1", 11));
    EXPECT_THROW(stage("0", 12), db::DbError);
    const db::ResultSet rs = c->query(QStringLiteral(
        "SELECT isRefiled, COUNT(*) FROM Benevant.Medic_DumpTransmittal GROUP BY isRefiled "
        "ORDER BY isRefiled"));
    QStringList kept;
    for (const auto &row : rs.rows())
        kept << row[0].toString() + u'x' + row[1].toString();
    EXPECT_EQ(kept, QStringList({"0x1", "1x2"}));
}

// One workstation's generation, as a program of its own: arguments the clerk, then the
// staged claims.
TEST(TwoProgramsChild, generate)
{
    const auto args = testproc::childArguments();
    if (!args)
        GTEST_SKIP() << "a step of two_programs_generating_one_batch_transmit_it_once";
    auto c = testproc::childConnection();
    GenerationPlan p = transmittalrows::plan(args->mid(1), args->at(0));
    p.drawNumber = true;
    p.newBatch = true;
    testproc::waitForTheStart();
    const GenerationResult r = TransmittalDb(*c).generate(p);
    testproc::report(QStringLiteral("taken=") + r.taken.join(u','));
    testproc::report(QStringLiteral("number=") + r.letterNumber);
}

// Two clerks' programs generate over one staged batch at the same moment: one transmits
// it, the other is told every claim was taken; each claim is in one batch, logged once,
// and no longer staged.
TEST_F(TwoWorkstations, two_programs_generating_one_batch_transmit_it_once)
{
    const QStringList ids = transmittalrows::untransmittedClaims(conn(), 3);
    ASSERT_EQ(ids.size(), 3);
    TransmittalDb here(conn());
    for (const QString &id : ids)
        ASSERT_TRUE(here.stage(staged(id, false, QStringLiteral("CLERK"))));
    const int before = count(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber"));

    const QStringList clerks = {QStringLiteral("CLERK"), QStringLiteral("CLERK2")};
    const QList<QStringList> told =
        testproc::runChildren(QStringLiteral("TwoProgramsChild.generate"), database().info(),
                              {QStringList{clerks[0]} + ids, QStringList{clerks[1]} + ids});
    ASSERT_EQ(told.size(), 2);
    ASSERT_EQ(told[0].size(), 2) << told[0].join(u'\n').toStdString();
    ASSERT_EQ(told[1].size(), 2) << told[1].join(u'\n').toStdString();
    const int winner = told[0][0] == QLatin1String("taken=") ? 0 : 1;
    const int loser = 1 - winner;
    EXPECT_EQ(told[winner][0], QStringLiteral("taken="));
    EXPECT_EQ(told[loser][0], QStringLiteral("taken=") + ids.join(u','));
    EXPECT_EQ(told[loser][1], QStringLiteral("number="));
    const QString number = told[winner][1].mid(7);
    EXPECT_FALSE(number.isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber")), before + 1);
    for (const QString &id : ids) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(
            one(QStringLiteral("SELECT TransmittalNum FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                {id}),
            number);
        EXPECT_EQ(
            one(QStringLiteral("SELECT TransUserID FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                {id}),
            clerks[winner]);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedTransmittalLog "
                                       "WHERE IDNum = ?"),
                        {id}),
                  1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpTransmittal "
                                       "WHERE IDNum = ?"),
                        {id}),
                  0);
    }
}

} // namespace
