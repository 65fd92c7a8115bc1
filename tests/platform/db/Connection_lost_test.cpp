/*
 * Ends a PostgreSQL session under a connection in use and checks what the connection does next,
 * inside a transaction and outside one. A second connection ends the session and later counts the
 * rows, so the counts show what was committed and not what the broken session believed. Inside a
 * transaction the statements after the loss must fail until the outer guard is gone. Outside one,
 * the statement that meets the loss fails and the next one runs on a new session.
 */
#include "support/TestDb.h"

#include "platform/db/Connection.h"

#include <functional>

using db::DbError;

// The server ends the session (as a restart or an administrator would) under a connection
// that is still in use.
class LostConnection : public DbTest
{
protected:
    void SetUpDb() override
    {
        // The skip returns from here, so m_other stays null on SQLite.
        if (conn().backend() != db::Backend::Postgres)
            GTEST_SKIP() << "the embedded database has no server session to lose";
        m_other = database().connect();
    }

    void endSession()
    {
        // Asked anew on each call, since a connection that has reconnected has another process id.
        const int pid = conn()
                            .query(QStringLiteral("SELECT pg_backend_pid() AS pid"))
                            .integer(QStringLiteral("pid"));
        // With the timeout of 5000 ms the server waits for the process to be gone before it
        // answers true. Without it the next statement could still reach the dying session.
        ASSERT_TRUE(
            m_other->query(QStringLiteral("SELECT pg_terminate_backend(?, 5000) AS done"), {pid})
                .flag(QStringLiteral("done")));
    }

    static void expectLost(const std::function<void()> &statement, const char *what)
    {
        try {
            statement();
            ADD_FAILURE() << what << ": no error";
        } catch (const DbError &e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("The connection to the database server was lost."))
                << what;
        }
    }

    // Rows of `id` as another workstation sees them.
    int rowsOf(const QString &id)
    {
        // 2 means a save stored whole, 1 a half save and 0 nothing, as save() writes one row to
        // each table.
        return m_other
            ->query(QStringLiteral(
                        "SELECT (SELECT COUNT(*) FROM Benevant.tbMedPatient WHERE IDNum = ?) + "
                        "(SELECT COUNT(*) FROM Patient_Data.tbMaster WHERE HospNum = ?) AS n"),
                    {id, id})
            .integer(QStringLiteral("n"));
    }

    void save(const QString &id, bool endMidway)
    {
        // The inner guard is a savepoint in the outer transaction. With endMidway the first insert
        // is already done when the session ends, so the second insert throws and both guards
        // unwind without a commit.
        db::Transaction tx(conn());
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum) VALUES (?)"),
                       {id});
        {
            db::Transaction satellites(conn());
            if (endMidway)
                endSession();
            conn().execute(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum) VALUES (?)"),
                           {id});
            satellites.commit();
        }
        tx.commit();
    }

    std::unique_ptr<db::Connection> m_other;
};

TEST_F(LostConnection, a_save_cut_off_midway_leaves_nothing_and_the_next_save_works)
{
    // Set before the loss so that the new session can be asked for it below.
    conn().setCommandTimeout(120);
    expectLost([&] { save(QStringLiteral("LC1"), true); }, "the statement that meets the end");
    EXPECT_EQ(conn().transactionDepth(), 0);
    EXPECT_EQ(rowsOf(QStringLiteral("LC1")), 0);

    // The rest of a cut-off transaction fails as a whole, never on a new session of its own.
    {
        db::Transaction tx(conn());
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum) VALUES ('LC2')"));
        endSession();
        expectLost(
            [&] {
                conn().execute(
                    QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum) VALUES ('LC2')"));
            },
            "the first statement after the end");
        // A reconnect while tx is still open would let this SELECT succeed, and later writes would
        // then be stored without LC2.
        expectLost([&] { conn().query(QStringLiteral("SELECT 1 AS x")); }, "a later statement");
        expectLost([&] { conn().begin(); }, "a savepoint");
        // A commit that returned quietly would tell the caller that LC2 was stored.
        expectLost([&] { tx.commit(); }, "the commit");
    }
    EXPECT_EQ(conn().transactionDepth(), 0);
    EXPECT_EQ(rowsOf(QStringLiteral("LC2")), 0);

    save(QStringLiteral("LC3"), false);
    EXPECT_EQ(rowsOf(QStringLiteral("LC3")), 2);
    // The new session has the settings of the first.
    const db::ResultSet s = conn().query(QStringLiteral(
        "SELECT current_setting('search_path') AS path, current_setting('lock_timeout') AS "
        "lockwait, "
        "current_setting('statement_timeout') AS timeout, current_setting('DateStyle') AS style, "
        "current_setting('jit') AS jit"));
    EXPECT_EQ(s.text(QStringLiteral("path")), QStringLiteral("benevant, public"));
    EXPECT_EQ(s.text(QStringLiteral("lockwait")), QStringLiteral("10s"));
    // PostgreSQL shows the 120 seconds set at the start as 2min.
    EXPECT_EQ(s.text(QStringLiteral("timeout")), QStringLiteral("2min"));
    EXPECT_TRUE(s.text(QStringLiteral("style")).startsWith(QStringLiteral("ISO")));
    EXPECT_EQ(s.text(QStringLiteral("jit")), QStringLiteral("off"));
}

TEST_F(LostConnection, outside_a_transaction_only_the_statement_that_meets_the_end_fails)
{
    // Prepared once and used across three sessions. A statement prepared on the server dies with
    // its session, so the object has to prepare itself again.
    auto bulk =
        conn().prepare(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum) VALUES (?)"));
    const auto pidOf = [&] {
        return conn()
            .query(QStringLiteral("SELECT pg_backend_pid() AS pid"))
            .integer(QStringLiteral("pid"));
    };
    const int first = pidOf();

    endSession();
    expectLost(
        [&] { conn().query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedPatient")); },
        "a read");
    EXPECT_FALSE(conn().isOpen());
    EXPECT_NE(pidOf(), first);
    EXPECT_EQ(bulk->execute({QStringLiteral("LB1")}), 1); // prepared again on the new session

    endSession();
    // The lost row is reported and not sent again: LB2 must be missing from the count below.
    expectLost([&] { bulk->execute({QStringLiteral("LB2")}); }, "a bulk row");
    EXPECT_EQ(bulk->execute({QStringLiteral("LB3")}), 1);

    endSession();
    // A failed begin must leave the depth at 0, or the save below would take its outer transaction
    // for a savepoint.
    expectLost([&] { conn().begin(); }, "a begin");
    EXPECT_EQ(conn().transactionDepth(), 0);
    save(QStringLiteral("LB4"), false);
    // LB1 and LB3 give one row each and LB2 none, because the bulk insert fills tbMedPatient
    // alone.
    EXPECT_EQ(rowsOf(QStringLiteral("LB1")) + rowsOf(QStringLiteral("LB2")) +
                  rowsOf(QStringLiteral("LB3")),
              2);
    EXPECT_EQ(rowsOf(QStringLiteral("LB4")), 2);
}
