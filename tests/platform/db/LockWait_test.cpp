/*
 * Plays two workstations without starting a thread: conn() locks a row inside a transaction, then
 * a second connection tries to write it. The tests check that the second gives up after its set
 * wait, leaves nothing half written and reports the wait to an observer. As the waiting call
 * blocks the test, the holder can let go in the middle of a wait only through a callback made from
 * inside it, WaitRecorder::onStill. The last test takes no locks and follows the settings from the
 * ini file through the connection string and back.
 */
#include "support/TestDb.h"

#include "platform/config/AppConfig.h"
#include "platform/db/Connection.h"
#include "platform/db/LockWait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using db::DbError;

class LockWait : public DbTest
{
protected:
    // Another workstation on the same databases, waiting `seconds` for a lock.
    std::unique_ptr<db::Connection> workstation(int seconds)
    {
        // A copy, so the shorter wait applies to this connection alone. The info then goes through
        // its string form, so the wait has to survive that trip for the lock tests to pass.
        db::ConnectionInfo info = database().info();
        info.lockWaitSeconds = seconds;
        return db::Connection::open(
            db::ConnectionInfo::fromConnectionString(info.toConnectionString()));
    }

    // Runs `save`, which must give up on the lock; returns the error's source.
    static QString expectGivesUp(const std::function<void()> &save)
    {
        try {
            save();
            // Records the failure without leaving the function, so a save that gets through ends
            // at the empty return below.
            ADD_FAILURE() << "no error";
        } catch (const DbError &e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Another workstation is saving this record; try again."));
            return e.source();
        }
        return {};
    }

    // Reads through conn(), which sees its own uncommitted changes, so call it after the holding
    // transaction has ended.
    QString lastName(const QString &id)
    {
        return conn()
            .query(QStringLiteral("SELECT LastName FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {id})
            .text(QStringLiteral("LastName"));
    }
};

TEST_F(LockWait,
       a_save_meeting_another_workstations_lock_gives_up_after_the_wait_and_writes_nothing)
{
    const QString update =
        QStringLiteral("UPDATE Benevant.tbMedPatient SET LastName = ? WHERE IDNum = ?");
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedPatient (IDNum, LastName) VALUES ('LW1', 'FIRST')"));
    auto other = workstation(1);
    // The update comes first and meets the held row; the insert after it belongs to the same
    // transaction, so no row in tbMaster may remain when the save gives up. The lambda runs twice:
    // once against the lock and once after it is gone.
    const auto otherSave = [&] {
        db::Transaction tx(*other);
        other->execute(update, {QStringLiteral("WAITER"), QStringLiteral("LW1")},
                       QStringLiteral("save the name"));
        other->execute(
            QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum) VALUES ('LW1')"));
        tx.commit();
    };

    // The transaction must be open before the update, as the lock lasts only until it ends at the
    // commit below.
    db::Transaction holding(conn());
    conn().execute(update, {QStringLiteral("HOLDER"), QStringLiteral("LW1")});
    QElapsedTimer waited;
    waited.start();
    const QString source = expectGivesUp(otherSave);
    // The embedded database gives up at the begin, before anything is read for the write; the
    // server at the row.
    EXPECT_EQ(source, conn().backend() == db::Backend::Sqlite ? QStringLiteral("begin transaction")
                                                              : QStringLiteral("save the name"));
    // The wait is one second; 900 ms leaves some room for timer inaccuracy. The upper limit of
    // 8000 ms stays under the 10 seconds that apply when no wait is set, so a setting that got
    // lost would show.
    EXPECT_GE(waited.elapsed(), 900) << "it gave up without waiting";
    EXPECT_LT(waited.elapsed(), 8000) << "it waited longer than its LockWaitSeconds";
    // The error passed through otherSave and destroyed its transaction. At depth 0 the next write
    // on this connection stands alone, which is the case tried below.
    EXPECT_EQ(other->transactionDepth(), 0);
    expectGivesUp([&] {
        other->execute(update, {QStringLiteral("ALONE"), QStringLiteral("LW1")});
    });
    holding.commit();

    EXPECT_EQ(lastName(QStringLiteral("LW1")), QStringLiteral("HOLDER"));
    EXPECT_EQ(conn()
                  .query(QStringLiteral(
                      "SELECT COUNT(*) AS n FROM Patient_Data.tbMaster WHERE HospNum = 'LW1'"))
                  .integer(QStringLiteral("n")),
              0);
    // Run on the connection that has given up twice, so it also shows that a failed wait leaves it
    // usable.
    otherSave(); // the lock is gone
    EXPECT_EQ(lastName(QStringLiteral("LW1")), QStringLiteral("WAITER"));
}

// What the data layer tells of a wait, in order ("still" once for any number of ticks).
class WaitRecorder : public db::LockWaitObserver
{
public:
    // Registers itself and keeps the observer it replaces, which the destructor puts back.
    // Recorders must therefore end in the reverse order of their creation.
    WaitRecorder()
        : m_before(db::setLockWaitObserver(this))
    {}
    ~WaitRecorder() override { db::setLockWaitObserver(m_before); }

    void waitBegins() override { events << QStringLiteral("begin"); }
    void stillWaiting() override
    {
        // value() gives an empty string for an index outside the list, so this also holds when
        // nothing has been recorded yet.
        if (events.value(events.size() - 1) != QLatin1String("still"))
            events << QStringLiteral("still");
        // onStill is emptied before it is called, so later ticks of the same wait do not run it
        // again.
        if (onStill)
            std::exchange(onStill, {})();
    }
    void waitEnds() override { events << QStringLiteral("end"); }

    QStringList events;
    std::function<void()> onStill; // run once, from inside the wait

private:
    db::LockWaitObserver *m_before;
};

TEST_F(LockWait, a_save_waiting_for_another_workstation_tells_when_the_wait_begins_and_ends)
{
    const QString update =
        QStringLiteral("UPDATE Benevant.tbMedPatient SET LastName = ? WHERE IDNum = ?");
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedPatient (IDNum, LastName) VALUES ('LW2', 'FIRST')"));
    auto other = workstation(1);
    // Expected in all four cases: a wait that ends in giving up must report its end just like one
    // that succeeds.
    const QStringList toldWait = {QStringLiteral("begin"), QStringLiteral("still"),
                                  QStringLiteral("end")};
    const struct
    {
        const char *what;
        bool inTransaction;
        bool released; // the holder commits while the other waits
    } cases[] = {
        {"a write let through", false, true},
        {"a write that gives up", false, false},
        {"a transaction let through", true, true},
        {"a transaction that gives up", true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QString::fromLatin1(c.what).toUpper();
        // Held by pointer so that the callback can commit it and reset() can end it before the row
        // is read.
        auto holding = std::make_unique<db::Transaction>(conn());
        conn().execute(update, {QStringLiteral("HOLDER"), QStringLiteral("LW2")});
        // Created after the holder's update, so it hears only of what the other connection does.
        WaitRecorder told;
        // Commits from inside the other connection's wait, after "still" has been recorded; the
        // blocked write can then go on.
        if (c.released)
            told.onStill = [&] { holding->commit(); };
        const auto save = [&] {
            if (!c.inTransaction) {
                other->execute(update, {name, QStringLiteral("LW2")});
                return;
            }
            db::Transaction tx(*other);
            other->execute(update, {name, QStringLiteral("LW2")});
            tx.commit();
        };
        if (c.released)
            save();
        else
            expectGivesUp(save);
        EXPECT_EQ(told.events, toldWait);
        // Where nothing was committed this rolls the holder's update back, so the row reads FIRST
        // again. Where the lock was released, it holds the other's text, such as A WRITE LET
        // THROUGH.
        holding.reset();
        EXPECT_EQ(lastName(QStringLiteral("LW2")), c.released ? name : QStringLiteral("FIRST"));
        // Puts the starting value back, since the next case may expect FIRST.
        conn().execute(update, {QStringLiteral("FIRST"), QStringLiteral("LW2")});
    }

    // Nobody holds the row: nothing is told.
    WaitRecorder quiet;
    other->execute(update, {QStringLiteral("ALONE"), QStringLiteral("LW2")});
    if (conn().backend() == db::Backend::Postgres) {
        // A statement that is only slow waits for no workstation.
        other->query(QStringLiteral("SELECT pg_sleep(0.6)"));
    }
    EXPECT_TRUE(quiet.events.isEmpty()) << quiet.events.join(QLatin1Char(' ')).toStdString();
}

TEST(DatabaseSettings, come_from_the_ini_and_travel_in_the_connection_string)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A wait of 0 or one that is no number falls back to 10, just as a missing line does, while 3
    // is taken as it is. File mapping is on unless the ini turns it off.
    const struct
    {
        const char *line;
        int seconds;
        bool mapped = true;
    } cases[] = {{"", 10},
                 {"LockWaitSeconds=3\n", 3},
                 {"LockWaitSeconds=0\n", 10},
                 {"LockWaitSeconds=soon\n", 10},
                 {"MapFiles=false\n", 10, false},
                 {"MapFiles=true\n", 10, true}};
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        // One file each: settings files are cached by name.
        const QString ini = dir.filePath(QStringLiteral("case%1.ini").arg(++n));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The case's line comes last and so still belongs to the [Database] section.
        f.write(QByteArray("[Database]\nBackend=postgres\nHost=db.example\nDatabase=benevant\n") +
                c.line);
        f.close();
        config::setIniPathForTests(ini);
        const db::ConnectionInfo info = config::connectionInfo();
        EXPECT_EQ(info.lockWaitSeconds, c.seconds);
        const db::ConnectionInfo again =
            db::ConnectionInfo::fromConnectionString(info.toConnectionString());
        EXPECT_EQ(again.lockWaitSeconds, c.seconds);
        EXPECT_EQ(info.mapFiles, c.mapped);
        EXPECT_EQ(again.mapFiles, c.mapped);
        EXPECT_EQ(again.host, QStringLiteral("db.example"));
    }
    // The wait and mapFiles both differ from the defaults of 10 and true, so a value lost in
    // writing the ini or the string would show.
    db::ConnectionInfo sqlite;
    sqlite.sqliteDir = dir.path();
    sqlite.lockWaitSeconds = 4;
    sqlite.mapFiles = false;
    const QString ini = dir.filePath(QStringLiteral("written.ini"));
    config::writeConnectionInfo(ini, sqlite);
    config::setIniPathForTests(ini);
    EXPECT_EQ(config::connectionInfo().lockWaitSeconds, 4);
    EXPECT_FALSE(config::connectionInfo().mapFiles);
    EXPECT_EQ(db::ConnectionInfo::fromConnectionString(sqlite.toConnectionString()).lockWaitSeconds,
              4);
    // Lets go of the path into dir, whose files are deleted when this test ends.
    config::setIniPathForTests({});
}
