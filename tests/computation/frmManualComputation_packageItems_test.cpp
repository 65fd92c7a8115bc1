// The manual allocation of a package opened from the fee-for-service in-patient window: the
// claim's charge items are gathered from its bill as it stands when the allocation opens.

#include "NewComputationWindowTest.h"

#include "computation/frmManualComputation.h"

#include "platform/ui/BoundGrid.h"
#include "support/Prompts.h"

#include <QTest>

namespace {

QStringList columnOf(ui::BoundGrid *grid, int col)
{
    QStringList out;
    for (int r = 1; r < grid->Rows(); ++r)
        out << grid->TextMatrix(r, col).trimmed();
    return out;
}

void clickRow(ui::BoundGrid *grid, int row)
{
    const QModelIndex cell = grid->model()->index(row - 1, 0);
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, 0).center());
}

} // namespace

TEST_F(NewComputationWindow, manual_allocation_lists_the_package_claims_items_from_its_bill)
{
    const QString id = eraAdmission();
    app::Settings().ClientName = QStringLiteral("QRV"); // a client offering the allocation
    // A second laboratory item billed twice, net of its discount, and a doctor's fee line,
    // which is no item.
    for (const char *amount : {"300.00", "200.00"})
        conn().execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, TransDate, "
                                      "RevenueID, ItemID, Description, Quantity, Amount, Discount) "
                                      "VALUES (?, '2010-05-03 08:00:00', 'LB', 'LB002', "
                                      "'URINALYSIS', 1, ?, 25)"),
                       {id, QLatin1String(amount)});
    conn().execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, TransDate, "
                                  "RevenueID, ItemID, Quantity, Amount, Discount) VALUES (?, "
                                  "'2010-05-03 08:00:00', 'MD', 'D1', 1, 5000, 0)"),
                   {id});
    auto dumped = [&] {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.Medic_DumpTable WHERE "
                                  "IDNum = ? AND UserID = ?"),
                   {id, app::EmployeeCode()})
            .integer(QStringLiteral("n"));
    };
    uitest::PromptScript script;
    script.expect(QStringLiteral("Are you sure to exit this window?"), ui::Answer::Yes);
    openNew(id, [&](frmMedComputationNew &w) {
        const int delivery =
            w.cmbPackage[0]->findText(QStringLiteral("Normal Spontaneous Delivery"));
        ASSERT_GT(delivery, 0);
        w.cmbPackage[0]->setCurrentIndex(delivery);
        Q_EMIT w.cmbPackage[0]->activated(delivery);
        auto allocate = [&](std::function<void(frmManualComputation &)> check) {
            bool seen = false;
            uitest::onNextWindow<frmManualComputation>([&](frmManualComputation &m) {
                seen = true;
                check(m);
                uitest::click(&m, QStringLiteral("cmdExit"));
            });
            w.cmdManual->setEnabled(true);
            uitest::click(&w, QStringLiteral("cmdManual"));
            EXPECT_TRUE(seen);
        };
        allocate([&](frmManualComputation &m) {
            // Drugs are no centre a package pays for; the fee line is in no category.
            EXPECT_EQ(columnOf(m.grdRevenueCenters, 0), (QStringList{"LB", "OR", "RB"}));
            EXPECT_EQ(columnOf(m.grdManualAllocation, frmManualComputation::ColAllocation + 2),
                      (QStringList{"450.00", "1800.25"}));
            EXPECT_EQ(columnOf(m.grdManualAllocation, 1), (QStringList{"LB002", "X1"}));
            clickRow(m.grdRevenueCenters, 2);
            EXPECT_EQ(columnOf(m.grdManualAllocation, 1), QStringList{"X1"});
            EXPECT_EQ(m.grdManualAllocation->TextMatrix(1, 5).trimmed(), QStringLiteral("4000.00"));
        });
        EXPECT_EQ(dumped(), 5);
        // The bill changed: the next opening offers it as it is now, nothing twice.
        conn().execute(QStringLiteral("DELETE FROM Billing.tbBillDailyBill WHERE IDNum = ? AND "
                                      "RevenueID = 'OR'"),
                       {id});
        allocate([&](frmManualComputation &m) {
            EXPECT_EQ(columnOf(m.grdRevenueCenters, 0), (QStringList{"LB", "RB"}));
        });
        EXPECT_EQ(dumped(), 4);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}
