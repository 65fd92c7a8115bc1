/*
 * Sends SQL through the connection that DbTest opens and checks what comes back: value types,
 * bound parameters, the scan for placeholders, and whether failed statements leave anything on the
 * server. The tests run on either backend; where the two differ they ask onPostgres and then skip,
 * expect an error or leave out a check. Rows are inserted under ids chosen per test (NM1, PS1 to
 * PS3), so the counts at the end of a test can be worked out from its own statements.
 */
#include "support/TestDb.h"

#include "platform/db/Connection.h"

using db::DbError;
using db::Params;

namespace {

bool onPostgres(db::Connection &c) { return c.backend() == db::Backend::Postgres; }

// The query must name its number n, because the result is read by that column name.
int count(db::Connection &c, const QString &sql, const Params &params = {})
{
    return c.query(sql, params).integer(QStringLiteral("n"));
}

} // namespace

class Backend : public DbTest
{
};

TEST_F(Backend, server_values_come_back_as_the_types_the_program_reads)
{
    if (!onPostgres(conn()))
        GTEST_SKIP() << "the embedded database keeps its driver's own types";
    // The length is given because the data holds a zero byte: without it the array would end after
    // "a". The last byte, 0xff, is not valid UTF-8, so a round trip through text would show as
    // well.
    const QByteArray bytes("a\0b\xff", 4);
    const double sum = 0.1 + 0.2; // 0.30000000000000004: survives only in the shortest exact form
    // Three placeholders are filled in order: false goes to bp, sum to f8 and bytes to the column
    // of that name. The other columns are constants or a count made by the server, so they test
    // reading alone.
    const db::ResultSet r = conn().query(
        QStringLiteral(
            "SELECT CAST(TRUE AS BOOLEAN) AS b, CAST(? AS BOOLEAN) AS bp, CAST(-7 AS SMALLINT) AS "
            "i2, "
            "CAST(70000 AS INTEGER) AS i4, CAST(9000000000 AS BIGINT) AS i8, COUNT(*) AS cnt, "
            "CAST(1234.50 AS NUMERIC(14,2)) AS num, CAST(0.25 AS REAL) AS f4, "
            "CAST(? AS DOUBLE PRECISION) AS f8, CAST('2009-04-05' AS DATE) AS d, "
            "CAST('13:45:10' AS TIME) AS t, CAST('2009-04-05 13:45:10' AS TIMESTAMP) AS ts, "
            "CAST(? AS BYTEA) AS bytes, 'x' AS s, CAST(NULL AS INTEGER) AS ni, "
            "CAST(NULL AS TIMESTAMP) AS nts, CAST(NULL AS NUMERIC) AS nnum, "
            "CAST('2009-04-05 13:45:10.25' AS TIMESTAMP) AS tsf, CAST('0900-01-02 03:04:05' AS "
            "TIMESTAMP) AS tsold, "
            "CAST('2009-04-05 13:45:10+00' AS TIMESTAMPTZ) AS tstz, CAST('0900-01-02' AS DATE) AS "
            "dold"),
        {false, sum, bytes});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.columns().first(), QStringLiteral("b"));
    // SMALLINT and INTEGER are both expected as Int, BIGINT and COUNT(*) as LongLong, REAL and
    // DOUBLE PRECISION as Double. NUMERIC is expected as text, which keeps 1234.50 with its last
    // zero and without binary rounding.
    const struct
    {
        const char *column;
        QMetaType::Type type;
        QVariant value; // invalid: a null of that type
    } cases[] = {
        {"b", QMetaType::Bool, true},
        {"bp", QMetaType::Bool, false},
        {"i2", QMetaType::Int, -7},
        {"i4", QMetaType::Int, 70000},
        {"i8", QMetaType::LongLong, qlonglong(9000000000LL)},
        {"cnt", QMetaType::LongLong, qlonglong(1)},
        {"num", QMetaType::QString, QStringLiteral("1234.50")},
        {"f4", QMetaType::Double, 0.25},
        {"f8", QMetaType::Double, sum},
        {"d", QMetaType::QDate, QDate(2009, 4, 5)},
        {"t", QMetaType::QTime, QTime(13, 45, 10)},
        {"ts", QMetaType::QDateTime, QDateTime(QDate(2009, 4, 5), QTime(13, 45, 10))},
        {"bytes", QMetaType::QByteArray, bytes},
        {"s", QMetaType::QString, QStringLiteral("x")},
        {"ni", QMetaType::Int, {}},
        {"nts", QMetaType::QDateTime, {}},
        {"nnum", QMetaType::QString, {}},
        // A fraction of a second, an early year and an offset: each its own form of the text.
        {"tsf", QMetaType::QDateTime, QDateTime(QDate(2009, 4, 5), QTime(13, 45, 10, 250))},
        {"tsold", QMetaType::QDateTime, QDateTime(QDate(900, 1, 2), QTime(3, 4, 5))},
        {"tstz", QMetaType::QDateTime, QDateTime(QDate(2009, 4, 5), QTime(13, 45, 10), Qt::UTC)},
        {"dold", QMetaType::QDate, QDate(900, 1, 2)},
    };
    for (const auto &c : cases) {
        const QVariant v = r.value(QString::fromLatin1(c.column));
        // The type is compared apart from the value because QVariant converts between number types
        // when it compares: an Int 1 equals a LongLong 1. It is checked for nulls too, so a NULL
        // integer must still report Int.
        EXPECT_EQ(v.typeId(), int(c.type)) << c.column << " is " << v.typeName();
        if (c.value.isValid()) {
            EXPECT_EQ(v, c.value) << c.column << " = " << v.toString().toStdString();
        } else {
            EXPECT_TRUE(v.isNull()) << c.column;
        }
    }
}

TEST_F(Backend, a_value_in_a_form_of_its_own_is_read_by_the_server)
{
    if (!onPostgres(conn()))
        GTEST_SKIP() << "the embedded database has no date type";
    // Not a form the layer knows on sight: the server is asked about it first, then the
    // statement runs, the first time and from then on.
    for (int i = 0; i < 2; ++i) {
        // The plain integer next to the unusual date checks that the second value still reaches
        // its own placeholder.
        const db::ResultSet r =
            conn().query(QStringLiteral("SELECT CAST(? AS DATE) AS d, CAST(? AS INTEGER) AS n"),
                         {QStringLiteral("April 5, 2009"), 42});
        ASSERT_EQ(r.rowCount(), 1);
        EXPECT_EQ(r.value(QStringLiteral("d")).toDate(), QDate(2009, 4, 5));
        EXPECT_EQ(r.integer(QStringLiteral("n")), 42);
    }
}

TEST_F(Backend, named_values_bind_and_a_name_may_come_twice)
{
    // Holds a quote, a question mark and the name of another parameter. Pasted into the SQL it
    // would end the literal early, and if it were scanned again after binding, its ? or :id would
    // be taken for a placeholder.
    const QString hostile = QStringLiteral("O'NEIL ? :id");
    // Names are given both with and without the leading colon, and both forms must find their
    // placeholder.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, LastName, FirstName) "
                                  "VALUES (:id, :name, :first)"),
                   Params::named({{QStringLiteral(":id"), QStringLiteral("NM1")},
                                  {QStringLiteral("name"), hostile},
                                  {QStringLiteral(":first"), hostile}}));
    // The name stands here three times: in quotes, where it must stay plain text, and twice as a
    // placeholder, both filled from the one bound value. The row matches only if LastName and
    // FirstName were both stored unchanged.
    const db::ResultSet r = conn().query(
        QStringLiteral("SELECT LastName, ':name' AS literal FROM Benevant.tbMedPatient "
                       "WHERE IDNum = :id AND LastName = :name AND FirstName = :name"),
        Params()
            .bind(QStringLiteral(":id"), QStringLiteral("NM1"))
            .bind(QStringLiteral(":name"), hostile));
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.text(QStringLiteral("LastName")), hostile);
    EXPECT_EQ(r.text(QStringLiteral("literal")), QStringLiteral(":name"));
}

TEST_F(Backend, question_marks_in_quotes_and_comments_are_no_placeholders)
{
    // Of the four question marks only the one inside CAST is a placeholder, so one value is
    // enough. The closing line break ends the -- comment.
    const db::ResultSet r = conn().query(
        QStringLiteral("SELECT '?' AS q, CAST(? AS INTEGER) AS v /* a ? here */ -- and ? there\n"),
        {5});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.text(QStringLiteral("q")), QStringLiteral("?"));
    EXPECT_EQ(r.integer(QStringLiteral("v")), 5);
    // One placeholder and two values: the surplus value must raise an error, and the ? in the
    // comment must not be counted as a place for it.
    EXPECT_THROW(conn().query(QStringLiteral("SELECT CAST(? AS INTEGER) AS v /* ? */"), {5, 6}),
                 DbError);
}

TEST_F(Backend, failed_statements_leave_no_prepared_statement_behind)
{
    const QString insert =
        QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, LastName) VALUES (?, ?)");
    conn().execute(insert, {QStringLiteral("PS1"), QStringLiteral("FIRST")});
    // Each round fails in two ways: the taken key shows only when the insert runs, while the
    // unknown table is already found when the server parses the query. Many rounds make a
    // statement left over by either path show in the final count.
    for (int i = 0; i < 50; ++i) {
        EXPECT_THROW(conn().execute(insert, {QStringLiteral("PS1"), QStringLiteral("AGAIN")}),
                     DbError); // key taken
        EXPECT_THROW(
            conn().query(QStringLiteral("SELECT * FROM Benevant.tbNoSuchTable WHERE IDNum = ?"),
                         {i}),
            DbError);
    }
    {
        // The same prepared statement must still work after fifty failures, as PS3 shows. The
        // block ends its life before the server's statements are counted below.
        auto bulk = conn().prepare(insert);
        EXPECT_EQ(bulk->execute({QStringLiteral("PS2"), QStringLiteral("BULK")}), 1);
        for (int i = 0; i < 50; ++i)
            EXPECT_THROW(bulk->execute({QStringLiteral("PS1"), QStringLiteral("AGAIN")}), DbError);
        EXPECT_EQ(bulk->execute({QStringLiteral("PS3"), QStringLiteral("BULK")}), 1);
    }
    {
        // Dropped while its transaction has failed, when the server takes no statement but the
        // rollback.
        db::Transaction tx(conn());
        // Declared after tx and therefore destroyed before it, which puts the drop inside the
        // failed transaction. With the two lines swapped, this case would no longer be tested.
        auto bulk = conn().prepare(insert);
        EXPECT_THROW(bulk->execute({QStringLiteral("PS1"), QStringLiteral("AGAIN")}), DbError);
    }
    // PS1, PS2 and PS3 are the three rows; the attempts with AGAIN added none and, as the next
    // check shows, changed none.
    EXPECT_EQ(count(conn(),
                    QStringLiteral(
                        "SELECT COUNT(*) AS n FROM Benevant.tbMedPatient WHERE IDNum LIKE 'PS%'")),
              3);
    EXPECT_EQ(
        count(conn(),
              QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedPatient WHERE LastName = ?"),
              {QStringLiteral("AGAIN")}),
        0);
    // The view lists only the statements of the session that asks, so it has to be read through
    // conn(), the connection that ran the failures.
    if (onPostgres(conn())) {
        EXPECT_EQ(count(conn(), QStringLiteral("SELECT COUNT(*) AS n FROM pg_prepared_statements")),
                  0);
    }
}

TEST_F(Backend, the_maintenance_database_is_a_servers_only)
{
    if (!onPostgres(conn())) {
        EXPECT_THROW(db::Connection::openMaintenance(database().info()), DbError);
        return;
    }
    auto admin = db::Connection::openMaintenance(database().info());
    // Shows that the connection landed in the postgres database and not in the one named by the
    // info it was given.
    EXPECT_EQ(
        admin->query(QStringLiteral("SELECT current_database() AS d")).text(QStringLiteral("d")),
        QStringLiteral("postgres"));
    // pg_database covers the whole server, so finding the test's database there shows that the
    // maintenance connection reached the same server.
    EXPECT_EQ(count(*admin,
                    QStringLiteral("SELECT COUNT(*) AS n FROM pg_database WHERE datname = ?"),
                    {database().info().database}),
              1);
}
