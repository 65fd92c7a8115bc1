// The follow-up's saves over many claims store the same rows whatever the list holds (refiled
// claims, admission numbers without a claim, the same claim twice) and send as many statements
// for fifty thousand claims as for one.
#include "followup/FollowupDb.h"

#include "support/StoredRows.h"
#include "support/TestDb.h"

#include "platform/db/Connection.h"

#include <gtest/gtest.h>

using followup::FollowupDb;

class FollowupSets : public DbTest
{
protected:
    // Takes the first n claims in number order. A table with fewer rows gives a shorter list, so a
    // test that depends on the count has to check it.
    QStringList claims(int n)
    {
        QStringList ids;
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient ORDER BY IDNum LIMIT %1")
                .arg(n));
        for (const auto &row : rs.rows())
            ids << row[0].toString();
        return ids;
    }
    // Reads the claims back in number order, whatever the order of `ids`. The numbers are pasted
    // into the statement between quotes, so they must hold no quote themselves. DeniedDate is
    // reduced to 0 or 1 because the test passes no denial date it could compare with.
    QStringList stored(const QStringList &ids)
    {
        return testdb::storedRows(
            conn(), QStringLiteral(
                        "SELECT IDNum, COALESCE(TagRefiled, 0), VLDAReceived, VLDARefiledReceived, "
                        "PaymentDenied, DeniedRemarks, DeniedUserID, DeniedBreakDown, "
                        "CASE WHEN DeniedDate IS NULL THEN 0 ELSE 1 END "
                        "FROM Benevant.tbMedPatient WHERE IDNum IN ('%1') ORDER BY IDNum")
                        .arg(ids.join(QStringLiteral("','"))));
    }
};

// What the claim-by-claim saves stored, on a fixture of four claims (D refiled).
TEST_F(FollowupSets, saves_store_the_rows_claim_by_claim_saves_stored)
{
    FollowupDb data(conn());
    const QStringList ids = claims(4);
    ASSERT_EQ(ids.size(), 4);
    const QString &a = ids[0], &b = ids[1], &c = ids[2], &d = ids[3];
    const QString missing = QStringLiteral("NO-SUCH-01");
    // A refiled claim takes its received date in VLDARefiledReceived, so D covers the other column
    // of the same save.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET TagRefiled = 1 WHERE IDNum = ?"), {d});
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET TagRefiled = 0, "
                       "VLDAReceived = NULL, VLDARefiledReceived = NULL, "
                       "PaymentDenied = 0, DeniedRemarks = NULL, DeniedUserID = NULL, "
                       "DeniedDate = NULL, DeniedBreakDown = NULL WHERE IDNum IN (?, ?, ?)"),
        {a, b, c});

    // A stands twice in the list, D has blanks around it and one number has no claim. The time of
    // day shows the difference between the two columns: A ends with 13:45, the refiled D with
    // 00:00.
    data.setReceived({a, missing, QStringLiteral(" ") + d + QStringLiteral(" "), a},
                     QDateTime(QDate(2026, 12, 10), QTime(13, 45)));
    data.denyClaims(QStringLiteral("1"), {b, missing, b, d}, QStringLiteral("NO PAYMENT"),
                    QStringLiteral("E1"));
    // The first argument ends up in DeniedBreakDown: 1 for B and D above, 0 for C here.
    data.denyClaims(QStringLiteral("0"), {c}, QStringLiteral("ONE SUM"), QStringLiteral("E2"));

    QStringList got = stored(ids);
    // The fixture's numbers become letters, so the expected rows do not depend on them.
    for (QString &line : got) {
        line.replace(a, QStringLiteral("A")).replace(b, QStringLiteral("B"));
        line.replace(c, QStringLiteral("C")).replace(d, QStringLiteral("D"));
    }
    const QStringList expected = {
        // clang-format off
        "A|0|2026-12-10 13:45|<null>|0|<null>|<null>|<null>|0",
        "B|0|<null>|<null>|1|NO PAYMENT|E1|1|1",
        "C|0|<null>|<null>|1|ONE SUM|E2|0|1",
        "D|1|<null>|2026-12-10 00:00|1|NO PAYMENT|E1|1|1",
        // clang-format on
    };
    EXPECT_EQ(got.join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
}

// A day of fifty thousand received claims is as many statements as one claim; a batch of denied
// claims likewise.
TEST_F(FollowupSets, saves_send_as_many_statements_for_many_claims_as_for_one)
{
    FollowupDb data(conn());
    QStringList many = claims(40);
    // The 40 stored claims are followed by 49,960 numbers without a claim, NO-SUCH-00000 to
    // NO-SUCH-49959.
    for (int i = 0; many.size() < 50000; ++i)
        many << QStringLiteral("NO-SUCH-%1").arg(i, 5, 10, QLatin1Char('0'));
    const QStringList one = {many[0]};
    const QDateTime received(QDate(2026, 12, 10), QTime(9, 0));
    // clang-format off
    const std::vector<std::tuple<const char *, int, std::function<void(const QStringList &)>>> saves = {
        {"received dates", 4, [&](const QStringList &ids) { data.setReceived(ids, received); }},
        {"denied claims", 4, [&](const QStringList &ids) {
             // A denial batch is cut to 200 numbers, here the 40 stored claims and 160 without
             // one; the list of one passes through `mid` unchanged.
             data.denyClaims(QStringLiteral("1"), ids.mid(0, 200), QStringLiteral("R"),
                             QStringLiteral("E1"));
         }},
        {"denied claims paid in one sum", 4, [&](const QStringList &ids) {
             data.denyClaims(QStringLiteral("0"), ids.mid(0, 200), QStringLiteral("R"),
                             QStringLiteral("E1"));
         }},
    };
    // clang-format on
    for (const auto &[name, most, save] : saves) {
        save(one); // the first statement on a table reads its column widths once a connection
        const int forOne = testdb::statementsOf([&] { save(one); });
        const int forMany = testdb::statementsOf([&] { save(many); });
        // Equality shows that the count does not grow with the list; the fixed limit below also
        // catches a save that became dearer for one claim and for many alike.
        EXPECT_EQ(forMany, forOne) << name;
        EXPECT_LE(forMany, most) << name;
    }
    // Claims not refiled hold 09:00 and refiled ones midnight of the same day, so both columns are
    // asked.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedPatient WHERE "
                                        "VLDAReceived = ? OR VLDARefiledReceived = ?"),
                         {received, QDateTime(received.date(), QTime(0, 0))})
                  .integer(QStringLiteral("n")),
              40);
}
