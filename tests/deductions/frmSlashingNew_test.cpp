#include "deductions/frmOverMedication.h"
#include "deductions/frmSlashingNew.h"

#include "SlashingTest.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/CellPictures.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Looks the code up in column 1, below the header, and returns the first match. A missing code
// records a failure but does not stop the test: the caller goes on with row 0, the header.
int rowOf(const ui::BoundGrid &g, const QString &code)
{
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 1) == code)
            return r;
    ADD_FAILURE() << "no grid row of " << code.toStdString();
    return 0;
}

// Acts on the current row, so the row is set before the key is sent. Space toggles: a second call
// on the same code removes the tag again.
void tag(frmSlashingNew &w, const QString &code)
{
    w.grdCompensable->setRow(rowOf(*w.grdCompensable, code));
    uitest::key(w.grdCompensable, Qt::Key_Space);
}

QString shown(frmSlashingNew &w, const char *name)
{
    return uitest::text(&w, QString::fromLatin1(name));
}

} // namespace

class SlashingNewTest : public SlashingTest
{
protected:
    // The amount of 1 equals none of the figures the tests expect in the host's grid, so a
    // placeholder cannot pass for a recomputed value.
    void SetUpDb() override
    {
        SlashingTest::SetUpDb();
        // The computation's actual amounts per category, as its load prepared them.
        for (const char *cat : {"1", "2", "3", "4"})
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Benevant.tbMedTempActual (IDNum, UserID, Category, Amount) "
                    "VALUES (?, ?, ?, 1)"),
                {id, me, QLatin1String(cat)});
    }
};

// The billing clerk's road: activation stores every line once (drugs under their
// pharmacist), hides the pharmacy's lines, each tag moves the line between the totals and
// posts the insurer's drugs amount into the case-rate window; Close writes its TOTAL row and
// the window then refills its actual column and recomputes.
TEST_F(SlashingNewTest, BillingActivatesTagsAndWritesBackIntoTheCaseRateWindow)
{
    TestHost host(app::ComputationKind::InPatientCaseRate);
    // Rows 1 to 4 of the host: room and board, drugs with supplies, others, and a fourth amount.
    // Together they make 4,500 + 1,930 + 930 + 3,500 = 10,860, the total the slashing window shows
    // before anything is tagged.
    host.bill({"4,500.00", "1,930.00", "930.00", "3,500.00"});
    host.chkRecompute->setChecked(true);
    PromptScript prompts;
    const auto outcome = slash<frmSlashingNew>(host, [&](frmSlashingNew &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Slashing of Items"));
        EXPECT_EQ(w.sbPanel[2]->text(), QStringLiteral("Saving Mode..."));
        // The grid's frame stays disabled until the activation has stored the work rows, because a
        // tag updates such a row.
        EXPECT_FALSE(w.fraCompensable->isEnabled());
        EXPECT_EQ(shown(w, "lblTotal1"), QStringLiteral("10,860.00"));
        uitest::click(&w, QStringLiteral("cmdActivate"));
        EXPECT_FALSE(w.cmdActivate->isVisible());
        EXPECT_FALSE(w.cmdPrint->isVisible()); // printing is the pharmacy's
        // Five of the seven lines are stored under the billing clerk; the drugs D1 and D2 go under
        // PHARM1.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpCompensable WHERE "
                                       "IDNum = ? AND UserID = ?"),
                        {id, me}),
                  5);
        // workRow gives the tag, the allowed quantity and the allowed amount. An untouched line
        // starts with its full quantity and amount, here 2 and 1320.
        EXPECT_EQ(workRow(QStringLiteral("PHARM1"), QStringLiteral("D2")),
                  QStringLiteral("0/2/1320"));
        EXPECT_EQ(
            value(QStringLiteral(
                      "SELECT Description FROM Benevant.Medic_DumpCompensable WHERE IDNum = ? "
                      "AND Code = 'D2'"),
                  {id}),
            QStringLiteral("MOTHERS MILK")); // stored without its apostrophe
        const ui::BoundGrid &g = *w.grdCompensable;
        EXPECT_TRUE(g.isGridRowHidden(rowOf(g, QStringLiteral("D1"))));
        EXPECT_FALSE(g.isGridRowHidden(rowOf(g, QStringLiteral("S1"))));

        tag(w, QStringLiteral("S1"));
        // Here isCompensable = 1 marks a slashed line, shown with a cross, and both allowances
        // drop to zero.
        EXPECT_EQ(workRow(me, QStringLiteral("S1")), QStringLiteral("1/0/0"));
        EXPECT_EQ(g.cellPictureKind(rowOf(g, QStringLiteral("S1")), 0), ui::CellPicture::Cross);
        EXPECT_EQ(shown(w, "lblTOTAL"), QStringLiteral("360.00"));
        // The tagged 360 moves from one total to the other: 10,860 - 360 = 10,500.
        EXPECT_EQ(shown(w, "lblTotal1"), QStringLiteral("10,500.00"));
        // Supplies count as drugs in row 2 of the host: 1,930 - 360 = 1,570 stays in column 2 and
        // the slashed 360 goes to column 3.
        EXPECT_EQ(host.cell(2, 2), QStringLiteral("1,570.00"));
        EXPECT_EQ(host.cell(2, 3), QStringLiteral("360.00"));

        tag(w, QStringLiteral("S1")); // untagged: the allowances come back
        EXPECT_EQ(workRow(me, QStringLiteral("S1")), QStringLiteral("0/2/360"));
        EXPECT_EQ(host.cell(2, 2), QStringLiteral("1,930.00"));
        EXPECT_EQ(host.cell(2, 3), QStringLiteral("0.00"));
        // Tagged a third time so that the window closes with 360 slashed, which the TOTAL row and
        // the actual column below depend on.
        tag(w, QStringLiteral("S1"));

        prompts.expect(QStringLiteral("This item is Viewing only!"), ui::Answer::Ok);
        tag(w, QStringLiteral("RB1"));
        // A refused tag leaves the work row at its full allowance and posts nothing into row 1 of
        // the host.
        EXPECT_EQ(workRow(me, QStringLiteral("RB1")), QStringLiteral("0/3/4500"));
        EXPECT_EQ(host.cell(1, 2), QString());
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    EXPECT_EQ(prompts.pending(), 0);
    EXPECT_TRUE(outcome.opened);
    // TOTAL adds up what the tags posted into the host's columns. Only the drugs row was posted,
    // so it is 1,570 and not the window's 10,500.
    EXPECT_EQ(host.cell(5, 2), QStringLiteral("1,570.00"));
    EXPECT_EQ(host.cell(5, 3), QStringLiteral("360.00"));
    EXPECT_FALSE(host.chkRecompute->isChecked());
    // The actual column comes from the server again: drugs without the slashed supplies.
    EXPECT_EQ(host.cell(2, 4), QStringLiteral("1,570.00"));
    EXPECT_EQ(host.cell(3, 4), QStringLiteral("930.00"));
    // Exactly one recompute: the refill happens on Close, not after each tag.
    EXPECT_EQ(host.recomputes, 1);
    EXPECT_TRUE(host.cmdPrint34->isEnabled());
    EXPECT_TRUE(host.cmdDistribute->isEnabled());
    EXPECT_FALSE(host.cmdSave->isEnabled()); // "2" leaves the save to the computation
}

// An out-patient window has no room-and-board row: drugs go into row 1, others into row 2,
// TOTAL into row 4; a zero sum shows ".00".
TEST_F(SlashingNewTest, OutPatientWindowGetsDrugsInRowOneAndOthersInRowTwo)
{
    addLines(visit, lines());
    // Dates the visit after 31 January 2013, the day frmSlashing's test treats as the last before
    // the case-rate forms, so that it suits a case-rate window.
    conn().execute(
        QStringLiteral("UPDATE Patient_Data.tbOutPatient SET AdmDate = ? WHERE IDNum = ?"),
        {QDateTime(QDate(2014, 3, 1), QTime(8, 0)), visit});
    TestHost host(app::ComputationKind::OutPatientCaseRate);
    host.bill({"1,930.00", "930.00", "3,500.00"});
    slash<frmSlashingNew>(
        host,
        [&](frmSlashingNew &w) {
            EXPECT_EQ(w.PatientType, QStringLiteral("OUTPATIENT"));
            uitest::click(&w, QStringLiteral("cmdActivate"));
            tag(w, QStringLiteral("L1"));
            // L1 belongs to the others: 930 - 280 = 650 stays and 280 is slashed.
            EXPECT_EQ(host.cell(2, 2), QStringLiteral("650.00"));
            EXPECT_EQ(host.cell(2, 3), QStringLiteral("280.00"));
            EXPECT_EQ(host.cell(1, 2), QString()); // drugs untouched by a tag of the others
            tag(w, QStringLiteral("S1"));
            // Tagging the supplies now posts the drugs row too: 1,930 - 360 = 1,570.
            EXPECT_EQ(host.cell(1, 2), QStringLiteral("1,570.00"));
            EXPECT_EQ(host.cell(1, 3), QStringLiteral("360.00"));
            uitest::click(&w, QStringLiteral("cmdExit"));
        },
        visit);
    // The sums of rows 1 and 2: 1,570 + 650 = 2,220 and 360 + 280 = 640.
    EXPECT_EQ(host.cell(4, 2), QStringLiteral("2,220.00"));
    EXPECT_EQ(host.cell(4, 3), QStringLiteral("640.00"));

    // The visit still has its tagged work rows, yet a fresh host gets zero totals: Close sums the
    // host's own cells and not the stored tags. The zero is written as ".00", unlike the "0.00"
    // that untagging posts.
    TestHost empty(app::ComputationKind::OutPatientCaseRate);
    slash<frmSlashingNew>(
        empty, [&](frmSlashingNew &w) { uitest::click(&w, QStringLiteral("cmdExit")); }, visit);
    EXPECT_EQ(empty.cell(4, 2), QStringLiteral(".00"));
    EXPECT_EQ(empty.cell(4, 3), QStringLiteral(".00"));
}

// Another clerk saved the computation: Yes views that clerk's rows, tagging is refused and
// Close locks the window's commands; No works as in saving mode.
TEST_F(SlashingNewTest, ClaimPostedByAnotherUserIsViewedOrWorkedOn)
{
    // A row of another user in tbMedActual is what makes the claim count as posted and brings up
    // the question.
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, UserID) VALUES (?, 'OTHER')"),
        {id});
    // OTHER's tagged L1 gives the viewing mode something to show that the clerk's own data does
    // not contain.
    conn().execute(
        QStringLiteral(
            "INSERT INTO Benevant.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, RefNum, "
            "Position, Amount, Quantity, LocationID, isCompensable) "
            "VALUES (?, 'OTHER', 'L1', 'LB', 'R5', '3', 280, 1, 'LB', 1)"),
        {id});
    const QString question = QStringLiteral("Items already been post by . Do you want to view?");
    TestHost host(app::ComputationKind::InPatientCaseRate);
    host.bill({"4,500.00", "1,930.00", "930.00", "3,500.00"});
    PromptScript prompts;
    prompts.expect(question, ui::Answer::Yes).title(QStringLiteral("Notice"));
    slash<frmSlashingNew>(host, [&](frmSlashingNew &w) {
        EXPECT_EQ(w.sbPanel[2]->text(), QStringLiteral("Viewing Mode"));
        EXPECT_FALSE(w.cmdActivate->isVisible());
        EXPECT_TRUE(w.cmbSearch->isEnabled());
        const ui::BoundGrid &g = *w.grdCompensable;
        // The cross can come only from OTHER's work row, since the clerk has none.
        EXPECT_EQ(g.cellPictureKind(rowOf(g, QStringLiteral("L1")), 0), ui::CellPicture::Cross);
        EXPECT_FALSE(
            g.isGridRowHidden(rowOf(g, QStringLiteral("D1")))); // nothing hidden when viewing
        prompts
            .expect(QStringLiteral("You are not allowed to slash! This is a Viewing Only!"),
                    ui::Answer::Ok)
            .title(QStringLiteral("Slashing Message"));
        tag(w, QStringLiteral("S1"));
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    EXPECT_FALSE(host.cmdSave->isEnabled());
    EXPECT_FALSE(host.cmdDistribute->isEnabled());
    EXPECT_FALSE(host.cmdPrint34->isEnabled());
    // Viewing writes no TOTAL row: the cell stays empty instead of showing ".00".
    EXPECT_EQ(host.cell(5, 2), QString());
    // The one row left is OTHER's; neither opening the view nor the refused tag stored anything
    // for the clerk.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpCompensable WHERE IDNum = ?"),
              {id}),
        1);

    prompts.expect(question, ui::Answer::No);
    slash<frmSlashingNew>(host, [&](frmSlashingNew &w) {
        EXPECT_EQ(w.sbPanel[2]->text(), QStringLiteral("Saving Mode..."));
        EXPECT_TRUE(w.cmdActivate->isVisible());
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    // After No, Close writes its totals as in saving mode; with nothing posted in the host they
    // are zero.
    EXPECT_EQ(host.cell(5, 2), QStringLiteral(".00"));
    EXPECT_EQ(prompts.pending(), 0);
}

// Activating again keeps what the clerk's rows hold (a tag, a cap) and never doubles a line.
TEST_F(SlashingNewTest, ActivatingAgainKeepsTagsAndAllowancesAndAddsNoRow)
{
    TestHost host(app::ComputationKind::InPatientCaseRate);
    slash<frmSlashingNew>(host, [&](frmSlashingNew &w) {
        uitest::click(&w, QStringLiteral("cmdActivate"));
        tag(w, QStringLiteral("L1"));
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    // Sets the cap directly in the table while no window is open: one of the two units, 360 / 2 =
    // 180. A second activation that rebuilt its rows from the bill would put back 2 and 360.
    conn().execute(
        QStringLiteral(
            "UPDATE Benevant.Medic_DumpCompensable SET QtyAllowed = 1, AmountAllowed = 180 "
            "WHERE IDNum = ? AND Code = 'S1'"),
        {id});
    slash<frmSlashingNew>(host, [&](frmSlashingNew &w) {
        // The clerk's own earlier work rows do not count as a posting, so no question comes up.
        EXPECT_EQ(w.sbPanel[2]->text(), QStringLiteral("Saving Mode..."));
        uitest::click(&w, QStringLiteral("cmdActivate"));
        const ui::BoundGrid &g = *w.grdCompensable;
        EXPECT_EQ(g.cellPictureKind(rowOf(g, QStringLiteral("L1")), 0), ui::CellPicture::Cross);
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    // Counted over all users: five rows of the clerk and two of the pharmacist, the same seven as
    // after one activation.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpCompensable WHERE IDNum = ?"),
              {id}),
        7);
    // Both changes survive: the tag with its cleared allowances and the cap of one unit.
    EXPECT_EQ(workRow(me, QStringLiteral("L1")), QStringLiteral("1/0/0"));
    EXPECT_EQ(workRow(me, QStringLiteral("S1")), QStringLiteral("0/1/180"));
    // The capped supplies are what the insurer gets for them.
    EXPECT_EQ(value(QStringLiteral("SELECT VLDAAmount2 FROM Benevant.Medic_DumpCharges WHERE IDNum "
                                   "= ? AND code = 'S1'"),
                    {id})
                  .toDouble(),
              180.0);
}

// A failing rebuild takes the command's writes with it: nothing stored, the clerk told, the
// window as it was (still waiting for the activation; the line still untagged).
TEST_F(SlashingNewTest, FailedActivationOrTagStoresNothingAndKeepsTheWindow)
{
    TestHost host(app::ComputationKind::InPatientCaseRate);
    host.bill({"4,500.00", "1,930.00", "930.00", "3,500.00"});
    PromptScript prompts;
    slash<frmSlashingNew>(host, [&](frmSlashingNew &w) {
        // Makes the rebuild of the charge dump fail. That step comes after the work rows are
        // written, so the checks below show whether those writes are undone with it.
        refuseChargeDump(true);
        prompts.expect(QStringLiteral("the charge dump is refused"), ui::Answer::Ok).containing();
        uitest::click(&w, QStringLiteral("cmdActivate"));
        // The window has to stay usable for another try: the button is still there, the frame is
        // still locked and the progress bar is hidden again.
        EXPECT_TRUE(w.cmdActivate->isVisible());
        EXPECT_FALSE(w.fraCompensable->isEnabled());
        EXPECT_FALSE(w.pb1->isVisible());
        EXPECT_EQ(count(QStringLiteral(
                            "SELECT COUNT(*) FROM Benevant.Medic_DumpCompensable WHERE IDNum = ?"),
                        {id}),
                  0);

        // The activation must succeed once, since a tag needs stored rows; the refusal then
        // returns to hit the tag alone.
        refuseChargeDump(false);
        uitest::click(&w, QStringLiteral("cmdActivate"));
        refuseChargeDump(true);
        prompts.expect(QStringLiteral("the charge dump is refused"), ui::Answer::Ok).containing();
        tag(w, QStringLiteral("L1"));
        const ui::BoundGrid &g = *w.grdCompensable;
        // The stored row, the picture, the total and the host's cell must stay in step. If the
        // window changed any of them before the write had succeeded, a failed tag would leave it
        // showing an amount the database does not hold.
        EXPECT_EQ(workRow(me, QStringLiteral("L1")), QStringLiteral("0/1/280"));
        EXPECT_EQ(g.cellPictureKind(rowOf(g, QStringLiteral("L1")), 0), ui::CellPicture::Check);
        EXPECT_EQ(shown(w, "lblTOTAL"), QStringLiteral("0.00"));
        EXPECT_EQ(host.cell(3, 2), QString());
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    EXPECT_EQ(prompts.pending(), 0);
}

// Search: the billing clerk may not choose PHARMACY, the pharmacy nothing else; a result is
// shown whole.
TEST_F(SlashingNewTest, SearchKeepsToTheDepartment)
{
    TestHost host(app::ComputationKind::InPatientCaseRate);
    PromptScript prompts;
    slash<frmSlashingNew>(host, [&](frmSlashingNew &w) {
        uitest::click(&w, QStringLiteral("cmdActivate"));
        prompts.expect(QStringLiteral("Sorry you cannot search this option!"), ui::Answer::Ok)
            .icon(ui::Icon::Information);
        uitest::choose(&w, QStringLiteral("cmbSearch"), QStringLiteral("PHARMACY"));
        uitest::choose(&w, QStringLiteral("cmbSearch"), QStringLiteral("OTHERS"));
        const ui::BoundGrid &g = *w.grdCompensable;
        // The header plus two items. A failing ASSERT leaves the handler at once, before the row
        // reads below and before Close is clicked.
        ASSERT_EQ(g.Rows(), 3);
        // Joining the two codes checks their order as well: L1 comes before X1.
        EXPECT_EQ(g.TextMatrix(1, 1) + g.TextMatrix(2, 1), QStringLiteral("L1X1"));
        // The total follows the search result: 280 + 650 = 930.
        EXPECT_EQ(shown(w, "lblTotal1"), QStringLiteral("930.00"));
        uitest::choose(&w, QStringLiteral("cmbSearch"), QStringLiteral("ALL"));
        EXPECT_EQ(g.Rows(), 6); // the clerk's own five rows, the pharmacist's drugs are theirs
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    EXPECT_EQ(prompts.pending(), 0);
}

// Update Charges: the sign-in with its remark, the allowed-quantity window of the department,
// then the list again from the work rows and the dump rebuilt from the caps.
TEST_F(SlashingNewTest, UpdateChargesCapsAQuantityAndRebuildsTheDump)
{
    // With this setting on, the commands ask for a sign-in, whose remarks are collected in signIns
    // and compared at the end.
    app::Settings().isAllowUserVerification = true;
    TestHost host(app::ComputationKind::InPatientCaseRate);
    slash<frmSlashingNew>(host, [&](frmSlashingNew &w) {
        uitest::click(&w, QStringLiteral("cmdActivate"));
        // Armed before cmdUpdate is clicked, because the allowed-quantity window opens within that
        // click.
        uitest::onNextWindow<frmOverMedication>([&](frmOverMedication &o) {
            EXPECT_EQ(o.Department, QStringLiteral("BILLING"));
            ui::BoundGrid &g = *o.grdMedication;
            int s1 = 0;
            // This grid keeps the code in column 2, so rowOf, which reads column 1, cannot be
            // used. Row 0 stays the mark for "not found".
            for (int r = 1; r < g.Rows(); ++r)
                if (g.TextMatrix(r, 2) == QLatin1String("S1"))
                    s1 = r;
            ASSERT_GT(s1, 0);
            g.setRow(s1);
            // Column 7 takes the allowed quantity. The cell must be current before the editor is
            // filled, and Return enters the text there before cmdUpdate stores it.
            g.setCol(7);
            o.txtEntry->setText(QStringLiteral("1"));
            uitest::key(o.txtEntry, Qt::Key_Return);
            uitest::click(&o, QStringLiteral("cmdUpdate"));
        });
        uitest::click(&w, QStringLiteral("cmdUpdate"));
        EXPECT_FALSE(w.cmdPrint->isVisible());
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    // Two sign-ins in this order: one to open the allowed quantities and one to store them.
    EXPECT_EQ(signIns, QStringList({QStringLiteral("Update Charges"),
                                    QStringLiteral("Update Over Medication")}));
    // One of two units at 360 / 2 = 180; the tag stays 0, so a cap is not a slash.
    EXPECT_EQ(workRow(me, QStringLiteral("S1")), QStringLiteral("0/1/180"));
    // The dump carries the capped 180 too, so it was rebuilt after the work row changed.
    EXPECT_EQ(value(QStringLiteral("SELECT VLDAAmount2 FROM Benevant.Medic_DumpCharges WHERE IDNum "
                                   "= ? AND code = 'S1'"),
                    {id})
                  .toDouble(),
              180.0);
}
