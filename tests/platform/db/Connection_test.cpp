/*
 * Checks the everyday contract of db::Connection on the backend under test: values that come back
 * unchanged, errors that name their statement, nested transactions, procedure calls by name and
 * the count of statements sent. These tests write their own rows or read the demo content through
 * the fixture's connection. The last three cover the schema steps: that a second upgrade does
 * nothing, how a script is split, and how an installation at version 1 is brought up to date. The
 * upgrade test builds its own SQLite databases in a temporary directory and does not use the
 * fixture.
 */
#include "support/TestDb.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

#include "schema/SchemaManager.h"

#include <QTemporaryDir>

using db::DbError;
using db::Params;

// Adds nothing to DbTest but the suite name. It also takes the plain name Connection in this file,
// so the class under test has to be written db::Connection.
class Connection : public DbTest
{
};

TEST_F(Connection, round_trips_hostile_texts_unchanged)
{
    // clang-format off
    const QStringList values = {
        QStringLiteral("O'NEIL"), QStringLiteral("x'); DROP TABLE tbMedPatient; --"),
        QStringLiteral("SELECT * FROM Password.tbPasswordMain"), QStringLiteral("semi;colon \"dq\" ?"),
        QStringLiteral("Ñiño – ü"),
    };
    // clang-format on
    int i = 0;
    for (const QString &v : values) {
        const QString id = QStringLiteral("T%1").arg(++i);
        // The table is written as Benevant..tbMedPatient here and as plain tbMedPatient in the
        // read, and both must reach the same table.
        conn().execute(
            QStringLiteral("INSERT INTO Benevant..tbMedPatient (IDNum, LastName) VALUES (?, ?)"),
            {id, v});
        // The text is also matched in the WHERE clause, so it has to survive as a search value as
        // well as a stored one.
        db::ResultSet r = conn().query(
            QStringLiteral("SELECT LastName FROM tbMedPatient WHERE IDNum = ? AND LastName = ?"),
            {id, v});
        ASSERT_EQ(r.rowCount(), 1) << v.toStdString();
        EXPECT_EQ(r.text(QStringLiteral("lastname")), v);
    }
    // The DROP TABLE among the values must have stayed text.
    EXPECT_TRUE(conn().tableExists(QStringLiteral("Benevant.tbMedPatient")));
}

TEST_F(Connection, reads_nulls_as_fixed_defaults_and_columns_by_any_case)
{
    // IDNum alone is given, which leaves the other columns read below null.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum) VALUES (?)"),
                   {QStringLiteral("N1")});
    db::ResultSet r =
        conn().query(QStringLiteral("SELECT IDNum, LastName, MemberType, TransDate, PaymentDenied "
                                    "FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                     {QStringLiteral("N1")});
    ASSERT_FALSE(r.eof());
    // isNull() is the way to tell a null from a real empty text, 0 or false, since the typed
    // readers return those same values for a null.
    EXPECT_TRUE(r.isNull(QStringLiteral("LASTNAME")));
    EXPECT_EQ(r.text(QStringLiteral("LastName")), QString());
    EXPECT_EQ(r.integer(QStringLiteral("MemberType")), 0);
    EXPECT_FALSE(r.flag(QStringLiteral("PaymentDenied")));
    EXPECT_EQ(r.date(QStringLiteral("TransDate")), db::date::zeroDate());
    // A misspelt column must throw and not pass for a null.
    EXPECT_THROW(r.value(QStringLiteral("NoSuchColumn")), DbError);
    r.moveNext();
    EXPECT_TRUE(r.eof());
    // Past the last row even a column that exists cannot be read.
    EXPECT_THROW(r.value(QStringLiteral("IDNum")), DbError);
}

TEST_F(Connection, stores_dates_and_amounts_exactly)
{
    const QDateTime when(QDate(2009, 4, 5), QTime(13, 45, 10));
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedHospital (HospitalID, PCF, "
                       "ACRFormsImplementationDate) VALUES (?, ?, ?)"),
        {99, QVariant::fromValue(db::Money::parse(QStringLiteral("1,234.56")).value()), when});
    // The date bound here counts as midnight, so 13:45:10 on the same day passes the >= test.
    db::ResultSet r = conn().query(
        QStringLiteral("SELECT PCF, ACRFormsImplementationDate FROM Benevant.tbMedHospital "
                       "WHERE HospitalID = ? AND ACRFormsImplementationDate >= ?"),
        {99, QDate(2009, 4, 5)});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.money(QStringLiteral("PCF")).format(), QStringLiteral("1,234.56"));
    EXPECT_EQ(r.dateTime(QStringLiteral("ACRFormsImplementationDate")), when);
}

TEST_F(Connection, bad_statements_name_themselves_and_write_nothing)
{
    try {
        conn().query(QStringLiteral("SELECT * FROM Benevant.tbNoSuchTable"), {},
                     QStringLiteral("list of nothing"));
        FAIL() << "no error";
    } catch (const DbError &e) {
        EXPECT_EQ(e.source(), QStringLiteral("list of nothing"));
        EXPECT_FALSE(e.message().isEmpty());
    }
    try {
        // Two placeholders and one value, so the statement is refused. The value stands for
        // patient data, which must not turn up in an error text.
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, LastName) VALUES (?, ?)"),
            {QStringLiteral("secret-value")}, QStringLiteral("insert claim"));
        FAIL() << "no error";
    } catch (const DbError &e) {
        EXPECT_EQ(e.source(), QStringLiteral("insert claim"));
        EXPECT_FALSE(e.text().contains(QStringLiteral("secret-value")));
    }
    EXPECT_EQ(conn()
                  .query(QStringLiteral(
                             "SELECT COUNT(*) AS N FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                         {QStringLiteral("secret-value")})
                  .integer(QStringLiteral("N")),
              0);
}

TEST_F(Connection, transaction_guard_rolls_back_unless_committed_and_nests)
{
    const auto count = [&] {
        return conn()
            .query(QStringLiteral(
                "SELECT COUNT(*) AS N FROM Benevant.tbMedPatient WHERE IDNum LIKE 'TX%'"))
            .integer(QStringLiteral("N"));
    };
    {
        // Leaves its block without a commit, so the destructor rolls back.
        db::Transaction tx(conn());
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum) VALUES ('TX1')"));
        conn().execute(
            QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum) VALUES ('TX1')"));
    }
    EXPECT_EQ(count(), 0);
    {
        // The inner guard ends without a commit and takes back TX3 alone. TX2 belongs to the outer
        // one and is stored, which makes the count 1.
        db::Transaction outer(conn());
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum) VALUES ('TX2')"));
        {
            db::Transaction inner(conn());
            conn().execute(
                QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum) VALUES ('TX3')"));
        }
        outer.commit();
    }
    EXPECT_EQ(count(), 1);
    // The second TX4 throws before the commit. The guard rolls back while the exception unwinds,
    // so the first TX4 goes too and the count stays at 1, the row TX2.
    try {
        db::Transaction tx(conn());
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum) VALUES ('TX4')"));
        conn().execute(QStringLiteral(
            "INSERT INTO Benevant.tbMedPatient (IDNum) VALUES ('TX4')")); // duplicate key
        tx.commit();
    } catch (const DbError &) {
    }
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(conn().transactionDepth(), 0);
}

TEST_F(Connection, server_date_is_now_to_the_second)
{
    const QDateTime now = conn().serverNow();
    // Needs the clocks of the server and of this machine to agree within 5 seconds.
    EXPECT_LE(std::abs(now.secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_EQ(now.time().msec(), 0);
}

// A body is handed its own name without the database, whatever form the caller used.
BENEVANT_PROCEDURE("Patient_Data..Test_EchoOwnName", 0)
{
    // conn and source are not declared here: the macro hands them to the body. The body returns
    // source as a column, so the test can see which name it was given.
    db::ProcResult r;
    r.rows =
        conn.query(QStringLiteral("SELECT CAST(? AS VARCHAR(40)) AS Source"), {source}, source);
    return r;
}

TEST_F(Connection, a_procedure_body_is_handed_its_short_name)
{
    // One call leaves the schema empty and the other writes dbo in lower case. Both must give the
    // name as it was registered, not as the caller typed it.
    for (const char *called :
         {"Patient_Data..Test_EchoOwnName", "patient_data.dbo.test_echoownname"}) {
        db::ResultSet rs = conn().callQuery(QString::fromLatin1(called));
        ASSERT_EQ(rs.rowCount(), 1) << called;
        EXPECT_EQ(rs.text(QStringLiteral("Source")), QStringLiteral("Test_EchoOwnName")) << called;
    }
}

TEST_F(Connection, procedures_are_called_by_any_qualified_form)
{
    const db::ResultSet a =
        conn().callQuery(QStringLiteral("Benevant..Medic_GetUserName"), {QStringLiteral("ADMIN")});
    const db::ResultSet b =
        conn().callQuery(QStringLiteral("medic_getusername"), {QStringLiteral("ADMIN")});
    ASSERT_EQ(a.rowCount(), 1);
    EXPECT_EQ(a.text(QStringLiteral("UserName")), QStringLiteral("LIZA M. ALCANTARA"));
    EXPECT_EQ(b.text(QStringLiteral("UserName")), a.text(QStringLiteral("UserName")));
    // An unknown user gives an empty result and not an error, unlike an unknown procedure below.
    EXPECT_EQ(
        conn()
            .callQuery(QStringLiteral("Benevant.dbo.Medic_GetUserName"), {QStringLiteral("NOBODY")})
            .rowCount(),
        0);

    db::ResultSet flags = conn().callQuery(QStringLiteral("Benevant..Medic_ValidateHospitalInfo"));
    ASSERT_EQ(flags.rowCount(), 1);
    EXPECT_EQ(flags.text(QStringLiteral("SlashingForm")), QStringLiteral("2"));
    EXPECT_TRUE(flags.flag(QStringLiteral("isAllowShowRTHClaims")));

    try {
        conn().call(QStringLiteral("Benevant..Medic_NoSuchProcedure"), {});
        FAIL();
    } catch (const DbError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("Medic_NoSuchProcedure")));
    }
    try {
        // The procedure exists but gets no argument. The error must name it and say that the
        // arguments are at fault.
        conn().call(QStringLiteral("Benevant..Medic_GetUserName"), {});
        FAIL();
    } catch (const DbError &e) {
        EXPECT_TRUE(e.source().contains(QStringLiteral("Medic_GetUserName")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("argument")));
    }
}

TEST_F(Connection, refuses_a_parameter_count_that_does_not_match)
{
    // Two placeholders and one value.
    EXPECT_THROW(
        conn().query(
            QStringLiteral(
                "SELECT IDNum FROM Patient_Data.tbPatient WHERE IDNum = ? AND HospNum = ?"),
            {QStringLiteral("1")}),
        DbError);
    // A question mark inside quotes is text, not a placeholder.
    EXPECT_NO_THROW(
        conn().query(QStringLiteral("SELECT '?' AS Q FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                     {QStringLiteral("1")}));
}

// The set-up check every database test relies on: a connection answers for its own backend
// only, so a run labelled for the other one fails.
TEST_F(Connection, answers_for_its_own_backend_only)
{
    // Whichever backend the run uses, the other one must be refused.
    const db::Backend other =
        conn().backend() == db::Backend::Sqlite ? db::Backend::Postgres : db::Backend::Sqlite;
    EXPECT_NO_THROW(testdb::requireBackend(conn(), conn().backend()));
    EXPECT_THROW(testdb::requireBackend(conn(), other), db::DbError);
}

// What the benchmarks and the statement-count tests rely on: every statement that reaches the
// server counts once, transaction control and bulk rows included, a refused one not at all.
TEST_F(Connection, counts_each_statement_sent)
{
    conn().execute(
        QStringLiteral("CREATE TABLE Benevant.tbCountProbe (ID INTEGER, Name VARCHAR(5))"));
    // Reset after the CREATE TABLE, so that the probe's own set-up is not counted.
    conn().resetStatementCount();
    conn().query(QStringLiteral("SELECT 1 AS One"));
    EXPECT_EQ(conn().statementCount(), 1u);
    {
        db::Transaction tx(conn());
        auto ins = conn().prepare(
            QStringLiteral("INSERT INTO Benevant.tbCountProbe (ID, Name) VALUES (?, ?)"));
        ins->execute({1, QStringLiteral("a")});
        ins->execute({2, QStringLiteral("b")});
        tx.commit();
    }
    // The SELECT before the transaction is still in this count: 1 for it, 1 for BEGIN, 2 for the
    // rows and 1 for COMMIT make 5, or 6 with a prepare.
    const quint64 afterBulk = conn().statementCount();
    EXPECT_GE(afterBulk, 5u); // BEGIN, two rows, COMMIT (and a prepare where the backend has one)
    EXPECT_LE(afterBulk, 6u);
    // Refused before it is sent: a text too long for its column, a wrong parameter count.
    EXPECT_THROW(
        conn().execute(QStringLiteral("UPDATE Benevant.tbCountProbe SET Name = ? WHERE ID = 1"),
                       {QStringLiteral("toolong")}),
        db::DbError);
    EXPECT_THROW(conn().query(QStringLiteral("SELECT ? AS A"), {}), db::DbError);
    // Seven characters for a VARCHAR(5) and a placeholder without a value were both stopped on
    // this side, so the count has not moved.
    EXPECT_EQ(conn().statementCount(), afterBulk);
}

class Schema : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }
};

TEST_F(Schema, second_upgrade_applies_nothing_and_every_step_is_recorded)
{
    // Set-up has already applied the steps, so this is the second run and has no names to return.
    EXPECT_TRUE(schema::upgrade(conn()).isEmpty());
    const QStringList applied = schema::applied(conn());
    for (const schema::Step &s : schema::allSteps())
        EXPECT_TRUE(applied.contains(s.name)) << s.name.toStdString();
    EXPECT_TRUE(conn().tableExists(QStringLiteral("Patient_Data..tbPatient")));
    EXPECT_TRUE(conn().tableExists(QStringLiteral("Password.tbPasswordMain")));
    EXPECT_FALSE(conn().tableExists(QStringLiteral("Benevant.tbNoSuchTable")));
}

TEST(SchemaFiles, split_statements_on_line_ends_and_skip_comments)
{
    // Three semicolons but two statements: the one inside the comment does not count, and the
    // closing one is cut from each statement.
    const QStringList s =
        schema::splitStatements(QStringLiteral("-- a comment; with a semicolon\nCREATE TABLE a (x "
                                               "INTEGER);\n\nCREATE INDEX i ON a (x);\n"));
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0], QStringLiteral("CREATE TABLE a (x INTEGER)"));
}

TEST(SchemaUpgrade, an_older_installation_gets_only_the_newer_versions)
{
    // Declared before the connection, so it is destroyed after it: the database files are closed
    // before the directory is removed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    db::ConnectionInfo info;
    info.backend = db::Backend::Sqlite;
    info.sqliteDir = dir.path();
    // The databases have to exist before open() connects to them.
    schema::createDatabases(info);
    auto c = db::Connection::open(info);
    // The 1 is the highest version to apply, which leaves the databases as an older installation
    // would have them.
    const QStringList first = schema::upgrade(*c, 1);
    ASSERT_FALSE(first.isEmpty());
    for (const QString &name : first)
        EXPECT_TRUE(name.contains(QStringLiteral("/0001_"))) << name.toStdString();

    QStringList expected;
    // Collected in the order of allSteps(). The lists are compared as a whole, so the upgrade must
    // also apply the steps in that order.
    for (const schema::Step &s : schema::allSteps())
        if (s.version > 1)
            expected << s.name;
    EXPECT_EQ(schema::upgrade(*c), expected);
    EXPECT_TRUE(schema::upgrade(*c).isEmpty());
}
