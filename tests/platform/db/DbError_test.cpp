/*
 * Runs statements that the database must refuse and checks what the resulting DbError gives away.
 * The first test binds recognisable values, then searches for them in the exception texts and, on
 * PostgreSQL, in the part of the server log written during the test. It notes the log's size
 * before the first statement and reads from there afterwards, so that order matters. The second
 * test uses literal SQL and checks only how a refusal is classified.
 */
#include "support/TestDb.h"

#include "platform/db/Connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

using db::DbError;

namespace {

// The server's log file, when this process can read it: the collector's current file, else
// the server.log that scripts/pg-cluster.sh has pg_ctl write into the data folder.
std::optional<QString> serverLog(db::Connection &c)
{
    try {
        const QString dir = c.query(QStringLiteral("SELECT current_setting('data_directory') AS d"))
                                .text(QStringLiteral("d"));
        QString file =
            c.query(QStringLiteral("SELECT pg_current_logfile() AS f")).text(QStringLiteral("f"));
        // pg_current_logfile() yields NULL when the logging collector is off, which arrives here
        // as an empty name.
        if (file.isEmpty())
            file = QStringLiteral("server.log");
        // The server reports a collector file relative to its data folder, so "log/a.log" under
        // "/data" becomes "/data/log/a.log".
        const QString path = QDir::isRelativePath(file) ? QDir(dir).filePath(file) : file;
        // The path is the server's own. With a server on another machine it normally names nothing
        // here, and the caller gets no log.
        if (QFileInfo(path).isReadable())
            return path;
    } catch (const DbError &) {
        // Not a superuser: the settings are hidden.
    }
    return std::nullopt;
}

} // namespace

class ErrorText : public DbTest
{
};

TEST_F(ErrorText, no_bound_value_reaches_an_error_or_the_server_log)
{
    const bool pg = conn().backend() == db::Backend::Postgres;
    const std::optional<QString> log = pg ? serverLog(conn()) : std::nullopt;
    // Taken before any statement runs, so that older log content cannot fail the search.
    const qint64 logStart = log ? QFileInfo(*log).size() : 0;

    const QString marker = QStringLiteral("ZQX-SECRET-4711");
    const struct
    {
        const char *what;
        const char *sql;
        QVariantList params;
        // The text searched for, which may be only part of a parameter: the "31/31/" case looks
        // for the marker alone, so a partial quote is caught too.
        QString value; // must show nowhere
        // SQLite accepts some statements PostgreSQL rejects, such as comparing a number column
        // with text. False means a failure there is allowed but not required.
        bool failsOnSqlite;
    } cases[] = {
        {"a missing table",
         "SELECT IDNum FROM Benevant.tbNoSuchTable WHERE IDNum = ?",
         {marker},
         marker,
         true},
        {"a text that is no number",
         "SELECT IDNum FROM Benevant.tbMedPatient WHERE MemberType = ?",
         {marker},
         marker,
         false},
        {"a short text that is no number",
         "SELECT IDNum FROM Benevant.tbMedPatient WHERE MemberType = ?",
         {QStringLiteral("zq")},
         QStringLiteral("zq"),
         false},
        {"a number past the column",
         "UPDATE Benevant.tbMedPatient SET MemberType = ? WHERE IDNum = ?",
         {4711000, marker},
         QStringLiteral("4711000"),
         false},
        {"a text that is no date",
         "SELECT IDNum FROM Benevant.tbMedPatient WHERE TransDate = ?",
         {QStringLiteral("31/31/") + marker},
         marker,
         false},
        {"a date that does not exist",
         "SELECT IDNum FROM Benevant.tbMedPatient WHERE TransDate = ?",
         {QStringLiteral("2009-02-30")},
         QStringLiteral("2009-02-30"),
         false},
        {"a text longer than its column",
         "INSERT INTO Benevant.tbMedPatient (IDNum, LastName) VALUES (?, ?)",
         {QStringLiteral("ET1"), marker.repeated(6)},
         marker,
         false},
        {"a file name the driver quotes back",
         "ATTACH DATABASE ? AS bnv_extra",
         {QStringLiteral("/no-such-folder/") + marker + QStringLiteral(".db")},
         marker,
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        bool failed = false;
        try {
            conn().execute(QString::fromLatin1(c.sql), db::Params(c.params));
        } catch (const DbError &e) {
            failed = true;
            // An emptied message would pass the two searches below, so it must still say
            // something.
            EXPECT_FALSE(e.message().isEmpty());
            EXPECT_FALSE(e.text().contains(c.value)) << e.text().toStdString();
            EXPECT_FALSE(QString::fromUtf8(e.what()).contains(c.value)) << e.what();
        }
        // PostgreSQL must refuse every case, SQLite only the flagged ones. "a number past the
        // column" may succeed on SQLite, but without an error on PostgreSQL both sides are false
        // and the check fails.
        EXPECT_TRUE(failed || (!pg && !c.failsOnSqlite)) << "the statement did not fail";
    }
    // The over-long insert must leave no row on either backend, even where the loop tolerates a
    // missing error.
    EXPECT_EQ(conn()
                  .query(QStringLiteral(
                      "SELECT COUNT(*) AS n FROM Benevant.tbMedPatient WHERE IDNum = 'ET1'"))
                  .integer(QStringLiteral("n")),
              0);

    if (!pg)
        return;
    if (!log)
        GTEST_SKIP()
            << "the server's log cannot be read from this process (not a superuser, or the server "
               "runs elsewhere): only the error texts were checked";
    QFile f(*log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << log->toStdString();
    ASSERT_TRUE(f.seek(logStart));
    const QString written = QString::fromUtf8(f.readAll());
    // PostgreSQL folds unquoted names to lower case in its error. Finding this one proves the
    // right stretch of log was read; otherwise the searches below would pass on empty text.
    EXPECT_TRUE(written.contains(QStringLiteral("tbnosuchtable")))
        << "the log of this run was not found";
    for (const auto &c : cases)
        EXPECT_FALSE(written.contains(c.value)) << c.what << ":\n" << written.toStdString();
}

// A write that meets a key another row holds is told apart from every other refusal, so a
// caller can take the next number instead of showing the error.
TEST_F(ErrorText, a_taken_key_is_told_apart_from_other_failures)
{
    // Only PackageID 31000 is repeated by the first case; its Code differs, so the clash comes
    // from the primary key.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbmedpackage_New (PackageID, Code, "
                                  "Package) VALUES (31000, 'K1', 'X')"));
    const struct
    {
        const char *what;
        const char *sql;
        // The NULL case also breaks a constraint, so treating every constraint error as a taken
        // key would fail here.
        bool clash;
    } cases[] = {
        {"the same primary key",
         "INSERT INTO Benevant.tbmedpackage_New (PackageID, Code, Package) VALUES (31000, 'K2', "
         "'Y')",
         true},
        {"a missing table", "INSERT INTO Benevant.tbNoSuchTable (PackageID) VALUES (31000)", false},
        {"a required column left empty",
         "INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, Diagnosis) VALUES (NULL, 1, 'X')",
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            conn().execute(QString::fromLatin1(c.sql));
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no failure";
        } catch (const DbError &e) {
            EXPECT_EQ(e.isKeyClash(), c.clash) << e.text().toStdString();
        }
    }
}
