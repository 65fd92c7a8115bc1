// The statement log the benchmarks replay from: each statement as the driver got it, with
// its values in their bound form and in placeholder order, a cursor's rows taken, and the
// transaction's own statements.
#include "platform/db/Connection.h"
#include "platform/db/StatementLog.h"

#include "support/TestDb.h"

namespace {

using StatementLogTest = DbTest;

} // namespace

// Sends one statement with positional values and one with a named value used twice, then compares
// the log with the form each backend's driver takes.
TEST_F(StatementLogTest, a_statement_is_logged_as_the_driver_gets_it)
{
    const bool pg = conn().backend() == db::Backend::Postgres;
    // Statements are logged only while a capture lives, so it is made before the first query.
    db::StatementCapture capture;
    conn().query(
        QStringLiteral(
            "SELECT IDNum FROM Patient_Data.tbPatient WHERE AdmDate >= ? AND IDNum <> ? LIMIT 1"),
        {QDate(2024, 3, 4), QStringLiteral("X")});
    conn().query(QStringLiteral(
                     "SELECT IDNum FROM Patient_Data.tbPatient WHERE IDNum = :id OR HospNum = :id"),
                 db::Params::named({{QStringLiteral("id"), QStringLiteral("7")}}));
    const std::vector<db::SentStatement> &log = capture.statements();
    // Stops the test here if the count is wrong, since the checks below index both entries.
    ASSERT_EQ(log.size(), 2u);

    EXPECT_TRUE(log[0].rows);
    EXPECT_FALSE(log[0].cursor);
    EXPECT_EQ(log[0].connection, &conn());
    // The date as the layer binds it: its ISO text.
    ASSERT_EQ(log[0].values.size(), 2);
    EXPECT_EQ(log[0].values[0].metaType().id(), QMetaType::QString);
    EXPECT_EQ(log[0].values[0], db::toBindValue(QDate(2024, 3, 4)));
    EXPECT_TRUE(log[0].values[0].toString().startsWith(QLatin1String("2024-03-04")));
    EXPECT_EQ(log[0].values[1], QVariant(QStringLiteral("X")));
    // Numbered placeholders are expected on PostgreSQL and must be absent on SQLite, so one
    // comparison covers both.
    EXPECT_EQ(log[0].text.contains(QLatin1String("$1")), pg) << log[0].text.toStdString();

    // On PostgreSQL both uses of :id become $1 and no name is left; on SQLite the name stays,
    // colon included. Either way the value is logged once, not once per use.
    if (pg) {
        EXPECT_TRUE(log[1].names.isEmpty());
        EXPECT_EQ(log[1].values, QVariantList{QStringLiteral("7")});
        EXPECT_TRUE(log[1].text.contains(QLatin1String("IDNum = $1 OR HospNum = $1")))
            << log[1].text.toStdString();
    } else {
        EXPECT_EQ(log[1].names, QStringList{QStringLiteral(":id")});
        EXPECT_EQ(log[1].values, QVariantList{QStringLiteral("7")});
    }
}

TEST_F(StatementLogTest, a_cursor_logs_the_rows_taken_and_a_transaction_its_begin_and_end)
{
    db::StatementCapture capture;
    {
        auto cursor = conn().openCursor(
            QStringLiteral("SELECT IDNum FROM Patient_Data.tbPatient ORDER BY IDNum"));
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(cursor->next());
        EXPECT_EQ(capture.statements().back().rowsTaken, -1) << "still open";
    }
    {
        db::Transaction tx(conn());
        // Setting RoomID to itself changes no data even if a row matched; the statement is here to
        // stand between BEGIN and COMMIT.
        conn().execute(
            QStringLiteral("UPDATE Patient_Data.tbPatient SET RoomID = RoomID WHERE IDNum = ?"),
            {QStringLiteral("none")});
        tx.commit();
    }
    const std::vector<db::SentStatement> &log = capture.statements();
    // The four entries are the cursor, BEGIN, the update and COMMIT; fetching rows adds no entry
    // of its own.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_TRUE(log[0].cursor);
    EXPECT_EQ(log[0].rowsTaken, 3);
    EXPECT_TRUE(log[1].text.startsWith(QLatin1String("BEGIN"))) << log[1].text.toStdString();
    EXPECT_FALSE(log[2].rows);
    EXPECT_EQ(log[3].text, QStringLiteral("COMMIT"));
}

TEST_F(StatementLogTest, nothing_is_logged_once_the_capture_ends)
{
    std::vector<db::SentStatement> kept;
    {
        db::StatementCapture capture;
        conn().query(QStringLiteral("SELECT 1 AS v"));
        // Taking the statements out lets them be checked after the capture is gone.
        kept = capture.take();
    }
    // With no capture left the current log is null, and the query that follows must not add to the
    // statements kept.
    EXPECT_EQ(db::statementLog(), nullptr);
    conn().query(QStringLiteral("SELECT 2 AS v"));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].text, QStringLiteral("SELECT 1 AS v"));
}
