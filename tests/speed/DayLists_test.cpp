// A day's transmitted claims and its received-date list, read along the day's indexes: the
// claims of that day and no other (its first and last second), a claim sent and refiled
// that day listed once, in name or number order, a page where the last one ended; and an
// installation upgraded from the schema before those indexes lists the same.
#include "support/TestDb.h"

#include "platform/db/Connection.h"

#include <gtest/gtest.h>

namespace {

class DayLists : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    // Claims around 11/24/2026: sent that day, refiled that day (sent before or never),
    // both that day, and sent the second before or the midnight after.
    static void addClaims(db::Connection &c)
    {
        const auto at = [](int day, int h, int m = 0, int s = 0) {
            return QVariant(QDateTime(QDate(2026, 11, day), QTime(h, m, s)));
        };
        struct Claim
        {
            const char *id, *last, *first;
            int type;
            QVariant sent, refiled;
        };
        const Claim claims[] = {
            {"24A", "CRUZ", "ANA", 1, at(24, 9), QVariant()},
            {"24B", "ABAD", "BEN", 1, at(2, 10), at(24, 14)},
            {"24C", "BAUTISTA", "CARL", 1, at(24, 0), at(24, 23, 59, 59)},
            {"24D", "ABELLA", "DAN", 1, at(25, 0), QVariant()},
            {"24E", "AQUINO", "EVA", 1, at(23, 23, 59, 59), QVariant()},
            {"24F", "CRUZ", "ANA", 2, at(24, 11), QVariant()},
            {"24G", "ZAMORA", "GIL", 1, QVariant(), at(24, 8)},
        };
        for (const Claim &k : claims)
            c.execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, LastName, "
                                     "FirstName, MemberType, TransDate, RefiledDate, TagRefiled, "
                                     "TransBatch, BatchType) VALUES (?, ?, ?, ?, ?, ?, ?, 1, 'O')"),
                      {QLatin1String(k.id), QLatin1String(k.last), QLatin1String(k.first), k.type,
                       k.sent, k.refiled, k.refiled.isNull() ? 0 : 1});
    }
    static QStringList column(const db::ResultSet &rs, int col)
    {
        QStringList out;
        for (const auto &row : rs.rows())
            out << row[col].toString();
        return out;
    }
    // The received-date list of the day: the admission numbers, all or a page.
    static QStringList received(db::Connection &c, const QString &type, int skip = -1,
                                int count = 0)
    {
        QVariantList args{QStringLiteral("11/24/2026"), QStringLiteral("11/24/2026"),
                          QStringLiteral("5"), type};
        if (skip >= 0)
            args << skip << count;
        return column(c.callQuery(QStringLiteral("Benevant..Medic_GetClaimsTransmitted"), args), 1);
    }
    // The day's transmitted claims of member type 1, by name ("0") or number ("1").
    static QStringList sent(db::Connection &c, const char *list, const char *order)
    {
        return column(c.callQuery(QLatin1String(list),
                                  {QStringLiteral("11/24/2026"), QStringLiteral("1"),
                                   QLatin1String(order), 1, QStringLiteral("O"), 0, 100}),
                      0);
    }
    static void expectTheDaysLists(db::Connection &c)
    {
        EXPECT_EQ(received(c, QString()), QStringList({"24B", "24C", "24A", "24F", "24G"}));
        EXPECT_EQ(received(c, QStringLiteral("1")), QStringList({"24B", "24C", "24A", "24G"}));
        EXPECT_EQ(received(c, QStringLiteral("1"), 1, 2), QStringList({"24C", "24A"}));
        EXPECT_EQ(received(c, QString(), 4, 100), QStringList({"24G"}));
        EXPECT_EQ(sent(c, "Benevant..MedicTransmittal_List_All", "0"), QStringList({"24C", "24A"}));
        EXPECT_EQ(sent(c, "Benevant..MedicTransmittal_List_All", "1"), QStringList({"24A", "24C"}));
        EXPECT_EQ(sent(c, "Benevant..MedicTransmittalRefiled_List", "0"),
                  QStringList({"24B", "24C", "24G"}));
    }
};

} // namespace

TEST_F(DayLists, list_the_days_claims_once_each_in_their_order)
{
    addClaims(conn());
    expectTheDaysLists(conn());
}

TEST_F(DayLists, an_installation_upgraded_to_the_days_indexes_lists_the_same)
{
    testdb::OlderInstallation older(database().info(), QStringLiteral("_day_list_indexes.sql"));
    addClaims(older.conn());
    EXPECT_TRUE(older.upgrade());
    expectTheDaysLists(older.conn());
}
