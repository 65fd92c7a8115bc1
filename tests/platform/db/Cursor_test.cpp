#include "support/TestDb.h"

#include "platform/db/Connection.h"
#include "platform/db/ResultSet.h"
#include "platform/db/RowFault.h"

#include <functional>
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

    // K = 1 .. n with an index on K, stored out of K's order and wide enough that reading
    // the whole in K's order is cheaper sorted than along the index; the row of K = failAt
    // holds the value abs() cannot take, as in makeNumbers().
    void makeWideRows(int n, int failAt)
    {
        conn().execute(QStringLiteral(
            "CREATE TABLE Benevant.tbCursorProbe (K INTEGER, V BIGINT, P VARCHAR(400))"));
        conn().execute(
            series(n).replace(QStringLiteral("SELECT i AS I FROM n"),
                              QStringLiteral("INSERT INTO Benevant.tbCursorProbe (K, V, P) "
                                             "SELECT i, CASE WHEN i = ? THEN CAST(? AS BIGINT) "
                                             "ELSE -i END, ? FROM n ORDER BY (i * 7919) % %1")
                                  .arg(n)),
            {failAt, std::numeric_limits<qint64>::min(), QString(300, QLatin1Char('x'))});
        conn().execute(
            onPostgres()
                ? QStringLiteral("CREATE INDEX ixCursorProbe ON Benevant.tbCursorProbe (K)")
                : QStringLiteral("CREATE INDEX Benevant.ixCursorProbe ON tbCursorProbe (K)"));
        conn().execute(QStringLiteral("ANALYZE Benevant.tbCursorProbe"));
    }

    int rowsOf(db::Connection &c, const QString &table = QStringLiteral("tbCursorProbe"))
    {
        return c.query(QStringLiteral("SELECT COUNT(*) AS N FROM Benevant.%1").arg(table))
            .integer(QStringLiteral("N"));
    }

    // PostgreSQL: a session as the server shows it to another one. "idle": in no transaction
    // and holding no snapshot; "fetching": its last statement fetches from a cursor of a
    // transaction it is in; else its state and last statement.
    static QString sessionSeen(db::Connection &other, int pid)
    {
        const db::ResultSet r = other.query(
            QStringLiteral("SELECT state AS S, query AS Q, xact_start IS NOT NULL AS T, "
                           "backend_xmin IS NOT NULL AS X FROM pg_stat_activity WHERE pid = ?"),
            {pid});
        const QString state = r.text(QStringLiteral("S"));
        const QString last = r.text(QStringLiteral("Q"));
        const bool inTransaction = r.flag(QStringLiteral("T")) || r.flag(QStringLiteral("X"));
        if (state == QLatin1String("idle") && !inTransaction)
            return QStringLiteral("idle");
        if (inTransaction && last.startsWith(QLatin1String("FETCH"), Qt::CaseInsensitive))
            return QStringLiteral("fetching");
        return state + QStringLiteral(": ") + last;
    }

    // PostgreSQL: the sessions on the test's databases but those two.
    static QList<int> sessionsBut(db::Connection &other, int pid)
    {
        const db::ResultSet r =
            other.query(QStringLiteral("SELECT pid AS P FROM pg_stat_activity WHERE datname = "
                                       "current_database() AND pid NOT IN (?, pg_backend_pid())"),
                        {pid});
        QList<int> pids;
        for (int i = 0; i < r.rowCount(); ++i)
            pids << r.at(i, 0).toInt();
        return pids;
    }

    int backendPid()
    {
        return conn()
            .query(QStringLiteral("SELECT pg_backend_pid() AS pid"))
            .integer(QStringLiteral("pid"));
    }

    bool onPostgres() { return conn().backend() == db::Backend::Postgres; }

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
// the one the database cannot make, then fails naming the statement. PostgreSQL makes its
// rows a batch at a time, and a fault fails its batch: the rows of the batches before it.
TEST_F(Cursor, hands_out_rows_before_the_statement_has_run_to_its_end)
{
    const QString sql =
        QStringLiteral("SELECT I, abs(CASE WHEN I = ? THEN CAST(? AS BIGINT) ELSE I "
                       "END) AS A FROM (%1) AS s")
            .arg(series(1000));
    const db::Params params{150, std::numeric_limits<qint64>::min()};
    EXPECT_THROW(conn().query(sql, params), DbError);

    auto cursor = conn().openCursor(sql, params, QStringLiteral("absolute values"));
    const int before = onPostgres() ? 100 : 149;
    for (int i = 1; i <= before; ++i) {
        ASSERT_TRUE(cursor->next());
        ASSERT_EQ(cursor->integer64(QStringLiteral("A")), i);
    }
    try {
        cursor->next();
        ADD_FAILURE() << "read past the fault";
    } catch (const DbError &e) {
        EXPECT_EQ(e.source(), QStringLiteral("absolute values"));
    }
    EXPECT_FALSE(cursor->next());
    // The connection is free again.
    EXPECT_EQ(conn().query(series(5)).rowCount(), 5);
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
    const QString sql =
        QStringLiteral("SELECT K, abs(V) AS A FROM Benevant.tbCursorProbe WHERE K <> 5 ORDER BY K");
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
    QList<int> later;
    while (cursor->next())
        later << cursor->integer(QStringLiteral("K"));
    EXPECT_EQ(later, (QList<int>{6, 7, 8, 9, 10}));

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

// A read in an order an index gives comes along the index from its first rows: they are
// handed out before a later row fails, where reading the whole at once (sorted) would fail
// before the first. A fault inside a transaction ends it as the statement's own would.
TEST_F(Cursor, a_sorted_read_gives_its_first_rows_before_a_later_row_fails)
{
    makeWideRows(20000, 150);
    const int pid = onPostgres() ? backendPid() : 0;
    const QString sql =
        QStringLiteral("SELECT K, abs(V) AS A FROM Benevant.tbCursorProbe ORDER BY K");
    EXPECT_THROW(conn().query(sql), DbError);
    const auto readToTheFault = [&] {
        auto cursor = conn().openCursor(sql, {}, QStringLiteral("sorted"));
        int read = 0;
        try {
            while (cursor->next()) {
                ++read;
                ASSERT_EQ(cursor->integer64(QStringLiteral("A")), read);
            }
            ADD_FAILURE() << "read to the end";
        } catch (const DbError &e) {
            EXPECT_EQ(e.source(), QStringLiteral("sorted"));
        }
        EXPECT_EQ(read, onPostgres() ? 100 : 149); // PostgreSQL: the batches before the fault's
    };
    readToTheFault();
    if (onPostgres()) {
        auto other = database().connect();
        EXPECT_EQ(sessionSeen(*other, pid), QStringLiteral("idle"));
    }
    EXPECT_EQ(rowsOf(conn()), 20000);

    const auto goesOnAfter = [&](const std::function<void()> &fault) {
        db::Transaction tx(conn());
        fault();
        try {
            conn().execute(
                QStringLiteral("INSERT INTO Benevant.tbCursorProbe (K, V) VALUES (?, ?)"), {0, 0});
            return true;
        } catch (const DbError &) {
            return false;
        }
    };
    const bool afterStatement = goesOnAfter([&] { EXPECT_THROW(conn().query(sql), DbError); });
    EXPECT_EQ(goesOnAfter(readToTheFault), afterStatement);
    EXPECT_EQ(rowsOf(conn()), 20000); // both rolled back
}

// PostgreSQL holds a plain read's rows in a cursor of a transaction the driver begins for it:
// the session waits between rows idle in it, and is idle again, holding nothing, once the
// cursor is read to its end, closed early, or read ahead for another statement.
TEST_F(Cursor, a_read_outside_a_transaction_leaves_the_session_idle_however_it_ends)
{
    if (!onPostgres())
        GTEST_SKIP() << "the embedded database has no server session";
    const int pid = backendPid();
    auto other = database().connect();
    const QString idle = QStringLiteral("idle");

    auto whole = conn().openCursor(series(3000));
    int read = 0;
    while (whole->next()) {
        if (++read == 1) {
            EXPECT_EQ(sessionSeen(*other, pid), QStringLiteral("fetching"));
        }
    }
    EXPECT_EQ(read, 3000);
    EXPECT_EQ(sessionSeen(*other, pid), idle);

    auto early = conn().openCursor(series(200000));
    ASSERT_TRUE(early->next());
    early->close();
    EXPECT_EQ(sessionSeen(*other, pid), idle);

    auto ahead = conn().openCursor(series(3000));
    ASSERT_TRUE(ahead->next());
    conn().setCommandTimeout(30); // sent to the session: the cursor reads ahead first
    EXPECT_FALSE(ahead->isStreaming());
    EXPECT_EQ(sessionSeen(*other, pid), idle);
    read = 1;
    while (ahead->next())
        ++read;
    EXPECT_EQ(read, 3000);

    // A fault of the statement, or of its first rows, leaves nothing open either.
    EXPECT_THROW(conn().openCursor(QStringLiteral("SELECT * FROM Benevant.tbNoSuchTable")),
                 DbError);
    EXPECT_EQ(sessionSeen(*other, pid), idle);
    EXPECT_THROW(conn().openCursor(QStringLiteral("SELECT abs(CAST(? AS BIGINT)) AS A"),
                                   {std::numeric_limits<qint64>::min()}),
                 DbError);
    EXPECT_EQ(sessionSeen(*other, pid), idle);

    // One that reads beside other reads holds its rows on the second session the same way.
    auto beside = conn().openCursor(series(3000), {}, {}, db::CursorSharing::BesideReads);
    ASSERT_TRUE(beside->next());
    const QList<int> side = sessionsBut(*other, pid);
    ASSERT_EQ(side.size(), 1);
    EXPECT_EQ(sessionSeen(*other, side[0]), QStringLiteral("fetching"));
    beside.reset();
    EXPECT_EQ(sessionSeen(*other, side[0]), idle);
    EXPECT_EQ(sessionSeen(*other, pid), idle);
}

// Inside the caller's transaction the cursor reads what the transaction wrote, and neither
// its end nor an early close ends the transaction: a rollback takes back every write.
TEST_F(Cursor, inside_a_transaction_a_cursor_sees_its_writes_and_leaves_it_open)
{
    makeNumbers();
    {
        db::Transaction tx(conn());
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbCursorProbe (K, V) VALUES (?, ?)"),
                       {11, 0});
        auto whole = conn().openCursor(
            QStringLiteral("SELECT K FROM Benevant.tbCursorProbe WHERE K > ? ORDER BY K"), {8});
        QList<int> ks;
        while (whole->next())
            ks << whole->integer(QStringLiteral("K"));
        EXPECT_EQ(ks, (QList<int>{9, 10, 11}));

        auto early = conn().openCursor(series(200000));
        ASSERT_TRUE(early->next());
        early->close();
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbCursorProbe (K, V) VALUES (?, ?)"),
                       {12, 0});
        EXPECT_EQ(rowsOf(conn()), 12);
        EXPECT_EQ(conn().transactionDepth(), 1);
    }
    EXPECT_EQ(rowsOf(conn()), 10);
    auto other = database().connect();
    EXPECT_EQ(rowsOf(*other), 10);
}

// A write or a transaction right after a cursor opened: the cursor reads its rest ahead and
// is done with its session first, so the write is committed at once, seen by another
// connection before the cursor's end and after it.
TEST_F(Cursor, a_write_right_after_a_cursor_opened_is_committed_on_its_own)
{
    makeNumbers();
    auto other = database().connect();
    const QString insert =
        QStringLiteral("INSERT INTO Benevant.tbCursorProbe (K, V) VALUES (?, ?)");
    const QString sql = QStringLiteral("SELECT K FROM Benevant.tbCursorProbe ORDER BY K");
    const auto writes = std::vector<std::function<void(int)>>{
        [&](int k) {
            conn().execute(insert, {k, 0});
        },
        [&](int k) {
            db::Transaction tx(conn());
            conn().execute(insert, {k, 0});
            tx.commit();
        },
        [&](int k) {
            conn().prepare(insert)->execute({k, 0});
        },
    };
    int k = 10;
    for (const auto &write : writes) {
        SCOPED_TRACE(k);
        auto cursor = conn().openCursor(sql);
        ASSERT_TRUE(cursor->next());
        write(++k);
        EXPECT_FALSE(cursor->isStreaming());
        EXPECT_EQ(rowsOf(*other), k);
        int read = 1;
        while (cursor->next())
            ++read;
        EXPECT_EQ(read, k - 1); // as it was when opened
        cursor.reset();
        EXPECT_EQ(rowsOf(*other), k);
    }
}

// What a server-side cursor cannot hold (a write with RETURNING, a data-modifying WITH) is
// read as it is, inside a transaction or not; the transaction goes on.
TEST_F(Cursor, a_statement_that_writes_is_read_as_it_is)
{
    makeNumbers();
    // clang-format off
    const struct { const char *sql; bool postgresOnly; } cases[] = {
        {"INSERT INTO Benevant.tbCursorProbe (K, V) VALUES (?, 0), (?, 0) RETURNING K", false},
        {"WITH w AS (INSERT INTO Benevant.tbCursorProbe (K, V) VALUES (?, 0), (?, 0) "
         "RETURNING K) SELECT K FROM w ORDER BY K", true},
    };
    // clang-format on
    int k = 100;
    for (const auto &c : cases) {
        if (c.postgresOnly && !onPostgres())
            continue;
        for (const bool inTransaction : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.sql << (inTransaction ? " in a transaction" : ""));
            std::optional<db::Transaction> tx;
            if (inTransaction)
                tx.emplace(conn());
            const int first = ++k, second = ++k;
            auto cursor = conn().openCursor(QString::fromLatin1(c.sql), {first, second});
            QList<int> ks;
            while (cursor->next())
                ks << cursor->integer(QStringLiteral("K"));
            EXPECT_EQ(ks, (QList<int>{first, second}));
            conn().execute(
                QStringLiteral("INSERT INTO Benevant.tbCursorProbe (K, V) VALUES (?, 0)"), {++k});
            if (tx)
                tx->commit();
        }
    }
    auto other = database().connect();
    EXPECT_EQ(rowsOf(*other), 10 + (onPostgres() ? 4 : 2) * 3);
}

// A read taken to its end anyway is sent as the plain statement and read row by row, so the
// server plans it as it plans that statement; the rows are the same either way, and closed
// early it leaves the session idle as a first-rows cursor does.
TEST_F(Cursor, a_whole_read_is_sent_as_the_plain_statement_with_the_same_rows)
{
    const QString sql = series(300000) + QStringLiteral(" ORDER BY i DESC");
    const auto prefix = [&](db::CursorPlan plan) {
        auto cursor = conn().openCursor(sql, {}, {}, db::CursorSharing::Alone, plan);
        QList<int> first;
        while (first.size() < 3 && cursor->next())
            first << cursor->integer(QStringLiteral("I"));
        return first;
    };
    EXPECT_EQ(prefix(db::CursorPlan::WholeRead), (QList<int>{300000, 299999, 299998}));
    EXPECT_EQ(prefix(db::CursorPlan::FirstRows), (QList<int>{300000, 299999, 299998}));
    {
        auto whole = conn().openCursor(series(3000), {}, {}, db::CursorSharing::Alone,
                                       db::CursorPlan::WholeRead);
        int read = 0;
        while (whole->next())
            ++read;
        EXPECT_EQ(read, 3000);
    }
    if (!onPostgres())
        return;
    const int pid = backendPid();
    auto other = database().connect();
    // clang-format off
    const struct { db::CursorPlan plan; const char *seen; } cases[] = {
        {db::CursorPlan::FirstRows, "fetching"},
        {db::CursorPlan::WholeRead, "active: WITH RECURSIVE"},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seen);
        auto cursor = conn().openCursor(series(2000000), {}, {}, db::CursorSharing::Alone, c.plan);
        ASSERT_TRUE(cursor->next());
        EXPECT_TRUE(sessionSeen(*other, pid).startsWith(QLatin1String(c.seen)))
            << sessionSeen(*other, pid).toStdString();
        cursor->close();
        EXPECT_EQ(sessionSeen(*other, pid), QStringLiteral("idle"));
    }
}
