#include "deductions/frmOverMedication.h"

#include "SlashingTest.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellEditor.h"

#include <QPushButton>
#include <QRadioButton>

class OverMedicationTest : public SlashingTest
{
protected:
    void SetUpDb() override
    {
        SlashingTest::SetUpDb();
        // The clerk's work rows of every line (the pharmacy's under the pharmacist too).
        for (const QString &user : {me, QStringLiteral("PHARM1")})
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Benevant.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, "
                    "Description, Quantity, Amount, Position, RefNum, LocationID, isCompensable, "
                    "QtyAllowed, AmountAllowed, isHMO, MedType) SELECT b.IDNum, ?, b.ItemID, "
                    "b.RevenueID, b.Description, b.Quantity, b.Amount, CASE b.RevenueID "
                    "WHEN 'RB' THEN '1' WHEN 'PH' THEN '2' WHEN 'MS' THEN '2' WHEN 'OR' THEN '4' "
                    "ELSE '3' END, b.RefNum, b.LocationID, 0, b.Quantity, b.Amount, 0, '1' "
                    "FROM Billing.tbBillDailyBill b WHERE b.IDNum = ?"),
                {user, id});
    }
    int rowOf(const ui::BoundGrid &g, const QString &code)
    {
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 2) == code)
                return r;
        ADD_FAILURE() << "no row of " << code.toStdString();
        return 0;
    }
    // Types into the editor over a cell and presses Enter.
    void enter(deductions::OverMedicationWindow &w, int row, int col, const QString &text)
    {
        w.grdMedication->setRow(row);
        w.grdMedication->setCol(col);
        ASSERT_TRUE(w.txtEntry->isVisible());
        ASSERT_EQ(w.txtEntry->row(), row);
        ASSERT_EQ(w.txtEntry->col(), col);
        w.txtEntry->setText(text);
        uitest::key(w.txtEntry, Qt::Key_Return);
    }
    template <typename W>
    void open(std::function<void(W &)> action, const char *window,
              std::initializer_list<std::pair<const char *, QString>> inputs)
    {
        uitest::onNextWindow<W>(std::move(action));
        app::WindowRequest r;
        r.window = QString::fromLatin1(window);
        for (const auto &[k, v] : inputs)
            r.set(QString::fromLatin1(k), v);
        app::WindowDispatch::open(r);
    }
};

// The allowed amount follows a cut quantity; a quantity of 0, below 0 or above the charged one
// falls back to the whole; a text that is no number is refused; Enter moves through the two
// columns; "&Update" writes only what changed and stays, Update/Exit writes every row.
TEST_F(OverMedicationTest, UserWindowEditsAndWritesTheCaps)
{
    PromptScript prompts;
    open<frmOverMedicationNew>(
        [&](frmOverMedicationNew &w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Update Over Medication"));
            ui::BoundGrid &g = *w.grdMedication;
            ASSERT_EQ(g.Rows(), 8);
            EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("1"));
            const int d1 = rowOf(g, QStringLiteral("D1"));
            enter(w, d1, 7, QStringLiteral("4"));
            EXPECT_EQ(g.TextMatrix(d1, 8), QStringLiteral("100.00"));
            EXPECT_EQ(w.txtEntry->col(), 8); // on to the amount of the same row
            uitest::key(w.txtEntry, Qt::Key_Return);
            EXPECT_EQ(w.txtEntry->row(), d1 + 1);
            EXPECT_EQ(w.txtEntry->col(), 7);
            for (const char *typed : {"0", "-2", "12"}) {
                enter(w, d1, 7, QString::fromLatin1(typed));
                EXPECT_EQ(g.TextMatrix(d1, 7), QStringLiteral("10")) << typed;
                EXPECT_EQ(g.TextMatrix(d1, 8), QStringLiteral("100.00")) << typed;
            }
            // The amount column refuses what is no amount, or negative, naming its heading.
            for (const char *typed : {"abc", "-5", "1e5"}) {
                prompts.expect(QStringLiteral("Med. Amount: "), ui::Answer::Ok).containing();
                enter(w, d1, 8, QString::fromLatin1(typed));
                EXPECT_EQ(g.TextMatrix(d1, 8), QStringLiteral("100.00")) << typed;
                EXPECT_EQ(w.txtEntry->text(), QString::fromLatin1(typed)) << "stays as typed";
            }
            enter(w, d1, 8,
                  QStringLiteral("1,250.75")); // the whole quantity: a typed amount stands
            EXPECT_EQ(g.TextMatrix(d1, 8), QStringLiteral("1250.75"));
            const int s1 = rowOf(g, QStringLiteral("S1"));
            enter(w, s1, 7, QStringLiteral("1"));
            EXPECT_EQ(g.TextMatrix(s1, 8), QStringLiteral("180.00"));
            uitest::click(&w, QStringLiteral("cmdSave"));
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(workRow(me, QStringLiteral("D1")), QStringLiteral("0/10/1250.75"));
            EXPECT_EQ(workRow(me, QStringLiteral("S1")), QStringLiteral("0/1/180"));
            EXPECT_EQ(workRow(QStringLiteral("PHARM1"), QStringLiteral("D1")),
                      QStringLiteral("0/10/250"));
            conn().execute(
                QStringLiteral(
                    "UPDATE Benevant.Medic_DumpCompensable SET AmountAllowed = 1 WHERE IDNum = ? "
                    "AND Code = 'L1'"),
                {id});
            uitest::click(&w, QStringLiteral("cmdUpdate"));
        },
        "frmOverMedicationNew", {{"UserID", me}, {"IDNum", id}});
    // Update/Exit wrote every row again, the unchanged ones as the list shows them.
    EXPECT_EQ(workRow(me, QStringLiteral("L1")), QStringLiteral("0/1/280"));
    EXPECT_EQ(prompts.pending(), 0);
}

// A category reload drops what was not written; a category without items empties the list
// and the commands then write nothing. A refused sign-in writes nothing and keeps the window.
TEST_F(OverMedicationTest, CategoriesAndTheSignIn)
{
    app::Settings().isAllowUserVerification = true;
    open<frmOverMedicationNew>(
        [&](frmOverMedicationNew &w) {
            ui::BoundGrid &g = *w.grdMedication;
            uitest::click(&w, QStringLiteral("optSearch(2)"));
            ASSERT_EQ(g.Rows(), 4); // the two drugs and the supplies
            enter(w, rowOf(g, QStringLiteral("S1")), 7, QStringLiteral("1"));
            signInAccepts = false;
            uitest::click(&w, QStringLiteral("cmdSave"));
            EXPECT_EQ(signIns.value(0), QStringLiteral("Updated Over Medication"));
            EXPECT_EQ(workRow(me, QStringLiteral("S1")), QStringLiteral("0/2/360"));
            EXPECT_EQ(g.TextMatrix(rowOf(g, QStringLiteral("S1")), 8), QStringLiteral("180.00"));
            signInAccepts = true;
            uitest::click(&w, QStringLiteral("optSearch(1)"));
            EXPECT_EQ(g.Rows(), 2);
            conn().execute(QStringLiteral("DELETE FROM Benevant.Medic_DumpCompensable WHERE IDNum "
                                          "= ? AND Position = '4'"),
                           {id});
            uitest::click(&w, QStringLiteral("optSearch(4)"));
            EXPECT_EQ(g.Rows(), 1);
            uitest::click(&w, QStringLiteral("cmdUpdate"));
        },
        "frmOverMedicationNew", {{"UserID", me}, {"IDNum", id}});
    EXPECT_EQ(workRow(me, QStringLiteral("S1")), QStringLiteral("0/2/360"));
}

// The department's window: every user's rows of the department, the HMO mark, and only the
// rows whose quantity was cut are written, for every user.
TEST_F(OverMedicationTest, DepartmentWindowWritesCutRowsOfEveryUser)
{
    open<frmOverMedication>(
        [&](frmOverMedication &w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Updates Over Medication"));
            ui::BoundGrid &g = *w.grdMedication;
            int shown = 0;
            for (int r = 1; r < g.Rows(); ++r)
                shown += g.isGridRowHidden(r) ? 0 : 1;
            EXPECT_EQ(shown, 2); // the pharmacy's two drugs
            const int d1 = rowOf(g, QStringLiteral("D1"));
            const int d2 = rowOf(g, QStringLiteral("D2"));
            enter(w, d1, 7, QStringLiteral("5"));
            EXPECT_EQ(g.TextMatrix(d1, 8), QStringLiteral("125.00"));
            w.toggleHmo(d1);
            w.toggleHmo(d2); // marked with the whole quantity: not written
            EXPECT_EQ(g.TextMatrix(d2, 10), QStringLiteral("Y"));
            uitest::click(&w, QStringLiteral("cmdUpdate"));
        },
        "frmOverMedication", {{"Department", QStringLiteral("PHARMA")}, {"IDNum", id}});
    for (const QString &user : {me, QStringLiteral("PHARM1")}) {
        EXPECT_EQ(workRow(user, QStringLiteral("D1")), QStringLiteral("0/5/125"));
        EXPECT_EQ(value(QStringLiteral("SELECT isHMO FROM Benevant.Medic_DumpCompensable WHERE "
                                       "IDNum = ? AND UserID = ? "
                                       "AND Code = 'D2'"),
                        {id, user}),
                  QStringLiteral("0"));
    }
    EXPECT_EQ(
        value(QStringLiteral(
                  "SELECT isHMO FROM Benevant.Medic_DumpCompensable WHERE IDNum = ? AND UserID = ? "
                  "AND Code = 'D1'"),
              {id, me}),
        QStringLiteral("1"));

    open<frmOverMedication>(
        [&](frmOverMedication &w) {
            int hidden = 0;
            for (int r = 1; r < w.grdMedication->Rows(); ++r)
                hidden += w.grdMedication->isGridRowHidden(r) ? 1 : 0;
            EXPECT_EQ(hidden, 2); // the billing sees every line but the pharmacy's
            uitest::click(&w, QStringLiteral("cmdCancel"));
        },
        "frmOverMedication", {{"Department", QStringLiteral("BILLING")}, {"IDNum", id}});
}
