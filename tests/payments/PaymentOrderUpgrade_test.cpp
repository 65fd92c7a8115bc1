#include "schema/SchemaManager.h"
#include "support/TestDb.h"

#include <QFile>

#include <tuple>
#include <vector>

// Payments recorded before under an order their claim already used: the upgrade that makes a
// claim's orders unique keeps every row, the first of each pair on its order, each later one
// on the claim's next free number in recording order.
class PaymentOrderUpgrade : public DbTest
{
};

TEST_F(PaymentOrderUpgrade, repeated_orders_take_the_claims_next_numbers_and_no_row_is_lost)
{
    QString step;
    for (const schema::Step &s : schema::allSteps())
        if (s.name.endsWith(QLatin1String("_payments.sql")))
            step = s.resource;
    ASSERT_FALSE(step.isEmpty());
    conn().execute(QStringLiteral("DROP INDEX Benevant.ux_tbMedPayment_Order"));
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedPayment WHERE IDNum IN ('U1', 'U2')"));
    // Recorded in this order: U1 has two rows on 1 and two on 2; U2 is already right.
    for (const auto &[id, order, amount] : std::vector<std::tuple<QString, int, int>>{{"U1", 1, 10},
                                                                                      {"U1", 1, 11},
                                                                                      {"U1", 2, 20},
                                                                                      {"U2", 1, 5},
                                                                                      {"U1", 2, 21},
                                                                                      {"U2", 2, 6}})
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedPayment (IDNum, PaymentOrder, Amount) "
                           "VALUES (?, ?, ?)"),
            {id, order, amount});
    QFile file(step);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QString &statement : schema::splitStatements(QString::fromUtf8(file.readAll())))
        if (statement.startsWith(QLatin1String("UPDATE Benevant.tbMedPayment")))
            conn().execute(statement);
    db::ResultSet rs =
        conn().query(QStringLiteral("SELECT IDNum, PaymentOrder, CAST(Amount AS INTEGER) AS Amt "
                                    "FROM Benevant.tbMedPayment WHERE IDNum IN ('U1', 'U2') "
                                    "ORDER BY IDNum, PaymentOrder"));
    QStringList rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows << QStringLiteral("%1:%2:%3")
                    .arg(rs.text(QStringLiteral("IDNum")), rs.text(QStringLiteral("PaymentOrder")))
                    .arg(rs.value(QStringLiteral("Amt")).toInt());
    EXPECT_EQ(rows, (QStringList{QStringLiteral("U1:1:10"), QStringLiteral("U1:2:20"),
                                 QStringLiteral("U1:3:11"), QStringLiteral("U1:4:21"),
                                 QStringLiteral("U2:1:5"), QStringLiteral("U2:2:6")}));
}
