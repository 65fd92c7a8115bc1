/*
 * Checks the slashing window that keeps all lines under the clerk who works on them. Activation
 * stores work rows in Medic_DumpCompensable, and each tag rebuilds the claim's items in
 * Medic_Compensable from that clerk's tags. Close then sums the columns already in the host's grid
 * into its TOTAL row, provided the host's kind fits the claim's admission date. The outcome
 * returned by slash() tells how the window was left, and the host's buttons show what the clerk
 * may still do.
 */
#include "deductions/frmSlashing.h"

#include "SlashingTest.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellPictures.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
// Row 0 is the header, so it also serves as the result for a missing code, after the failure has
// been recorded.
int rowOf(const ui::BoundGrid &g, const QString &code)
{
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 1) == code)
            return r;
    ADD_FAILURE() << "no grid row of " << code.toStdString();
    return 0;
}
// Sends the space key to the current row, which makes the window toggle and store the tag.
void tag(frmSlashing &w, const QString &code)
{
    w.grdCompensable->setRow(rowOf(*w.grdCompensable, code));
    uitest::key(w.grdCompensable, Qt::Key_Space);
}
} // namespace

class ThirdSlashingTest : public SlashingTest
{
protected:
    // Both settings are in place before a test opens the window. The first test expects cmdUpdate
    // to appear after activation with them.
    void SetUpDb() override
    {
        SlashingTest::SetUpDb();
        app::Settings().SlashingForm = QStringLiteral("1");
        app::Settings().isAllowUpdateSlashingCharges = true;
    }
    // Counts the claim's final items in Medic_Compensable, not the clerks' work rows in
    // Medic_DumpCompensable. The query has no user filter.
    int compensable(int tag)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_Compensable WHERE IDNum = "
                                    "? AND isCompensable = ?"),
                     {id, tag});
    }
};

// Activation stores every line under the clerk, each tag rebuilds the claim's compensable
// items from the clerk's tags and touches no other clerk's row; Close writes the TOTAL row of
// the second-generation window the inputs name.
TEST_F(ThirdSlashingTest, ActivateTagAndCloseUnderTheClerk)
{
    // An untagged row of another clerk for a line this clerk also has; it shows that activation
    // and tags keep to one UserID. Without a row in tbMedActual it does not count as a posting.
    conn().execute(
        QStringLiteral(
            "INSERT INTO Benevant.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, "
            "Position, Amount, isCompensable) VALUES (?, 'OTHER', 'L1', 'LB', 'R5', '3', 280, 0)"),
        {id});
    conn().execute(
        QStringLiteral("UPDATE Patient_Data.tbPatient SET AdmDate = ? WHERE IDNum = ?"),
        {QDateTime(QDate(2013, 1, 31), QTime(8, 0)), id}); // the day before the case-rate forms
    TestHost host(app::ComputationKind::InPatientSecond);
    // The two amounts sit in different rows and columns, so the totals show that each column is
    // summed on its own.
    host.geCompute->setTextMatrix(2, 2, QStringLiteral("1,000.00"));
    host.geCompute->setTextMatrix(3, 3, QStringLiteral("250.50"));
    PromptScript prompts;
    const auto outcome = slash<frmSlashing>(host, [&](frmSlashing &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("SLASHING OF ITEMS"));
        // Close is locked until the activation has stored the lines.
        EXPECT_FALSE(w.cmdExit->isEnabled());
        EXPECT_FALSE(w.cmdDx->isVisible());
        uitest::click(&w, QStringLiteral("cmdActivate"));
        // All seven lines go under the clerk, drugs included, where frmSlashingNew stores the
        // drugs under their pharmacist.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpCompensable WHERE "
                                       "IDNum = ? AND UserID = ?"),
                        {id, me}),
                  7);
        EXPECT_TRUE(w.cmdDx->isVisible());
        EXPECT_TRUE(w.cmdUpdate->isVisible());
        tag(w, QStringLiteral("D2"));
        EXPECT_EQ(workRow(me, QStringLiteral("D2")),
                  QStringLiteral("1/2/1320")); // the allowances stay
        // Just the tag is compared, the first character of the row's text; OTHER's row was
        // inserted without allowances.
        EXPECT_EQ(workRow(QStringLiteral("OTHER"), QStringLiteral("L1")).left(1),
                  QStringLiteral("0"));
        // One line is tagged, so one item of the claim carries the flag.
        EXPECT_EQ(compensable(1), 1);
        EXPECT_EQ(
            w.grdCompensable->cellPictureKind(rowOf(*w.grdCompensable, QStringLiteral("D2")), 0),
            ui::CellPicture::Cross);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblTOTAL")), QStringLiteral("1,320.00"));
        uitest::click(&w, QStringLiteral("cmdDx"));
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    EXPECT_EQ(prompts.pending(), 0);
    EXPECT_FALSE(outcome.viewingOnly);
    // The tagged 1,320 does not enter these sums: this window leaves the host's amounts as they
    // are and adds up what was there, 1,000.00 in column 2 and 250.50 in column 3.
    EXPECT_EQ(host.cell(5, 2), QStringLiteral("1,000.00"));
    EXPECT_EQ(host.cell(5, 3), QStringLiteral("250.50"));
    // cmdDx puts a request for the diagnosis window into opened and is the sole request of this
    // test.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].window, QStringLiteral("frmDiagnosis"));
    EXPECT_EQ(opened[0].properties.value(QStringLiteral("IDNum")).toString(), id);

    // The same inputs from a case-rate window of another era write nothing into it.
    TestHost wrong(app::ComputationKind::InPatientCaseRate);
    // The claim is still dated 31 January 2013, so the inputs point to the second-generation
    // window. The host is a case-rate one and its TOTAL cell has to stay empty.
    slash<frmSlashing>(wrong, [&](frmSlashing &w) {
        uitest::click(&w, QStringLiteral("cmdActivate"));
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    EXPECT_EQ(wrong.cell(5, 2), QString());
}

// Viewing another clerk's posting: that clerk's items, the opener reads ViewingOnly and its
// commands are locked; answering No works under the clerk's own code and the opener may not
// save over the other clerk's computation.
TEST_F(ThirdSlashingTest, ViewingOnlyAndTheAnswerNo)
{
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, UserID) VALUES (?, 'OTHER')"),
        {id});
    // Tagged for OTHER, so the same line shows a cross when viewed and a check when the clerk
    // works under their own code.
    conn().execute(
        QStringLiteral(
            "INSERT INTO Benevant.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, "
            "Position, Amount, isCompensable) VALUES (?, 'OTHER', 'L1', 'LB', 'R5', '3', 280, 1)"),
        {id});
    const QString question = QStringLiteral("Items already been post by . Do you want to view?");
    TestHost host(app::ComputationKind::InPatientCaseRate);
    PromptScript prompts;
    prompts.expect(question, ui::Answer::Yes);
    const auto viewed = slash<frmSlashing>(host, [&](frmSlashing &w) {
        EXPECT_EQ(w.sbPanel[2]->text(), QStringLiteral("Viewing Mode"));
        // Viewing has no activation to wait for, so Close is available at once.
        EXPECT_TRUE(w.cmdExit->isEnabled());
        const ui::BoundGrid &g = *w.grdCompensable;
        EXPECT_EQ(g.cellPictureKind(rowOf(g, QStringLiteral("L1")), 0), ui::CellPicture::Cross);
        uitest::choose(&w, QStringLiteral("cmbSearch"),
                       QStringLiteral("PHARMACY")); // any category for billing
        // Only the header is left: OTHER's single line is L1, which is not a pharmacy item.
        EXPECT_EQ(g.Rows(), 1);
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    EXPECT_TRUE(viewed.viewingOnly);
    // Nothing was changed, so the host is not refilled.
    EXPECT_FALSE(viewed.refilled);
    EXPECT_FALSE(host.cmdSave->isEnabled());
    EXPECT_FALSE(host.cmdPrint34->isEnabled());

    prompts.expect(question, ui::Answer::No);
    const auto worked = slash<frmSlashing>(host, [&](frmSlashing &w) {
        EXPECT_EQ(w.sbPanel[2]->text(), QStringLiteral("Saving Mode..."));
        // OTHER's tag is not taken over: under the clerk's own code the line starts untagged.
        EXPECT_EQ(
            w.grdCompensable->cellPictureKind(rowOf(*w.grdCompensable, QStringLiteral("L1")), 0),
            ui::CellPicture::Check);
        uitest::click(&w, QStringLiteral("cmdActivate"));
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    EXPECT_FALSE(worked.viewingOnly);
    // Save stays locked even after working under the clerk's own code, because the computation on
    // record belongs to OTHER. Distributing remains possible.
    EXPECT_FALSE(host.cmdSave->isEnabled());
    EXPECT_TRUE(host.cmdDistribute->isEnabled());
    EXPECT_EQ(prompts.pending(), 0);
}

// No item: ACTIVATE only reloads and Close stays disabled.
TEST_F(ThirdSlashingTest, EmptyClaimKeepsWaitingForTheActivation)
{
    // The list is built from the daily bill, so removing its rows leaves the claim without an
    // item.
    conn().execute(QStringLiteral("DELETE FROM Billing.tbBillDailyBill WHERE IDNum = ?"), {id});
    TestHost host(app::ComputationKind::InPatientCaseRate);
    slash<frmSlashing>(host, [&](frmSlashing &w) {
        // An empty claim still shows one row below the header, so Rows() - 1 is not a safe item
        // count for this window.
        EXPECT_EQ(w.grdCompensable->Rows(), 2);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblTOTAL")), QStringLiteral("0.00"));
        // The maximum is kept at 1 for an empty list, since a QProgressBar whose minimum and
        // maximum are both 0 turns into a busy indicator.
        EXPECT_EQ(w.pb1->maximum(), 1);
        uitest::click(&w, QStringLiteral("cmdActivate"));
        EXPECT_TRUE(w.cmdActivate->isVisible());
        EXPECT_FALSE(w.cmdExit->isEnabled());
        // cmdExit is disabled and a click would do nothing, so the dialog is left through
        // reject().
        w.reject();
    });
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpCompensable WHERE IDNum = ?"),
              {id}),
        0);
}
