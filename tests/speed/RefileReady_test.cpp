// The picker's claims for refiling, read along the refiling index: tagged for refiling,
// returned and not yet refiled, in patient-name order and a page where the last one ended;
// and an installation upgraded from the schema before that index lists the same.
#include "support/TestDb.h"

#include "platform/db/Connection.h"
#include "schema/SchemaManager.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Runs the refiling list over seven claims of one member type, on the current schema and on a
// second database first built up to the step before the refiling index. The upgrade test makes
// that second database itself: it finds the step, creates the database, upgrades it partway, adds
// the claims, finishes the upgrade and reads the list. Both tests share the static helpers, so the
// rows and the expected order are the same for either connection.
class RefileReady : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    static void addClaims(db::Connection &c)
    {
        struct Claim
        {
            const char *id, *last, *first;
            int tagged, returned;
            bool refiled;
        };
        // RF4, RF5 and RF6 each fail one condition: already refiled, not tagged, not returned. RF4
        // would sort first by name, so listing it by mistake would also shift the page checked
        // below.
        const Claim claims[] = {
            {"RF1", "CRUZ", "ANA", 1, 1, false},      {"RF2", "ABAD", "BEN", 1, 1, false},
            {"RF3", "CRUZ", "ANA", 1, 1, false},      {"RF4", "ABAD", "AL", 1, 1, true},
            {"RF5", "AQUINO", "EVA", 0, 1, false},    {"RF6", "ABELLA", "DAN", 1, 0, false},
            {"RF7", "BAUTISTA", "CARL", 1, 1, false},
        };
        c.execute(QStringLiteral("INSERT INTO Benevant.tbMedType (code, Name) VALUES (1, 'SSS')"));
        for (const Claim &k : claims)
            c.execute(
                QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, LastName, "
                               "FirstName, MemberType, TagRefiled, istagrth, RefiledDate) "
                               "VALUES (?, ?, ?, 1, ?, ?, ?)"),
                {QString::fromLatin1(k.id), QString::fromLatin1(k.last),
                 QString::fromLatin1(k.first), k.tagged, k.returned,
                 k.refiled ? QVariant(QDateTime(QDate(2026, 11, 24), QTime(9, 0))) : QVariant()});
    }

    static QStringList listed(db::Connection &c, int skip, int count)
    {
        const db::ResultSet rs =
            c.callQuery(QStringLiteral("Benevant..Medic_GetForTransmittal_Refiled"),
                        {QStringLiteral("SSS"), skip, count});
        QStringList ids;
        for (const auto &row : rs.rows())
            ids << row[1].toString();
        return ids;
    }

    static void expectTheList(db::Connection &c)
    {
        const int all = std::numeric_limits<int>::max();
        EXPECT_EQ(listed(c, 0, all), (QStringList{"RF2", "RF7", "RF1", "RF3"}));
        EXPECT_EQ(listed(c, 1, 2), (QStringList{"RF7", "RF1"}));
    }
};

TEST_F(RefileReady, lists_the_claims_for_refiling_in_name_order)
{
    addClaims(conn());
    expectTheList(conn());
}

TEST_F(RefileReady, an_installation_upgraded_to_the_refiling_index_lists_the_same)
{
    schema::Step step;
    // The step is found by the end of its name, so the test does not depend on its version number.
    for (const schema::Step &s : schema::allSteps())
        if (s.name.endsWith(QLatin1String("_refile_ready_index.sql")))
            step = s;
    // Without a match, step.version would give no meaningful version to stop at below.
    ASSERT_FALSE(step.name.isEmpty());
    db::ConnectionInfo info = database().info();
    QTemporaryDir dir;
    QString dropped;
    // The older installation must not touch the fixture's own database: SQLite gets a directory of
    // its own, the server a database with a suffixed name. The name in dropped stays empty for
    // SQLite, whose files go with the temporary directory.
    if (info.backend == db::Backend::Sqlite) {
        info.sqliteDir = dir.path();
    } else {
        info.database += QStringLiteral("_older");
        dropped = info.database;
    }
    schema::createDatabases(info);
    {
        auto c = db::Connection::open(info);
        testdb::requireBackend(*c, testdb::backend());
        // Stopping one version short leaves the index out while the claims are inserted.
        schema::upgrade(*c, step.version - 1);
        addClaims(*c);
        // The returned names must include the step, which proves that it ran here, after the rows
        // existed.
        EXPECT_TRUE(schema::upgrade(*c).contains(step.name));
        expectTheList(*c);
    }
    // PostgreSQL cannot drop the database a session is connected to, hence the maintenance
    // connection; FORCE ends sessions still open on it. A database name cannot be a bound value,
    // so it is put into the text.
    if (!dropped.isEmpty())
        db::Connection::openMaintenance(info)->execute(
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(dropped));
}

} // namespace
