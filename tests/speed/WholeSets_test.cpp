// The totals that read their whole set, each from an index that holds what it tests: the
// claims without payments (transmitted, neither denied nor returned, no payment recorded,
// oldest transmittal first, then the admission number) and the unpaid denial candidates'
// totals (transmitted before the first of January of last year, neither denied nor
// refunded, nothing paid, a claim above zero); the same on an installation upgraded from the
// schema before those indexes.
#include "speed/Plans.h"
#include "support/TestDb.h"

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/StatementLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The report template's own statement, as the report sends it.
QString withoutPaymentsSql()
{
    QFile f(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports/ClaimsWithoutPayments.brt"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const auto m = QRegularExpression(QStringLiteral("\\ndata sql(?: whole)?\\n(.*?)\\nend\\n"),
                                      QRegularExpression::DotMatchesEverythingOption)
                       .match(QString::fromUtf8(f.readAll()));
    return m.hasMatch() ? m.captured(1) : QString();
}

class WholeSets : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    static void addClaims(db::Connection &c)
    {
        struct Claim
        {
            const char *id;
            const char *sent; // transmittal date, "" for this year's
            bool transmitted;
            QVariant denied, returned, refunded;
        };
        const QVariant none;
        const Claim claims[] = {
            // Claims without payments: W2, then W0 and W1 on one day by number.
            {"W1", "2020-03-02", true, none, none, none},
            {"W2", "2020-03-01", true, 0, 0, none},
            {"W0", "2020-03-02", true, 0, none, none},
            {"W4", "2020-03-01", true, 1, 0, none},
            {"W5", "2020-03-01", true, 0, 1, none},
            {"W6", "2020-03-01", true, none, none, none}, // a payment of nothing
            {"W7", "2020-03-01", false, none, none, none},
            // Unpaid candidates: D1 and D2.
            {"D1", "2020-05-04", false, none, none, none},
            {"D2", "2020-05-04", false, 0, none, 0},
            {"D3", "2020-05-04", false, none, none, none}, // paid in part
            {"D4", "2020-05-04", false, 1, none, none},
            {"D5", "2020-05-04", false, none, none, 1},
            {"D6", "2020-05-04", false, none, none, none}, // no hospital claim
            {"D7", "", false, none, none, none},           // transmitted this year
        };
        c.execute(QStringLiteral("INSERT INTO Benevant.tbMedType (code, Name) VALUES (1, 'SSS')"));
        const QDateTime now = c.serverNow();
        for (const Claim &k : claims) {
            const QString sent = QString::fromLatin1(k.sent);
            const QDateTime when =
                sent.isEmpty() ? QDateTime(QDate(now.date().year(), 1, 2), QTime(9, 0))
                               : QDateTime(QDate::fromString(sent, Qt::ISODate), QTime(9, 0));
            c.execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, LastName, "
                                     "FirstName, MemberType, TransmittalNum, TransDate, "
                                     "PaymentDenied, istagrth, isRefunded) VALUES (?, 'CRUZ', "
                                     "'ANA', 1, ?, ?, ?, ?, ?)"),
                      {QString::fromLatin1(k.id),
                       k.transmitted ? QVariant(QStringLiteral("T-1")) : QVariant(), when, k.denied,
                       k.returned, k.refunded});
        }
        const auto pay = [&c](const char *id, int order, const char *amount) {
            c.execute(QStringLiteral("INSERT INTO Benevant.tbMedPayment (IDNum, PaymentOrder, "
                                     "Amount) VALUES (?, ?, ?)"),
                      {QString::fromLatin1(id), order, QString::fromLatin1(amount)});
        };
        pay("W6", 1, "0.00");
        pay("D2", 1, "0.00");
        pay("D3", 1, "10.00");
        const auto bill = [&c](const char *id, const char *revenue, const char *amount) {
            c.execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, "
                                     "Amount) VALUES (?, ?, ?)"),
                      {QString::fromLatin1(id), QString::fromLatin1(revenue),
                       QString::fromLatin1(amount)});
        };
        bill("D1", "SS", "100.00");
        bill("D1", "SS", "50.25");
        bill("D1", "XR", "70.00");
        bill("D2", "SS", "200.00");
        bill("D3", "SS", "40.00");
        bill("D4", "SS", "40.00");
        bill("D5", "SS", "40.00");
        bill("D6", "XR", "40.00");
        bill("D7", "SS", "40.00");
    }

    static void expectTheTotals(db::Connection &c)
    {
        const QString sql = withoutPaymentsSql();
        ASSERT_FALSE(sql.isEmpty());
        QStringList ids;
        const db::ResultSet listed = c.query(sql);
        for (const auto &row : listed.rows())
            ids << row[0].toString();
        EXPECT_EQ(ids, (QStringList{"W2", "W0", "W1"}));

        const db::ResultSet rs = c.callQuery(
            QStringLiteral("Benevant..MedicRep_GetTotalOfDeniedClaims"), {QStringLiteral("1")});
        ASSERT_EQ(rs.rowCount(), 1);
        const auto money = [](const char *text) {
            return db::Money::fromDecimalText(QString::fromLatin1(text))->toDecimalText();
        };
        EXPECT_EQ(rs.rows()[0][0].toInt(), 2);
        EXPECT_EQ(db::Money::fromVariant(rs.rows()[0][1]).toDecimalText(), money("350.25"));
        EXPECT_EQ(db::Money::fromVariant(rs.rows()[0][2]).toDecimalText(), money("0.00"));
        EXPECT_EQ(db::Money::fromVariant(rs.rows()[0][3]).toDecimalText(), money("350.25"));
    }
};

TEST_F(WholeSets, the_claims_without_payments_and_the_unpaid_totals)
{
    addClaims(conn());
    expectTheTotals(conn());
}

// SQLite reads the claims without payments along their own index in the report's order, and
// the unpaid totals' claims and payments from indexes that hold what they test.
TEST_F(WholeSets, each_is_read_from_its_index_without_a_sort)
{
    if (conn().backend() != db::Backend::Sqlite)
        GTEST_SKIP() << "PostgreSQL plans by its statistics: hashed or along the index";
    const auto planOf = [&](const std::function<void()> &send) {
        db::StatementCapture capture;
        send();
        const std::vector<db::SentStatement> sent = capture.take();
        return sent.empty() ? plans::Plan() : plans::explain(conn(), sent.back());
    };
    const plans::Plan listed = planOf([&] { conn().query(withoutPaymentsSql()); });
    EXPECT_TRUE(listed.text.contains(
        QLatin1String("SEARCH p USING COVERING INDEX ix_tbMedPatient_WithoutPayments")))
        << listed.text.toStdString();
    EXPECT_FALSE(listed.text.contains(QLatin1String("TEMP B-TREE"))) << listed.text.toStdString();
    const plans::Plan totals = planOf([&] {
        conn().callQuery(QStringLiteral("Benevant..MedicRep_GetTotalOfDeniedClaims"),
                         {QStringLiteral("1")});
    });
    EXPECT_TRUE(
        totals.text.contains(QLatin1String("COVERING INDEX ix_tbMedPatient_DenialCandidates")))
        << totals.text.toStdString();
    EXPECT_TRUE(totals.text.contains(QLatin1String("COVERING INDEX ix_tbMedPayment_OrderAmount")))
        << totals.text.toStdString();
}

TEST_F(WholeSets, an_installation_upgraded_to_the_totals_indexes_reads_the_same)
{
    testdb::OlderInstallation older(database().info(),
                                    QStringLiteral("_totals_covering_indexes.sql"));
    addClaims(older.conn());
    expectTheTotals(older.conn());
    EXPECT_TRUE(older.upgrade());
    expectTheTotals(older.conn());
}

} // namespace
