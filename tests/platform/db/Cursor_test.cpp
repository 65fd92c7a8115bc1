#include "support/TestDb.h"

#include "platform/db/Connection.h"
#include "platform/db/ResultSet.h"
#include "platform/db/RowFault.h"

#include <limits>
#include <optional>

using db::DbError;

class Cursor : public DbTest
{
protected:
    // Ten rows in insertion order; the fifth holds the one value abs() cannot take on either
    // backend, so reading it fails there and not before.
    void makeNumbers()
    {
        conn().execute(QStringLiteral("CREATE TABLE Benevant.tbCursorProbe (K INTEGER, V BIGINT)"));
        auto ins = conn().prepare(
            QStringLiteral("INSERT INTO Benevant.tbCursorProbe (K, V) VALUES (?, ?)"));
        for (int k = 1; k <= 10; ++k)
            ins->execute(
                {k, k == 5 ? QVariant(std::numeric_limits<qint64>::min()) : QVariant(qint64(-k))});
    }

    // 1 .. n, made by the database itself.
    static QString series(int n)
    {
        return QStringLiteral(
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                   "SELECT i AS I FROM n")
            .arg(n);
    }
};

// The demo hospital's tables read through a cursor give what query() gives, value for value
// and type for type (dates, amounts, flags, nulls).
TEST_F(Cursor, reads_the_same_rows_and_value_types_as_a_query)
{
    // clang-format off
    const QStringList statements = {
        QStringLiteral("SELECT * FROM Patient_Data.tbPatient ORDER BY IDNum"),
        QStringLiteral("SELECT * FROM Benevant.tbMedPatient ORDER BY IDNum"),
        QStringLiteral("SELECT * FROM Build_File.tbcoDoctor WHERE DoctorID >= ? ORDER BY DoctorID"),
    };
    // clang-format on
    for (const QString &sql : statements) {
        const db::Params params =
            sql.contains(QLatin1Char('?')) ? db::Params{QStringLiteral(" ")} : db::Params{};
        const db::ResultSet all = conn().query(sql, params);
        ASSERT_GT(all.rowCount(), 0) << sql.toStdString();
        auto cursor = conn().openCursor(sql, params);
        ASSERT_EQ(cursor->columns(), all.columns());
        int r = 0;
        while (cursor->next()) {
            ASSERT_LT(r, all.rowCount());
            for (int c = 0; c < all.columnCount(); ++c) {
                const QVariant &expected = all.at(r, c);
                const QVariant actual = cursor->value(c);
                EXPECT_EQ(actual.metaType(), expected.metaType())
                    << sql.toStdString() << " " << all.columns()[c].toStdString();
                EXPECT_EQ(actual.isNull(), expected.isNull());
                EXPECT_EQ(actual, expected) << all.columns()[c].toStdString();
            }
            ++r;
            EXPECT_EQ(cursor->position(), r);
        }
        EXPECT_EQ(r, all.rowCount()) << sql.toStdString();
        EXPECT_FALSE(cursor->isStreaming());
        EXPECT_FALSE(cursor->next()); // stays at the end
    }

    auto one = conn().openCursor(
        QStringLiteral("SELECT IDNum, AdmDate FROM Patient_Data.tbPatient ORDER BY IDNum"));
    EXPECT_THROW(one->value(0), DbError); // before the first row
    ASSERT_TRUE(one->next());
    EXPECT_FALSE(one->text(QStringLiteral("idnum")).isEmpty());
    EXPECT_TRUE(one->date(QStringLiteral("ADMDATE")).isValid());
    EXPECT_THROW(one->value(QStringLiteral("NoSuchColumn")), DbError);
}

// A materialised read would fail before its first row; the cursor hands out the rows before
// the one the database cannot make, then fails naming the statement.
TEST_F(Cursor, hands_out_rows_before_the_statement_has_run_to_its_end)
{
    makeNumbers();
    const QString sql = QStringLiteral("SELECT K, abs(V) AS A FROM Benevant.tbCursorProbe");
    EXPECT_THROW(conn().query(sql), DbError);

    auto cursor = conn().openCursor(sql, {}, QStringLiteral("absolute values"));
    for (int k = 1; k <= 4; ++k) {
        ASSERT_TRUE(cursor->next());
        EXPECT_EQ(cursor->integer(QStringLiteral("K")), k);
        EXPECT_EQ(cursor->integer64(QStringLiteral("A")), k);
    }
    try {
        cursor->next();
        ADD_FAILURE() << "the fifth row read";
    } catch (const DbError &e) {
        EXPECT_EQ(e.source(), QStringLiteral("absolute values"));
    }
    EXPECT_FALSE(cursor->next());
    // The connection is free again.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS N FROM Benevant.tbCursorProbe"))
                  .integer(QStringLiteral("N")),
              10);
}

TEST_F(Cursor, a_statement_fault_throws_when_opened_with_its_name)
{
    // clang-format off
    const struct { const char *sql; db::Params params; } cases[] = {
        {"SELECT * FROM Benevant.tbNoSuchTable", {}},
        {"SELECT IDNum FROM Benevant.tbMedPatient WHERE IDNum = ?", {}},
        {"SELECT NoSuchColumn FROM Benevant.tbMedPatient", {}},
    };
    // clang-format on
    for (const auto &c : cases) {
        try {
            conn().openCursor(QString::fromLatin1(c.sql), c.params, QStringLiteral("probe"));
            ADD_FAILURE() << c.sql;
        } catch (const DbError &e) {
            EXPECT_EQ(e.source(), QStringLiteral("probe")) << c.sql;
            EXPECT_FALSE(e.message().isEmpty());
        }
    }
    // Nothing is left half-open on the session.
    EXPECT_EQ(conn().query(QStringLiteral("SELECT 1 AS One")).integer(QStringLiteral("One")), 1);
}

// Other statements between rows (a report's subreport per row, a write, a transaction): the
// cursor reads its rest ahead and goes on; every statement and every row comes out right.
TEST_F(Cursor, another_statement_meanwhile_reads_the_rest_ahead_and_both_go_on)
{
    makeNumbers();
    auto cursor = conn().openCursor(
        QStringLiteral("SELECT K FROM Benevant.tbCursorProbe WHERE K <> 5 ORDER BY K"));
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->integer(QStringLiteral("K")), 1);
    EXPECT_TRUE(cursor->isStreaming());

    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT MAX(K) AS M FROM Benevant.tbCursorProbe"))
                  .integer(QStringLiteral("M")),
              10);
    EXPECT_FALSE(cursor->isStreaming());
    {
        db::Transaction tx(conn());
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbCursorProbe (K, V) VALUES (?, ?)"),
                       {11, 0});
        tx.commit();
    }
    auto second =
        conn().openCursor(QStringLiteral("SELECT COUNT(*) AS N FROM Benevant.tbCursorProbe"));
    ASSERT_TRUE(second->next());
    EXPECT_EQ(second->integer(QStringLiteral("N")), 11);

    QList<int> rest;
    while (cursor->next())
        rest << cursor->integer(QStringLiteral("K"));
    EXPECT_EQ(rest, (QList<int>{2, 3, 4, 6, 7, 8, 9, 10})); // as it was when opened
    EXPECT_FALSE(second->next());
}

// A cursor that reads beside other reads (a report's main rows while its subreports read per
// row) goes on row by row through them; inside a transaction it is one alone, as before.
TEST_F(Cursor, one_reading_beside_goes_on_row_by_row_while_other_reads_run)
{
    makeNumbers();
    const QString sql = QStringLiteral("SELECT K, abs(V) AS A FROM Benevant.tbCursorProbe");
    auto cursor =
        conn().openCursor(sql, {}, QStringLiteral("beside"), db::CursorSharing::BesideReads);
    EXPECT_TRUE(cursor->readsBeside());
    for (int k = 1; k <= 4; ++k) {
        ASSERT_TRUE(cursor->next());
        EXPECT_EQ(cursor->integer64(QStringLiteral("A")), k);
        EXPECT_EQ(
            conn()
                .query(QStringLiteral("SELECT V FROM Benevant.tbCursorProbe WHERE K = ?"), {k})
                .integer64(QStringLiteral("V")),
            -k);
        auto other = conn().openCursor(
            QStringLiteral("SELECT K FROM Benevant.tbCursorProbe WHERE K <= ? ORDER BY K"), {k});
        int read = 0;
        while (other->next())
            ++read;
        EXPECT_EQ(read, k);
        EXPECT_TRUE(cursor->isStreaming()) << k;
    }
    // Still the database's own read: the fifth row fails as it comes.
    EXPECT_THROW(cursor->next(), DbError);

    // A write: SQLite's session reads it ahead first, PostgreSQL's second session goes on.
    auto rest = conn().openCursor(
        QStringLiteral("SELECT K FROM Benevant.tbCursorProbe WHERE K > 5 ORDER BY K"), {}, {},
        db::CursorSharing::BesideReads);
    ASSERT_TRUE(rest->next());
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbCursorProbe (K, V) VALUES (?, ?)"),
                   {11, 0});
    EXPECT_EQ(rest->isStreaming(), conn().backend() == db::Backend::Postgres);
    QList<int> ks{rest->integer(QStringLiteral("K"))};
    while (rest->next())
        ks << rest->integer(QStringLiteral("K"));
    EXPECT_EQ(ks, (QList<int>{6, 7, 8, 9, 10}));

    db::Transaction tx(conn());
    auto inside =
        conn().openCursor(QStringLiteral("SELECT K FROM Benevant.tbCursorProbe ORDER BY K"), {}, {},
                          db::CursorSharing::BesideReads);
    EXPECT_FALSE(inside->readsBeside());
    ASSERT_TRUE(inside->next());
    conn().query(QStringLiteral("SELECT 1 AS One"));
    EXPECT_FALSE(inside->isStreaming());
    int left = 0;
    while (inside->next())
        ++left;
    EXPECT_EQ(left, 10); // the eleven rows, the one written above among them
}

// Closing early drops the rest; inside a transaction that leaves the transaction whole.
TEST_F(Cursor, closing_early_frees_the_connection_and_keeps_an_open_transaction)
{
    conn().execute(QStringLiteral("CREATE TABLE Benevant.tbCursorProbe (K INTEGER, V BIGINT)"));
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "outside a transaction");
        std::optional<db::Transaction> tx;
        if (inTransaction)
            tx.emplace(conn());
        {
            auto cursor = conn().openCursor(series(200000));
            for (int i = 1; i <= 3; ++i) {
                ASSERT_TRUE(cursor->next());
                EXPECT_EQ(cursor->integer(QStringLiteral("I")), i);
            }
        }
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbCursorProbe (K, V) VALUES (?, ?)"),
                       {inTransaction ? 2 : 1, 0});
        if (tx)
            tx->commit();
    }
    auto other = database().connect();
    EXPECT_EQ(other->query(QStringLiteral("SELECT SUM(K) AS S FROM Benevant.tbCursorProbe"))
                  .integer(QStringLiteral("S")),
              3);

    // close() does the same; a cursor whose connection closed says so instead of reading.
    auto cursor = conn().openCursor(series(1000));
    ASSERT_TRUE(cursor->next());
    cursor->close();
    EXPECT_FALSE(cursor->next());
    {
        auto own = database().connect();
        auto orphan = own->openCursor(series(100000));
        ASSERT_TRUE(orphan->next());
        own.reset();
        EXPECT_THROW(orphan->next(), DbError);
    }
}

TEST_F(Cursor, a_session_lost_while_reading_fails_with_the_clerk_message)
{
    if (conn().backend() != db::Backend::Postgres)
        GTEST_SKIP() << "the embedded database has no server session to lose";
    auto other = database().connect();
    const int pid = conn()
                        .query(QStringLiteral("SELECT pg_backend_pid() AS pid"))
                        .integer(QStringLiteral("pid"));
    auto cursor = conn().openCursor(series(5000000));
    ASSERT_TRUE(cursor->next());
    ASSERT_TRUE(other->query(QStringLiteral("SELECT pg_terminate_backend(?, 5000) AS done"), {pid})
                    .flag(QStringLiteral("done")));
    try {
        while (cursor->next()) {
        }
        ADD_FAILURE() << "read to the end";
    } catch (const DbError &e) {
        EXPECT_EQ(e.message(), db::LostConnection);
    }
    // The next statement connects again.
    EXPECT_EQ(conn().query(QStringLiteral("SELECT 1 AS One")).integer(QStringLiteral("One")), 1);
}

// A materialised result found by name in any case, the first of two columns of one name
// winning, also once its names are asked for again.
TEST(ResultSet, finds_columns_by_name_in_any_case_the_first_of_a_name_winning)
{
    db::ResultSet rs({QStringLiteral("IDNum"), QStringLiteral("Name"), QStringLiteral("idnum")},
                     {{QStringLiteral("1"), QStringLiteral("SANTOS"), QStringLiteral("2")}});
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(rs.columnIndex(QStringLiteral("IDNUM")), 0);
        EXPECT_EQ(rs.columnIndex(QStringLiteral("idnum")), 0);
        EXPECT_EQ(rs.columnIndex(QStringLiteral("name")), 1);
        EXPECT_EQ(rs.columnIndex(QStringLiteral("Missing")), -1);
        EXPECT_EQ(rs.text(QStringLiteral("IdNum")), QStringLiteral("1"));
    }
    // A wide result (a report's) is found the same way.
    QStringList wide;
    QVector<QVariant> row;
    for (int c = 0; c < 40; ++c) {
        wide << QStringLiteral("Col%1").arg(c % 35);
        row << c;
    }
    const db::ResultSet reportRows(wide, {row});
    EXPECT_EQ(reportRows.columnIndex(QStringLiteral("COL3")), 3);
    EXPECT_EQ(reportRows.columnIndex(QStringLiteral("col36")), -1);
    EXPECT_EQ(reportRows.integer(QStringLiteral("Col34")), 34);
}

// The tests' row fault: a read that reaches the row after the switch's fails as a broken
// read would, through a query, a cursor and a cursor read ahead; a read within it passes.
TEST_F(Cursor, the_row_fault_fails_a_read_only_past_its_row)
{
    db::RowFaultPast fault(3);
    EXPECT_EQ(conn().query(series(3)).rowCount(), 3);
    EXPECT_THROW(conn().query(series(4)), DbError);

    auto cursor = conn().openCursor(series(10));
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(cursor->next()) << i;
    EXPECT_THROW(cursor->next(), DbError);

    auto ahead = conn().openCursor(series(10));
    ASSERT_TRUE(ahead->next());
    conn().query(series(1)); // the rest is read ahead, up to the fault
    EXPECT_TRUE(ahead->next());
    EXPECT_TRUE(ahead->next());
    EXPECT_THROW(ahead->next(), DbError);
}

// Closing early outside a transaction stops the server's work on the rest of the rows: a
// sequence the statement draws from per row stops far short of its end.
TEST_F(Cursor, closing_early_outside_a_transaction_stops_the_statement_on_the_server)
{
    if (conn().backend() != db::Backend::Postgres)
        GTEST_SKIP() << "the embedded database makes rows only as they are asked for";
    conn().execute(QStringLiteral("CREATE SEQUENCE Benevant.seqCursorProbe"));
    const int total = 2000000;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        {
            auto cursor = conn().openCursor(
                QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                    "WHERE i < ?) SELECT nextval('Benevant.seqCursorProbe') AS N FROM n"),
                {total});
            ASSERT_TRUE(cursor->next());
        }
        const qint64 drawn =
            conn()
                .query(QStringLiteral("SELECT last_value AS L FROM Benevant.seqCursorProbe"))
                .integer64(QStringLiteral("L"));
        EXPECT_LT(drawn, qint64(round) * total / 10);
    }
}
