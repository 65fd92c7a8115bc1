#include "ComputationWindowTest.h"

#include "deductions/frmSlashingNew.h"

#include "app/lookups/GeneralLookups.h"
#include "support/Prompts.h"

#include <QCheckBox>
#include <QPushButton>

// The case-rate window's Slashing goes through the one slashing choice: the slashing window is
// handed this window as its host, closes into its TOTAL row and recompute box, and the window
// then reads its actual column from the server again.
TEST_F(ComputationWindowTest, slashing_hands_the_window_itself_to_the_slashing_window)
{
    const QString id = newAdmission();
    app::Settings().SlashingForm = QStringLiteral("2");
    app::State().TransactionValidated = true;
    uitest::PromptScript script;
    script.expect(QStringLiteral("Are you sure to exit this window?"), ui::Answer::Yes);
    open(id, [&](frmMedComputationACR &w) {
        bool seen = false;
        w.chkRecompute->setChecked(true);
        uitest::onNextWindow<frmSlashingNew>([&](frmSlashingNew &s) {
            seen = true;
            EXPECT_EQ(s.Host, static_cast<app::ComputationHost *>(&w));
            EXPECT_EQ(s.IDNum, id);
            EXPECT_EQ(s.PatientType, QStringLiteral("INPATIENT"));
            EXPECT_EQ(s.Department, QStringLiteral("BILLING"));
            uitest::click(&s, QStringLiteral("cmdActivate"));
            uitest::click(&s, QStringLiteral("cmdExit"));
        });
        w.cmdSlashing->setEnabled(true);
        w.cmdSlashing->show();
        uitest::click(&w, QStringLiteral("cmdSlashing"));
        EXPECT_TRUE(seen);
        EXPECT_FALSE(w.chkRecompute->isChecked());
        EXPECT_TRUE(w.cmdPrint34->isEnabled());
        EXPECT_EQ(cell(w, 2, 4), app::lookups::GetTempActualTotal(id, QStringLiteral("2")));
        EXPECT_GT(
            app::Db()
                .query(
                    QStringLiteral(
                        "SELECT COUNT(*) AS n FROM Benevant.Medic_DumpCompensable WHERE IDNum = ?"),
                    {id})
                .integer(QStringLiteral("n")),
            0);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_EQ(script.pending(), 0);
}
