// The fee-for-service in-patient window's slashing, distribution and manual allocation,
// driven offscreen through the windows they open, checked against the rows they store.

#include "NewComputationWindowTest.h"

#include "computation/frmManualComputation.h"
#include "deductions/frmSlashingNew.h"
#include "deductions/frmVLDAAmountNew.h"

#include "app/lookups/GeneralLookups.h"
#include "platform/db/Text.h"
#include "platform/ui/BoundGrid.h"
#include "support/Prompts.h"

namespace {

const QString kExit = QStringLiteral("Are you sure to exit this window?");

// Runs the window's Slashing through the slashing window, which tags the claim's items (and
// tags non-compensable the first line of `position`, when given); true once that window was
// shown for `w`.
bool slash(frmMedComputationNew &w, const QString &id, const QString &position = QString())
{
    bool seen = false;
    uitest::onNextWindow<frmSlashingNew>([&](frmSlashingNew &s) {
        seen = true;
        EXPECT_EQ(s.Host, static_cast<app::ComputationHost *>(&w));
        EXPECT_EQ(s.IDNum, id);
        EXPECT_EQ(s.PatientType, QStringLiteral("INPATIENT"));
        uitest::click(&s, QStringLiteral("cmdActivate"));
        if (!position.isEmpty()) {
            ui::BoundGrid &g = *s.grdCompensable;
            int row = 1;
            while (row < g.Rows() && g.TextMatrix(row, 6).trimmed() != position)
                ++row;
            EXPECT_LT(row, g.Rows());
            g.setRow(row);
            uitest::key(s.grdCompensable, Qt::Key_Space);
        }
        uitest::click(&s, QStringLiteral("cmdExit"));
    });
    w.cmdSlashing->setEnabled(true);
    uitest::click(&w, QStringLiteral("cmdSlashing"));
    return seen;
}

} // namespace

TEST_F(NewComputationWindow, slashing_tags_the_items_and_refills_the_actual_column_from_them)
{
    const QString id = eraAdmission();
    app::Settings().isAllowSlashing = true;
    app::Settings().SlashingForm = QStringLiteral("2");
    app::State().TransactionValidated = true;
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openNew(id, [&](frmMedComputationNew &w) {
        ASSERT_TRUE(slash(w, id));
        EXPECT_TRUE(w.cmdPrint34->isEnabled());
        EXPECT_TRUE(w.cmdDistribute->isEnabled());
        // The compensable actual column read again from the tagged items.
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(w.geCompute->TextMatrix(row, 4),
                      app::lookups::GetTempActualTotal(id, QString::number(row)));
        EXPECT_EQ(w.geCompute->TextMatrix(2, 4), QStringLiteral("2,500.50"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_GT(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.Medic_DumpCompensable "
                                        "WHERE IDNum = ?"),
                         {id})
                  .integer(QStringLiteral("n")),
              0);
    EXPECT_EQ(computations(id), 0);
}

// The slashing window of form "2" enables nothing in the window it returns to: the window's
// own rule for its commands is asked again once its tagged items are back, and the shares the
// ceilings moved leave the patient the rest of the bill.
TEST_F(NewComputationWindow, after_slashing_the_tagged_claim_can_be_saved_and_its_rows_add_up)
{
    using db::Money;
    const QString id = eraAdmission();
    app::Settings().isAllowSlashing = true;
    app::Settings().SlashingForm = QStringLiteral("2");
    app::Settings().isAllowPatientAutomaticCompute = false;
    app::Settings().isAllowDirectAutomaticCompute = false;
    app::State().TransactionValidated = true;
    openNew(id, [&](frmMedComputationNew &w) {
        // No item tagged yet: nothing to save.
        ASSERT_FALSE(w.cmdSave->isEnabled());
        // A drugs share under its ceiling, as a clerk types it with the patient's rest.
        w.geCompute->setTextMatrix(2, 2, QStringLiteral("1000.00"));
        w.geCompute->setTextMatrix(2, 3, QStringLiteral("1500.50"));
        ASSERT_TRUE(slash(w, id));
        // The ceiling after the deductions gives the drugs their compensable 2,500.50 again.
        EXPECT_EQ(w.geCompute->TextMatrix(2, 2), QStringLiteral("2500.50"));
        EXPECT_EQ(w.geCompute->TextMatrix(2, 3), QStringLiteral("0.00"));
        EXPECT_TRUE(w.cmdSave->isEnabled());
        EXPECT_TRUE(w.cmdPrint34->isEnabled());
        EXPECT_TRUE(w.cmdDistribute->isEnabled());
        auto sum = [&](int row, int col) {
            return db::text::plain(*Money::parse(w.geCompute->TextMatrix(row, col)) +
                                   *Money::parse(w.geCompute->TextMatrix(row, col + 1)));
        };
        for (int row = 1; row <= 5; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(sum(row, 2), db::text::plain(*Money::parse(w.geCompute->TextMatrix(row, 1))));
        }
        if (w.cmdSave->isEnabled()) {
            uitest::click(&w, QStringLiteral("cmdSave"));
        } else {
            uitest::PromptScript script;
            script.expect(kExit, ui::Answer::Yes);
            uitest::click(&w, QStringLiteral("cmdCancel"));
        }
    });
    EXPECT_EQ(computations(id), 1);
}

TEST_F(NewComputationWindow, distribute_saves_first_then_opens_the_distribution_of_the_claim)
{
    const QString id = eraAdmission();
    app::Settings().isAllowDistributeSlashing = true;
    openNew(id, [&](frmMedComputationNew &w) {
        QString distributed;
        uitest::onNextWindow<frmVLDAAmountNew>([&](frmVLDAAmountNew &d) {
            distributed = d.IDNum;
            // The claim is stored before the distribution reads it.
            EXPECT_EQ(computations(id), 1);
            d.close();
        });
        w.cmdDistribute->setEnabled(true);
        uitest::click(&w, QStringLiteral("cmdDistribute"));
        EXPECT_EQ(distributed, id);
        EXPECT_TRUE(w.isVisible());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_EQ(computations(id), 1);
    EXPECT_EQ(logRemarks(id), QStringLiteral("Computed!"));
}

// The package's amount less the room and board the insurer covers is allocated; a bill under
// that is allocated whole past its room and board.
TEST_F(NewComputationWindow, manual_allocation_opens_on_the_package_less_the_room_and_board)
{
    using db::Money;
    const Money bill = *Money::parse(QStringLiteral("11300.75"));
    // clang-format off
    const struct { const char *amount, *pf; bool billUnder; } cases[] = {
        {nullptr,    nullptr, false}, // the demo package, under the bill
        {"20000.00", "500.00", true},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.billUnder);
        const QString id = eraAdmission();
        if (c.amount)
            conn().execute(QStringLiteral("UPDATE Benevant.tbMedPackage SET Amount = ?, PF = ? "
                                          "WHERE Package = 'Normal Spontaneous Delivery'"),
                           {QLatin1String(c.amount), QLatin1String(c.pf)});
        const db::ResultSet package = conn().query(
            QStringLiteral("SELECT Amount, PF FROM Benevant.tbMedPackage WHERE Package = "
                           "'Normal Spontaneous Delivery' AND Status = 1"));
        ASSERT_FALSE(package.isEmpty());
        const Money net =
            Money::fromVariant(package.rows()[0][0]) - Money::fromVariant(package.rows()[0][1]);
        app::Settings().ClientName = QStringLiteral("QRV");
        uitest::PromptScript script;
        script.expect(kExit, ui::Answer::Yes);
        openNew(id, [&](frmMedComputationNew &w) {
            ASSERT_TRUE(w.cmdManual->isVisibleTo(&w));
            const int delivery =
                w.cmbPackage[0]->findText(QStringLiteral("Normal Spontaneous Delivery"));
            ASSERT_GT(delivery, 0);
            w.cmbPackage[0]->setCurrentIndex(delivery); // as a pick from the list does
            Q_EMIT w.cmbPackage[0]->activated(delivery);
            ASSERT_EQ(*Money::parse(w.txtTotalPackageAmount[0]->currentText()), net);
            const Money room = *Money::parse(w.geCompute->TextMatrix(1, 2));
            ASSERT_LT(Money(), room);
            ASSERT_EQ(*Money::parse(w.geCompute->TextMatrix(5, 1)), bill);
            ASSERT_EQ(c.billUnder, bill < net - room);
            bool seen = false;
            uitest::onNextWindow<frmManualComputation>([&](frmManualComputation &m) {
                seen = true;
                EXPECT_EQ(m.IDNum, id);
                EXPECT_EQ(m.PatientType, QStringLiteral("INPATIENT"));
                EXPECT_EQ(m.PackageID, w.cmbPackageID[0]->currentText());
                EXPECT_EQ(m.Package, QStringLiteral("Normal Spontaneous Delivery"));
                EXPECT_EQ(m.PackageAmount, c.billUnder ? bill - room : net - room);
                uitest::click(&m, QStringLiteral("cmdExit"));
            });
            w.cmdManual->setEnabled(true);
            uitest::click(&w, QStringLiteral("cmdManual"));
            ASSERT_TRUE(seen);
            // The package box keeps the reduced amount.
            EXPECT_EQ(w.txtTotalPackageAmount[0]->currentText(), db::text::plain(net - room));
            uitest::click(&w, QStringLiteral("cmdCancel"));
        });
        EXPECT_EQ(computations(id), 0);
    }
}
