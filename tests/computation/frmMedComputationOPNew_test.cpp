// The fee-for-service out-patient computation window, driven offscreen on the demo hospital:
// what it does differently from its in-patient twin (three rows capped plainly, the amounts
// saved through the claims component whatever the hospital claim says, no unpaid-bill
// check), and the earlier visits' notices after a save.

#include "NewComputationWindowTest.h"

#include "computation/frmManualComputation.h"
#include "deductions/frmSlashingNew.h"

#include "support/Prompts.h"

using db::Money;

namespace {

const QString kExit = QStringLiteral("Are you sure to exit this window?");

Money amount(const QString &t) { return *Money::parse(t); }

} // namespace

TEST_F(OpNewComputationWindow, a_visit_is_computed_by_its_rates_and_saved_as_no_hospital_claim)
{
    const QString id = eraVisit();
    QString orShare;
    const app::WindowResult saved = openOp(id, [&](frmMedComputationOPNew &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Automatic Computation (Out-Patient)"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(2)")), id);
        EXPECT_TRUE(w.optOrdinary->isChecked());
        EXPECT_EQ(column(w, 1), (QStringList{"2500.50", "1800.25", "4000.00", "8300.75"}));
        // Case A, member type 1: drugs 4,000.00 capped at 2,500.50 written plainly, others
        // 1,800.00 below their charges.
        EXPECT_EQ(w.geCompute->TextMatrix(1, 2), QStringLiteral("2500.50"));
        EXPECT_EQ(w.geCompute->TextMatrix(2, 2), QStringLiteral("1800.00"));
        orShare = w.geCompute->TextMatrix(3, 2);
        EXPECT_EQ(w.geCompute->TextMatrix(2, 3), QStringLiteral("0.25"));
        // Hosp Claim No: saved with the claim flag 2, the patient's own unpaid account
        // notwithstanding.
        uitest::click(&w, QStringLiteral("optPTB(0)"));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    EXPECT_TRUE(saved.flag(QStringLiteral("SavedEntry")));
    const db::ResultSet row = conn().query(
        QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR, ActualOR, isPTB, "
                       "HospitalClaim, CaseType FROM Benevant.tbMedActual WHERE IDNum = ?"),
        {id});
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.money(QStringLiteral("MedRoomBoard")), Money());
    EXPECT_EQ(row.money(QStringLiteral("MedDrug")), amount(QStringLiteral("2500.50")));
    EXPECT_EQ(row.money(QStringLiteral("MedOthers")), amount(QStringLiteral("1800")));
    EXPECT_EQ(row.money(QStringLiteral("MedOR")), computation::cellAmountOrZero(orShare));
    EXPECT_EQ(row.money(QStringLiteral("ActualOR")), amount(QStringLiteral("4000")));
    EXPECT_EQ(row.text(QStringLiteral("isPTB")), QStringLiteral("N"));
    EXPECT_EQ(row.integer(QStringLiteral("HospitalClaim")), 2);
    EXPECT_EQ(row.text(QStringLiteral("CaseType")), QStringLiteral("O"));

    // Reopened: the saved shares; the first other case shows them without asking.
    uitest::PromptScript script;
    script.expect(QStringLiteral("Do you want to compute under Catastrophic Case"), ui::Answer::No);
    script.expect(kExit, ui::Answer::Yes);
    openOp(id, [&](frmMedComputationOPNew &w) {
        EXPECT_TRUE(w.optPTB[0]->isChecked());
        EXPECT_EQ(w.geCompute->TextMatrix(1, 2), QStringLiteral("2500.50"));
        uitest::click(&w, QStringLiteral("optIntensive"));
        EXPECT_EQ(w.geCompute->TextMatrix(2, 2), QStringLiteral("1800.00"));
        uitest::click(&w, QStringLiteral("optCatastrophic"));
        EXPECT_EQ(w.geCompute->TextMatrix(2, 2), QStringLiteral("1800.00"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

TEST_F(OpNewComputationWindow, the_earlier_visit_notice_shows_within_ninety_days_after_a_save)
{
    for (const int days : {90, 91}) {
        SCOPED_TRACE(days);
        const QString id = eraVisit();
        const QString hospNum = first(
            QStringLiteral("SELECT HospNum AS v FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
            {id});
        // An earlier computed visit of the same patient, `days` before this one.
        const QString earlier = QStringLiteral("E%1B").arg(days);
        conn().execute(
            QStringLiteral("INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate) "
                           "VALUES (?, ?, ?)"),
            {earlier, hospNum, QDateTime(QDate(2010, 5, 1).addDays(-days), QTime(9, 0))});
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, MedDrug, "
                                      "MedOthers, MedOR) VALUES (?, 500, 0, 0)"),
                       {earlier});
        uitest::PromptScript script;
        openOp(id, [&](frmMedComputationOPNew &w) {
            EXPECT_FALSE(w.Picture1->isVisibleTo(&w));
            // Printing saves first and keeps the window, whose notices follow the save.
            uitest::click(&w, QStringLiteral("cmdPrint34"));
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.Picture1->isVisibleTo(&w), days <= 90);
            uitest::click(&w, QStringLiteral("cmdCancel"));
        });
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActual WHERE IDNum IN (?, ?)"),
                       {id, earlier});
        conn().execute(QStringLiteral("DELETE FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                       {earlier});
    }
}

TEST_F(OpNewComputationWindow, manual_allocation_opens_on_the_package_picked_from_the_list)
{
    const QString id = eraVisit();
    app::Settings().ClientName = QStringLiteral("QRV");
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    openOp(id, [&](frmMedComputationOPNew &w) {
        const int pick = w.cmbPackage[0]->findText(QStringLiteral("Cataract Extraction"));
        ASSERT_GT(pick, 0);
        w.cmbPackage[0]->setCurrentIndex(pick); // as a pick from the list does
        Q_EMIT w.cmbPackage[0]->activated(pick);
        bool seen = false;
        uitest::onNextWindow<frmManualComputation>([&](frmManualComputation &m) {
            seen = true;
            EXPECT_EQ(m.IDNum, id);
            EXPECT_EQ(m.PatientType, QStringLiteral("OUTPATIENT"));
            EXPECT_EQ(m.PackageID, w.cmbPackageID[0]->currentText());
            EXPECT_EQ(m.Package, QStringLiteral("Cataract Extraction"));
            uitest::click(&m, QStringLiteral("cmdExit"));
        });
        w.cmdManual->setEnabled(true);
        uitest::click(&w, QStringLiteral("cmdManual"));
        ASSERT_TRUE(seen);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// As in the in-patient twin: after the slashing window of form "2" the tagged visit can be
// saved, and a drugs share the ceiling moved leaves the patient the rest of the bill.
TEST_F(OpNewComputationWindow, after_slashing_the_tagged_visit_can_be_saved_and_its_rows_add_up)
{
    const QString id = eraVisit();
    app::Settings().isAllowSlashing = true;
    app::Settings().SlashingForm = QStringLiteral("2");
    app::Settings().isAllowPatientAutomaticCompute = false;
    app::Settings().isAllowDirectAutomaticCompute = false;
    app::State().TransactionValidated = true;
    openOp(id, [&](frmMedComputationOPNew &w) {
        ASSERT_FALSE(w.cmdSave->isEnabled());
        // A drugs share under its ceiling, as a clerk types it with the patient's rest.
        w.geCompute->setTextMatrix(1, 2, QStringLiteral("1000.00"));
        w.geCompute->setTextMatrix(1, 3, QStringLiteral("1500.50"));
        bool seen = false;
        uitest::onNextWindow<frmSlashingNew>([&](frmSlashingNew &s) {
            seen = true;
            EXPECT_EQ(s.PatientType, QStringLiteral("OUTPATIENT"));
            uitest::click(&s, QStringLiteral("cmdActivate"));
            uitest::click(&s, QStringLiteral("cmdExit"));
        });
        w.cmdSlashing->setEnabled(true);
        uitest::click(&w, QStringLiteral("cmdSlashing"));
        ASSERT_TRUE(seen);
        EXPECT_EQ(w.geCompute->TextMatrix(1, 2), QStringLiteral("2500.50"));
        EXPECT_EQ(w.geCompute->TextMatrix(1, 3), QStringLiteral("0.00"));
        EXPECT_TRUE(w.cmdSave->isEnabled());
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
