/*
 * Sends texts that hold a NUL character through execute(), a prepared statement, query() and
 * call(), and checks that each is refused with the right source and message. The cases sit in one
 * table of lambdas, and one loop runs them. A snapshot from state(), taken after the seed rows are
 * written, must come out the same after each case, which shows that nothing was stored or changed.
 * At the end clean texts go through, and a byte array with a NUL comes back whole.
 */
#include "platform/db/Connection.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// libpq sends a text only up to its first NUL: the server would store "A" for "A\0B" and
// find the account "ADMIN" for "ADMIN\0". Both backends refuse such a text before sending it.
class NulText : public DbTest
{
protected:
    // The NUL is added as a QChar because fromLatin1() stops at the first NUL of a C string.
    // withNul("A", "B") has three characters, and withNul("1") is a 1 with a NUL after it.
    static QString withNul(const char *before, const char *after = "")
    {
        return QString::fromLatin1(before) + QChar(u'\0') + QString::fromLatin1(after);
    }

    int count(const QString &sql, const db::Params &params = {})
    {
        // Read by position, since the COUNT(*) columns passed in have no alias.
        return conn().query(sql, params).at(0, 0).toInt();
    }

    // What the write left: rows of the probed tables and the probed stored names.
    std::string state()
    {
        // The counts show an added row and the two names a changed one. The names come last so
        // that the test can check the end of the text, as in "/M/JUAN".
        return QStringLiteral("%1/%2/%3/%4/%5")
            .arg(count(QStringLiteral("SELECT COUNT(*) FROM Patient_Data.tbMaster")))
            .arg(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedBuildFileLog")))
            .arg(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedSignatory")))
            .arg(conn()
                     .query(QStringLiteral(
                         "SELECT MiddleName FROM Patient_Data.tbMaster WHERE HospNum = 'NUL1'"))
                     .text(QStringLiteral("MiddleName")))
            .arg(conn()
                     .query(QStringLiteral(
                         "SELECT SignatoryName FROM Benevant.tbMedSignatory WHERE Code = 1"))
                     .text(QStringLiteral("SignatoryName")))
            .toStdString();
    }
};

TEST_F(NulText, a_text_holding_a_nul_is_refused_naming_its_field_and_nothing_is_written)
{
    conn().execute(
        QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, MiddleName) "
                       "VALUES ('NUL1', 'DELA CRUZ', 'M')"));
    // Cleared first so that Code 1 is free for JUAN, whatever the table held.
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedSignatory"));
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedSignatory (Code, SignatoryName, OfficialCapacity, "
        "Status) VALUES (1, 'JUAN', 'CHIEF', '')"));
    // The refusal names the column that the bad value was meant for: the second placeholder gives
    // LastName, the third MiddleName.
    const QString insertMaster = QStringLiteral(
        "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, MiddleName) VALUES (?, ?, ?)");
    const struct
    {
        const char *what;
        std::function<void()> write;
        // The label given with the statement or, for a procedure, its schema and name with one
        // dot, though the call is written with two.
        const char *source;
        const char *message;
    } cases[] = {
        {"an insert",
         [&] {
             conn().execute(insertMaster,
                            {QStringLiteral("NUL2"), QStringLiteral("SANTOS"), withNul("A", "B")},
                            QStringLiteral("save the patient"));
         },
         "save the patient", "The MiddleName holds a NUL character."},
        {"an update inside a transaction, after a write of its own",
         [&] {
             // The insert of NUL3 succeeds. The refused update then throws past tx.commit(), so
             // the guard must take NUL3 back, or the first count in state() would be one higher.
             db::Transaction tx(conn());
             conn().execute(insertMaster,
                            {QStringLiteral("NUL3"), QStringLiteral("REYES"), QStringLiteral("C")});
             conn().execute(
                 QStringLiteral(
                     "UPDATE Patient_Data.tbMaster SET MiddleName = ? WHERE HospNum = ?"),
                 {withNul("A", "B"), QStringLiteral("NUL1")}, QStringLiteral("save the name"));
             tx.commit();
         },
         "save the name", "The MiddleName holds a NUL character."},
        {"a prepared insert",
         [&] {
             // The label is given to prepare(), and the error from execute() must still carry it.
             auto statement = conn().prepare(insertMaster, QStringLiteral("load patients"));
             statement->execute({QStringLiteral("NUL4"), withNul("LOPEZ"), QString()});
         },
         "load patients", "The LastName holds a NUL character."},
        {"a read, whose value fills no column",
         [&] {
             // The value is compared and not stored, so the message has no column to name. Cut at
             // its NUL it would match the seeded NUL1.
             conn().query(
                 QStringLiteral("SELECT COUNT(*) FROM Patient_Data.tbMaster WHERE HospNum = ?"),
                 {withNul("NUL1")}, QStringLiteral("find the patient"));
         },
         "find the patient", "A value holds a NUL character."},
        {"a one-statement procedure",
         [&] {
             conn().call(QStringLiteral("Benevant..Medic_InsertBuildFileLog"),
                         {QStringLiteral("I1"), QStringLiteral("S1"), QStringLiteral("ADMIN"),
                          withNul("OK", "X")});
         },
         "Benevant.Medic_InsertBuildFileLog", "The Remarks holds a NUL character."},
        {"a procedure that reads before it writes",
         [&] {
             // The message starts with the short name of the procedure here, unlike that of the
             // one-statement procedure above.
             conn().call(
                 QStringLiteral("Benevant..Medic_SignatoryAdd"),
                 {withNul("PEDRO"), QStringLiteral("NURSE"), QString(), QStringLiteral("0")});
         },
         "Benevant.Medic_SignatoryAdd",
         "Medic_SignatoryAdd: The SignatoryName holds a NUL character."},
        // The flag is only compared in the procedure: its update of the name is taken back.
        {"a procedure that never binds the text",
         [&] {
             // The same call with a plain 1 as its fourth value is made after the loop and does
             // turn JUAN into MARIA.
             conn().call(QStringLiteral("Benevant..Medic_SignatoryEdit"),
                         {QStringLiteral("MARIA"), QStringLiteral("CHIEF"), QStringLiteral("1"),
                          withNul("1"), QStringLiteral("0")});
         },
         "Benevant.Medic_SignatoryEdit", "A value holds a NUL character."},
    };
    const std::string before = state();
    // Shows that the seed rows are in the snapshot. Without them a changed name could go unseen.
    ASSERT_TRUE(before.ends_with("/M/JUAN")) << before;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.write();
            ADD_FAILURE() << "the text was taken";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.source(), QString::fromLatin1(c.source));
            EXPECT_EQ(e.message(), QString::fromLatin1(c.message));
        }
        // One snapshot serves the whole loop, as no case may leave a trace for the next.
        EXPECT_EQ(state(), before);
        // Neither the guard in the update case nor a procedure may leave a transaction open after
        // the throw.
        EXPECT_EQ(conn().transactionDepth(), 0);
    }
    // The same texts without the NUL are stored whole.
    conn().execute(insertMaster,
                   {QStringLiteral("NUL2"), QStringLiteral("SANTOS"), QStringLiteral("AB")});
    conn().call(QStringLiteral("Benevant..Medic_SignatoryEdit"),
                {QStringLiteral("MARIA"), QStringLiteral("CHIEF"), QStringLiteral("1"),
                 QStringLiteral("1"), QStringLiteral("0")});
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Patient_Data.tbMaster WHERE MiddleName = ?"),
              {QStringLiteral("AB")}),
        1);
    EXPECT_TRUE(state().ends_with("/M/MARIA")) << state();
    // Bytes are no text: a NUL in them is data.
    const QByteArray bytes("A\0B", 3);
    // The array was built with an explicit length of 3, as its constructor would otherwise stop at
    // the NUL and the test would send just "A".
    EXPECT_EQ(conn().query(QStringLiteral("SELECT ? AS b"), {bytes}).at(0, 0).toByteArray(), bytes);
}
