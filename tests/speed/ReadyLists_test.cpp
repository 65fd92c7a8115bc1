// The picker's claims ready for a first filing and for refiling, read along the indexes of
// those claims: filed and not transmitted; tagged for refiling, returned and not yet
// refiled; of the member type, in patient-name order and a page where the last one ended;
// and an installation upgraded from the schema before those indexes lists the same.
#include "support/TestDb.h"

#include "platform/db/Connection.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Fills an empty schema with fourteen claims and checks the two ready lists of one member type,
// whole and by page, first on the current schema and then on one upgraded to the ready indexes.
// The helpers take the connection as a parameter, so both tests use the same rows and the same
// expected lists. Claims must be added before the lists are read, and in the upgrade test before
// the upgrade as well, so that the step meets existing rows.
class ReadyLists : public DbTest
{
protected:
    // The expected lists are complete, so a demo claim of the same type would break them.
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    static void addClaims(db::Connection &c)
    {
        struct Claim
        {
            const char *id, *last, *first;
            int type, filed;
            bool sent;
            int tagged, returned;
            bool refiled;
        };
        // Each claim left out of its list misses it by one condition: RF4 is already refiled, RF5
        // not tagged, RF6 not returned, FF3 transmitted, FF4 not filed, and RF8 and FF6 are of
        // type 2. RF1 and RF3 share a full name, which leaves only their numbers to order them.
        const Claim claims[] = {
            {"RF1", "CRUZ", "ANA", 1, 0, true, 1, 1, false},
            {"RF2", "ABAD", "BEN", 1, 0, true, 1, 1, false},
            {"RF3", "CRUZ", "ANA", 1, 0, true, 1, 1, false},
            {"RF4", "ABAD", "AL", 1, 0, true, 1, 1, true},
            {"RF5", "AQUINO", "EVA", 1, 0, true, 0, 1, false},
            {"RF6", "ABELLA", "DAN", 1, 0, true, 1, 0, false},
            {"RF7", "BAUTISTA", "CARL", 1, 0, true, 1, 1, false},
            {"RF8", "BAUTISTA", "CARL", 2, 0, true, 1, 1, false},
            {"FF1", "DIAZ", "LEA", 1, 1, false, 0, 0, false},
            {"FF2", "CRUZ", "LEA", 1, 1, false, 0, 0, false},
            {"FF3", "CRUZ", "LEA", 1, 1, true, 0, 0, false},
            {"FF4", "BAUTISTA", "LEA", 1, 0, false, 0, 0, false},
            {"FF5", "CRUZ", "IVY", 1, 1, false, 0, 0, false},
            {"FF6", "ABAD", "LEA", 2, 1, false, 0, 0, false},
        };
        c.execute(QStringLiteral("INSERT INTO Benevant.tbMedType (code, Name) VALUES (1, 'SSS')"));
        c.execute(QStringLiteral("INSERT INTO Benevant.tbMedType (code, Name) VALUES (2, 'GSIS')"));
        // One date serves both TransDate and RefiledDate; the expected lists depend only on
        // whether a claim has the date, not on its value.
        const QVariant day(QDateTime(QDate(2026, 11, 24), QTime(9, 0)));
        for (const Claim &k : claims)
            c.execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, LastName, "
                                     "FirstName, MemberType, isFiled, TransDate, TagRefiled, "
                                     "istagrth, RefiledDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {QString::fromLatin1(k.id), QString::fromLatin1(k.last),
                       QString::fromLatin1(k.first), k.type, k.filed, k.sent ? day : QVariant(),
                       k.tagged, k.returned, k.refiled ? day : QVariant()});
    }

    static QStringList listed(db::Connection &c, const QString &procedure, int skip, int count)
    {
        const db::ResultSet rs = c.callQuery(procedure, {QStringLiteral("SSS"), skip, count});
        QStringList ids;
        for (const auto &row : rs.rows())
            ids << row[1].toString();
        return ids;
    }

    static void expectTheLists(db::Connection &c)
    {
        // As the page size, the largest int keeps the count from cutting the list short.
        const int all = std::numeric_limits<int>::max();
        const QString refiling = QStringLiteral("Benevant..Medic_GetForTransmittal_Refiled");
        EXPECT_EQ(listed(c, refiling, 0, all), (QStringList{"RF2", "RF7", "RF1", "RF3"}));
        // Skipping RF2 and taking two ends the page between RF1 and RF3, which have the same name,
        // so the page holds only if ties keep a fixed order.
        EXPECT_EQ(listed(c, refiling, 1, 2), (QStringList{"RF7", "RF1"}));
        const QString first = QStringLiteral("Benevant..Medic_GetForTransmittal_FeeService");
        // FF2 and FF5 are both CRUZ, so the first name decides: IVY comes before LEA.
        EXPECT_EQ(listed(c, first, 0, all), (QStringList{"FF5", "FF2", "FF1"}));
        EXPECT_EQ(listed(c, first, 1, 1), (QStringList{"FF2"}));
    }
};

TEST_F(ReadyLists, list_the_ready_claims_of_the_type_in_name_order)
{
    addClaims(conn());
    expectTheLists(conn());
}

TEST_F(ReadyLists, an_installation_upgraded_to_the_ready_indexes_lists_the_same)
{
    testdb::OlderInstallation older(database().info(), QStringLiteral("_ready_name_indexes.sql"));
    addClaims(older.conn());
    EXPECT_TRUE(older.upgrade());
    expectTheLists(older.conn());
}

} // namespace
